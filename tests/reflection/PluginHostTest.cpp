// A C++ editor plugin: built against the four reflection headers alone, it
// loads the engine library, finds overloads by their texts through the
// lookup exports and calls their invokers with boxes of its own making.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <json/json.h>

#include "core/Handle.h"
#include "reflection/FunctionDecl.h"
#include "reflection/MethodDecl.h"
#include "reflection/Variant.h"

namespace QX {
// Incomplete types are enough here, since the plugin only passes these pointers back to the engine
// and never looks inside them.
class GameSession;
class Component;
}  // namespace QX
namespace rtti {
class TypeDecl;
class FieldDecl;
class EnumDecl;
class EnumValue;
}  // namespace rtti

namespace {

namespace fs = std::filesystem;
using rtti::variant;
using rtti::variant_cast;
using GameObjHandle = QX::HandleSys<QX::Object>::Handle;
using SpaceHandle = QX::HandleSys<QX::Space>::Handle;
using Iter = void*;

// The exports the plugin binds, with the signatures it was written against.
struct Exports {
  // Must stay the first member: the initializers below run in declaration order and each one needs
  // the open library. RTLD_LOCAL keeps the engine's symbols out of the global scope, so they are
  // reached through dlsym.
  void* library = dlopen("libEngine.so", RTLD_NOW | RTLD_LOCAL);
  ~Exports() {
    if (library != nullptr) dlclose(library);
  }
  // F is a plain function type, and the result is a pointer to it. dlsym returns a bare address,
  // so neither compiler nor linker compares F with the real export; a changed signature has to be
  // changed here by hand.
  template <class F>
  F* Bind(const char* name) {
    auto* bound = reinterpret_cast<F*>(dlsym(library, name));
    // The failure is not fatal, so one run reports every export that is absent rather than just
    // the first.
    if (bound == nullptr) ADD_FAILURE() << name << " is not exported";
    return bound;
  }

