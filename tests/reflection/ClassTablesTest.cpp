// The registered classes against the table an editor host expects
// (tests/fixtures/reflection/types.txt): every type, overload and field in
// order with its texts and metadata, the counts of each stretch, what the
// type texts resolve to, and the edge cases of the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ReflectionTestSupport.h"
#include "reflection/MethodDecl.h"
#include "reflection/Registration.h"
#include "core/Handle.h"
#include "reflection/TypeDecl.h"

namespace rtti::testing {
namespace {

// One key with its display text, as read from the fixture or back from a record. The defaulted
// comparison lets whole lists be compared in a single expectation, so a wrong key, a wrong text, a
// different order or a missing pair all show up as unequal lists.
struct MetadataText {
  std::string key;
  std::string text;  // empty for a presence marker
  bool operator==(const MetadataText&) const = default;
};

// One overload, not one method name: two overloads of a name give two entries. The tail is the
// signature without its class prefix, such as "flubdate (float)", so the full signature is the
// type name, "::" and the tail.
struct MethodEntry {
  std::string tail, returnText;
  std::vector<MetadataText> metadata;
};

// One field row. The type text is kept as written in the table, because many such texts name no
// registered type and can only be compared as strings.
struct FieldEntry {
  std::string name, typeText;
  bool isEnum = false;
  std::vector<MetadataText> metadata;
};

// A type with its methods and fields in file order. That order is part of what is tested, so these
// stay vectors and are never sorted.
struct TypeEntry {
  std::string name;
  std::vector<MetadataText> metadata;
  std::vector<MethodEntry> methods;
  std::vector<FieldEntry> fields;
};

// A named run of consecutive types. The name is also the key under which the count test finds its
// expected totals.
struct Stretch {
  std::string name;
  std::vector<TypeEntry> types;
};

// Splits at tabs and keeps an empty column in the middle of a row. An empty column at the very end
// is dropped, since getline finds nothing more to read there, so a row has to end in real text
// such as "-".
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::stringstream in(line);
  for (std::string column; std::getline(in, column, '\t');) columns.push_back(column);
  return columns;
}

// "-", or keys joined by ", ", each a bare key or Key="text".
std::vector<MetadataText> ParseMetadata(const std::string& text) {
  // For A, B="x, y" the first pass takes the bare key A and the second takes B with the text x, y.
  // A comma inside quotes therefore does not split a pair. A text cannot itself contain a double
  // quote, because the first one after the opening quote closes it.
  std::vector<MetadataText> pairs;
  if (text == "-") return pairs;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t equals = text.find('=', at), comma = text.find(", ", at);
    // An equals sign belongs to the current key only if it comes before the next separator. In A,
    // B="x" the search from A finds the equals sign of B, and the comma at position 1 shows that A
    // is bare.
    if (equals != std::string::npos && (comma == std::string::npos || equals < comma)) {
      const std::size_t close = text.find('"', equals + 2);
      pairs.push_back({text.substr(at, equals - at), text.substr(equals + 2, close - equals - 2)});
      at = close + 1;
    } else {
      pairs.push_back({text.substr(at, comma == std::string::npos ? std::string::npos : comma - at), ""});
      at = comma == std::string::npos ? text.size() : comma;
    }
    // The position may equal the length of the text here. compare accepts that and reports a
    // difference, so the last pair ends the loop without a special case.
    if (text.compare(at, 2, ", ") == 0) at += 2;
  }
  return pairs;
}

// Parsed once, on first use, and shared by the tests, which lets them keep pointers to its
// entries. Rows carry no parent name: each one attaches to the latest stretch or type above it, so
// the order of lines in the fixture matters. A row with too few columns throws from at(). A
// fixture that cannot be opened gives an empty table, which the first test catches by its stretch
// count.
const std::vector<Stretch>& Table() {
  static const std::vector<Stretch> table = [] {
    std::vector<Stretch> stretches;
    std::ifstream in(QX_FIXTURES_DIR "/reflection/types.txt");
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      const std::vector<std::string> c = Columns(line);
      if (c[0] == "stretch") {
        stretches.push_back({c.at(1), {}});
      } else if (c[0] == "type") {
        stretches.back().types.push_back({c.at(1), ParseMetadata(c.at(2)), {}, {}});
      } else if (c[0] == "method") {
        stretches.back().types.back().methods.push_back({c.at(1), c.at(2), ParseMetadata(c.at(3))});
      } else if (c[0] == "field") {
        stretches.back().types.back().fields.push_back({c.at(1), c.at(2), c.at(3) == "enum", ParseMetadata(c.at(4))});
      }
    }
    return stretches;
  }();
  return table;
}

