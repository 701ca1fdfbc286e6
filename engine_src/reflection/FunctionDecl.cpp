/*
 * Builds and frees the records of a function's overloads: deleting a set deletes its overloads,
 * and each overload deletes its arguments.
 */
#include "reflection/FunctionDecl.h"

namespace rtti {

FunctionOverload::FunctionOverload(const char* signature, FunctionInvoker invoker, TypeHandle returnType)
    : Signed(signature), invoker(invoker), returnType(std::move(returnType)) {}

FunctionOverload::~FunctionOverload() {
  for (ArgumentDecl* argument : arguments) delete argument;
}

// Returns this overload rather than the new argument, so that calls can be chained.
FunctionOverload* FunctionOverload::AddArgument(const char* typeidName, const char* typeName, TypeHandle type) {
  Append(arguments, std::make_unique<ArgumentDecl>(typeidName, typeName, std::move(type)));
  return this;
}

FunctionDecl::~FunctionDecl() {
  for (FunctionOverload* overload : overloads) delete overload;
}

// The set keeps ownership of the returned overload; callers only add arguments to it.
FunctionOverload* FunctionDecl::AddOverload(TypeHandle returnType, const char* signature, FunctionInvoker invoker) {
  return Append(overloads, std::make_unique<FunctionOverload>(signature, invoker, std::move(returnType)));
}

}  // namespace rtti
