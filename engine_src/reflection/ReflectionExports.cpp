// The reflection queries of an editor host. They read the current database;
// while there is none (before the session or after DestroyGameSession) every
// one answers null or 0, and a walk's isEnd and moves answer 1 so it ends.
// Records stay valid while the session lives.
#include <cstring>
#include <string>
#include <vector>

#include "EngineExports.h"
#include "core/ExportGuard.h"
#include "reflection/EnumDecl.h"
#include "reflection/FunctionDecl.h"
#include "reflection/MethodDecl.h"
#include "reflection/TypeDecl.h"
#include "reflection/rtti_container.h"

using QX::ExportTypes::Iter;

namespace {

// Queries fetch the database afresh on each call and keep no pointer to it, so a host that asks
// again after the session has ended gets the empty answer.
rtti::rtti_container* Db() { return rtti::rtti_container::Current(); }

// The database is read-only once built, so an iterator keeps its own copy of
// the list it walks and needs no record to move.
struct ListIterator {
  // The list holds untyped pointers so that one struct serves fields, methods, overloads and enum
  // values. It borrows the records: freeing an iterator destroys the list alone.
  std::vector<void*> items;
  // Ranges from 0 to items.size(). The top value is one past the last record and must not be read,
  // which ItemAt checks.
  std::size_t position = 0;
};

// Copies the list into a heap iterator that the caller owns and hands back through the matching
// _Free export. An empty list still gives a non-null iterator, one that is at its end from the
// start, so null means there was no database, no record or a failure.
template <class Record>
Iter MakeIterator(const char* exportName, const std::vector<Record*>& list) {
  return QX::GuardExport(exportName, Iter(nullptr), [&] {
    auto* iterator = new ListIterator;
    iterator->items.assign(list.begin(), list.end());
    return static_cast<Iter>(iterator);
  });
}

// Turns a host's handle into the iterator behind it, or null when the handle is null or no
// database is current. It can't tell which session an iterator came from, so a host must not carry
// one over into a later session, where its record pointers would be stale.
ListIterator* Walk(Iter iterator) { return Db() ? static_cast<ListIterator*>(iterator) : nullptr; }

// Field, method and overload walks: 1 when the move reaches the end (or the first).
int StepForward(Iter iterator) {
  ListIterator* it = Walk(iterator);
  if (!it) return 1;
  // The position stops at the size, so further calls are harmless and keep answering 1. With two
  // items the calls move 0 to 1 (answer 0), 1 to 2 (answer 1), then stay at 2 (answer 1).
  if (it->position < it->items.size()) ++it->position;
  return it->position == it->items.size() ? 1 : 0;
}

// Answers 1 on arriving at the first item, which is still there to be read. From the end of a
// two-item list the calls go 2 to 1 (answer 0), then 1 to 0 (answer 1), so a backward loop must
// handle the item before it stops on the answer.
int StepBack(Iter iterator) {
  ListIterator* it = Walk(iterator);
  if (!it) return 1;
  if (it->position > 0) --it->position;
  return it->position == 0 ? 1 : 0;
}

// Tests the position without moving it. Shared by the enum walk too, whose moves follow another
// rule but whose end is the same position.
int AtEnd(Iter iterator) {
  ListIterator* it = Walk(iterator);
  return !it || it->position >= it->items.size() ? 1 : 0;
}

// Gives null at the end or without a database instead of reading past the list. The pointer comes
// back as void*, and the alias or cast in each export restores the record type that was put in.
void* ItemAt(Iter iterator) {
  ListIterator* it = Walk(iterator);
  return it && it->position < it->items.size() ? it->items[it->position] : nullptr;
}

/// The overload of a set whose parameters read `texts` (ended by an empty or null entry).
template <class Overload, class Text>
Overload* Resolve(const std::vector<Overload*>& overloads, const char** texts, Text parameterText) {
  // A null array matches nothing, not even an overload without parameters. To ask for that one,
  // pass an array whose first entry is null or empty.
  if (!texts) return nullptr;
  // The array carries no length, so its closing entry is required. {"int", "float", ""} counts 2.
  std::size_t count = 0;
  while (texts[count] != nullptr && texts[count][0] != '\0') ++count;
  // Parameter counts are compared first, which also keeps the index into arguments in range. The
  // texts must then agree byte for byte: "const char*" doesn't find a parameter registered as
  // "const char *". If two overloads fit, the earlier one in the list wins.
  for (Overload* overload : overloads) {
    if (overload->arguments.size() != count) continue;
    bool same = true;
    // One pass over each text: strcmp, not a length first and then the bytes.
    for (std::size_t i = 0; same && i < count; ++i)
      same = std::strcmp(parameterText(*overload->arguments[i]).c_str(), texts[i]) == 0;
    if (same) return overload;
  }
  return nullptr;
}

// Fills the caller's array with pointers into the overload's own strings, so the caller must not
// free them or use them after the session. The answer is 1 when some names did not fit and 0 when
// all did. With three parameters and a capacity of 2, two entries are written and the answer is 1;
// entries beyond the parameter count are left untouched.
template <class Overload, class Text>
int ArgNames(const Overload* overload, const char** names, int capacity, Text parameterText) {
  if (!Db() || !overload) return 0;
  const std::size_t count = overload->arguments.size();
  // A null array or a capacity of zero or less leaves no room, so nothing is written. The sign is
  // tested before the cast because a negative int would become a huge size_t.
  const std::size_t room = names && capacity > 0 ? static_cast<std::size_t>(capacity) : 0;
  for (std::size_t i = 0; i < count && i < room; ++i) names[i] = parameterText(*overload->arguments[i]).c_str();
  return count > room ? 1 : 0;
}

// These two choose which text of a parameter is compared or listed. They return references, not
// copies, because ArgNames hands out c_str() pointers that must outlive the call.
const std::string& DeclaredText(const rtti::ArgumentDecl& argument) { return argument.typeName; }
const std::string& TypeidText(const rtti::ArgumentDecl& argument) { return argument.typeidName; }

// The common path of the single-value getters: the reader runs only when there is a database and a
// record, otherwise the answer is none, which is also what the guard is given as its fallback. The
// database is tested before the record is touched, since a record pointer may dangle once the
// session is gone. Answer is deduced from none, so callers cast nullptr to the exact pointer type.
template <class Record, class Answer, class Reader>
Answer Read(const char* exportName, Record* record, Answer none, Reader read) {
  return QX::GuardExport(exportName, none, [&]() -> Answer { return Db() && record ? read(*record) : none; });
}

}  // namespace

