#include "reflection/FunctionDecl.h"

namespace rtti {

FunctionOverload::FunctionOverload(const char* signature, FunctionInvoker invoker, TypeHandle returnType)
    : Signed(signature), invoker(invoker), returnType(std::move(returnType)) {}

FunctionOverload::~FunctionOverload() {
  for (ArgumentDecl* argument : arguments) delete argument;
}

FunctionOverload* FunctionOverload::AddArgument(const char* typeidName, const char* typeName, TypeHandle type) {
  arguments.push_back(new ArgumentDecl(typeidName, typeName, std::move(type)));
  return this;
}

FunctionDecl::~FunctionDecl() {
  for (FunctionOverload* overload : overloads) delete overload;
}

FunctionOverload* FunctionDecl::AddOverload(TypeHandle returnType, const char* signature, FunctionInvoker invoker) {
  overloads.push_back(new FunctionOverload(signature, invoker, std::move(returnType)));
  return overloads.back();
}

}  // namespace rtti
