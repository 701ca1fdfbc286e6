#pragma once
// The method sets of a type: one MethodDecl per short name, holding its
// overloads in registration order. A set owns its overloads, an overload its
// arguments.
#include <string>
#include <vector>

#include "reflection/OverloadParts.h"
#include "reflection/Invokers.h"
#include "reflection/Metadata.h"
#include "reflection/Variant.h"

namespace rtti {

class MethodOverload : public Signed {
 public:
  MethodOverload(const char* signature, variant function, UnsafeExecutionPointer direct, VariantInvoker invoker,
                 TypeHandle returnType, const char* returnTypeName);
  ~MethodOverload();
  MethodOverload(const MethodOverload&) = delete;
  MethodOverload& operator=(const MethodOverload&) = delete;

  /// Appends one parameter; returns the overload so calls chain in declaration order.
  MethodOverload* AddArgument(const char* typeidName, const char* typeName, TypeHandle type);

  std::string returnTypeName;  // as written: "void", "std::string"
  std::vector<ArgumentDecl*> arguments;
  TypeHandle returnType;
  variant function;  // the member-function pointer
  bool flags[3] = {false, true, false};
  VariantInvoker invoker;
  UnsafeExecutionPointer unsafeExecutionPointer;
};

class MethodDecl {
 public:
  MethodDecl(const char* name, const char* qualifiedName, TypeHandle owner);
  ~MethodDecl();
  MethodDecl(const MethodDecl&) = delete;
  MethodDecl& operator=(const MethodDecl&) = delete;

  MethodOverload* AddOverload(const char* signature, variant function, UnsafeExecutionPointer direct,
                              VariantInvoker invoker, TypeHandle returnType, const char* returnTypeName,
                              const MetadataPair* pairs, std::size_t pairCount);

  std::string name;           // "SetCue"
  std::string qualifiedName;  // "QX::AudioEmitter::SetCue", from the first registration
  std::vector<MethodOverload*> overloads;
  TypeHandle owner;
};

}  // namespace rtti
