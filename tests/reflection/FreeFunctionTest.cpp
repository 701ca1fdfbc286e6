// The registered free functions: overload order, what their texts resolve to,
// and what their invokers do with real engine objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <lua.hpp>

#include "EngineExports.h"
#include "HiddenGLContext.h"
#include "ReflectionTestSupport.h"
#include "core/session/AllComponents.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/EventFunctors.h"
#include "core/Events.h"
#include "core/LuaFunctor.h"
#include "core/Timer.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "physics/Phys/PhysicsSimulation.h"
#include "reflection/FunctionDecl.h"
#include "scripting/LuaUtil.h"
#include "reflection/TypeDecl.h"
#include "reflection/Variant.h"
#include "graphics/GLProgram.h"
#include "graphics/Sprite.h"
#include "graphics/Texture.h"
#include "runtime/AnimationState.h"
#include "graphics/debugRenderer.h"
#include "serialization/Assets.h"
#include "serialization/ResourceManager.h"

namespace rtti::testing {
namespace {

namespace fs = std::filesystem;
using QX::GameObjHandle;
using QX::SpaceHandle;
using QX::TransformHandle;
using Strings = std::vector<std::string>;

// The helpers find a record by its qualified name and then pick an overload either by position or
// by exact signature text. Call goes one step further, runs the invoker and hands back the result
// box.
class FreeFunctions : public SessionTest {
 protected:
  // The index is the place in registration order, and one past the end throws. An unknown name is
  // recorded as a failure and gives null, so callers that use the result directly need a
  // registered name.
  static FunctionOverload* Overload(const char* name, std::size_t index = 0) {
    FunctionDecl* function = GetFunctionByName(name);
    EXPECT_NE(function, nullptr) << name;
    return function ? function->overloads.at(index) : nullptr;
  }

  // The overload of `name` whose stored signature is `signature`.
  static FunctionOverload* BySignature(const char* name, const std::string& signature) {
    // The first match wins. Where two registrations carry the same text, as with
    // QX::GLFWWindowResized, the second can be reached only by its index.
    FunctionDecl* function = GetFunctionByName(name);
    EXPECT_NE(function, nullptr) << name;
    if (function != nullptr)
      for (FunctionOverload* overload : function->overloads)
        if (overload->signature == signature) return overload;
    // An unknown name and an unknown signature both end here. The failure does not stop the test,
    // so callers check for null before they invoke.
    ADD_FAILURE() << signature;
    return nullptr;
  }