// Names of types that the table lists but that are not registered yet. Only the text before the
// first tab counts, so a line may carry a note after it, and a line without a tab is taken whole.
// With no such file the set is empty and every listed type must be registered.
const std::set<std::string>& Waiting() {
  static const std::set<std::string> waiting = [] {
    std::set<std::string> names;
    std::ifstream in(QX_FIXTURES_DIR "/reflection/types-waiting.txt");
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') names.insert(line.substr(0, line.find('\t')));
    return names;
  }();
  return waiting;
}

// What a record's metadata holds for the keys the table names; the text of a
// display key, the joined list of "Dependencies", nothing for a marker.
std::vector<MetadataText> Read(const Annotated& record, const std::vector<MetadataText>& expected) {
  // Only the expected keys are looked up, so the result can equal the expected list even when the
  // record holds more. Callers compare the number of entries separately to notice extras. A
  // missing key is left out, which makes the result shorter and the comparison fail.
  std::vector<MetadataText> found;
  for (const MetadataText& pair : expected) {
    const void* value = GetMetadata(record, pair.key.c_str());
    if (value == nullptr) continue;
    std::string text;
    if (pair.key == "Dependencies") {
      // Names are appended with no separator, so the table's text for this key has to be written
      // the same way.
      for (const std::string& name : *static_cast<const std::vector<std::string>*>(value)) text += name;
    } else if (!pair.text.empty()) {
      // The stored value is the address of a C string pointer, not of the characters, hence the
      // extra level of indirection. For a key listed without text the value is not read at all,
      // and only its presence counts.
      text = *static_cast<const char* const*>(value);
    }
    found.push_back({pair.key, text});
  }
  return found;
}

// Cuts at a space followed by a parenthesis rather than at the first space, because conversion
// operators have spaces in their names: "operator unsigned int ()" gives "operator unsigned int".
// What follows the name, such as " (float)", is what the tests pass on as the parameter list.
std::string Name(const std::string& tail) { return tail.substr(0, tail.find(" (")); }

using ClassTables = RegisteredDatabase;

// Guards the other tests, which loop over the table and would pass without checking anything if it
// were empty. A waiting name that is not in the table, for instance a misspelled one, fails here,
// since it would otherwise excuse no type.
TEST_F(ClassTables, TheTableHasEveryStretchAndEachWaitingTypeInIt) {
  ASSERT_EQ(Table().size(), 12u);
  std::set<std::string> listed;
  for (const Stretch& stretch : Table())
    for (const TypeEntry& type : stretch.types) listed.insert(type.name);
  // The type counts of the twelve stretches in the count test also add up to 295, so the set of
  // distinct names reaches this number only if no type is listed twice.
  EXPECT_EQ(listed.size(), 295u);
  for (const std::string& name : Waiting()) EXPECT_TRUE(listed.count(name)) << name;
}

