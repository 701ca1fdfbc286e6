// Scripted objects driven by a host through the engine library, as an editor
// drives them: load a level, play frames, read the scripts, save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <json/json.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "EngineHost.h"

namespace QX {
namespace {

// Runs chunk and gives its top result as text, or "error: " and Lua's message on failure. Lua owns
// the string that lua_tostring returns, so it is copied before lua_settop empties the stack. The
// whole stack is dropped, so a caller must not keep values on it.
std::string LuaText(lua_State* L, const char* chunk) {
  if (luaL_dostring(L, chunk) != 0) {
    std::string error = lua_tostring(L, -1);
    lua_settop(L, 0);
    return "error: " + error;
  }
  // A number is turned into text, which is why the frame counter is compared with "30"; a value
  // without a text form gives the name of its type.
  std::string result = lua_tostring(L, -1) ? lua_tostring(L, -1) : luaL_typename(L, -1);
  lua_settop(L, 0);
  return result;
}

TEST(ScriptHost, ScriptedObjectsPlayThirtyFrames) {
  Testing::EngineHost host(std::filesystem::temp_directory_path() / "quill-script-host");
  ASSERT_TRUE(host.bound) << host.library.LastError();
  ASSERT_NE(host.session, nullptr);
  host.engine.SetScriptDirectory(host.session, QX_FIXTURES_DIR "/scripts/");
  host.Start();
  Space* space = host.LoadLevel(QX_FIXTURES_DIR "/scripts/levels/Scripted.json");
  ASSERT_NE(space, nullptr);

  // Capture starts after the level has loaded, so the text holds what the 30 frames printed.
  testing::internal::CaptureStderr();
  host.Frames(30);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("test_bool.lua:12: third frame"), std::string::npos) << errors;

  lua_State* L = host.engine.get_lua_state(host.session);
  for (const char* name : {"Mover", "Faulty", "Still", "Also"}) {
    // Although a script error was printed during the run, each of the four counters must still
    // reach 30.
    const std::string chunk = std::string("return GameSession:GetSpace('Scripted'):GetObject('") + name + "').test_bool.frames";
    EXPECT_EQ(LuaText(L, chunk.c_str()), "30") << name;
  }
  EXPECT_EQ(LuaText(L, "return Keyboard.ESCAPE.Keycode"), "256");

  const auto saved = host.dir / "Saved.json";
  host.engine.SaveLevelFromSpace(space, saved.c_str());
  host.engine.DestroyGameSession(host.session);
  host.session = nullptr;

  // With no Mover in the saved file the loop would check nothing and the test would pass, so
  // finding it is checked too.
  bool foundMover = false;
  const Json::Value level = Testing::ReadJsonFile(saved);
  for (const Json::Value& object : level["objects"]) {
    if (object["name"] != "Mover") continue;
    foundMover = true;
    EXPECT_FLOAT_EQ(object["Transform"]["localpos"]["x"].asFloat(), 15.0f);
    EXPECT_EQ(object["ScriptComponent"]["component_id"].asInt(), 0);
  }
  EXPECT_TRUE(foundMover);
}

}  // namespace
}  // namespace QX