  QX::GameSession* (*CreateGameSession)(const char*) = Bind<QX::GameSession*(const char*)>("CreateGameSession");
  void (*DestroyGameSession)(QX::GameSession*) = Bind<void(QX::GameSession*)>("DestroyGameSession");
  rtti::FunctionDecl* (*GetFunctionByName)(const char*) = Bind<rtti::FunctionDecl*(const char*)>("GetFunctionByName");
  rtti::TypeDecl* (*GetTypeByName)(const char*) = Bind<rtti::TypeDecl*(const char*)>("GetTypeByName");
  // The iterator families share one protocol: get an opaque iterator, loop on isEnd, Dereference
  // and Increment with the same declaration, then call Free once.
  Iter (*Type_GetMethodIterator)(rtti::TypeDecl*) = Bind<Iter(rtti::TypeDecl*)>("Type_GetMethodIterator");
  int (*MethodIterator_isEnd)(Iter, rtti::TypeDecl*) = Bind<int(Iter, rtti::TypeDecl*)>("MethodIterator_isEnd");
  rtti::MethodDecl* (*MethodIterator_Dereference)(Iter) = Bind<rtti::MethodDecl*(Iter)>("MethodIterator_Dereference");
  int (*MethodIterator_Increment)(Iter, rtti::TypeDecl*) =
      Bind<int(Iter, rtti::TypeDecl*)>("MethodIterator_Increment");
  void (*MethodIterator_Free)(Iter) = Bind<void(Iter)>("MethodIterator_Free");
  Iter (*Type_GetFieldIterator)(rtti::TypeDecl*) = Bind<Iter(rtti::TypeDecl*)>("Type_GetFieldIterator");
  int (*FieldIterator_isEnd)(Iter, rtti::TypeDecl*) = Bind<int(Iter, rtti::TypeDecl*)>("FieldIterator_isEnd");
  rtti::FieldDecl* (*FieldIterator_Dereference)(Iter) = Bind<rtti::FieldDecl*(Iter)>("FieldIterator_Dereference");
  int (*FieldIterator_Increment)(Iter, rtti::TypeDecl*) = Bind<int(Iter, rtti::TypeDecl*)>("FieldIterator_Increment");
  void (*FieldIterator_Free)(Iter) = Bind<void(Iter)>("FieldIterator_Free");
  const char* (*FieldDecl_GetName)(rtti::FieldDecl*) = Bind<const char*(rtti::FieldDecl*)>("FieldDecl_GetName");
  unsigned (*FieldDecl_GetOffset)(rtti::FieldDecl*) = Bind<unsigned(rtti::FieldDecl*)>("FieldDecl_GetOffset");
  // The metadata comes back untyped, so the caller must know which type was stored under the key
  // before casting.
  void* (*GetMetadataTypeDecl)(rtti::TypeDecl*, const char*) =
      Bind<void*(rtti::TypeDecl*, const char*)>("GetMetadataTypeDecl");
  rtti::EnumDecl* (*GetEnumClassByName)(const char*) = Bind<rtti::EnumDecl*(const char*)>("GetEnumClassByName");
  Iter (*EnumDecl_GetValueIterator)(rtti::EnumDecl*) = Bind<Iter(rtti::EnumDecl*)>("EnumDecl_GetValueIterator");
  int (*EnumValueIterator_isEnd)(Iter, rtti::EnumDecl*) = Bind<int(Iter, rtti::EnumDecl*)>("EnumValueIterator_isEnd");
  rtti::EnumValue* (*EnumValueIterator_Dereference)(Iter) =
      Bind<rtti::EnumValue*(Iter)>("EnumValueIterator_Dereference");
  int (*EnumValueIterator_Increment)(Iter, rtti::EnumDecl*) =
      Bind<int(Iter, rtti::EnumDecl*)>("EnumValueIterator_Increment");
  void (*EnumValueIterator_Free)(Iter) = Bind<void(Iter)>("EnumValueIterator_Free");
  // The name is written into the caller's std::string, which requires plugin and engine to agree
  // on that class's layout.
  void (*EnumValue_GetName)(rtti::EnumValue*, std::string*) =
      Bind<void(rtti::EnumValue*, std::string*)>("EnumValue_GetName");
  int (*EnumValue_GetValue)(rtti::EnumValue*) = Bind<int(rtti::EnumValue*)>("EnumValue_GetValue");
  QX::Object* (*DeserializeObjectIntoSpace)(QX::Space*, Json::Value*) =
      Bind<QX::Object*(QX::Space*, Json::Value*)>("DeserializeObjectIntoSpace");
  QX::Component* (*get_component_from_object_in_slot)(QX::Object*, int) =
      Bind<QX::Component*(QX::Object*, int)>("get_component_from_object_in_slot");
  void (*SaveLevelFromSpace)(QX::Space*, const char*) = Bind<void(QX::Space*, const char*)>("SaveLevelFromSpace");
};

// Gives each test a running session with one space named GAMEPLAY and a private directory, plus
// helpers that turn signature texts, enum names and field names into things the plugin can call or
// read.
class PluginHost : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(engine.library, nullptr) << dlerror();
    // The process id keeps parallel test processes apart. Tests within one process share the path,
    // so leftovers are removed before the directory is created.
    dir = fs::temp_directory_path() / "quill-tests" / ("Plugin-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    session = engine.CreateGameSession((dir / "config.json").c_str());
    ASSERT_NE(session, nullptr);
    // The parameter is a std::string, so the box must hold exactly that; a box made from a bare
    // literal would not be converted.
    std::vector<variant> name{variant(std::string("GAMEPLAY"))};
    variant made;
    Method("QX::GameSession", "CreateSpace (std::string)")->invoker(session, &name, &made);
    // The fixture keeps its own handle, because the box in made is destroyed when SetUp returns.
    space = variant_cast<SpaceHandle>(made);
    ASSERT_TRUE(static_cast<bool>(space));
    EXPECT_EQ(variant_cast<std::string>(name[0]), "") << "the name was moved out of its box";
  }
  // Runs even after a fatal failure in SetUp, hence the null check on the session. The space
  // handle is dropped first so that it does not outlive the session, and the directory goes last,
  // once the session is gone.
  void TearDown() override {
    space = SpaceHandle();
    if (session != nullptr) engine.DestroyGameSession(session);
    fs::remove_all(dir);
  }

