#pragma once
// What method and function overloads share: their parameters (which carry no
// names) and a leading signature.
#include <memory>
#include <string>
#include <vector>

#include "core/Handle.h"
#include "reflection/Metadata.h"

namespace rtti {

/// Appends a new record to the list that owns it; the record is freed if the append throws.
template <class T>
T* Append(std::vector<T*>& list, std::unique_ptr<T> record) {
  list.push_back(record.get());
  return record.release();
}

class TypeDecl;
using TypeHandle = QX::HandleSys<TypeDecl>::Handle;

class ArgumentDecl : public Annotated {
 public:
  ArgumentDecl(const char* typeidName, const char* typeName, TypeHandle type)
      : typeName(typeName), typeidName(typeidName), type(std::move(type)) {}

  std::string typeName;    // as written: "unsigned int", "const char *"
  std::string typeidName;  // the type_info name of the parameter's type
  TypeHandle type;         // null when that text named no type when registered
};

/// The start of both kinds of overload: metadata, then the signature text, so
/// one function reads the signature of either.
class Signed : public Annotated {
 public:
  explicit Signed(const char* signature) : signature(signature) {}
  std::string signature;
};

}  // namespace rtti
