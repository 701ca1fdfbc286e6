/*
 * Checks the registered types, enumerations and free functions mostly through the plain accessor
 * functions, and through the containers where order or counts matter. One class, QX::Material, is
 * followed in full from lookup through its fields, method sets, overload resolution and metadata.
 * Enumerations and handle factories are then checked by number, order and text. Walks go through
 * iterator handles, which are obtained from a record, moved, dereferenced and finally freed, and
 * the return values at both ends of a walk are part of what is tested.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "ReflectionTestSupport.h"
#include "reflection/MethodDecl.h"
#include "serialization/Material.h"

namespace rtti::testing {
namespace {

using Database = RegisteredDatabase;

// A null result has two causes that this lookup does not tell apart: the name is unknown, or it
// was mentioned by some record but never registered as a type.
TEST_F(Database, TypeLookups) {
  TypeDecl* material = GetTypeByName("QX::Material");
  ASSERT_NE(material, nullptr);
  struct Case {
    const char* name;
    TypeDecl* expected;
  };
  const Case byName[] = {
      {"QX::Material", material},
      {"Material", material},          // the "QX::" fallback
      {"std::string", nullptr},        // referenced, never registered: a null entry
      {"QX::Object *", nullptr},       // likewise, from the handle factories
      {"glm::vec2", nullptr},          // never referenced at all
      {"", nullptr},
  };
  for (const Case& c : byName) EXPECT_EQ(GetTypeByName(c.name), c.expected) << c.name;
  EXPECT_EQ(GetTypeByTypeidName(typeid(QX::Material).name()), material);

  TypeDecl* integer = GetTypeByName("int");
  ASSERT_NE(integer, nullptr);
  EXPECT_EQ(GetTypeByTypeidName(typeid(int).name()), nullptr) << "no built-in has a typeid entry";
  EXPECT_EQ(Type_GetSize(integer), sizeof(int));

  struct Builtin {
    const char* name;
    unsigned size;
    bool isPointer;
  };
  // Sizes come from sizeof so that the table holds on each platform. Only the pointer type has the
  // pointer flag set.
  const Builtin builtins[] = {{"int", sizeof(int), false},  {"double", sizeof(double), false},
                              {"float", sizeof(float), false}, {"char", sizeof(char), false},
                              {"char*", sizeof(char*), true}};
  for (const Builtin& b : builtins) {
    TypeDecl* type = GetTypeByName(b.name);
    ASSERT_NE(type, nullptr) << b.name;
    EXPECT_STREQ(Type_GetName(type), b.name);
    EXPECT_EQ(Type_GetSize(type), b.size) << b.name;
    EXPECT_EQ(type->isPointer, b.isPointer) << b.name;
  }
  EXPECT_EQ(Type_GetSize(material), sizeof(QX::Material));
}

// A lookup that used the map's index operator would add an empty entry for every unknown name, so
// the size is taken before and compared after three misses.
TEST_F(Database, LookupsNeverInsert) {
  const std::size_t before = db.TypesByName().size();
  EXPECT_EQ(GetTypeByName("NoSuchType"), nullptr);
  EXPECT_EQ(GetEnumClassByName("NoSuchEnum"), nullptr);
  EXPECT_EQ(GetFunctionByName("NoSuchFunction"), nullptr);
  EXPECT_EQ(db.TypesByName().size(), before);
  // Unlike the plain lookup, this one separates the two cases: an unknown name throws, while a
  // name that was only mentioned returns a handle that tests as false.
  EXPECT_THROW(db.TypeHandleByName("NoSuchType"), std::out_of_range);
  EXPECT_FALSE(db.TypeHandleByName("std::string")) << "present with the null handle";
}

// Distance in bytes from the start of the object to one of its members. It is measured on a real
// object because offsetof is only guaranteed for standard-layout classes. The member must belong
// to the object passed in.
std::ptrdiff_t OffsetIn(const QX::Material& m, const void* member) {
  return static_cast<const char*>(member) - reinterpret_cast<const char*>(&m);
}

// The object is built only to measure addresses, and the values in it are not read. The expected
// order is that of registration, with the four numbers before the four paths.
TEST_F(Database, MaterialFieldsInOrder) {
  const QX::Material m("probe.mat", false, false);
  struct Case {
    const char* name;
    const char* typeName;
    std::ptrdiff_t offset;
    unsigned size;
    bool property;
  };
  // The paths have size 0 because "std::string" resolves to no registered type that could supply
  // one. The loop uses the same number to decide whether a field must have the float type or none.
  const Case cases[] = {
      {"shininess", "float", OffsetIn(m, &m.shininess), 4, true},
      {"emissiveness", "float", OffsetIn(m, &m.emissiveness), 4, true},
      {"normalness", "float", OffsetIn(m, &m.normalness), 4, true},
      {"specular_intensity", "float", OffsetIn(m, &m.specular_intensity), 4, true},
      {"spec_path", "std::string", OffsetIn(m, &m.spec_path), 0, false},
      {"diff_path", "std::string", OffsetIn(m, &m.diff_path), 0, false},
      {"norm_path", "std::string", OffsetIn(m, &m.norm_path), 0, false},
      {"emis_path", "std::string", OffsetIn(m, &m.emis_path), 0, false},
  };
  TypeDecl* material = GetTypeByName("QX::Material");
  const std::vector<FieldDecl*> fields = WalkFields(material);
  // The loop below indexes the table by field number, so the sizes must match before it starts.
  ASSERT_EQ(fields.size(), std::size(cases));
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Case& c = cases[i];
    FieldDecl* f = fields[i];
    EXPECT_STREQ(FieldDecl_GetName(f), c.name);
    EXPECT_STREQ(FieldDecl_GetTypeName(f), c.typeName) << c.name;
    EXPECT_EQ(FieldDecl_GetOffset(f), static_cast<unsigned>(c.offset)) << c.name;
    EXPECT_EQ(FieldDecl_GetSize(f), c.size) << c.name;
    EXPECT_EQ(FieldDecl_GetParent(f), material);
    EXPECT_EQ(FieldDecl_GetType(f), c.size ? GetTypeByName("float") : nullptr) << c.name;
    EXPECT_EQ(GetMetadataFieldDecl(f, "Property") != nullptr, c.property) << c.name;
    EXPECT_EQ(FieldDecl_GetEnumType(f), nullptr);
  }
}

TEST_F(Database, FieldWalkReportsTheEndOnReachingItAndTheFirstOnReturning) {
  TypeDecl* material = GetTypeByName("QX::Material");
  QX::ExportTypes::Iter it = Type_GetFieldIterator(material);
  // There are eight fields and the iterator starts on the first. Seven steps reach the last field
  // and each returns 0. The eighth reaches the end and returns 1 in that same call.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(FieldIterator_Increment(it, material), 0) << i;
  EXPECT_EQ(FieldIterator_Increment(it, material), 1);
  EXPECT_EQ(FieldIterator_isEnd(it, material), 1);
  EXPECT_EQ(FieldIterator_Dereference(it), nullptr) << "nothing at the end";
  EXPECT_EQ(FieldIterator_Increment(it, material), 1) << "stays at the end";
  // Going back from the end, seven steps lead to the second field with 0 each. The eighth arrives
  // at the first field and returns 1, although that field can still be read. A backward loop that
  // stops on 1 must handle the first field itself.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(FieldIterator_Decrement(it, material), 0) << i;
  EXPECT_EQ(FieldIterator_Decrement(it, material), 1);
  EXPECT_STREQ(FieldDecl_GetName(FieldIterator_Dereference(it)), "shininess");
  EXPECT_EQ(FieldIterator_Decrement(it, material), 1) << "stays at the first";
  FieldIterator_Free(it);

  // A type without fields starts at its end.
  TypeDecl* integer = GetTypeByName("int");
  // With no fields, the end is reached before any step. A loop must therefore test for the end
  // before it dereferences.
  it = Type_GetFieldIterator(integer);
  EXPECT_EQ(FieldIterator_isEnd(it, integer), 1);
  FieldIterator_Free(it);
}

// Collects the signatures through the iterator functions. The end is tested before each
// dereference, so an empty set gives an empty list. The texts are copied into strings, and the
// iterator is freed before returning.
std::vector<std::string> Signatures(MethodDecl* method) {
  std::vector<std::string> signatures;
  QX::ExportTypes::Iter it = MethodDecl_GetOverloadIterator(method);
  while (!MethodOverloadIterator_isEnd(it, method)) {
    signatures.push_back(MethodOverload_GetQualName(MethodOverloadIterator_Dereference(it)));
    MethodOverloadIterator_Increment(it, method);
  }
  MethodOverloadIterator_Free(it);
  return signatures;
}

// The 13 sets hold 17 overloads, since each of the four Bind methods has one without and one with
// a unit number. The return type is compared for the first overload only.
TEST_F(Database, MaterialMethodSets) {
  struct Case {
    const char* name;
    std::vector<std::string> signatures;
    const char* returnType;
  };
  // The getters and setters are not spelled alike, as in dif_tex_get and diff_tex_set. Lookup uses
  // the exact name, so one cannot be derived from the other.
  const Case cases[] = {
      {"write_end", {"QX::Material::write_end ()"}, "void"},
      {"dif_tex_get", {"QX::Material::dif_tex_get ()"}, "std::string"},
      {"diff_tex_set", {"QX::Material::diff_tex_set (std::string)"}, "void"},
      {"spec_tex_get", {"QX::Material::spec_tex_get ()"}, "std::string"},
      {"spec_tex_set", {"QX::Material::spec_tex_set (std::string)"}, "void"},
      {"norm_tex_get", {"QX::Material::norm_tex_get ()"}, "std::string"},
      {"norm_tex_set", {"QX::Material::norm_tex_set (std::string)"}, "void"},
      {"em_tex_get", {"QX::Material::em_tex_get ()"}, "std::string"},
      {"emm_tex_set", {"QX::Material::emm_tex_set (std::string)"}, "void"},
      {"BindDiffTex", {"QX::Material::BindDiffTex ()", "QX::Material::BindDiffTex (int)"}, "void"},
      {"BindSpecTex", {"QX::Material::BindSpecTex ()", "QX::Material::BindSpecTex (int)"}, "void"},
      {"BindNormTex", {"QX::Material::BindNormTex ()", "QX::Material::BindNormTex (int)"}, "void"},
      {"BindEmisTex", {"QX::Material::BindEmisTex ()", "QX::Material::BindEmisTex (int)"}, "void"},
  };
  const std::vector<MethodDecl*> methods = WalkMethods(GetTypeByName("Material"));
  ASSERT_EQ(methods.size(), 13u);
  for (std::size_t i = 0; i < methods.size(); ++i) {
    EXPECT_STREQ(MethodDecl_GetName(methods[i]), cases[i].name);
    EXPECT_EQ(MethodDecl_GetQualifiedName(methods[i]), "QX::Material::" + std::string(cases[i].name));
    EXPECT_EQ(Signatures(methods[i]), cases[i].signatures);
    EXPECT_STREQ(MethodOverload_GetReturnType(MethodDecl_GetFirstOverload(methods[i])), cases[i].returnType);
  }
}

// Resolution takes a list of type names, ended by an empty string or a null entry, and looks for
// the overload with exactly those parameters. No conversion is considered: a float does not select
// the int overload.
TEST_F(Database, OverloadResolution) {
  TypeDecl* material = GetTypeByName("QX::Material");
  MethodDecl* bind = material->methodsByName.at("BindDiffTex");
  MethodOverload* none = bind->overloads[0];
  MethodOverload* withUnit = bind->overloads[1];
  const char* intList[] = {"int", ""};
  const char* emptyList[] = {""};
  const char* floatList[] = {"float", ""};
  // A typeid name is spelled by the implementation; under the Itanium C++ ABI the one for int is
  // "i". This is why the two resolving functions do not accept each other's lists.
  const char* typeidList[] = {typeid(int).name(), ""};
  const char* nullEnded[] = {"int", nullptr};
  EXPECT_EQ(MethodDecl_ResolveOverload(bind, intList), withUnit);
  EXPECT_EQ(MethodDecl_ResolveOverload(bind, emptyList), none);
  EXPECT_EQ(MethodDecl_ResolveOverload(bind, floatList), nullptr);
  EXPECT_EQ(MethodDecl_ResolveOverload(bind, nullEnded), withUnit) << "a null entry ends the list";
  // A null list is not an empty one. The list holding just the end mark selects the overload
  // without parameters, while a null pointer selects nothing.
  EXPECT_EQ(MethodDecl_ResolveOverload(bind, nullptr), nullptr);
  EXPECT_EQ(MethodDecl_ResolveOverload_typeID(bind, typeidList), withUnit);
  EXPECT_EQ(MethodDecl_ResolveOverload_typeID(bind, intList), nullptr) << "int is not a typeid name";

  const char* names[2] = {nullptr, nullptr};
  // The last argument is the room in the array. If it is less than the number of parameters, the
  // call returns 1 and writes nothing, so a caller can trust the array only after a 0. With no
  // parameters, a room of 0 is enough.
  EXPECT_EQ(MethodOverload_GetArgNames(withUnit, names, 0), 1) << "no room for its one parameter";
  EXPECT_EQ(names[0], nullptr);
  EXPECT_EQ(MethodOverload_GetArgNames(withUnit, names, 2), 0);
  EXPECT_STREQ(names[0], "int");
  EXPECT_EQ(MethodOverload_GetArgumentCount(withUnit), 1);
  EXPECT_EQ(MethodOverload_GetArgNames(none, names, 0), 0);
}

TEST_F(Database, MaterialMetadata) {
  TypeDecl* material = GetTypeByName("QX::Material");
  auto first = [&](const char* method) { return material->methodsByName.at(method)->overloads[0]; };
  // A metadata value for text is the address of a C string pointer. A missing key becomes
  // "(null)", so the comparison fails with a readable message instead of reading through a null
  // pointer.
  auto text = [](const void* value) { return value ? *static_cast<const char* const*>(value) : "(null)"; };
  // Getter and setter carry the same display text, and that text is what ties them together, since
  // their method names do not match.
  EXPECT_STREQ(text(GetMetadataMethodOverload(first("dif_tex_get"), "Virtual_Property_Getter")), "Diffuse Map");
  EXPECT_STREQ(text(GetMetadataMethodOverload(first("diff_tex_set"), "Virtual_Property_Setter")), "Diffuse Map");
  EXPECT_STREQ(text(GetMetadataMethodOverload(first("em_tex_get"), "Virtual_Property_Getter")), "Emissive Map");
  EXPECT_STREQ(text(GetMetadataMethodOverload(first("emm_tex_set"), "Virtual_Property_Setter")), "Emissive Map");
  EXPECT_NE(GetMetadataMethodOverload(first("write_end"), "Destroy_func"), nullptr);
  EXPECT_EQ(GetMetadataMethodOverload(first("dif_tex_get"), "Destroy_func"), nullptr);
  EXPECT_EQ(GetMetadataMethodOverload(first("BindDiffTex"), "Virtual_Property_Getter"), nullptr);
  EXPECT_EQ(GetMetadataTypeDecl(material, "Dependencies"), nullptr);
  // The marker is one stable address.
  EXPECT_EQ(GetMetadataFieldDecl(material->fields[0], "Property"), GetMetadataFieldDecl(material->fields[1], "Property"));
}

// Enumerators are walked from the last declared to the first, so the first value met is usually
// not the smallest.
TEST_F(Database, EnumWalks) {
  EnumDecl* blend = GetEnumClassByName("QX::BlendType");
  ASSERT_NE(blend, nullptr);
  const std::vector<std::pair<std::string, int>> reversed = {
      {"SILVER", 4}, {"MULTIPLY", 3}, {"SUBTRACTIVE", 2}, {"ADDITIVE", 1}, {"NORMAL", 0}};
  EXPECT_EQ(WalkEnum(blend), reversed);

  QX::ExportTypes::Iter it = EnumDecl_GetValueIterator(blend);
  // Of five values, four steps lead from SILVER to NORMAL. The fifth moves past it and still
  // returns 0, and only the sixth returns 1. Field iterators differ: they return 1 on the step
  // that arrives at the end.
  for (int i = 0; i < 4; ++i) EnumValueIterator_Increment(it, blend);
  EXPECT_EQ(EnumValue_GetValue(EnumValueIterator_Dereference(it)), 0) << "at NORMAL, the last";
  EXPECT_EQ(EnumValueIterator_Increment(it, blend), 0) << "moves to the end";
  EXPECT_EQ(EnumValueIterator_Increment(it, blend), 1) << "reports the end one call later";
  EXPECT_EQ(EnumValueIterator_Dereference(it), nullptr);
  // From the end, five steps return to SILVER with 0 each, and the sixth finds no earlier value
  // and returns 1. Here too the report comes one call later than with fields.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(EnumValueIterator_Decrement(it, blend), 0) << i;
  EXPECT_EQ(EnumValueIterator_Decrement(it, blend), 1) << "at the first";
  EnumValueIterator_Free(it);

  struct Case {
    const char* name;
    std::size_t count;
    std::pair<std::string, int> first;
    std::pair<std::string, int> last;
  };
  // The first and last pairs are in walking order. Numbers need not follow positions: FREE is
  // 1000000 in a set of four, and MY_DSP_TYPES has 9 values between 3 and 13, so it skips some.
  // For a single value both ends are the same.
  const Case cases[] = {
      {"QX::ComponentType", 150, {"INVALID", 149}, {"ScriptComponent", 0}},
      {"QX::EventType", 59, {"ENUM_EVENT_NUM", 58}, {"LogicUpdateEvent", 0}},
      {"QX::RefreshRate", 4, {"FREE", 1000000}, {"THIRTY", 30}},
      {"QX::MY_DSP_TYPES", 9, {"MY_PITCHSHIFT", 13}, {"MY_LOWPASS", 3}},
      {"QX::LightType", 1, {"Point", 0}, {"Point", 0}},
      {"QX::tnt::Direction", 8, {"BACKWARD", 7}, {"LEFT", 0}},
      {"QX::ObjectPresets::ObjectType", 55, {"_Default", 54}, {"_Player", 0}},
  };
  for (const Case& c : cases) {
    const auto values = WalkEnum(GetEnumClassByName(c.name));
    // The count is asserted first because front() and back() need a list that is not empty.
    ASSERT_EQ(values.size(), c.count) << c.name;
    EXPECT_EQ(values.front(), c.first) << c.name;
    EXPECT_EQ(values.back(), c.last) << c.name;
  }
  // Enumerations have no fallback that adds "QX::", unlike types, so their names must be given in
  // full.
  for (const char* scopeless : {"BlendType", "Direction", "tnt::Axis"})
    EXPECT_EQ(GetEnumClassByName(scopeless), nullptr) << scopeless;
  EXPECT_EQ(GetTypeByName("QX::BlendType"), nullptr) << "no enum is a type";
}

// One name is registered twice. The ordered list keeps both registrations, while the map has one
// entry per name, hence 68 against 67.
TEST_F(Database, EnumsCount68RegistrationsUnder67NamesAnd588Values) {
  std::size_t values = 0;
  for (const auto& e : db.EnumsInOrder()) values += e->values.size();
  EXPECT_EQ(db.EnumsInOrder().size(), 68u);
  EXPECT_EQ(db.Enums().size(), 67u);
  EXPECT_EQ(values, 588u);
  // The map holds the second of the two "QX::Direction" registrations.
  EXPECT_EQ(GetEnumClassByName("QX::Direction"), db.EnumsInOrder()[67].get());
  EXPECT_NE(db.EnumsInOrder()[30].get(), db.EnumsInOrder()[67].get());
  EXPECT_EQ(db.EnumsInOrder()[30]->name, "QX::Direction");
  const std::vector<std::pair<std::string, int>> direction = {{"RIGHT", 3}, {"LEFT", 2}, {"DOWN", 1}, {"UP", 0}};
  EXPECT_EQ(WalkEnum(GetEnumClassByName("QX::Direction")), direction);
}

// Every enumeration's name, value names and numbers, against the table of them
// in registration order; each is stored last declared first.
TEST_F(Database, EveryEnumHoldsItsValuesAsTheTableLists) {
  std::ifstream table(QX_FIXTURES_DIR "/reflection/enums.txt");
  ASSERT_TRUE(table) << "enums.txt";
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, int>>>> expected;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    // A line holds the enumeration's name and then Name=number words separated by spaces. Its
    // numbers go through stoi, which throws on text that is no number.
    std::istringstream words(line);
    auto& entry = expected.emplace_back();
    words >> entry.first;
    for (std::string pair; words >> pair;) {
      const std::size_t eq = pair.find('=');
      // Inserting at the front turns the order of the line around. A line with UP=0 DOWN=1 becomes
      // DOWN, UP, which is the order in which values are stored.
      entry.second.insert(entry.second.begin(), {pair.substr(0, eq), std::stoi(pair.substr(eq + 1))});
    }
  }
  const auto& registered = db.EnumsInOrder();
  ASSERT_EQ(registered.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(registered[i]->name, expected[i].first) << i;
    std::vector<std::pair<std::string, int>> values;
    for (const EnumValue& v : registered[i]->values) values.emplace_back(v.name, v.value);
    EXPECT_EQ(values, expected[i].second) << expected[i].first;
  }
}

// The factories are found here by position, so registering another function before or among them
// shifts the indexes below.
TEST_F(Database, HandleFactories) {
  const auto& functions = db.FunctionsInOrder();
  // The 306 handle factories come first; the other free functions follow them.
  ASSERT_GT(functions.size(), 306u);
  // Equal sizes mean that no two functions share a qualified name, as the map would have merged
  // them.
  EXPECT_EQ(db.Functions().size(), functions.size());
  EXPECT_EQ(functions.front()->qualifiedName, "QX::HandleSys<QX::Object>::GenerateHandle");
  EXPECT_EQ(functions[305]->qualifiedName, "QX::HandleSys<rtti::EnumDecl>::GenerateNullHandle");
  EXPECT_EQ(functions[306]->qualifiedName, "QX::ComponentHelper::PushToLuaStack");

  // The component factories follow their type numbers.
  const auto components = WalkEnum(GetEnumClassByName("QX::ComponentType"));
  for (std::size_t type = 0; type < 148; ++type) {
    const std::string& name = components[components.size() - 1 - type].first;
    // Four entries precede the components and each component takes two places. Number 0 is at
    // index 4 and number 147 at 298, which leaves 300 to 305 for the last factories.
    EXPECT_EQ(functions[4 + 2 * type]->qualifiedName, "QX::HandleSys<QX::" + name + ">::GenerateHandle");
  }

  struct Case {
    const char* function;
    const char* signature;
    std::vector<std::string> typeNames;
  };
  // The spacing of these signatures is part of the text: two spaces around a parameter and one
  // between empty parentheses. The return text contains the word class, while the function name
  // does not.
  const Case cases[] = {
      {"QX::HandleSys<QX::Object>::GenerateHandle",
       "QX::HandleSys<class QX::Object>::Handle QX::HandleSys<QX::Object>::GenerateHandle (  QX::Object *  )",
       {"QX::Object *"}},
      {"QX::HandleSys<QX::Space>::GenerateNullHandle",
       "QX::HandleSys<class QX::Space>::Handle QX::HandleSys<QX::Space>::GenerateNullHandle ( )", {}},
      {"QX::HandleSys<rtti::TypeDecl>::GenerateHandle",
       "QX::HandleSys<class rtti::TypeDecl>::Handle QX::HandleSys<rtti::TypeDecl>::GenerateHandle (  rtti::TypeDecl *  )",
       {"rtti::TypeDecl *"}},
      {"QX::HandleSys<QX::LevelMusic>::GenerateNullHandle",
       "QX::HandleSys<class QX::LevelMusic>::Handle QX::HandleSys<QX::LevelMusic>::GenerateNullHandle ( )", {}},
  };
  for (const Case& c : cases) {
    FunctionDecl* function = GetFunctionByName(c.function);
    ASSERT_NE(function, nullptr) << c.function;
    EXPECT_STREQ(FunctionDecl_GetName(function), c.function);
    ASSERT_EQ(function->overloads.size(), 1u);
    FunctionOverload* overload = FunctionDecl_GetFirstOverload(function);
    EXPECT_STREQ(FunctionOverload_GetQualName(overload), c.signature);
    ASSERT_EQ(FunctionOverload_GetArgumentCount(overload), static_cast<int>(c.typeNames.size()));
    for (std::size_t i = 0; i < c.typeNames.size(); ++i) {
      EXPECT_EQ(overload->arguments[i]->typeName, c.typeNames[i]);
      // The parameter's text is kept although its type handle is null, so callers must read the
      // text and not go through the handle.
      EXPECT_FALSE(overload->arguments[i]->type) << "no type is registered under a pointer text";
    }
    EXPECT_FALSE(overload->returnType);
  }
  // Function argument names are typeid names.
  FunctionOverload* generate = FunctionDecl_GetFirstOverload(GetFunctionByName(cases[0].function));
  const char* names[1] = {nullptr};
  // Methods report the written text, such as "int", but functions report the typeid name. A list
  // taken from here therefore belongs to the typeid form of resolution, although the written text
  // resolves as well.
  EXPECT_EQ(FunctionOverload_GetArgNames(generate, names, 1), 0);
  EXPECT_STREQ(names[0], typeid(QX::Object*).name());
  const char* byTypeid[] = {typeid(QX::Object*).name(), ""};
  const char* byText[] = {"QX::Object *", ""};
  EXPECT_EQ(FunctionDecl_ResolveOverload_typeID(GetFunctionByName(cases[0].function), byTypeid), generate);
  EXPECT_EQ(FunctionDecl_ResolveOverload(GetFunctionByName(cases[0].function), byText), generate);

  // One walk over a one-overload set reports its end at once.
  QX::ExportTypes::Iter it = FunctionDecl_GetOverloadIterator(GetFunctionByName(cases[0].function));
  EXPECT_EQ(FunctionOverloadIterator_Dereference(it), generate);
  // The only overload is both first and last. One step forward reaches the end and returns 1, and
  // one step back arrives at the first and returns 1 too, as with fields.
  EXPECT_EQ(FunctionOverloadIterator_Increment(it, nullptr), 1);
  EXPECT_EQ(FunctionOverloadIterator_Decrement(it, nullptr), 1);
  FunctionOverloadIterator_Free(it);

  // The factories' texts are entries holding the null handle.
  ASSERT_EQ(db.TypesByName().count("QX::HandleSys<class QX::Object>::Handle"), 1u);
  // The text of a return type is entered in the map even though no type of that name is
  // registered. Being a key there does not mean that a type exists.
  EXPECT_FALSE(db.TypesByName().at("QX::HandleSys<class QX::Object>::Handle"));
}

}  // namespace
}  // namespace rtti::testing