// The functions that several export names share, each defined once.
extern "C" {
// Unlike the moves, this doesn't ask for a database, so a host can still free its iterators after
// the session has ended. Deleting null does nothing.
__attribute__((visibility("hidden"))) void QxReflectionFreeIterator(Iter iterator) {
  delete static_cast<ListIterator*>(iterator);
}
__attribute__((visibility("hidden"))) void* QxReflectionDereference(Iter iterator) { return ItemAt(iterator); }
// Every record with metadata begins with it, so one function serves each kind.
__attribute__((visibility("hidden"))) void* QxReflectionGetMetadata(void* record, const char* key) {
  // The untyped pointer is cast straight to Annotated with no adjustment, so a record kind passed
  // here must keep Annotated at its very start. The guard gets the same export name whichever
  // alias was called.
  return QX::GuardExport("GetMetadataTypeDecl", static_cast<void*>(nullptr), [&]() -> void* {
    if (!Db() || !record || !key) return nullptr;
    return const_cast<void*>(rtti::GetMetadata(*static_cast<rtti::Annotated*>(record), key));
  });
}
// Both kinds of overload begin with their metadata and their signature.
__attribute__((visibility("hidden"))) const char* QxReflectionQualName(void* overload) {
  // Here too the cast relies on layout: Signed has to stay at the start of both overload classes.
  if (!Db() || !overload) return nullptr;
  return static_cast<rtti::Signed*>(overload)->signature.c_str();
}
}

