#pragma once
// The rows the content tables are written in, and the steps that enter a row
// into the database: a class with its methods then its fields, a free or
// static function overload, an enum.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "reflection/Binding.h"
#include "reflection/EnumDecl.h"
#include "reflection/Metadata.h"

namespace rtti {
class rtti_container;
class TypeDecl;
}  // namespace rtti

namespace rtti::reg {

/// A method overload: the tail of its signature ("SetCue (const char *,float)"),
/// its return type text, its calls and up to three metadata pairs in order.
struct MethodRow {
  const char* tail;
  const char* returnType;
  MethodCalls calls;
  std::array<MetadataPair, 3> metadata{};
};

/// A field: its name, its type text as registered, where it lies, its metadata.
struct FieldRow {
  const char* name;
  const char* typeName;
  FieldBinding binding;
  std::array<MetadataPair, 2> metadata{};
  bool isEnum = false;
};

/// A free or static function overload: its return type text as the compiler
/// spells it, its qualified name, its parameter texts ("(float,QX::Space *)").
struct FunctionRow {
  const char* returnType;
  const char* qualifiedName;
  const char* parameters;
  FunctionCalls calls;
};

/// An enum: its registered name and its values in declaration order.
struct EnumRow {
  const char* name;
  std::span<const EnumPair> values;
};

/// The type texts of a parameter list "(a,b<c,d>)", split at its top-level commas.
std::vector<std::string> SplitParameters(const std::string& list);

TypeDecl* RegisterClass(rtti_container& db, std::uint32_t size, const std::type_info& id, const char* name,
                        MetadataPair typeMetadata, std::span<const MethodRow> methods,
                        std::span<const FieldRow> fields);

template <class C>
TypeDecl* RegisterClass(rtti_container& db, const char* name, std::span<const MethodRow> methods,
                        std::span<const FieldRow> fields, MetadataPair typeMetadata = {}) {
  return RegisterClass(db, sizeof(C), typeid(C), name, typeMetadata, methods, fields);
}

void RegisterFunction(rtti_container& db, const std::string& returnType, const std::string& qualifiedName,
                      const std::vector<std::string>& parameters, const FunctionCalls& calls);
void RegisterFunctions(rtti_container& db, std::span<const FunctionRow> rows);
void RegisterEnums(rtti_container& db, std::span<const EnumRow> rows);

}  // namespace rtti::reg