// Compares each registered type with its row from the outside in: metadata, method sets, the
// overloads of each set, their arguments, then the fields. Sizes are asserted before the indexed
// loops, because those loops index both sides together.
TEST_F(ClassTables, EveryTypeAnswersAsTheTableListsIt) {
  for (const Stretch& stretch : Table()) {
    for (const TypeEntry& expected : stretch.types) {
      SCOPED_TRACE(expected.name);
      TypeDecl* type = db.FindTypeByName(expected.name);
      // A waiting type must really be absent. Once it is registered this fails, which keeps the
      // waiting list from hiding a type that could be checked in full.
      if (Waiting().count(expected.name)) {
        EXPECT_EQ(type, nullptr) << "registered: take it off the waiting list";
        continue;
      }
      // A fatal assertion in the test body ends the whole test, so the first missing type also
      // stops the checks of the types after it. The pointer is used from here on.
      ASSERT_NE(type, nullptr);
      EXPECT_FALSE(type->isPointer);
      EXPECT_EQ(Read(*type, expected.metadata), expected.metadata);
      // Read returns an empty list for an empty expectation, whatever the type holds, so the
      // comparison above proves nothing in that case and emptiness is checked directly.
      if (expected.metadata.empty()) {
        EXPECT_TRUE(type->metadata.empty());
      }

      // Overloads group under their short name in order of first registration.
      std::vector<std::string> order;
      // The map is sorted by name and loses the order of registration, so the order is kept in its
      // own vector. A name is added there only when the map does not have it yet, which means the
      // check must come before the insertion. "flubdate ()" and "flubdate (float)" give one name
      // with two entries.
      std::map<std::string, std::vector<const MethodEntry*>> byName;
      for (const MethodEntry& method : expected.methods) {
        if (!byName.count(Name(method.tail))) order.push_back(Name(method.tail));
        byName[Name(method.tail)].push_back(&method);
      }
      ASSERT_EQ(type->methods.size(), order.size());
      for (std::size_t m = 0; m < order.size(); ++m) {
        MethodDecl* decl = type->methods[m];
        EXPECT_EQ(decl->name, order[m]);
        EXPECT_EQ(decl->qualifiedName, expected.name + "::" + order[m]);
        const auto& overloads = byName[order[m]];
        ASSERT_EQ(decl->overloads.size(), overloads.size()) << order[m];
        for (std::size_t o = 0; o < overloads.size(); ++o) {
          const MethodOverload* overload = decl->overloads[o];
          const MethodEntry& entry = *overloads[o];
          EXPECT_EQ(overload->signature, expected.name + "::" + entry.tail);
          EXPECT_EQ(overload->returnTypeName, entry.returnText) << entry.tail;
          EXPECT_EQ(Read(*overload, entry.metadata), entry.metadata) << entry.tail;
          // Together with the comparison above, equal sizes show that the overload carries the
          // listed keys and no others.
          EXPECT_EQ(overload->metadata.size(), entry.metadata.size()) << entry.tail;
          // For "flubdate (float)" the name has 8 characters, so the split gets " (float)" and
          // yields one text. For "flubdate ()" the number of argument records must be that of an
          // empty parameter list.
          const std::vector<std::string> texts = reg::SplitParameters(entry.tail.substr(Name(entry.tail).size()));
          ASSERT_EQ(overload->arguments.size(), texts.size()) << entry.tail;
          for (std::size_t a = 0; a < texts.size(); ++a) EXPECT_EQ(overload->arguments[a]->typeName, texts[a]);
          EXPECT_NE(overload->invoker, nullptr);
          EXPECT_NE(overload->unsafeExecutionPointer, nullptr);
        }
      }

      ASSERT_EQ(type->fields.size(), expected.fields.size());
      for (std::size_t f = 0; f < expected.fields.size(); ++f) {
        const FieldDecl* field = type->fields[f];
        const FieldEntry& entry = expected.fields[f];
        EXPECT_EQ(field->name, entry.name);
        EXPECT_EQ(field->typeName, entry.typeText) << entry.name;
        EXPECT_EQ(field->isEnum, entry.isEnum) << entry.name;
        EXPECT_EQ(Read(*field, entry.metadata), entry.metadata) << entry.name;
        EXPECT_EQ(field->metadata.size(), entry.metadata.size()) << entry.name;
        // Offsets are not in the table, since they depend on the platform's layout. The check is
        // only that the field starts inside its object.
        EXPECT_LT(field->offset, type->size) << entry.name;
      }
    }
  }
}

// The position of a type matters because a type text resolves only to types registered before it.
// Waiting types are left out of the expected list, so the remaining ones must follow each other
// without a gap.
TEST_F(ClassTables, TypesAreRegisteredInTableOrderAfterTheBuiltIns) {
  std::vector<std::string> expected, registered;
  for (const Stretch& stretch : Table())
    for (const TypeEntry& type : stretch.types)
      if (!Waiting().count(type.name)) expected.push_back(type.name);
  const auto& types = db.TypesInOrder();
  // Further types may follow the listed ones, so this is a lower bound. It also keeps the loops
  // below within the list.
  ASSERT_GE(types.size(), 5 + expected.size());
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(types[i]->metadata.size(), 0u);
  for (std::size_t i = 5; i < 5 + expected.size(); ++i) registered.push_back(types[i]->name);
  EXPECT_EQ(registered, expected);
}

