/*
 * Describes callable functions as a two-level tree: AddOverload on a set hands back an overload,
 * on which the caller then chains one AddArgument per parameter. An overload pairs that
 * description with the invoker that performs the call.
 */
#pragma once
// The overload sets of free and static functions, grouped by qualified name
// across the database. A set owns its overloads.
#include <string>
#include <vector>

#include "core/Handle.h"
#include "reflection/OverloadParts.h"
#include "reflection/Invokers.h"
#include "reflection/Metadata.h"

namespace rtti {

class FunctionOverload : public Signed {
 public:
  FunctionOverload(const char* signature, FunctionInvoker invoker, TypeHandle returnType);
  ~FunctionOverload();
  FunctionOverload(const FunctionOverload&) = delete;
  FunctionOverload& operator=(const FunctionOverload&) = delete;

  FunctionOverload* AddArgument(const char* typeidName, const char* typeName, TypeHandle type);

  // Owning pointers, deleted in the destructor; a copied overload would delete them twice, hence
  // the deleted copy operations.
  std::vector<ArgumentDecl*> arguments;
  FunctionInvoker invoker;
  TypeHandle returnType;
};

class FunctionDecl : public QX::HandleFuncs<FunctionDecl> {
 public:
  explicit FunctionDecl(const char* qualifiedName) : qualifiedName(qualifiedName) {}
  ~FunctionDecl();
  FunctionDecl(const FunctionDecl&) = delete;
  FunctionDecl& operator=(const FunctionDecl&) = delete;

  FunctionOverload* AddOverload(TypeHandle returnType, const char* signature, FunctionInvoker invoker);

  std::string qualifiedName;
  // Owning as well, so a pointer from AddOverload dies with this set.
  std::vector<FunctionOverload*> overloads;
};

}  // namespace rtti
