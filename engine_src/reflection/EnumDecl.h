#pragma once
// A reflected enumeration: its name and its values, stored in the reverse of
// the order they were declared in (the last declared comes first).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Handle.h"

namespace rtti {

class EnumValue {
 public:
  std::string name;
  std::int32_t value;
};

/// A value as the registration declares it.
struct EnumPair {
  std::int32_t value;
  const char* name;
};

class EnumDecl : public QX::HandleFuncs<EnumDecl> {
 public:
  EnumDecl(const char* name, const EnumPair* pairs, std::size_t count);
  EnumDecl(const EnumDecl&) = delete;
  EnumDecl& operator=(const EnumDecl&) = delete;

  std::vector<EnumValue> values;
  std::string name;
};

}  // namespace rtti