  // The list is taken by value, so its boxes, and the references they hold, are gone when the call
  // returns. Only the result box outlives it.
  static variant Call(const char* name, std::size_t index, std::vector<variant> arguments) {
    variant result;
    Overload(name, index)->invoker(&arguments, &result);
    return result;
  }

};

// The free-function overloads' signatures, in registration order.
std::vector<std::string> FreeFunctionTable() {
  std::vector<std::string> lines;
  std::ifstream table(QX_FIXTURES_DIR "/reflection/free-functions.txt");
  EXPECT_TRUE(table);
  // Lines are kept exactly as written, inner blanks included, because they are later compared with
  // stored signatures by plain equality.
  for (std::string line; std::getline(table, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// A signature's qualified name: the pools' names hold blanks of their own.
std::string QualifiedName(const std::string& signature) {
  // "void QX::GLFWWindowResized (  GLFWwindow * ,  int ,  int  )" is cut at " (" to "void
  // QX::GLFWWindowResized", and what follows the last blank is the name.
  const std::string head = signature.substr(0, signature.find(" ("));
  // In "bool QX::Memory::Manager<QX::Light, 60, 30, false>::Page_imp<false>::IsValidInstance" the
  // last blank stands before "false>", inside the template arguments. Such names are cut from
  // "QX::Memory" on instead.
  if (head.find("Page_imp") != std::string::npos) return head.substr(head.find("QX::Memory"));
  return head.substr(head.rfind(' ') + 1);
}

std::vector<std::size_t> ArgumentCounts(const char* name) {
  std::vector<std::size_t> counts;
  for (FunctionOverload* overload : GetFunctionByName(name)->overloads) counts.push_back(overload->arguments.size());
  return counts;
}

// The drawings take loose floats; without a size or width they batch at 1.0,
// at 0 at the thinnest 0.0001; the result slot keeps its box, and a null
// space pointer is refused before anything is drawn.
TEST_F(FreeFunctions, DebugDrawingBatchesBySizeOnTheSpacesRenderer) {
  QX_REQUIRE_GL();
  QX::SpaceHandle space = session->CreateSpace("GAMEPLAY");
  QX::debugRenderer& drawer = *space->debugDraw;
  drawer.push_render_state(true);
  variant kept(7);
  // The boxes are x, y, red, green, blue and the space. This form takes the space as a handle; the
  // later calls use the forms that take a raw pointer, with the size as an extra last box.
  std::vector<variant> point{variant(1.0f), variant(2.0f), variant(0.0f), variant(1.0f), variant(0.0f), variant(space)};
  Overload("QX::DrawDebugPoint", 0)->invoker(&point, &kept);
  EXPECT_EQ(variant_cast<int>(kept), 7);
  ASSERT_EQ(drawer.GetPointBatches().count(1.0f), 1u);
  EXPECT_EQ(drawer.GetPointBatches().at(1.0f).colors.at(0), glm::vec3(0, 1, 0));
  std::vector<variant> thin{variant(1.0f), variant(2.0f), variant(0.0f), variant(1.0f), variant(0.0f),
                            variant(space.Get()), variant(0.0f)};
  Overload("QX::DrawDebugPoint", 3)->invoker(&thin, nullptr);
  // Batches are keyed by the float itself, so the lookup has to use exactly 0.0001f.
  EXPECT_EQ(drawer.GetPointBatches().count(0.0001f), 1u);
  std::vector<variant> line{variant(0.0f), variant(0.0f), variant(3.0f), variant(4.0f),
                            variant(1.0f), variant(1.0f), variant(1.0f), variant(space.Get())};
  Overload("QX::DrawDebugLine", 2)->invoker(&line, nullptr);
  ASSERT_EQ(drawer.GetLineBatches().count(1.0f), 1u);
  // The boxes run x, y, x, y, so (0, 0) is the start and (3, 4) the end, which is kept as the
  // second point of the line.
  EXPECT_EQ(drawer.GetLineBatches().at(1.0f).lines.at(0).arr[1], glm::vec2(3, 4));
  // Size 2 appears in no earlier drawing here, so an absent batch of that size shows that the
  // refused call queued nothing.
  std::vector<variant> nowhere{variant(0.0f), variant(0.0f), variant(3.0f), variant(4.0f), variant(1.0f),
                               variant(1.0f), variant(1.0f), variant(static_cast<QX::Space*>(nullptr)), variant(2.0f)};
  EXPECT_THROW(Overload("QX::DrawDebugLine", 3)->invoker(&nowhere, nullptr), std::invalid_argument);
  EXPECT_EQ(drawer.GetLineBatches().count(2.0f), 0u);
}

// Each preset arity places its object with the values the shorter ones fill
// in; a list longer than the signature is read only as far as it goes. The
// result box holds exactly one reference to the new object.
TEST_F(FreeFunctions, PresetAritiesPlaceTheirObjects) {
  SpaceHandle space = session->CreateSpace("GAMEPLAY");
  struct Case {
    std::string parameters;  // after the three leading ones
    std::vector<float> floats;
    glm::vec2 at, scale;
  };
  // The floats are read as x, y, x scale and y scale. With {5, 2, 3} the object stands at (5, 2)
  // with scale (3, 1): a lone scale value applies to x and leaves y at 1.
  const Case cases[] = {
      {"", {}, {0, 0}, {1, 1}},
      {" ,  float", {5}, {5, 0}, {1, 1}},
      {" ,  float ,  float", {5, 2}, {5, 2}, {1, 1}},
      {" ,  float ,  float ,  float", {5, 2, 3}, {5, 2}, {3, 1}},
      {" ,  float ,  float ,  float ,  float", {5, 2, 3, 4}, {5, 2}, {3, 4}},
      {"", {5, 2, 3, 4}, {0, 0}, {1, 1}},  // seven boxes to the three-argument form
  };
  int made = 0;
  for (const char* function : {"CreateBasicObject", "CreatePresetObject"}) {
    const bool basic = std::string(function) == "CreateBasicObject";
    const std::string name = std::string("QX::ObjectPresets::") + function;
    for (const Case& c : cases) {
      // The counter runs on across both functions, which gives each object a name of its own. A
      // repeated name could make the lookup in the space return an object from an earlier case.
      const std::string objectName = "Made" + std::to_string(++made);
      std::vector<variant> arguments;
      if (basic) {
        // The two presets order their leading arguments differently: name, space and flag here,
        // but type, space and name in the other branch. The floats follow in the same order for
        // both.
        arguments = {variant(static_cast<const char*>(objectName.c_str())), variant(space), variant(true)};
      } else {
        arguments = {variant(QX::ObjectPresets::_Default), variant(space),
                     variant(static_cast<const char*>(objectName.c_str()))};
      }
      for (float f : c.floats) arguments.emplace_back(f);
      // The text must match the stored signature blank for blank. One float on the basic form
      // gives "GameObjHandle QX::ObjectPresets::CreateBasicObject (  const char * ,  SpaceHandle ,
      // bool ,  float  )".
      const std::string signature =
          "GameObjHandle " + name +
          (basic ? " (  const char * ,  SpaceHandle ,  bool" : " (  QX::ObjectPresets::ObjectType ,  SpaceHandle ,  const char *") +
          c.parameters + "  )";
      // The slot starts with an int, so reading a handle from it afterwards proves that the
      // invoker replaced the box.
      variant result(7);
      FunctionOverload* overload = BySignature(name.c_str(), signature);
      ASSERT_NE(overload, nullptr);
      overload->invoker(&arguments, &result);
      GameObjHandle object = variant_cast<GameObjHandle>(result);
      ASSERT_TRUE(static_cast<bool>(object)) << signature;
      EXPECT_EQ(space->GetObjectByName(objectName), object) << signature;
      QX::Transform* transform = object->GetComponent<QX::Transform>();
      ASSERT_NE(transform, nullptr);
      EXPECT_EQ(transform->GetLocalTranslation(), c.at) << signature;
      EXPECT_EQ(transform->GetLocalScale(), c.scale) << signature;
      // The count is taken while both the box and the local handle refer to the object. Emptying
      // the box must lower it by exactly one; a larger or smaller drop would mean a wrong number
      // of references in the box.
      const int count = object.RefCount();
      result = variant();
      EXPECT_EQ(object.RefCount(), count - 1) << signature;
    }
  }
}

// The two floats become the local translation, and the object is found in its space under the name
// "Camera", which the caller does not pass.
TEST_F(FreeFunctions, TheCameraPresetIsTaggedWhereItIsAsked) {
  SpaceHandle space = session->CreateSpace("GAMEPLAY");
  variant result = Call("QX::ObjectPresets::CreateCamera", 0, {variant(space), variant(3.0f), variant(4.0f)});
  GameObjHandle camera = variant_cast<GameObjHandle>(result);
  ASSERT_TRUE(static_cast<bool>(camera));
  EXPECT_EQ(space->GetObjectByName("Camera"), camera);
  EXPECT_EQ(camera->GetComponent<QX::Transform>()->GetLocalTranslation(), glm::vec2(3, 4));
  EXPECT_TRUE(camera->HasTag("Camera"));
}

// A box of the wrong type or a null name makes nothing and leaves the slot.
TEST_F(FreeFunctions, ARefusedPresetMakesNothing) {
  SpaceHandle space = session->CreateSpace("GAMEPLAY");
  variant kept(7);
  // The third parameter is a bool, and an int box is not converted to it. Because no object named
  // "Wrong" exists afterwards, the boxes must be unpacked before anything is created.
  std::vector<variant> intAtTwo{variant(static_cast<const char*>("Wrong")), variant(space), variant(1)};
  EXPECT_THROW(Overload("QX::ObjectPresets::CreateBasicObject", 0)->invoker(&intAtTwo, &kept),
               InvalidVariantCastException);
  EXPECT_FALSE(static_cast<bool>(space->GetObjectByName("Wrong")));
  std::vector<variant> noName{variant(static_cast<const char*>(nullptr)), variant(space), variant(true)};
  EXPECT_THROW(Overload("QX::ObjectPresets::CreateBasicObject", 0)->invoker(&noName, &kept), std::invalid_argument);
  // In this preset the name is the third argument, so the null goes there and not in first place.
  std::vector<variant> noPresetName{variant(QX::ObjectPresets::_Default), variant(space),
                                    variant(static_cast<const char*>(nullptr))};
  EXPECT_THROW(Overload("QX::ObjectPresets::CreatePresetObject", 0)->invoker(&noPresetName, &kept),
               std::invalid_argument);
  EXPECT_TRUE(space->FindObjectsByName("").empty());
  EXPECT_EQ(variant_cast<int>(kept), 7);
}

// Registry entries that hold a value; a released reference leaves a number
// (its free-list link) behind.
int HeldRegistryEntries(lua_State* L) {
  int held = 0;
  // A nil key starts the walk. Each round pops the value but leaves the key, which lua_next needs
  // to find the following entry; at the end it pushes nothing, so the stack is as it was.
  lua_pushnil(L);
  while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
    if (lua_type(L, -1) != LUA_TNUMBER) ++held;
    lua_pop(L, 1);
  }
  return held;
}

// The three owners' registrations share one invoker, which moves the
// connection whose handle is at the stack position; the reference boxes keep
// their own references and the call leaves no registry entry behind.
TEST_F(FreeFunctions, RetargetingMovesTheConnectionAtTheStackPosition) {
  lua_State* L = session->GetLuaState();
  ASSERT_NE(L, nullptr);
  QX::LuaUtil::RegisterEngineAPI(L);  // as the session publishes it when the game starts
  GameObjHandle object = session->CreateSpace("GAMEPLAY")->CreateObject("listener");
  // Three separate function expressions give three values that compare unequal, which the
  // comparisons with the connection's function rely on.
  ASSERT_EQ(luaL_dostring(L, "return function() end, function() end, function() end"), 0);
  // Each reference keeps its function alive through the registry, so the stack copies can be
  // popped once all three are taken. Index -3 is the first value returned.
  const luabridge::LuaRef first = luabridge::LuaRef::fromStack(L, -3);
  const luabridge::LuaRef second = luabridge::LuaRef::fromStack(L, -2);
  const luabridge::LuaRef third = luabridge::LuaRef::fromStack(L, -1);
  lua_pop(L, 3);
  const auto kind = QX::EventType::HudPopUpEvent;
  object->LuaConnect(static_cast<double>(kind), first);
  using Connection = QX::EventFunctors::LuaFunctor<QX::HudPopUpEvent, GameObjHandle>;
  // The listener connected just above is the last in the event's list. The downcast is valid only
  // while the functor type named here is the very one LuaConnect creates.
  auto* connection = static_cast<Connection*>(object->GetList(static_cast<std::size_t>(kind)).back());
  const int top = lua_gettop(L);
  luabridge::Stack<QX::EventFunctors::FunctorHandle>::push(L, QX::EventFunctors::FunctorHandle(connection, object));
  // Stored as an absolute position, because a negative index would point elsewhere as soon as
  // something else is pushed.
  const int index = lua_gettop(L);

  const char* owners[] = {"QX::EventSys<QX::GameSession>::RetargetConnectionFunctorOnStack",
                          "QX::EventSys<QX::Object>::RetargetConnectionFunctorOnStack",
                          "QX::EventSys<QX::Space>::RetargetConnectionFunctorOnStack"};
  for (const char* owner : owners) {
    EXPECT_EQ(Overload(owner)->signature,
              std::string("void ") + owner + " (  luabridge::LuaRef ,  luabridge::LuaRef ,  int ,  lua_State *  )");
    EXPECT_EQ(Overload(owner)->invoker, Overload(owners[0])->invoker) << owner;
  }
  struct Step {
    const luabridge::LuaRef& from;
    const luabridge::LuaRef& to;
    bool reported;
  };
  const luabridge::LuaRef nil(L);
  // Starting from first, the connection moves to second and back to first without a message. The
  // third step names second while first is held, and the fourth names nil while third is held:
  // both are reported, yet the connection takes the new value all the same.
  const Step steps[] = {{first, second, false}, {second, first, false}, {second, third, true}, {nil, nil, true}};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    // Counted before the argument boxes exist, since boxed references occupy registry entries too.
    const int held = HeldRegistryEntries(L);
    std::vector<variant> arguments{variant(steps[i].from), variant(steps[i].to), variant(index), variant(L)};
    variant kept(7);
    ::testing::internal::CaptureStderr();
    // The index modulo three runs the steps through the three owners in turn, and the fourth step
    // uses the first owner again.
    Overload(owners[i % 3])->invoker(&arguments, &kept);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, steps[i].reported ? "Error when migrating event connections to updated lua script.\n" : "") << i;
    EXPECT_TRUE(connection->function == steps[i].to) << i;
    EXPECT_TRUE(variant_cast<luabridge::LuaRef>(arguments[0]) == steps[i].from) << i;
    EXPECT_TRUE(variant_cast<luabridge::LuaRef>(arguments[1]) == steps[i].to) << i;
    EXPECT_EQ(variant_cast<int>(kept), 7);
    // The boxes must release their references before the registry is counted again, or their
    // entries would hide what the call itself left behind.
    arguments.clear();
    // Moved onto nil, the connection holds no reference any more.
    EXPECT_EQ(HeldRegistryEntries(L), held - (steps[i].to.isNil() ? 1 : 0)) << i;
  }

  // A number at the position, or a position off the stack, is refused.
  lua_pushnumber(L, 5);
  for (int position : {lua_gettop(L), lua_gettop(L) + 1, 0}) {
    std::vector<variant> arguments{variant(first), variant(second), variant(position), variant(L)};
    EXPECT_THROW(Overload(owners[1])->invoker(&arguments, nullptr), std::exception) << position;
  }
  // The last step left the connection on nil, and none of the refused calls may have changed that.
  EXPECT_TRUE(connection->function == nil);
  // Drops the number and the handle together by returning to the height saved before the handle
  // was pushed.
  lua_settop(L, top);
}

TEST_F(FreeFunctions, NamesHoldTheirOverloadsInOrder) {
  struct Case {
    const char* name;
    std::vector<std::size_t> counts;
  };
  // The position in a list is the index the other tests pass to Overload and Call. For
  // QX::tnt::CastBeam, index 0 is the form with four parameters and index 5 the one with nine.
  const Case cases[] = {
      {"QX::tnt::CastBeam", {4, 5, 6, 7, 8, 9}},
      {"QX::tnt::PlayCue", {2, 3, 4, 5}},
      {"QX::tnt::SetForward", {2, 3}},
      {"QX::Material::BindDefaultSpecTexture", {0, 1}},
      {"QX::GLFWWindowResized", {3, 3}},
      {"QX::ComponentHelper::GetComponentID", {1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(ArgumentCounts(c.name), c.counts) << c.name;

  FunctionDecl* resized = GetFunctionByName("QX::GLFWWindowResized");
  ASSERT_EQ(resized->overloads.size(), 2u);
  EXPECT_EQ(resized->overloads[0]->signature, "void QX::GLFWWindowResized (  GLFWwindow * ,  int ,  int  )");
  // Registering the same signature twice keeps two overloads and does not merge them, so the
  // counts elsewhere include both.
  EXPECT_EQ(resized->overloads[1]->signature, resized->overloads[0]->signature);

  // The blanks after the commas belong to the registered names. The lookup compares the whole
  // text, so they have to stay exactly like this.
  const char* pools[] = {"QX::Light, 60, 30, false",       "Phys::RigidBody, 100, 4096, false",
                         "Phys::PhysCollider, 120, 4096, false", "Phys::Ellipse, 40, 128, false",
                         "Phys::Polygon, 72, 4096, false", "QX::Object, 776, 30, false"};
  for (const char* pool : pools) {
    const std::string name = std::string("QX::Memory::Manager<") + pool + ">::Page_imp<false>::IsValidInstance";
    FunctionDecl* function = GetFunctionByName(name.c_str());
    ASSERT_NE(function, nullptr) << name;
    ASSERT_EQ(function->overloads.size(), 2u);
    EXPECT_EQ(function->overloads[0]->signature, "bool " + name + " (  void *  )");
    EXPECT_EQ(function->overloads[1]->signature, "bool " + name + " (  char *  )");
  }
}

// A host may give a pool's test any address: null is no instance, for both
// overloads of all six pools.
TEST_F(FreeFunctions, APoolsTestAnswersFalseForNull) {
  for (const std::string& line : FreeFunctionTable()) {
    if (line.find("IsValidInstance") == std::string::npos) continue;
    FunctionOverload* overload = BySignature(QualifiedName(line).c_str(), line);
    ASSERT_NE(overload, nullptr);
    // The box must have the parameter's own pointer type, which is read off the signature line:
    // one overload of each pool takes a char pointer, the other a void pointer.
    std::vector<variant> arguments{line.find("char *") != std::string::npos
                                       ? variant(static_cast<char*>(nullptr))
                                       : variant(static_cast<void*>(nullptr))};
    // Starting from true means that the false read below was written by the invoker.
    variant result(true);
    overload->invoker(&arguments, &result);
    EXPECT_FALSE(variant_cast<bool>(result)) << line;
  }
}

// "int", "float" and "double" are the only texts with a type when the free
// functions are entered; a pointer, a handle or a later class stays null.
TEST_F(FreeFunctions, OnlyTheBuiltInNumberTextsResolve) {
  int lines = 0;
  for (const std::string& line : FreeFunctionTable()) {
    const std::string head = line.substr(0, line.find(" ("));
    const std::string name = QualifiedName(line);
    FunctionDecl* function = GetFunctionByName(name.c_str());
    ASSERT_NE(function, nullptr) << line;
    bool found = false;
    for (FunctionOverload* overload : function->overloads) {
      // The loop goes on after a match, so where one signature is registered twice both overloads
      // are checked against the line.
      if (overload->signature != line) continue;
      found = true;
      // Taking the name and one blank off the head leaves the return type: "void
      // QX::GLFWWindowResized" has 26 characters and the name 21, and 26 - 21 - 1 = 4 gives
      // "void".
      const std::string returnText = head.substr(0, head.size() - name.size() - 1);
      const bool builtin = returnText == "int" || returnText == "float" || returnText == "double";
      // This has to be an assertion that stops the test, because the name is read through the same
      // pointer just below.
      ASSERT_EQ(overload->returnType.Get() != nullptr, builtin) << line;
      if (builtin) {
        EXPECT_EQ(overload->returnType->name, returnText);
      }
      for (ArgumentDecl* argument : overload->arguments) {
        const std::string& text = argument->typeName;
        const bool number = text == "int" || text == "float" || text == "double";
        ASSERT_EQ(argument->type.Get() != nullptr, number) << line << ": " << text;
        if (number) {
          EXPECT_EQ(argument->type->name, text);
        }
      }
    }
    EXPECT_TRUE(found) << line;
    ++lines;
  }
  // Guards against a table that could not be opened or was cut short, in which case the loop above
  // would pass with little or nothing checked.
  EXPECT_EQ(lines, 120);
  EXPECT_EQ(Overload("QX::uint_128::genRandomUUID")->returnType.Get(), nullptr);
}

// After the 306 handle factories the database holds the other free functions
// in the table's order, and all free functions come to 426 overloads on 386
// records with 442 parameters.
TEST_F(FreeFunctions, TheDatabaseHoldsEveryFreeFunctionInTableOrder) {
  const auto& records = rtti_container::Current()->FunctionsInOrder();
  std::vector<std::string> expected;  // each name where it first appears
  // A name counts once, at its first line. Later overloads of that name join the existing record
  // and so add no entry to the expected order.
  for (const std::string& line : FreeFunctionTable())
    if (std::find(expected.begin(), expected.end(), QualifiedName(line)) == expected.end())
      expected.push_back(QualifiedName(line));
  // The sizes must agree before the loop, which indexes the records from 306 on without a check of
  // its own.
  ASSERT_EQ(records.size(), 306u + expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(records[306 + i]->qualifiedName, expected[i]) << i;

  std::size_t overloads = 0;
  std::size_t parameters = 0;
  for (const auto& record : records) {
    overloads += record->overloads.size();
    for (const FunctionOverload* overload : record->overloads) parameters += overload->arguments.size();
  }
  // The totals fit together: 386 - 306 leaves 80 names from the table, and its 120 lines added to
  // 306 give the 426 overloads. Registering another function means changing these numbers and the
  // table together.
  EXPECT_EQ(records.size(), 386u);
  EXPECT_EQ(overloads, 426u);
  EXPECT_EQ(parameters, 442u);

  // The twice-registered listener is the engine's listener, which reacts to nothing.
  FunctionDecl* listener = GetFunctionByName("QX::animation_state_listener");
  ASSERT_EQ(listener->overloads.size(), 2u);
  EXPECT_EQ(listener->overloads[0]->signature, listener->overloads[1]->signature);
  EXPECT_EQ(listener->overloads[0]->signature,
            "void QX::animation_state_listener (  spAnimationState * ,  spEventType ,  spTrackEntry * ,  spEvent *  )");
  for (FunctionOverload* overload : listener->overloads) {
    // The slot is filled beforehand so that a void call can be seen to leave it alone; both
    // registrations are run, not just the first.
    variant kept(7);
    std::vector<variant> arguments{variant(static_cast<spAnimationState*>(nullptr)), variant(SP_ANIMATION_START),
                                   variant(static_cast<spTrackEntry*>(nullptr)), variant(static_cast<spEvent*>(nullptr))};
    overload->invoker(&arguments, &kept);
    EXPECT_EQ(variant_cast<int>(kept), 7);
  }
}

// The bound program is read back; the z-layer repair moves a live blank box
// to layer -20.
TEST_F(FreeFunctions, TheBoundProgramAndTheZLayerRepairAreCalled) {
  variant bound(7);
  // A function without parameters accepts a null argument list. The result is compared with a
  // direct call, because which program is bound depends on the state of the engine at this point.
  Overload("QX::GLProgram::GetCurrentlyBoundProgram_ptr")->invoker(nullptr, &bound);
  EXPECT_EQ(variant_cast<QX::GLProgram*>(bound), QX::GLProgram::GetCurrentlyBoundProgram_ptr());

  QX::Sprite box;
  box.texture_name = "BlankBox.png";
  // The call receives neither arguments nor a result slot, so it has to reach the box through what
  // the engine itself keeps about live sprites. The box must therefore still be in scope here.
  Overload("QX::Sprite::AttemptToFixZLayers")->invoker(nullptr, nullptr);
  EXPECT_EQ(box.zlayer, -20);
}

TEST_F(FreeFunctions, ComponentIdsAreBoxedAsTheirEnum) {
  struct Case {
    std::string name;
    int id;
  };
  // An unknown name does not fail: "NoSuchThing" gives 149, the same id as the empty text.
  for (const Case& c : {Case{"Sprite", 1}, Case{"", 149}, Case{"NoSuchThing", 149}}) {
    std::vector<variant> arguments{variant(c.name)};
    variant result;
    Overload("QX::ComponentHelper::GetComponentID", 1)->invoker(&arguments, &result);
    // The box is read as the enum first and turned into a number afterwards; a box holding a plain
    // int would be refused by the cast.
    EXPECT_EQ(static_cast<int>(variant_cast<QX::ComponentType>(result)), c.id) << c.name;
    EXPECT_EQ(variant_cast<std::string>(arguments[0]), c.name) << "a free function copies its text";
  }
}

TEST_F(FreeFunctions, PaddedSizeWrapsInThirtyTwoBits) {
  // The size is rounded up to a multiple of four and four is added: 5 becomes 8 and then 12, while
  // -4 stays and gives 0. For 2147483647 the rounding wraps to -2147483648, and adding four gives
  // -2147483644.
  const std::pair<int, int> cases[] = {{0, 4}, {1, 8}, {3, 8}, {4, 8}, {5, 12}, {8, 12}, {-1, 4}, {-4, 0},
                                       {2147483647, -2147483644}};
  for (const auto& [size, padded] : cases)
    EXPECT_EQ(variant_cast<int>(Call("QX::Memory::PaddedSize", 0, {variant(size)})), padded) << size;
}

TEST_F(FreeFunctions, AnAngleMustBeBoxedAsDouble) {
  // The float box is not widened to double, so a host has to box the angle in the exact parameter
  // type.
  EXPECT_THROW(Call("QX::tnt::RotateVector", 0, {variant(glm::vec2(1, 0)), variant(1.0f)}),
               InvalidVariantCastException);
  // A quarter turn takes (1, 0) to (0, 1), so positive angles turn counterclockwise with y up. The
  // tolerance allows for the rounding of the sine and cosine.
  const glm::vec2 turned =
      variant_cast<glm::vec2>(Call("QX::tnt::RotateVector", 0, {variant(glm::vec2(1, 0)), variant(3.14159265358979 / 2)}));
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
}

TEST_F(FreeFunctions, ColourConversionsWorkOnBytes) {
  // Half brightness is 127.5 on a scale of 255. It comes back as the whole byte 128, so the result
  // is 128 / 255 and not 0.5.
  const glm::vec3 grey = variant_cast<glm::vec3>(Call("QX::HsvToRgb", 0, {variant(glm::vec3(0, 0, 0.5f))}));
  EXPECT_EQ(grey, glm::vec3(128.0f / 255.0f));
  const glm::vec3 red = variant_cast<glm::vec3>(Call("QX::RgbToHsv", 0, {variant(glm::vec3(1, 0, 0))}));
  EXPECT_EQ(red, glm::vec3(0, 1, 1));
  const glm::vec3 back = variant_cast<glm::vec3>(Call("QX::HsvToRgb", 0, {variant(red)}));
  EXPECT_EQ(back, glm::vec3(1, 0, 0));
}

TEST_F(FreeFunctions, ReturnedTransformsHoldOneReferenceEach) {
  SpaceHandle space = session->CreateSpace("GAMEPLAY");
  GameObjHandle a = space->CreateObject("a");
  GameObjHandle b = space->CreateObject("b");
  TransformHandle ta = a->CreateComponent<QX::Transform>()->GetHandle();
  TransformHandle tb = b->CreateComponent<QX::Transform>()->GetHandle();
  // The counts are read once the local handles exist, so these are part of the starting value and
  // only references added later show up.
  const int countA = ta.RefCount(), countB = tb.RefCount(), objectA = a.RefCount();

  std::vector<variant> arguments{variant(std::vector<GameObjHandle>{a, b})};
  variant result;
  Overload("QX::tnt::GetTransformsFromGameObjects")->invoker(&arguments, &result);
  // This refers to the vector inside the result box and makes no copy, as the rise by just one
  // shows. It must not be used once the box is emptied below.
  const auto& transforms = variant_cast<std::vector<TransformHandle>>(result);
  ASSERT_EQ(transforms.size(), 2u);
  EXPECT_EQ(transforms[0], ta);
  EXPECT_EQ(ta.RefCount(), countA + 1);
  EXPECT_EQ(tb.RefCount(), countB + 1);
  EXPECT_EQ(a.RefCount(), objectA + 1) << "the argument's box keeps its copy";
  // Emptying the result box releases the transform handles, although the argument box is still
  // alive.
  result = variant();
  EXPECT_EQ(ta.RefCount(), countA);
}

TEST_F(FreeFunctions, TheShortestBeamIsTheLongestWithItsDefaults) {
  SpaceHandle space = session->CreateSpace("GAMEPLAY");
  GameObjHandle box = space->CreateObject("box");
  QX::Transform* boxTransform = box->CreateComponent<QX::Transform>();
  boxTransform->SetLocalTranslation({3, 0});
  Phys::PhysicsSimulation* sim = space->GetPhysicsSim();
  Phys::PhysCollider* collider =
      sim->CreateCollider(boxTransform->GetSimTransform(), box.Get(), &Phys::BasePolygon::UnitBox());
  Phys::RigidBody* body = sim->CreateRigidBody(boxTransform->GetSimTransform(), collider, nullptr);
  body->mode = 1;
  body->ComputeMass();

  GameObjHandle beam = space->CreateObject("beam");
  QX::Transform* t = beam->CreateComponent<QX::Transform>();
  // Runs one overload on the shared beam and returns the resulting position, scale and rotation.
  // The four fixed arguments come first and the extra ones follow in parameter order.
  auto cast = [&](std::size_t overload, std::vector<variant> extra) {
    // A cast changes the beam's own transform, so scale and rotation are put back before each run
    // to keep the runs comparable.
    t->SetLocalScale({1, 1});
    t->SetRotation(0.0f);
    std::vector<variant> arguments{variant(space), variant(t->GetHandle()), variant(glm::vec2(0, 1)),
                                   variant(glm::vec2(3, -4))};
    for (variant& v : extra) arguments.push_back(std::move(v));
    variant result(7);
    Overload("QX::tnt::CastBeam", overload)->invoker(&arguments, &result);
    EXPECT_EQ(variant_cast<int>(result), 7) << "a void call leaves the slot";
    return std::make_tuple(t->GetWorldTranslation(), t->GetWorldScale(), t->GetLocalRotation());
  };
  const auto shortest = cast(0, {});
  // These are the values the shortest form fills in: a width of 0.2, three null pointers and 300
  // as the last float.
  const auto longest = cast(5, {variant(0.2f), variant(static_cast<const Strings*>(nullptr)),
                                variant(static_cast<glm::vec2*>(nullptr)), variant(static_cast<GameObjHandle*>(nullptr)),
                                variant(300.0f)});
  EXPECT_EQ(shortest, longest);
  EXPECT_FLOAT_EQ(std::get<1>(shortest).y, 0.2f);
  EXPECT_NEAR(std::get<1>(shortest).x, 3.5f * 2.2f, 1e-3f) << "stopped at the box's near side";
  // The fifth argument alone is added here. It ends up as the beam's y scale, 0.5 in place of the
  // 0.2 used without it.
  const auto wider = cast(1, {variant(0.5f)});
  EXPECT_FLOAT_EQ(std::get<1>(wider).y, 0.5f);
}

TEST_F(FreeFunctions, TheResizeCallbackRecordsTheSize) {
  // Index 1 picks the second of the two registrations with the same signature. The null window
  // shows that the size reaches the session without the window being needed.
  Call("QX::GLFWWindowResized", 1, {variant(static_cast<GLFWwindow*>(nullptr)), variant(800), variant(600)});
  int width = 0, height = 0;
  session->getWndSize(&width, &height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
}

// The session is passed as a raw pointer, and the effect is observed from outside, by a space
// called "main" being found in it afterwards.
TEST_F(FreeFunctions, TheSandboxHooksForwardToTheCurrentSandbox) {
  Call("QX::Sandbox::RunSetup", 0, {variant(session)});
  EXPECT_TRUE(session->GetSpaceByName("main"));
}

TEST_F(FreeFunctions, AShortDefaultTextureBinderUsesItsUnit) {
  QX_REQUIRE_GL();
  // The default pictures have to be set up before the binder runs, or there would be no texture
  // for it to bind.
  session->GetResourceManager().setup();
  Call("QX::Material::BindDefaultSpecTexture", 0, {});
  QX::TextureAsset* specular = session->GetResourceManager().getDefaultSpecular();
  ASSERT_NE(specular, nullptr);
  ASSERT_NE(specular->getTex(), nullptr);
  // The GL name is copied out before the asset is given back. The getter adds a reference, which
  // the release on the next line balances.
  const GLint name = static_cast<GLint>(specular->getTex()->id);
  session->GetResourceManager().ReleaseTexture(specular);
  GLint active = 0, bound = 0;
  // The active unit has to be read before the test selects one itself.
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  EXPECT_EQ(active, GL_TEXTURE0) << "the binder leaves unit 0 active";
  // GL reports the bound texture of the active unit, so unit 1 is selected for the query and unit
  // 0 restored afterwards.
  glActiveTexture(GL_TEXTURE1);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glActiveTexture(GL_TEXTURE0);
  // Without this check, a missing texture and an empty unit would both be 0 and count as a match.
  EXPECT_NE(name, 0);
  EXPECT_EQ(bound, name);
}

// The one-line accessors the class registrations bind.
TEST_F(FreeFunctions, DefaultAssetGettersCountTheirOwnDefaultOnly) {
  QX_REQUIRE_GL();
  QX::ResourceManager& manager = session->GetResourceManager();
  manager.setup();
  QX::AssetBase* defaults[] = {manager.getDefaultTexture(), manager.getDefaultCollider(),
                               manager.getDefaultPhysicsMaterial(), manager.getDefaultNormal(),
                               manager.getDefaultSpecular(), manager.getDefaultEmissive()};
  // Filling the array above already took a reference from each getter, so the starting counts are
  // recorded only after that. A default that is missing is noted as -1 and skipped later.
  std::vector<int> before;
  for (QX::AssetBase* asset : defaults) before.push_back(asset ? asset->refCount : -1);
  manager.getDefaultSpecular();
  manager.getDefaultSpecular();
  for (std::size_t i = 0; i < std::size(defaults); ++i) {
    if (!defaults[i]) continue;
    // The emissive default may share the specular's file, never its asset.
    EXPECT_EQ(defaults[i]->refCount, before[i] + (defaults[i] == defaults[4] ? 2 : 0)) << i;
  }
}

TEST_F(FreeFunctions, AccessorsReadTheirMembers) {
  QX::Timer timer;
  // A paused timer gives the same time on repeated calls, without which the exact comparison with
  // the end time would depend on how fast the test runs.
  timer.Pause();
  timer.SetEndTime(timer.GetTime());
  EXPECT_FALSE(timer.Ended()) << "exactly at the end time is not past it";
  timer.SetEndTime(timer.GetTime() - 0.001f);
  EXPECT_TRUE(timer.Ended());

  QX::SpriteAnimation animation;
  // The conversion cuts towards zero: 3.9 gives 3, and -2.7 gives -2 where rounding down would
  // give -3.
  animation.frameDiv = {3.9f, -2.7f};
  EXPECT_EQ(animation.GetFrameDivX(), 3);
  EXPECT_EQ(animation.GetFrameDivY(), -2);

  QX::PlayerWeapon weapon;
  // The threshold itself does not count as charging. A quarter is exact in a float, so the
  // comparison at the limit is not blurred by rounding.
  weapon.charge = 0.25f;
  EXPECT_FALSE(weapon.IsCharging());
  weapon.charge = 0.2501f;
  EXPECT_TRUE(weapon.IsCharging());

  // A broken setting falls back to 16 samples instead of failing the window.
  session->GetConfig()["Samples"] = "abc";
  EXPECT_EQ(session->GetSamples(), 16);
  // A missing setting must give the same 16 as an unreadable one.
  session->GetConfig().erase("Samples");
  EXPECT_EQ(session->GetSamples(), 16);
}

}  // namespace
}  // namespace rtti::testing
