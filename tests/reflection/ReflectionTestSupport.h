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

// A type's fields or methods, walked as a host walks them.
inline std::vector<FieldDecl*> WalkFields(TypeDecl* type) {
  std::vector<FieldDecl*> fields;
  QX::ExportTypes::Iter it = Type_GetFieldIterator(type);
  while (!FieldIterator_isEnd(it, type)) {
    fields.push_back(FieldIterator_Dereference(it));
    FieldIterator_Increment(it, type);
  }
  FieldIterator_Free(it);
  return fields;
}

inline std::vector<MethodDecl*> WalkMethods(TypeDecl* type) {
  std::vector<MethodDecl*> methods;
  QX::ExportTypes::Iter it = Type_GetMethodIterator(type);
  while (!MethodIterator_isEnd(it, type)) {
    methods.push_back(MethodIterator_Dereference(it));
    MethodIterator_Increment(it, type);
  }
  MethodIterator_Free(it);
  return methods;
}

inline std::vector<std::pair<std::string, int>> WalkEnum(EnumDecl* decl) {
  std::vector<std::pair<std::string, int>> values;
  QX::ExportTypes::Iter it = EnumDecl_GetValueIterator(decl);
  while (!EnumValueIterator_isEnd(it, decl)) {
    std::string name;
    EnumValue_GetName(EnumValueIterator_Dereference(it), &name);
    values.emplace_back(name, EnumValue_GetValue(EnumValueIterator_Dereference(it)));
    EnumValueIterator_Increment(it, decl);
  }
  EnumValueIterator_Free(it);
  return values;
}

}  // namespace rtti::testing
