#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineExports.h"
#include "reflection/rtti_container.h"

namespace rtti::testing {

// The real registration, made current for the exports.
class RegisteredDatabase : public ::testing::Test {
 protected:
  rtti_container db;
};

// A list walked as a host walks it: test the end, take the element, move on.
template <class Element, class Owner, class IsEnd, class Dereference, class Increment, class Free>
std::vector<Element*> Walk(QX::ExportTypes::Iter it, Owner* owner, IsEnd isEnd, Dereference dereference,
                           Increment increment, Free release) {
  std::vector<Element*> items;
  while (!isEnd(it, owner)) {
    items.push_back(dereference(it));
    increment(it, owner);
  }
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