  // Finds a method overload by its exact text, spacing included: "QX::Object" and "HasTag
  // (std::string)" are joined into "QX::Object::HasTag (std::string)". A miss is recorded as a
  // test failure and returns null.
  rtti::MethodOverload* Method(const char* type, const std::string& tail) {
    const std::string signature = std::string(type) + "::" + tail;
    rtti::TypeDecl* decl = engine.GetTypeByName(type);
    rtti::MethodOverload* found = nullptr;
    if (decl != nullptr) {
      Iter it = engine.Type_GetMethodIterator(decl);
      // The walk continues after a match instead of returning, so the iterator is always freed;
      // should two overloads share a text, the later one is kept.
      for (; !engine.MethodIterator_isEnd(it, decl); engine.MethodIterator_Increment(it, decl))
        for (rtti::MethodOverload* overload : engine.MethodIterator_Dereference(it)->overloads)
          if (overload->signature == signature) found = overload;
      engine.MethodIterator_Free(it);
    }
    if (found == nullptr) ADD_FAILURE() << signature;
    return found;
  }

  // Unlike a method's text, a function's signature begins with its return type, so callers pass
  // the whole string. Returning from inside the loop is fine here, as no engine iterator is open.
  rtti::FunctionOverload* Function(const char* name, const std::string& signature) {
    if (rtti::FunctionDecl* function = engine.GetFunctionByName(name))
      for (rtti::FunctionOverload* overload : function->overloads)
        if (overload->signature == signature) return overload;
    ADD_FAILURE() << signature;
    return nullptr;
  }

  // Component slots are the values of the QX::ComponentType enum, read at run time so that the
  // plugin hard-codes no numbers. An unknown name gives -1, which callers must check before using
  // the slot.
  int Slot(const char* component) {
    rtti::EnumDecl* types = engine.GetEnumClassByName("QX::ComponentType");
    int slot = -1;
    Iter it = engine.EnumDecl_GetValueIterator(types);
    for (; !engine.EnumValueIterator_isEnd(it, types); engine.EnumValueIterator_Increment(it, types)) {
      std::string name;
      engine.EnumValue_GetName(engine.EnumValueIterator_Dereference(it), &name);
      if (name == component) slot = engine.EnumValue_GetValue(engine.EnumValueIterator_Dereference(it));
    }
    engine.EnumValueIterator_Free(it);
    return slot;
  }

  // Zero doubles as "not found", so this helper suits only fields that do not sit at the very
  // start of their class.
  unsigned FieldOffset(const char* type, const std::string& field) {
    rtti::TypeDecl* decl = engine.GetTypeByName(type);
    unsigned offset = 0;
    Iter it = engine.Type_GetFieldIterator(decl);
    for (; !engine.FieldIterator_isEnd(it, decl); engine.FieldIterator_Increment(it, decl))
      if (engine.FieldDecl_GetName(engine.FieldIterator_Dereference(it)) == field)
        offset = engine.FieldDecl_GetOffset(engine.FieldIterator_Dereference(it));
    engine.FieldIterator_Free(it);
    EXPECT_NE(offset, 0u) << type << "::" << field;
    return offset;
  }

  // The space's save, read back (the second save waits for the first).
  Json::Value Saved() {
    const fs::path path = dir / "Saved.json";
    engine.SaveLevelFromSpace(space.Get(), path.c_str());
    // Without this second save the read below could open Saved.json before it is completely
    // written.
    engine.SaveLevelFromSpace(space.Get(), (dir / "Join.json").c_str());
    Json::Value level;
    std::ifstream in(path);
    in >> level;
    return level;
  }

  // Declared before the handle so that it is destroyed after it: the library must stay loaded
  // until the last engine object the fixture holds is released.
  Exports engine;
  fs::path dir;
  QX::GameSession* session = nullptr;
  SpaceHandle space;
};

