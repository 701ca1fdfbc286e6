#pragma once
// Parsing JSON text in tests; a parse error fails the calling test.
#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <string>

namespace QX::Testing {

inline Json::Value Parse(const std::string& text) {
  Json::Value v;
  std::string errors;
  std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &v, &errors)) << errors;
  return v;
}

}  // namespace QX::Testing
