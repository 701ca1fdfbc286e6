/*
 * Builds the reflection database and answers lookups in it by name. Registration stores a record
 * in a vector of unique_ptr and then enters its handle in the maps, so a lookup goes from a string
 * to a handle and from there, through Get(), to the record. The constructor publishes the object
 * through the static current pointer, and the free functions at the end start from that pointer.
 */
#include "reflection/rtti_container.h"

#include <stdexcept>

#include "reflection/content/Content.h"

namespace rtti {

rtti_container::rtti_container() {
  current = this;
  // current is already set here, so code run by RegisterAll can look types up through Current(). A
  // constructor that throws gets no destructor call, so the handler has to clear the pointer
  // itself.
  try {
    content::RegisterAll(*this);
  } catch (...) {
    current = nullptr;
    throw;
  }
}

// Members go in reverse order: the maps release their handles before the
// records they name are freed.
rtti_container::~rtti_container() {
  // A database made later has taken over the pointer, and destroying this one must leave that
  // alone.
  if (current == this) current = nullptr;
}

TypeHandle rtti_container::TypeRef(const std::string& text) {
  return typesByName[text];
}

TypeDecl* rtti_container::RegisterType(std::uint32_t size, const char* name, bool isPointer,
                                       const std::type_info* typeidOrNull, const MetadataPair* pairs,
                                       std::size_t pairCount) {
  auto& record = typeRecords.emplace_back(std::make_unique<TypeDecl>(size, name, isPointer));
  record->AddMetadata(pairs, pairCount);
  typesByName[record->name] = record->GetHandle();
  if (typeidOrNull != nullptr) typesByTypeidName[typeidOrNull->name()] = record->GetHandle();
  return record.get();
}

FunctionDecl* rtti_container::GetOrCreateFunctionDecl(const char* qualifiedName) {
  // The reference stays good across the emplace_back, which touches another container.
  FunctionHandle& entry = functions[qualifiedName];
  if (FunctionDecl* existing = entry.Get()) return existing;
  auto& record = functionRecords.emplace_back(std::make_unique<FunctionDecl>(qualifiedName));
  entry = record->GetHandle();
  return record.get();
}

EnumDecl* rtti_container::RegisterEnum(const char* name, const EnumPair* pairs, std::size_t count) {
  auto& record = enumRecords.emplace_back(std::make_unique<EnumDecl>(name, pairs, count));
  enums[record->name] = record->GetHandle();
  return record.get();
}

// An exact match wins: "Object" tries "Object" and then "QX::Object". An entry that TypeRef made
// counts as found even while its handle is null, so it ends the search.
const TypeHandle* rtti_container::EntryByName(const std::string& name) const {
  if (const auto entry = typesByName.find(name); entry != typesByName.end()) return &entry->second;
  if (const auto entry = typesByName.find("QX::" + name); entry != typesByName.end()) return &entry->second;
  return nullptr;
}

TypeHandle rtti_container::TypeHandleByName(const std::string& name) const {
  if (const TypeHandle* entry = EntryByName(name)) return *entry;
  throw std::out_of_range("invalid unordered_map<K, T> key");
}

TypeDecl* rtti_container::FindTypeByName(const std::string& name) const {
  const TypeHandle* entry = EntryByName(name);
  return entry ? entry->Get() : nullptr;
}

namespace {
template <class Map>
auto FindRecord(const Map& map, const std::string& key) -> decltype(map.begin()->second.Get()) {
  // Null means either no entry or an entry whose handle resolves to nothing.
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : entry->second.Get();
}
}  // namespace

TypeDecl* rtti_container::FindTypeByTypeidName(const std::string& typeidName) const {
  return FindRecord(typesByTypeidName, typeidName);
}

FunctionDecl* rtti_container::FindFunction(const std::string& qualifiedName) const {
  return FindRecord(functions, qualifiedName);
}

EnumDecl* rtti_container::FindEnum(const std::string& name) const { return FindRecord(enums, name); }

TypeHandle GetTypeHandleByName(const std::string& name) {
  const rtti_container* db = rtti_container::Current();
  if (db == nullptr) throw std::out_of_range("invalid unordered_map<K, T> key");
  return db->TypeHandleByName(name);
}

TypeHandle GetTypeHandleByName(const char* name) { return GetTypeHandleByName(std::string(name != nullptr ? name : "")); }

}  // namespace rtti
