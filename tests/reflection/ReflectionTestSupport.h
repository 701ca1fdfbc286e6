/*
 * Fixtures and list walkers for tests that drive the engine's exported functions. One fixture
 * builds a registration object for the length of a test; the other builds a session on a scratch
 * folder, makes it the global session and undoes both afterwards. The walkers turn an exported
 * iterator into a vector, so that a test can compare whole lists of fields, methods or enum
 * values. They pass their own set of export functions to one template, which holds the iterator
 * until it frees it.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EngineExports.h"
#include "core/session/GameSession.h"
#include "reflection/rtti_container.h"

namespace rtti::testing {

// The real registration, made current for the exports.
class RegisteredDatabase : public ::testing::Test {
 protected:
  rtti_container db;
};

// A session (whose database is the current one) on a scratch settings file
// of the test's own.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name form the path, so test Name of suite Suite works in quill-Suite/Name
    // under the temp folder.
    scratch = std::filesystem::temp_directory_path() / ("quill-" + std::string(info->test_suite_name())) /
              info->name();
    // Clears what a run that ended before TearDown may have left, so the session starts without an
    // old config.json.
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    session = new QX::GameSession((scratch / "config.json").c_str());
    QX::gGameSession = session;
  }
  void TearDown() override {
    // Cleared first, so the global is not left pointing at a destroyed session.
    QX::gGameSession = nullptr;
    DestroyGameSession(session);
    std::filesystem::remove_all(scratch);
  }

  std::filesystem::path scratch;
  QX::GameSession* session = nullptr;
};

// A list walked as a host walks it: test the end, take the element, move on.
template <class Element, class Owner, class IsEnd, class Dereference, class Increment, class Free>
std::vector<Element*> Walk(QX::ExportTypes::Iter it, Owner* owner, IsEnd isEnd, Dereference dereference,
                           Increment increment, Free release) {
  std::vector<Element*> items;
  // The end is tested before the first dereference, so an empty list gives an empty vector.
  while (!isEnd(it, owner)) {
    items.push_back(dereference(it));
    increment(it, owner);
  }
  // Released once, after the loop. Callers use the collected elements after this point, so those
  // must not belong to the iterator.
  release(it);
  return items;
}

inline std::vector<FieldDecl*> WalkFields(TypeDecl* type) {
  return Walk<FieldDecl>(Type_GetFieldIterator(type), type, FieldIterator_isEnd, FieldIterator_Dereference,
                         FieldIterator_Increment, FieldIterator_Free);
}

inline std::vector<MethodDecl*> WalkMethods(TypeDecl* type) {
  return Walk<MethodDecl>(Type_GetMethodIterator(type), type, MethodIterator_isEnd, MethodIterator_Dereference,
                          MethodIterator_Increment, MethodIterator_Free);
}

inline std::vector<std::pair<std::string, int>> WalkEnum(EnumDecl* decl) {
  std::vector<std::pair<std::string, int>> values;
  for (EnumValue* value : Walk<EnumValue>(EnumDecl_GetValueIterator(decl), decl, EnumValueIterator_isEnd,
                                          EnumValueIterator_Dereference, EnumValueIterator_Increment,
                                          EnumValueIterator_Free)) {
    std::string name;
    EnumValue_GetName(value, &name);
    values.emplace_back(name, EnumValue_GetValue(value));
  }
  return values;
}
}  // namespace rtti::testing
