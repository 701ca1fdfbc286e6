#pragma once
// A reflected type and its fields. The type owns its fields and method sets;
// the database owns the types.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Handle.h"
#include "reflection/Invokers.h"
#include "reflection/Metadata.h"
#include "reflection/Variant.h"

namespace rtti {

class TypeDecl;
class MethodDecl;
class MethodOverload;
using TypeHandle = QX::HandleSys<TypeDecl>::Handle;

/// One data member of a type: where it lies and what it is.
class FieldDecl : public Annotated {
 public:
  FieldDecl(std::uint32_t offset, const char* name, const char* typeName, bool isEnum, TypeHandle parent,
            TypeHandle type, variant member);

  TypeHandle parent;
  TypeHandle type;       // null when the type text named no type when registered
  std::string name;
  std::string typeName;  // as registered: "glm::vec2", "QX::BlendType"
  std::uint32_t offset;
  variant member;        // the data-member pointer
  bool flags[3] = {false, true, false};
  bool isEnum;
};

class TypeDecl : public Annotated, public QX::HandleFuncs<TypeDecl> {
 public:
  TypeDecl(std::uint32_t size, const char* name, bool isPointer);
  ~TypeDecl();
  TypeDecl(const TypeDecl&) = delete;
  TypeDecl& operator=(const TypeDecl&) = delete;

  FieldDecl* AddField(std::uint32_t offset, const char* name, const char* typeName, bool isEnum,
                      TypeHandle type, variant member, const MetadataPair* pairs, std::size_t pairCount);
  /// The set stored under name, made (with this qualified name) on first use.
  MethodDecl* GetOrCreateMethodDecl(const char* name, const char* qualifiedName);
  MethodOverload* AddMethod(const char* name, const char* qualifiedName, const char* signature, variant function,
                            UnsafeExecutionPointer direct, VariantInvoker invoker, TypeHandle returnType,
                            const char* returnTypeName, const MetadataPair* pairs, std::size_t pairCount);

  std::string name;
  std::unordered_map<std::string, FieldDecl*> fieldsByName;
  std::unordered_map<std::string, MethodDecl*> methodsByName;
  std::vector<MethodDecl*> methods;  // in order of first registration
  std::vector<FieldDecl*> fields;    // in registration order
  std::uint32_t size;
  bool isPointer;
};

}  // namespace rtti
