// The first stretch of the registration: the five built-in types, then the
// two handle factories of every handle type.
#include <string>

#include "core/session/AllComponents.h"
#include "core/ComponentType.h"
#include "core/Object.h"
#include "core/Space.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "reflection/rtti_container.h"

namespace rtti::content {
namespace {

struct BuiltinRow {
  const char* name;
  std::uint32_t size;
  bool isPointer;
};

const BuiltinRow kBuiltins[] = {
    {"int", sizeof(int), false},
    {"double", sizeof(double), false},
    {"float", sizeof(float), false},
    {"char", sizeof(char), false},
    {"char*", sizeof(char*), true},
};

/// A handle type: its qualified name and the two factories of its handle system.
struct HandleRow {
  const char* typeName;
  reg::FunctionCalls generate;
  reg::FunctionCalls generateNull;
};

template <class T>
HandleRow Handles(const char* typeName) {
  return {typeName, reg::BindFunction<&QX::HandleSys<T>::GenerateHandle>(),
          reg::BindFunction<&QX::HandleSys<T>::GenerateNullHandle>()};
}

// Object, Space, the components in the order of their type numbers, then the
// three reflection records that have handles.
std::vector<HandleRow> MakeHandleRows() {
  std::vector<HandleRow> rows{Handles<QX::Object>("QX::Object"), Handles<QX::Space>("QX::Space")};
#define QX_HANDLE_ROW(name, ...) rows.push_back(Handles<QX::name>("QX::" #name));
  QX_FOR_EACH_COMPONENT(QX_HANDLE_ROW)
#undef QX_HANDLE_ROW
  rows.push_back(Handles<rtti::TypeDecl>("rtti::TypeDecl"));
  rows.push_back(Handles<rtti::FunctionDecl>("rtti::FunctionDecl"));
  rows.push_back(Handles<rtti::EnumDecl>("rtti::EnumDecl"));
  return rows;
}

// "class" stands inside the handle type's template argument, never in the function's name.
void RegisterHandleFactories(rtti_container& db, const HandleRow& row) {
  const std::string type = row.typeName;
  const std::string handle = "QX::HandleSys<class " + type + ">::Handle";
  const std::string system = "QX::HandleSys<" + type + ">::";
  reg::RegisterFunction(db, handle, system + "GenerateHandle", {type + " *"}, row.generate);
  reg::RegisterFunction(db, handle, system + "GenerateNullHandle", {}, row.generateNull);
}

}  // namespace

void RegisterBuiltinsAndHandles(rtti_container& db) {
  for (const BuiltinRow& row : kBuiltins) db.RegisterType(row.size, row.name, row.isPointer, nullptr, nullptr, 0);
  for (const HandleRow& row : MakeHandleRows()) RegisterHandleFactories(db, row);
}

}  // namespace rtti::content