// Each stretch's types, fields, overloads, argument records and metadata
// entries: what the whole stretch holds, less what its waiting types will add.
TEST_F(ClassTables, EachStretchHoldsItsCounts) {
  // The members are in the order of the braces in the table below, and the positional initialisers
  // depend on that order.
  struct Counts {
    int types, fields, overloads, arguments, metadata;
  };
  // Totals for whole stretches, waiting types included, so they stay the same while types move off
  // the waiting list. In the first row, for example, 11 types have 26 fields and 85 overloads with
  // 38 arguments. A stretch name that is not a key here makes at() throw.
  const std::map<std::string, Counts> whole = {
      {"ComponentThroughLighting", {11, 26, 85, 38, 44}}, {"LightComponentThroughEvents", {62, 98, 62, 26, 42}},
      {"GraphicsThroughDebugDrawing", {24, 44, 163, 116, 31}}, {"ColliderThroughMaterial", {20, 67, 123, 73, 46}},
      {"AssetsThroughAudio", {15, 17, 56, 41, 0}}, {"SessionThroughMesh", {10, 15, 84, 30, 11}},
      {"Particles", {6, 70, 133, 74, 105}}, {"FeedbackThroughPlayer", {5, 47, 123, 127, 18}},
      {"BulletThroughFracturingTrigger", {64, 235, 317, 287, 126}}, {"FractureThroughTag", {24, 64, 68, 42, 60}},
      {"WeaponThroughEnemyHealth", {27, 139, 83, 41, 110}}, {"HudThroughMenuPicture", {27, 105, 111, 52, 99}},
  };
  for (const Stretch& stretch : Table()) {
    SCOPED_TRACE(stretch.name);
    Counts table{}, registered{};
    for (const TypeEntry& entry : stretch.types) {
      // Arguments start at zero because they are only known once each tail has been split.
      // Metadata starts with the type's own entries, and those of its methods and fields are added
      // below.
      Counts in{1, int(entry.fields.size()), int(entry.methods.size()), 0, int(entry.metadata.size())};
      for (const MethodEntry& method : entry.methods) {
        in.arguments += int(reg::SplitParameters(method.tail.substr(Name(method.tail).size())).size());
        in.metadata += int(method.metadata.size());
      }
      for (const FieldEntry& field : entry.fields) in.metadata += int(field.metadata.size());
      table = {table.types + in.types, table.fields + in.fields, table.overloads + in.overloads,
               table.arguments + in.arguments, table.metadata + in.metadata};
      TypeDecl* type = db.FindTypeByName(entry.name);
      if (type == nullptr) continue;
      Counts got{1, int(type->fields.size()), 0, 0, int(type->metadata.size())};
      for (MethodDecl* decl : type->methods)
        for (MethodOverload* overload : decl->overloads) {
          ++got.overloads;
          got.arguments += int(overload->arguments.size());
          got.metadata += int(overload->metadata.size());
        }
      for (FieldDecl* field : type->fields) got.metadata += int(field->metadata.size());
      // A type that is registered but still listed as waiting is kept out of the sum. It is
      // counted as owed below, and including it here would count it on both sides.
      if (Waiting().count(entry.name)) continue;
      registered = {registered.types + got.types, registered.fields + got.fields,
                    registered.overloads + got.overloads, registered.arguments + got.arguments,
                    registered.metadata + got.metadata};
    }
    const Counts& expected = whole.at(stretch.name);
    EXPECT_EQ(table.types, expected.types);
    EXPECT_EQ(table.fields, expected.fields);
    EXPECT_EQ(table.overloads, expected.overloads);
    EXPECT_EQ(table.arguments, expected.arguments);
    EXPECT_EQ(table.metadata, expected.metadata);
    // What the waiting types will bring, taken from the table because they have no record to
    // count. If a stretch of 24 types had 3 waiting, 21 would have to be registered.
    Counts owed{};
    for (const TypeEntry& entry : stretch.types) {
      if (!Waiting().count(entry.name)) continue;
      owed.types += 1;
      owed.fields += int(entry.fields.size());
      owed.overloads += int(entry.methods.size());
      for (const MethodEntry& method : entry.methods)
        owed.arguments += int(reg::SplitParameters(method.tail.substr(Name(method.tail).size())).size());
    }
    // The three numbers come from different places: the registered records, the fixed totals and
    // the fixture. A change to only one of them makes the equation fail.
    EXPECT_EQ(registered.types, expected.types - owed.types);
    EXPECT_EQ(registered.fields, expected.fields - owed.fields);
    EXPECT_EQ(registered.overloads, expected.overloads - owed.overloads);
    EXPECT_EQ(registered.arguments, expected.arguments - owed.arguments);
  }
}

