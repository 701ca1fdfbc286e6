/*
 * Builds a type's record and keeps its members in two forms: vectors that own them and keep their
 * order, and maps that find them by name. A new record is held by a unique_ptr until Append has
 * stored it, so a failed append leaks nothing. Methods are grouped into one set per name, and each
 * overload goes into its set.
 */
#include "reflection/TypeDecl.h"

#include "reflection/MethodDecl.h"
#include "reflection/OverloadParts.h"

namespace rtti {

FieldDecl::FieldDecl(std::uint32_t offset, const char* name, const char* typeName, bool isEnum, TypeHandle parent,
                     TypeHandle type, variant member)
    : parent(std::move(parent)),
      type(std::move(type)),
      name(name),
      typeName(typeName),
      offset(offset),
      member(std::move(member)),
      isEnum(isEnum) {}

TypeDecl::TypeDecl(std::uint32_t size, const char* name, bool isPointer)
    : name(name), size(size), isPointer(isPointer) {}

// Only the vectors are walked, since the maps point at the same records and deleting through both
// would free them twice.
TypeDecl::~TypeDecl() {
  for (FieldDecl* field : fields) delete field;
  for (MethodDecl* method : methods) delete method;
}

FieldDecl* TypeDecl::AddField(std::uint32_t offset, const char* fieldName, const char* typeName, bool isEnum,
                              TypeHandle type, variant member, const MetadataPair* pairs, std::size_t pairCount) {
  auto made = std::make_unique<FieldDecl>(offset, fieldName, typeName, isEnum, GetHandle(), std::move(type),
                                          std::move(member));
  made->AddMetadata(pairs, pairCount);
  FieldDecl* field = Append(fields, std::move(made));
  // A repeated field name adds a second record to the vector, while the map then finds the newer
  // one.
  fieldsByName[field->name] = field;
  return field;
}

MethodDecl* TypeDecl::GetOrCreateMethodDecl(const char* methodName, const char* qualifiedName) {
  // An existing set is returned as it is, and the qualified name passed with later overloads is
  // ignored.
  if (const auto entry = methodsByName.find(methodName); entry != methodsByName.end()) return entry->second;
  MethodDecl* method = Append(methods, std::make_unique<MethodDecl>(methodName, qualifiedName, GetHandle()));
  methodsByName[method->name] = method;
  return method;
}

MethodOverload* TypeDecl::AddMethod(const char* methodName, const char* qualifiedName, const char* signature,
                                    variant function, UnsafeExecutionPointer direct, VariantInvoker invoker,
                                    TypeHandle returnType, const char* returnTypeName, const MetadataPair* pairs,
                                    std::size_t pairCount) {
  return GetOrCreateMethodDecl(methodName, qualifiedName)
      ->AddOverload(signature, std::move(function), direct, invoker, std::move(returnType), returnTypeName, pairs,
                    pairCount);
}

}  // namespace rtti
