/*
 * Builds and frees the method records of a type. AddOverload creates an overload with its two call
 * paths, boxed and direct, and its metadata; the caller then chains AddArgument on the result.
 * Deleting a set deletes the overloads and, through them, the arguments.
 */
#include "reflection/MethodDecl.h"

namespace rtti {

// The two call pointers have different function types, so swapping them at a call does not
// compile.
MethodOverload::MethodOverload(const char* signature, variant function, UnsafeExecutionPointer direct,
                               VariantInvoker invoker, TypeHandle returnType, const char* returnTypeName)
    : Signed(signature),
      returnTypeName(returnTypeName),
      returnType(std::move(returnType)),
      function(std::move(function)),
      invoker(invoker),
      unsafeExecutionPointer(direct) {}

MethodOverload::~MethodOverload() {
  for (ArgumentDecl* argument : arguments) delete argument;
}

MethodOverload* MethodOverload::AddArgument(const char* typeidName, const char* typeName, TypeHandle type) {
  Append(arguments, std::make_unique<ArgumentDecl>(typeidName, typeName, std::move(type)));
  return this;
}

MethodDecl::MethodDecl(const char* name, const char* qualifiedName, TypeHandle owner)
    : name(name), qualifiedName(qualifiedName), owner(std::move(owner)) {}

MethodDecl::~MethodDecl() {
  for (MethodOverload* overload : overloads) delete overload;
}

// The returned overload stays owned by this set.
MethodOverload* MethodDecl::AddOverload(const char* signature, variant function, UnsafeExecutionPointer direct,
                                        VariantInvoker invoker, TypeHandle returnType, const char* returnTypeName,
                                        const MetadataPair* pairs, std::size_t pairCount) {
  auto overload = std::make_unique<MethodOverload>(signature, std::move(function), direct, invoker,
                                                   std::move(returnType), returnTypeName);
  // Done while the unique_ptr still owns the overload, so an exception here frees it and leaves
  // the set unchanged.
  overload->AddMetadata(pairs, pairCount);
  return Append(overloads, std::move(overload));
}

}  // namespace rtti