// A text names a type only when that type was registered before the record:
// the three built-in numbers and the classes of these stretches registered
// earlier (the four settings records the options writer holds among them).
TEST_F(ClassTables, OnlyEarlierTypesResolve) {
  // The texts that must resolve wherever they appear in these records. Any other text must have a
  // null handle, even if a type of that name is registered later on. Matching is by exact text, so
  // a pointer or reference form of a listed name does not count as listed.
  const std::set<std::string> resolving = {"int", "float", "double", "QX::UI_ButtonClickedEvent", "QX::GLProgram",
                                           "QX::LightingManager", "QX::VAOWrapper", "QX::ResourceManager",
                                           "QX::EmitterShapeOptions", "QX::ParticleCache", "QX::DeferredRenderer",
                                           "QX::Cancer", "QX::TestStruct", "QX::FragmentData",
                                           "QX::GeneralSettings", "QX::SoundSettings", "QX::GamePadControlSettings",
                                           "QX::KeyControlSettings"};
  // The fatal assertion returns from this lambda only, so the sweep goes on with the next text and
  // a null handle is not dereferenced. It also requires that the lambda return nothing.
  auto check = [&](const TypeHandle& handle, const std::string& text, const std::string& where) {
    if (resolving.count(text)) {
      ASSERT_NE(handle.Get(), nullptr) << where << ": " << text;
      EXPECT_EQ(handle->name, text);
    } else {
      EXPECT_EQ(handle.Get(), nullptr) << where << ": " << text;
    }
  };
  for (const Stretch& stretch : Table())
    for (const TypeEntry& entry : stretch.types) {
      TypeDecl* type = db.FindTypeByName(entry.name);
      if (type == nullptr) continue;
      for (MethodDecl* decl : type->methods)
        for (MethodOverload* overload : decl->overloads) {
          check(overload->returnType, overload->returnTypeName, overload->signature);
          for (ArgumentDecl* argument : overload->arguments) check(argument->type, argument->typeName, overload->signature);
        }
      for (FieldDecl* field : type->fields) check(field->type, field->typeName, entry.name + "::" + field->name);
    }
  // The sweep above checks only the texts it meets, so it would still pass if one of these fields
  // changed to a text that does not resolve. This list pins fields whose types must resolve.
  const std::pair<const char*, const char*> named[] = {
      {"QX::ConfirmDestroyEvent", "m_ClickEvent"}, {"QX::RenderObject", "MainShader"},
      {"QX::DeferredRenderer", "lighting_manager"}, {"QX::debugRenderLineBatch", "vao"},
      {"QX::debugRenderPointBatch", "vao"},         {"QX::GeneralSettings", "FPS"},
      {"QX::GameSession", "resourceManager"},        {"QX::ParticleSystemData", "eso"},
      {"QX::Space", "renderer"},                     {"QX::Space", "particleCache"},
      {"QX::TestStruct", "memes"},                   {"QX::TestComponent", "SweetJesusPoohThatsRecursion"},
      {"QX::SaveOptions", "m_General"},              {"QX::SaveOptions", "m_Sound"},
      {"QX::SaveOptions", "m_Gamepad"},              {"QX::SaveOptions", "m_Keyboard"},
  };
  for (const auto& [type, field] : named) {
    // A missing field throws from at(), which fails the test instead of leaving a null pointer to
    // read.
    FieldDecl* decl = GetTypeByName(type)->fieldsByName.at(field);
    ASSERT_NE(decl->type.Get(), nullptr) << type << "::" << field;
    EXPECT_EQ(decl->type->name, decl->typeName);
  }
}

// Returns null for an unknown type as well as for an unknown method, so absence can be tested
// directly. The count comes first because at() throws on a missing key.
const MethodDecl* Method(const char* type, const char* name) {
  TypeDecl* decl = GetTypeByName(type);
  return decl != nullptr && decl->methodsByName.count(name) ? decl->methodsByName.at(name) : nullptr;
}

