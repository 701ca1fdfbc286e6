/*
 * Pins down how the exported reflection calls answer when there is nothing to read. One test
 * collects records and iterators from a live session, destroys it, and hands the same pointers
 * back. The fixture tests pass null while a database is registered, so there the argument and not
 * a lost container decides the answer. The rest checks layout and linkage: a record's address must
 * equal that of its base parts, and exports that share a name group must share one address.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ReflectionTestSupport.h"
#include "reflection/MethodDecl.h"

namespace rtti::testing {
namespace {

// The process id in the directory name keeps test processes that run at once apart. Only the
// directory is made here; the caller removes it through the parent path of the returned file.
std::string ScratchConfig() {
  const auto dir =
      std::filesystem::temp_directory_path() / "quill-tests" / ("reflection-faults-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return (dir / "config.json").string();
}

TEST(ReflectionExports, AfterTheSessionEveryAnswerIsNullOrZeroAndWalksEnd) {
  const std::string config = ScratchConfig();
  QX::GameSession* session = CreateGameSession(config.c_str());
  ASSERT_NE(session, nullptr);
  ASSERT_NE(rtti_container::Current(), nullptr);
  TypeDecl* material = GetTypeByName("QX::Material");
  ASSERT_NE(material, nullptr);
  // The at calls throw on an empty list, so a type registered without fields or methods fails here
  // and not later as a wild pointer.
  FieldDecl* field = material->fields.at(0);
  MethodDecl* method = material->methods.at(0);
  MethodOverload* overload = method->overloads.at(0);
  FunctionDecl* function = GetFunctionByName("QX::HandleSys<QX::Object>::GenerateHandle");
  EnumDecl* blend = GetEnumClassByName("QX::BlendType");
  // Both iterators have to be taken while the session lives, because the same getter answers null
  // afterwards. They are used and freed after the records are gone, so neither step may depend on
  // a record.
  QX::ExportTypes::Iter fields = Type_GetFieldIterator(material);
  QX::ExportTypes::Iter values = EnumDecl_GetValueIterator(blend);
  const char* list[] = {""};
  const char* names[1] = {nullptr};
  // The enum value's name comes back through an out parameter, so a preset text is what shows that
  // a refused call wrote nothing.
  std::string text = "unchanged";

  // This is the turning point of the test: the pointers above now dangle, and the calls below may
  // compare or ignore them but not follow them.
  DestroyGameSession(session);
  EXPECT_EQ(rtti_container::Current(), nullptr);

  // The records are gone; nothing below may read them.
  EXPECT_EQ(GetTypeByName("int"), nullptr);
  EXPECT_EQ(GetTypeByTypeidName("i"), nullptr);
  EXPECT_EQ(GetFunctionByName("QX::HandleSys<QX::Object>::GenerateHandle"), nullptr);
  EXPECT_EQ(GetEnumClassByName("QX::BlendType"), nullptr);
  EXPECT_EQ(Type_GetName(material), nullptr);
  EXPECT_EQ(Type_GetSize(material), 0u);
  EXPECT_EQ(Type_GetFieldIterator(material), nullptr);
  EXPECT_EQ(Type_GetMethodIterator(material), nullptr);
  EXPECT_EQ(FieldDecl_GetOffset(field), 0u);
  EXPECT_EQ(FieldDecl_GetName(field), nullptr);
  EXPECT_EQ(FieldDecl_GetType(field), nullptr);
  EXPECT_EQ(FieldDecl_GetEnumType(field), nullptr);
  EXPECT_EQ(GetMetadataFieldDecl(field, "Property"), nullptr);
  EXPECT_EQ(MethodDecl_GetName(method), nullptr);
  EXPECT_EQ(MethodDecl_ResolveOverload(method, list), nullptr);
  EXPECT_EQ(MethodOverload_GetQualName(overload), nullptr);
  EXPECT_EQ(MethodOverload_GetArgNames(overload, names, 1), 0);
  EXPECT_EQ(MethodOverload_getUnsafeExecutionPointer(overload), nullptr);
  EXPECT_EQ(FunctionDecl_GetFirstOverload(function), nullptr);
  EXPECT_EQ(FieldIterator_Dereference(fields), nullptr);
  // An iterator without a database reports 1, its end, and so does a step forward. A host loop
  // that walks until the end therefore stops at once.
  EXPECT_EQ(FieldIterator_isEnd(fields, material), 1);
  EXPECT_EQ(FieldIterator_Increment(fields, material), 1);
  EXPECT_EQ(EnumValueIterator_Dereference(values), nullptr);
  EXPECT_EQ(EnumValueIterator_isEnd(values, blend), 1);
  EnumValue_GetName(nullptr, &text);
  EXPECT_EQ(text, "unchanged");
  FieldIterator_Free(fields);
  EnumValueIterator_Free(values);
  // Removes the per-process directory and leaves the quill-tests directory above it, which other
  // runs may be using.
  std::filesystem::remove_all(std::filesystem::path(config).parent_path());
}

using NullRecords = RegisteredDatabase;

TEST_F(NullRecords, AnswerNullOrZeroAndNullIteratorsAreAtTheirEnd) {
  EXPECT_EQ(GetTypeByName(nullptr), nullptr);
  EXPECT_EQ(Type_GetName(nullptr), nullptr);
  EXPECT_EQ(Type_GetSize(nullptr), 0u);
  EXPECT_EQ(Type_GetFieldIterator(nullptr), nullptr);
  EXPECT_EQ(FieldDecl_GetSize(nullptr), 0u);
  EXPECT_EQ(FieldDecl_GetParent(nullptr), nullptr);
  EXPECT_EQ(MethodDecl_GetFirstOverload(nullptr), nullptr);
  EXPECT_EQ(MethodOverload_GetArgumentCount(nullptr), 0);
  EXPECT_EQ(FunctionOverload_GetQualName(nullptr), nullptr);
  EXPECT_EQ(GetMetadataTypeDecl(nullptr, "Property"), nullptr);
  // The type is looked up and the key is null, which tests the second argument apart from the null
  // type in the line above.
  EXPECT_EQ(GetMetadataTypeDecl(GetTypeByName("int"), nullptr), nullptr);
  EXPECT_EQ(EnumValue_GetValue(nullptr), 0);
  EXPECT_EQ(FieldIterator_Dereference(nullptr), nullptr);
  EXPECT_EQ(FieldIterator_isEnd(nullptr, nullptr), 1);
  EXPECT_EQ(MethodIterator_Decrement(nullptr, nullptr), 1);
  EXPECT_EQ(EnumValueIterator_Increment(nullptr, nullptr), 1);
  FieldIterator_Free(nullptr);
}

// A cast to a base moves the pointer to that base's part of the object. Equal addresses before and
// after the cast mean the part sits at offset zero, so a record held as a plain void pointer can
// be read as its base.
TEST_F(NullRecords, RecordsBeginWithTheirMetadataAndOverloadsWithTheirSignature) {
  TypeDecl* type = GetTypeByName("QX::Material");
  MethodOverload* method = type->methods[0]->overloads[0];
  FunctionOverload* function = db.FunctionsInOrder()[0]->overloads[0];
  const void* records[] = {type, type->fields[0], method, function};
  const void* starts[] = {static_cast<Annotated*>(type), static_cast<Annotated*>(type->fields[0]),
                          static_cast<Annotated*>(method), static_cast<Annotated*>(function)};
  for (std::size_t i = 0; i < std::size(records); ++i) EXPECT_EQ(records[i], starts[i]) << i;
  // Together with the loop above this puts the Annotated and the Signed part of an overload at the
  // same address. A new base or virtual function placed ahead of them could break that.
  EXPECT_EQ(static_cast<void*>(static_cast<Signed*>(method)), static_cast<void*>(method));
  EXPECT_EQ(static_cast<void*>(static_cast<Signed*>(function)), static_cast<void*>(function));
}

// Since the names in a group are one function, a change to the body behind one name changes what
// the others in its group do.
TEST(ReflectionExports, SharedNamesAreOneFunction) {
  using Address = const void*;
  // The exports have different parameter types, so their addresses are brought to one plain
  // pointer type before they can be compared.
  const std::vector<std::vector<Address>> groups = {
      {reinterpret_cast<Address>(&FieldIterator_Free), reinterpret_cast<Address>(&MethodIterator_Free),
       reinterpret_cast<Address>(&MethodOverloadIterator_Free),
       reinterpret_cast<Address>(&FunctionOverloadIterator_Free),
       reinterpret_cast<Address>(&EnumValueIterator_Free)},
      {reinterpret_cast<Address>(&GetMetadataTypeDecl), reinterpret_cast<Address>(&GetMetadataFieldDecl),
       reinterpret_cast<Address>(&GetMetadataMethodOverload),
       reinterpret_cast<Address>(&GetMetadataFunctionOverload)},
      {reinterpret_cast<Address>(&FieldIterator_Dereference), reinterpret_cast<Address>(&MethodIterator_Dereference),
       reinterpret_cast<Address>(&MethodOverloadIterator_Dereference),
       reinterpret_cast<Address>(&FunctionOverloadIterator_Dereference)},
      {reinterpret_cast<Address>(&MethodOverload_GetQualName),
       reinterpret_cast<Address>(&FunctionOverload_GetQualName)},
      {reinterpret_cast<Address>(&MethodOverload_Execute), reinterpret_cast<Address>(&FunctionOverload_Execute)},
  };
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (Address name : groups[g]) EXPECT_EQ(name, groups[g][0]) << "group " << g;
}

}  // namespace
}  // namespace rtti::testing
