#pragma once
// The reflection database: every reflected type, free function and enum by
// name. The game session makes one; its constructor is the registration and it
// is only read afterwards. It owns every record, which stays valid until the
// database is destroyed; while none exists, Current() is null.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/Handle.h"
#include "reflection/EnumDecl.h"
#include "reflection/FunctionDecl.h"
#include "reflection/Metadata.h"
#include "reflection/TypeDecl.h"

namespace rtti {

using FunctionHandle = QX::HandleSys<FunctionDecl>::Handle;
using EnumHandle = QX::HandleSys<EnumDecl>::Handle;

class rtti_container {
 public:
  /// Builds the database and registers everything.
  rtti_container();
  ~rtti_container();
  rtti_container(const rtti_container&) = delete;
  rtti_container& operator=(const rtti_container&) = delete;

  /// The database every lookup uses; null when there is none.
  static rtti_container* Current() noexcept { return current; }

  // Registration side. Only these subscript the maps.
  /// The types-by-name entry of a type text, made (holding the null handle) when absent.
  TypeHandle TypeRef(const std::string& text);
  /// A new type, entered by name and, when typeidOrNull is given, by its type_info name.
  TypeDecl* RegisterType(std::uint32_t size, const char* name, bool isPointer, const std::type_info* typeidOrNull,
                         const MetadataPair* pairs, std::size_t pairCount);
  FunctionDecl* GetOrCreateFunctionDecl(const char* qualifiedName);
  /// A new enum, from its values in declaration order; replaces an entry of the same name.
  EnumDecl* RegisterEnum(const char* name, const EnumPair* pairs, std::size_t count);

  // Read side: lookups never insert.
  /// The name's entry, else that of "QX::" and the name; throws std::out_of_range when neither exists.
  TypeHandle TypeHandleByName(const std::string& name) const;
  /// As TypeHandleByName, but null where it would throw.
  TypeDecl* FindTypeByName(const std::string& name) const;
  TypeDecl* FindTypeByTypeidName(const std::string& typeidName) const;
  FunctionDecl* FindFunction(const std::string& qualifiedName) const;
  EnumDecl* FindEnum(const std::string& name) const;

  const std::unordered_map<std::string, TypeHandle>& TypesByName() const { return typesByName; }
  const std::unordered_map<std::string, FunctionHandle>& Functions() const { return functions; }
  const std::unordered_map<std::string, EnumHandle>& Enums() const { return enums; }
  /// The records in the order they were made.
  const std::vector<std::unique_ptr<FunctionDecl>>& FunctionsInOrder() const { return functionRecords; }
  const std::vector<std::unique_ptr<TypeDecl>>& TypesInOrder() const { return typeRecords; }
  const std::vector<std::unique_ptr<EnumDecl>>& EnumsInOrder() const { return enumRecords; }

 private:
  const TypeHandle* EntryByName(const std::string& name) const;

  // The maps hold handles; the records are owned here and freed after the maps.
  std::vector<std::unique_ptr<TypeDecl>> typeRecords;
  std::vector<std::unique_ptr<FunctionDecl>> functionRecords;
  std::vector<std::unique_ptr<EnumDecl>> enumRecords;
  std::unordered_map<std::string, FunctionHandle> functions;
  std::unordered_map<std::string, TypeHandle> typesByName;
  std::unordered_map<std::string, TypeHandle> typesByTypeidName;
  std::unordered_map<std::string, EnumHandle> enums;

  static inline rtti_container* current = nullptr;
};

/// The current database's type of that name, else of "QX::" and the name;
/// throws std::out_of_range "invalid unordered_map<K, T> key" when neither
/// exists, or when there is no database.
TypeHandle GetTypeHandleByName(const std::string& name);
TypeHandle GetTypeHandleByName(const char* name);

}  // namespace rtti