// Picks out single facts that the table comparison covers only in bulk or not at all, such as the
// addresses of metadata values and lookup by type information.
TEST_F(ClassTables, EdgeCasesOfTheTables) {
  const MethodDecl* flubdate = Method("QX::Sprite", "flubdate");
  ASSERT_NE(flubdate, nullptr);
  ASSERT_EQ(flubdate->overloads.size(), 2u);
  EXPECT_EQ(flubdate->overloads[0]->signature, "QX::Sprite::flubdate ()");
  EXPECT_EQ(flubdate->overloads[1]->signature, "QX::Sprite::flubdate (float)");
  EXPECT_EQ(Method("QX::Sprite", "GetOwner"), nullptr) << "no link from a class to its base";
  EXPECT_NE(Method("QX::Component", "GetOwner"), nullptr);

  EXPECT_NE(GetMetadata(*GetTypeByName("QX::Sprite"), "Dependencies"), nullptr);
  EXPECT_EQ(GetMetadata(*GetTypeByName("QX::Transform"), "Dependencies"), nullptr);
  // Each of the four classes has a list of its own, at an address that stays.
  std::set<const void*> lists;
  for (const char* type : {"QX::Sprite", "QX::LightComponent", "QX::Collider", "QX::RigidBody"}) {
    const void* list = GetMetadata(*GetTypeByName(type), "Dependencies");
    ASSERT_NE(list, nullptr) << type;
    // A second lookup has to return the same address. A list built anew for each call would have
    // equal contents but could fail here.
    EXPECT_EQ(GetMetadata(*GetTypeByName(type), "Dependencies"), list) << type;
    EXPECT_EQ(*static_cast<const std::vector<std::string>*>(list), std::vector<std::string>{"QX::Transform"}) << type;
    lists.insert(list);
  }
  // Equal contents do not make the lists one object: four distinct addresses show that no two
  // classes share a list.
  EXPECT_EQ(lists.size(), 4u);

  std::vector<std::string> colourProps;
  for (MethodDecl* decl : GetTypeByName("QX::Sprite")->methods)
    for (MethodOverload* overload : decl->overloads)
      if (GetMetadata(*overload, "Color_prop")) colourProps.push_back(overload->signature);
  // Comparing the whole list proves two things at once: this overload has the key, and no other
  // overload of the class does.
  EXPECT_EQ(colourProps, std::vector<std::string>{"QX::Sprite::GetTint_property ()"});

  int requiresContext = 0;
  // Reads the third stretch of the table, not the registered records. Each comparison adds 0 or 1.
  // The loop after it counts the same key on one registered class and must also reach 5.
  for (const TypeEntry& entry : Table()[2].types)
    for (const MethodEntry& method : entry.methods)
      for (const MetadataText& pair : method.metadata) requiresContext += pair.key == "Requires_context";
  EXPECT_EQ(requiresContext, 5);
  std::vector<std::string> deferred;
  for (MethodDecl* decl : GetTypeByName("QX::DeferredRenderer")->methods)
    for (MethodOverload* overload : decl->overloads)
      if (GetMetadata(*overload, "Requires_context")) deferred.push_back(overload->signature);
  EXPECT_EQ(deferred.size(), 5u);

  // The two setters take different parameter types, and the records must keep each as declared.
  // Code that treats them as a matching pair would choose the wrong argument type for one.
  EXPECT_EQ(Method("QX::ParticleSystemData", "SetMinSize")->overloads.at(0)->arguments.at(0)->typeName, "glm::vec2");
  EXPECT_EQ(Method("QX::ParticleSystemData", "SetMaxSize")->overloads.at(0)->arguments.at(0)->typeName, "float");
  EXPECT_EQ(Method("QX::Texture", "operator unsigned int")->overloads.at(0)->signature,
            "QX::Texture::operator unsigned int ()");
  EXPECT_EQ(Method("QX::Timer", "operator float")->overloads.at(0)->returnTypeName, "float");
  EXPECT_EQ(Method("QX::AudioSystem", "PlaySound")->overloads.size(), 4u);
  EXPECT_EQ(Method("QX::AudioSystem", "PlayMusic")->overloads.size(), 3u);

  // Found by the class's own type information too.
  EXPECT_EQ(GetTypeByTypeidName(typeid(QX::HandleException).name()), GetTypeByName("QX::HandleException"));
}