// Three preset arities, each called with the plugin's boxes: the save holds
// their objects where the fixed values put them.
TEST_F(PluginHost, PresetAritiesPlaceTheirObjectsInTheSave) {
  // The text stops after bool, and each case adds the rest. The odd spacing belongs to the
  // registered signature and must match character for character.
  const std::string head = "GameObjHandle QX::ObjectPresets::CreateBasicObject (  const char * ,  SpaceHandle ,  bool";
  // The floats are the optional trailing arguments; at and scale are what the save should then
  // contain, including values the caller did not pass.
  struct Case {
    const char* name;
    std::string tail;
    std::vector<float> floats;
    glm::vec2 at, scale;
  };
  // The trailing floats are x, y and horizontal scale in that order. "Four" passes only x = 5, so
  // y stays 0 and the scale 1, while "Six" passes 5, 2, 3 and ends at (5, 2) with scale (3, 1).
  const Case cases[] = {
      {"Three", "  )", {}, {0, 0}, {1, 1}},
      {"Four", " ,  float  )", {5}, {5, 0}, {1, 1}},
      {"Six", " ,  float ,  float ,  float  )", {5, 2, 3}, {5, 2}, {3, 1}},
  };
  for (const Case& c : cases) {
    // The name is boxed as const char*, the type this signature asks for, unlike the std::string
    // boxes used for CreateSpace and HasTag.
    std::vector<variant> arguments{variant(c.name), variant(space), variant(true)};
    for (float f : c.floats) arguments.emplace_back(f);
    variant made;
    Function("QX::ObjectPresets::CreateBasicObject", head + c.tail)->invoker(&arguments, &made);
    ASSERT_TRUE(static_cast<bool>(variant_cast<GameObjHandle>(made))) << c.name;
  }
  const Json::Value level = Saved();
  for (const Case& c : cases) {
    // Objects are matched by name, so the test does not depend on their order in the save. The
    // pointer refers into level, which outlives the loop.
    const Json::Value* found = nullptr;
    for (const Json::Value& object : level["objects"])
      if (object["name"].asString() == c.name) found = &object;
    ASSERT_NE(found, nullptr) << c.name;
    const Json::Value& transform = (*found)["Transform"];
    EXPECT_FLOAT_EQ(transform["localpos"]["x"].asFloat(), c.at.x) << c.name;
    EXPECT_FLOAT_EQ(transform["localpos"]["y"].asFloat(), c.at.y) << c.name;
    EXPECT_FLOAT_EQ(transform["localscl"]["x"].asFloat(), c.scale.x) << c.name;
    EXPECT_FLOAT_EQ(transform["localscl"]["y"].asFloat(), c.scale.y) << c.name;
  }
}