#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wattribute-alias"
#pragma GCC diagnostic ignored "-Wmissing-attributes"
#endif
// Declares an export as a second symbol for an existing function. An alias target must be defined
// in this same translation unit and is named by its symbol, which is why the shared functions
// above are extern "C" and come first. The typed signatures differ from the void* ones, hence the
// silenced warnings.
#define QX_SHARED(result, name, params, target) \
  extern "C" result name params __attribute__((alias(#target)));
// A new record kind can join these lists only if it meets the layout its target relies on. Enum
// values have their own dereference further down, not an alias.
QX_SHARED(void, FieldIterator_Free, (Iter), QxReflectionFreeIterator)
QX_SHARED(void, MethodIterator_Free, (Iter), QxReflectionFreeIterator)
QX_SHARED(void, MethodOverloadIterator_Free, (Iter), QxReflectionFreeIterator)
QX_SHARED(void, FunctionOverloadIterator_Free, (Iter), QxReflectionFreeIterator)
QX_SHARED(void, EnumValueIterator_Free, (Iter), QxReflectionFreeIterator)
QX_SHARED(rtti::FieldDecl*, FieldIterator_Dereference, (Iter), QxReflectionDereference)
QX_SHARED(rtti::MethodDecl*, MethodIterator_Dereference, (Iter), QxReflectionDereference)
QX_SHARED(rtti::MethodOverload*, MethodOverloadIterator_Dereference, (Iter), QxReflectionDereference)
QX_SHARED(rtti::FunctionOverload*, FunctionOverloadIterator_Dereference, (Iter), QxReflectionDereference)
QX_SHARED(void*, GetMetadataTypeDecl, (rtti::TypeDecl*, const char*), QxReflectionGetMetadata)
QX_SHARED(void*, GetMetadataFieldDecl, (rtti::FieldDecl*, const char*), QxReflectionGetMetadata)
QX_SHARED(void*, GetMetadataMethodOverload, (rtti::MethodOverload*, const char*), QxReflectionGetMetadata)
QX_SHARED(void*, GetMetadataFunctionOverload, (rtti::FunctionOverload*, const char*), QxReflectionGetMetadata)
QX_SHARED(const char*, MethodOverload_GetQualName, (rtti::MethodOverload*), QxReflectionQualName)
QX_SHARED(const char*, FunctionOverload_GetQualName, (rtti::FunctionOverload*), QxReflectionQualName)
#undef QX_SHARED
#pragma GCC diagnostic pop

// Lookups.

rtti::TypeDecl* GetTypeByTypeidName(const char* name) {
  // The name is the type_info name, such as "i" for int, not the readable spelling that
  // GetTypeByName takes. A null name is answered here and never reaches the database.
  return QX::GuardExport("GetTypeByTypeidName", static_cast<rtti::TypeDecl*>(nullptr),
                         [&] { return Db() && name ? Db()->FindTypeByTypeidName(name) : nullptr; });
}

rtti::TypeDecl* GetTypeByName(const char* name) {
  return QX::GuardExport("GetTypeByName", static_cast<rtti::TypeDecl*>(nullptr),
                         [&] { return Db() && name ? Db()->FindTypeByName(name) : nullptr; });
}

rtti::FunctionDecl* GetFunctionByName(const char* name) {
  return QX::GuardExport("GetFunctionByName", static_cast<rtti::FunctionDecl*>(nullptr),
                         [&] { return Db() && name ? Db()->FindFunction(name) : nullptr; });
}

rtti::EnumDecl* GetEnumClassByName(const char* name) {
  return QX::GuardExport("GetEnumClassByName", static_cast<rtti::EnumDecl*>(nullptr),
                         [&] { return Db() && name ? Db()->FindEnum(name) : nullptr; });
}

// Types.

const char* Type_GetName(rtti::TypeDecl* type) {
  // The text belongs to the record, so the host must neither free it nor keep it beyond the
  // session. The other getters that return const char* lend their text in the same way.
  return Read("Type_GetName", type, static_cast<const char*>(nullptr),
              [](const rtti::TypeDecl& t) { return t.name.c_str(); });
}

unsigned int Type_GetSize(rtti::TypeDecl* type) {
  return Read("Type_GetSize", type, 0u, [](const rtti::TypeDecl& t) { return t.size; });
}

Iter Type_GetFieldIterator(rtti::TypeDecl* type) {
  // The database is tested first because type->fields is read here, outside the guard. The walk
  // follows registration order, the order of the fields vector.
  return Db() && type ? MakeIterator("Type_GetFieldIterator", type->fields) : nullptr;
}

Iter Type_GetMethodIterator(rtti::TypeDecl* type) {
  return Db() && type ? MakeIterator("Type_GetMethodIterator", type->methods) : nullptr;
}

// The walks know their lists; the record arguments are not needed to move.

int FieldIterator_Increment(Iter iterator, rtti::TypeDecl*) { return StepForward(iterator); }
int FieldIterator_Decrement(Iter iterator, rtti::TypeDecl*) { return StepBack(iterator); }
int FieldIterator_isEnd(Iter iterator, rtti::TypeDecl*) { return AtEnd(iterator); }
int MethodIterator_Increment(Iter iterator, rtti::TypeDecl*) { return StepForward(iterator); }
int MethodIterator_Decrement(Iter iterator, rtti::TypeDecl*) { return StepBack(iterator); }
int MethodIterator_isEnd(Iter iterator, rtti::TypeDecl*) { return AtEnd(iterator); }
int MethodOverloadIterator_Increment(Iter iterator, rtti::MethodDecl*) { return StepForward(iterator); }
int MethodOverloadIterator_Decrement(Iter iterator, rtti::MethodDecl*) { return StepBack(iterator); }
int MethodOverloadIterator_isEnd(Iter iterator, rtti::MethodDecl*) { return AtEnd(iterator); }
int FunctionOverloadIterator_Increment(Iter iterator, rtti::FunctionDecl*) { return StepForward(iterator); }
int FunctionOverloadIterator_Decrement(Iter iterator, rtti::FunctionDecl*) { return StepBack(iterator); }

// Method sets and overloads.

const char* MethodDecl_GetName(rtti::MethodDecl* method) {
  return Read("MethodDecl_GetName", method, static_cast<const char*>(nullptr),
              [](const rtti::MethodDecl& m) { return m.name.c_str(); });
}

const char* MethodDecl_GetQualifiedName(rtti::MethodDecl* method) {
  return Read("MethodDecl_GetQualifiedName", method, static_cast<const char*>(nullptr),
              [](const rtti::MethodDecl& m) { return m.qualifiedName.c_str(); });
}

rtti::MethodOverload* MethodDecl_ResolveOverload(rtti::MethodDecl* method, const char** texts) {
  // Compares the parameter types as they were written at registration; the _typeID variant
  // compares their type_info names instead.
  return Read("MethodDecl_ResolveOverload", method, static_cast<rtti::MethodOverload*>(nullptr),
              [&](const rtti::MethodDecl& m) { return Resolve(m.overloads, texts, DeclaredText); });
}

rtti::MethodOverload* MethodDecl_ResolveOverload_typeID(rtti::MethodDecl* method, const char** texts) {
  return Read("MethodDecl_ResolveOverload_typeID", method, static_cast<rtti::MethodOverload*>(nullptr),
              [&](const rtti::MethodDecl& m) { return Resolve(m.overloads, texts, TypeidText); });
}

rtti::MethodOverload* MethodDecl_GetFirstOverload(rtti::MethodDecl* method) {
  // An empty set is tested for because front() on an empty vector is undefined.
  return Read("MethodDecl_GetFirstOverload", method, static_cast<rtti::MethodOverload*>(nullptr),
              [](const rtti::MethodDecl& m) { return m.overloads.empty() ? nullptr : m.overloads.front(); });
}

Iter MethodDecl_GetOverloadIterator(rtti::MethodDecl* method) {
  return Db() && method ? MakeIterator("MethodDecl_GetOverloadIterator", method->overloads) : nullptr;
}

int MethodOverload_GetArgumentCount(rtti::MethodOverload* overload) {
  return Read("MethodOverload_GetArgumentCount", overload, 0,
              [](const rtti::MethodOverload& o) { return static_cast<int>(o.arguments.size()); });
}

int MethodOverload_GetArgNames(rtti::MethodOverload* overload, const char** names, int capacity) {
  // Lists the declared texts, the same ones MethodDecl_ResolveOverload compares.
  return ArgNames(overload, names, capacity, DeclaredText);
}

const char* MethodOverload_GetReturnType(rtti::MethodOverload* overload) {
  return Read("MethodOverload_GetReturnType", overload, static_cast<const char*>(nullptr),
              [](const rtti::MethodOverload& o) { return o.returnTypeName.c_str(); });
}

QX::ExportTypes::UnsafeExecutionPointer MethodOverload_getUnsafeExecutionPointer(rtti::MethodOverload* overload) {
  return Read("MethodOverload_getUnsafeExecutionPointer", overload,
              static_cast<QX::ExportTypes::UnsafeExecutionPointer>(nullptr),
              [](const rtti::MethodOverload& o) { return o.unsafeExecutionPointer; });
}

// Fields.

rtti::TypeDecl* FieldDecl_GetParent(rtti::FieldDecl* field) {
  return Read("FieldDecl_GetParent", field, static_cast<rtti::TypeDecl*>(nullptr),
              [](const rtti::FieldDecl& f) { return f.parent.Get(); });
}

rtti::TypeDecl* FieldDecl_GetType(rtti::FieldDecl* field) {
  // Null when the field's type text named no registered type; FieldDecl_GetTypeName still gives
  // the text then.
  return Read("FieldDecl_GetType", field, static_cast<rtti::TypeDecl*>(nullptr),
              [](const rtti::FieldDecl& f) { return f.type.Get(); });
}

const char* FieldDecl_GetTypeName(rtti::FieldDecl* field) {
  return Read("FieldDecl_GetTypeName", field, static_cast<const char*>(nullptr),
              [](const rtti::FieldDecl& f) { return f.typeName.c_str(); });
}

const char* FieldDecl_GetName(rtti::FieldDecl* field) {
  return Read("FieldDecl_GetName", field, static_cast<const char*>(nullptr),
              [](const rtti::FieldDecl& f) { return f.name.c_str(); });
}

unsigned int FieldDecl_GetSize(rtti::FieldDecl* field) {
  // A field stores no size of its own, so this is the size of its type. An answer of 0 can
  // therefore mean that the type is unknown, not that the field is empty.
  return Read("FieldDecl_GetSize", field, 0u, [](const rtti::FieldDecl& f) {
    const rtti::TypeDecl* type = f.type.Get();
    return type ? type->size : 0u;
  });
}

unsigned int FieldDecl_GetOffset(rtti::FieldDecl* field) {
  return Read("FieldDecl_GetOffset", field, 0u, [](const rtti::FieldDecl& f) { return f.offset; });
}

rtti::EnumDecl* FieldDecl_GetEnumType(rtti::FieldDecl* field) {
  // The enum is looked up by the field's type text at the time of the call, so it may be
  // registered after the class that uses it. Fields not flagged as enums answer null without a
  // lookup. Read has already checked that Db() is not null.
  return Read("FieldDecl_GetEnumType", field, static_cast<rtti::EnumDecl*>(nullptr),
              [](const rtti::FieldDecl& f) { return f.isEnum ? Db()->FindEnum(f.typeName) : nullptr; });
}

// Free and static functions.

const char* FunctionDecl_GetName(rtti::FunctionDecl* function) {
  return Read("FunctionDecl_GetName", function, static_cast<const char*>(nullptr),
              [](const rtti::FunctionDecl& f) { return f.qualifiedName.c_str(); });
}

rtti::FunctionOverload* FunctionDecl_ResolveOverload(rtti::FunctionDecl* function, const char** texts) {
  return Read("FunctionDecl_ResolveOverload", function, static_cast<rtti::FunctionOverload*>(nullptr),
              [&](const rtti::FunctionDecl& f) { return Resolve(f.overloads, texts, DeclaredText); });
}

rtti::FunctionOverload* FunctionDecl_ResolveOverload_typeID(rtti::FunctionDecl* function, const char** texts) {
  return Read("FunctionDecl_ResolveOverload_typeID", function, static_cast<rtti::FunctionOverload*>(nullptr),
              [&](const rtti::FunctionDecl& f) { return Resolve(f.overloads, texts, TypeidText); });
}

rtti::FunctionOverload* FunctionDecl_GetFirstOverload(rtti::FunctionDecl* function) {
  return Read("FunctionDecl_GetFirstOverload", function, static_cast<rtti::FunctionOverload*>(nullptr),
              [](const rtti::FunctionDecl& f) { return f.overloads.empty() ? nullptr : f.overloads.front(); });
}

Iter FunctionDecl_GetOverloadIterator(rtti::FunctionDecl* function) {
  return Db() && function ? MakeIterator("FunctionDecl_GetOverloadIterator", function->overloads) : nullptr;
}

int FunctionOverload_GetArgumentCount(rtti::FunctionOverload* overload) {
  return Read("FunctionOverload_GetArgumentCount", overload, 0,
              [](const rtti::FunctionOverload& o) { return static_cast<int>(o.arguments.size()); });
}

int FunctionOverload_GetArgNames(rtti::FunctionOverload* overload, const char** names, int capacity) {
  // Lists type_info names, where the method counterpart lists declared texts. These are the texts
  // that FunctionDecl_ResolveOverload_typeID compares.
  return ArgNames(overload, names, capacity, TypeidText);
}

// Enums: the walk reports the end one call after reaching it.

Iter EnumDecl_GetValueIterator(rtti::EnumDecl* decl) {
  if (!Db() || !decl) return nullptr;
  // MakeIterator takes a list of pointers, but an enum holds its values directly, so their
  // addresses are gathered here. They hold only as long as the enum's values are not moved or
  // added to.
  return QX::GuardExport("EnumDecl_GetValueIterator", Iter(nullptr), [&] {
    auto* iterator = new ListIterator;
    for (rtti::EnumValue& value : decl->values) iterator->items.push_back(&value);
    return static_cast<Iter>(iterator);
  });
}

int EnumValueIterator_Increment(Iter iterator, rtti::EnumDecl*) {
  ListIterator* it = Walk(iterator);
  // The answer 1 means that the call could not move. With two values the calls go 0 to 1 (answer
  // 0), 1 to 2 (answer 0), then stay (answer 1). After the second call the dereference already
  // gives null, so a loop should test isEnd or the pointer, not this answer alone.
  if (!it || it->position >= it->items.size()) return 1;
  ++it->position;
  return 0;
}

int EnumValueIterator_Decrement(Iter iterator, rtti::EnumDecl*) {
  ListIterator* it = Walk(iterator);
  // Answers 0 on arriving at the first value and 1 only when already there, so a backward loop on
  // the answer visits the first value too.
  if (!it || it->position == 0) return 1;
  --it->position;
  return 0;
}

rtti::EnumValue* EnumValueIterator_Dereference(Iter iterator) {
  return static_cast<rtti::EnumValue*>(ItemAt(iterator));
}

int EnumValueIterator_isEnd(Iter iterator, rtti::EnumDecl*) { return AtEnd(iterator); }

// Assigns into a std::string owned by the caller, so host and engine must share one C++ library
// ABI. The string is left as it was when there is no database or no value. The assignment may
// allocate and throw, hence the guard.
void EnumValue_GetName(rtti::EnumValue* value, std::string* name) {
  QX::GuardExport("EnumValue_GetName", [&] {
    if (Db() && value && name) *name = value->name;
  });
}

int EnumValue_GetValue(rtti::EnumValue* value) {
  // 0 is also a legal enum value, so the answer alone doesn't show whether the value was missing.
  return Read("EnumValue_GetValue", value, 0, [](const rtti::EnumValue& v) { return static_cast<int>(v.value); });
}