// Gives one name per method set, in order of first registration, however many overloads the set
// has. The type has to be registered.
std::vector<std::string> MethodNames(const char* type) {
  std::vector<std::string> names;
  for (MethodDecl* decl : GetTypeByName(type)->methods) names.push_back(decl->name);
  return names;
}

std::vector<std::string> FieldNames(const char* type) {
  std::vector<std::string> names;
  for (FieldDecl* field : GetTypeByName(type)->fields) names.push_back(field->name);
  return names;
}

// Checks order and grouping in the gameplay classes, where overloads are many and some names
// differ very little.
TEST_F(ClassTables, EdgeCasesOfTheGameplayTables) {
  ASSERT_EQ(Method("QX::Beam", "Construct")->overloads.size(), 4u);
  EXPECT_EQ(MethodNames("QX::Beam")[0], "Construct") << "one set";
  ASSERT_EQ(Method("QX::Space", "InstantiateArchetype")->overloads.size(), 3u);
  EXPECT_EQ(MethodNames("QX::AudioEmitter"),
            (std::vector<std::string>{"SetPosition", "SetPositional", "Play", "SetCue", "Stop", "ForceStop", "Pause",
                                      "Initialize", "Update"}));
  const std::vector<std::string> camera = FieldNames("QX::CameraController");
  // Field names are case sensitive: these two differ only in their first letter and must remain
  // separate fields, each present once.
  EXPECT_EQ(std::count(camera.begin(), camera.end(), "defaultZoom"), 1);
  EXPECT_EQ(std::count(camera.begin(), camera.end(), "DefaultZoom"), 1);
  // Each pair is a method name and its number of overloads, in order of registration. The 8 sets
  // hold 21 overloads, so listing overloads in place of sets would fail the size check below.
  const std::vector<std::pair<std::string, std::size_t>> feedback = {
      {"Start", 1}, {"Update", 1}, {"Shake", 3}, {"ShakeScale", 3}, {"ShakeRotate", 2},
      {"Flash", 3}, {"CreateRings", 6}, {"CreateExplosion", 2}};
  ASSERT_EQ(MethodNames("QX::Feedback").size(), feedback.size());
  for (std::size_t i = 0; i < feedback.size(); ++i) {
    EXPECT_EQ(MethodNames("QX::Feedback")[i], feedback[i].first);
    EXPECT_EQ(Method("QX::Feedback", feedback[i].first.c_str())->overloads.size(), feedback[i].second);
  }
  const std::vector<std::string> fadeIn = FieldNames("QX::FadeInEffect"), fadeOut = FieldNames("QX::FadeOutEffect");
  ASSERT_EQ(fadeIn.size(), 8u);
  ASSERT_EQ(fadeOut.size(), 8u);
  // The sets ignore order and the vectors keep it. Fields 5 to 7 of both classes must therefore
  // have the same names in a different sequence, and sorting either list would break the second
  // check.
  EXPECT_EQ(std::set<std::string>(fadeIn.begin() + 5, fadeIn.end()), std::set<std::string>(fadeOut.begin() + 5, fadeOut.end()));
  EXPECT_NE(std::vector<std::string>(fadeIn.begin() + 5, fadeIn.end()), std::vector<std::string>(fadeOut.begin() + 5, fadeOut.end()))
      << "the last three in their two orders";
  int accessors = 0;
  for (MethodDecl* decl : GetTypeByName("QX::ControllerRumble")->methods) {
    const MethodOverload* first = decl->overloads.at(0);
    // Counts only the unbroken run at the front. The first method whose first overload is neither
    // a getter nor a setter ends the loop, so an accessor registered after it would not be
    // counted.
    if (!GetMetadata(*first, "Virtual_Property_Getter") && !GetMetadata(*first, "Virtual_Property_Setter")) break;
    ++accessors;
  }
  EXPECT_EQ(accessors, 14) << "the rumble's accessors come first";
  const auto& types = db.TypesInOrder();
  const auto at = [&](const char* name) {
    // Gives a position in registration order. A name that is not found gives the length of the
    // list, so a missing "QX::Bomb" cannot pass as the earlier of the two.
    return std::find_if(types.begin(), types.end(), [&](const auto& t) { return t->name == name; }) - types.begin();
  };
  EXPECT_LT(at("QX::Bomb"), at("QX::Explosion"));
}

}  // namespace
}  // namespace rtti::testing