// Twins shaken by the short form and by the long one with its fixed values
// are offset alike after five updates; the tag question empties its box.
TEST_F(PluginHost, ShortAndLongShakesAgree) {
  std::vector<variant> player{variant("Player"), variant(space), variant(true)};
  variant made;
  Function("QX::ObjectPresets::CreateBasicObject",
           "GameObjHandle QX::ObjectPresets::CreateBasicObject (  const char * ,  SpaceHandle ,  bool  )")
      ->invoker(&player, &made);
  const int feedbackSlot = Slot("Feedback"), spriteSlot = Slot("Sprite");
  // Slot returns -1 for an unknown name, and that must not reach the records below as a component
  // id.
  ASSERT_GE(feedbackSlot, 0);
  ASSERT_GE(spriteSlot, 0);
  QX::Component* feedback[2] = {};
  // Held as char* so that a field offset in bytes can be added directly.
  char* sprite[2] = {};
  for (int i = 0; i < 2; ++i) {
    // Apart from the name the two records are identical, so any later difference between the twins
    // can come only from the shake calls.
    Json::Value record;
    record["name"] = i == 0 ? "Short" : "Long";
    record["Transform"]["localpos"]["x"] = 0.0;
    record["Transform"]["localpos"]["y"] = 0.0;
    record["Sprite"]["component_id"] = spriteSlot;
    record["Feedback"]["component_id"] = feedbackSlot;
    QX::Object* object = engine.DeserializeObjectIntoSpace(space.Get(), &record);
    ASSERT_NE(object, nullptr);
    // The method has no parameters and its result is not wanted, so both the list and the slot may
    // be null.
    Method("QX::Object", "InitializeObject ()")->invoker(object, nullptr, nullptr);
    feedback[i] = engine.get_component_from_object_in_slot(object, feedbackSlot);
    sprite[i] = reinterpret_cast<char*>(engine.get_component_from_object_in_slot(object, spriteSlot));
    ASSERT_NE(feedback[i], nullptr);
    ASSERT_NE(sprite[i], nullptr);
  }
  std::vector<variant> three{variant(10.0f), variant(0.5f), variant(1.0f)};
  Method("QX::Feedback", "Shake (float,float,float)")->invoker(feedback[0], &three, nullptr);
  // Boxes are not converted: 2 must be an int and the text a std::string, or the cast would throw
  // before the shake starts.
  std::vector<variant> five{variant(10.0f), variant(0.5f), variant(1.0f), variant(2),
                            variant(std::string("WHOLE_OBJECT"))};
  Method("QX::Feedback", "Shake (float,float,float,int,std::string)")->invoker(feedback[1], &five, nullptr);
  rtti::MethodOverload* update = Method("QX::Feedback", "Update (float)");
  // Both twins take a step of 1/60 in every round, so they have advanced equally, 5/60 in total,
  // when their offsets are compared.
  for (int frame = 0; frame < 5; ++frame)
    for (QX::Component* shaken : feedback) {
      std::vector<variant> dt{variant(1.0f / 60.0f)};
      update->invoker(shaken, &dt, nullptr);
    }
  const unsigned offset = FieldOffset("QX::Sprite", "translation_offset");
  // Reads the field straight from the component's memory, as the plugin has no definition of the
  // sprite class; the field must really be a glm::vec2 for this to hold.
  const glm::vec2 shortOffset = *reinterpret_cast<const glm::vec2*>(sprite[0] + offset);
  const glm::vec2 longOffset = *reinterpret_cast<const glm::vec2*>(sprite[1] + offset);
  // Without this check the comparison below would also pass if neither shake had done anything.
  EXPECT_NE(shortOffset, glm::vec2(0.0f)) << "the shake moved the sprite";
  EXPECT_EQ(shortOffset, longOffset);

  std::vector<variant> tag{variant(std::string("NotCarried"))};
  // Starts as true so that the expected false can only have been written by the call.
  variant has(true);
  Method("QX::Object", "HasTag (std::string)")->invoker(variant_cast<GameObjHandle>(made).Get(), &tag, &has);
  EXPECT_FALSE(variant_cast<bool>(has));
  EXPECT_EQ(variant_cast<std::string>(tag[0]), "");
}

// The four classes that need a transform each name it in a list of their own.
TEST_F(PluginHost, DependencyListsNameTheTransform) {
  // Every list is compared with all earlier ones, so two classes sharing a single list would fail
  // even though the contents are equal.
  std::vector<const void*> addresses;
  for (const char* type : {"QX::Sprite", "QX::LightComponent", "QX::Collider", "QX::RigidBody"}) {
    const auto* list =
        static_cast<const std::vector<std::string>*>(engine.GetMetadataTypeDecl(engine.GetTypeByName(type), "Dependencies"));
    ASSERT_NE(list, nullptr) << type;
    EXPECT_EQ(*list, std::vector<std::string>{"QX::Transform"}) << type;
    for (const void* seen : addresses) EXPECT_NE(seen, list) << type;
    addresses.push_back(list);
  }
  // A type without the key yields null rather than an empty list, so callers have to test the
  // pointer before reading it.
  EXPECT_EQ(engine.GetMetadataTypeDecl(engine.GetTypeByName("QX::Transform"), "Dependencies"), nullptr);
}

}  // namespace
