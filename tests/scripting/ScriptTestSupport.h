/*
 * Gives script tests a live game session with a scratch folder of scripts, and short ways to run
 * Lua in it. SetUp copies the fixture scripts, builds the session and publishes the engine to its
 * Lua state; TearDown destroys the session. A test can write a script, add it to an object from
 * MakeScripted and then run chunks through Run or RunIn, whose results come back as text to
 * compare. Both run on the session's one Lua stack and empty it after a successful call.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "EngineExports.h"
#include "core/EventSys.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/Input.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"
#include "scripting/LuaUtil.h"
#include "scripting/ScriptComponent.h"

namespace QX::Testing {

// A session whose script folder is a scratch copy of the script fixtures, with
// the engine published to its Lua state as the loop set-ups publish it.
class ScriptFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named after the test, such as "ScriptLimits_TheLimitIsASetting", and emptied
    // first, so scripts written by another test or an earlier run are not picked up.
    dir = std::filesystem::temp_directory_path() / "quill-script-tests" /
          (std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scripts");
    // Only the files directly in the folder are copied; subfolders such as levels are skipped.
    for (const auto& entry : std::filesystem::directory_iterator(QX_FIXTURES_DIR "/scripts"))
      if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), dir / "scripts" / entry.path().filename());
    session = new GameSession((dir / "config.json").c_str());
    session->GetConfig()["SCRIPT_DIR"] = (dir / "scripts").string() + "/";
    gGameSession = session;
    L = session->GetLuaState();
    LuaUtil::RegisterEngineAPI(L);
    EventSysBase::RegisterEventTypes(L);
    LuaUtil::PublishSession(L, session);
    Input::InitializeKeyTable(nullptr);
    LuaUtil::PublishKeyboardTable(L);
    space = session->CreateSpace("GAMEPLAY").Get();
  }

  void TearDown() override {
    // Cleared first, so the global does not point at a session that is being destroyed.
    gGameSession = nullptr;
    DestroyGameSession(session);
  }

  void WriteScript(const std::string& name, const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // caller loads the script. A file of the same name is replaced.
    std::ofstream(dir / "scripts" / (name + ".lua"), std::ios::binary) << text;
  }

  // An initialised object with a Transform and a script component (which has
  // loaded "test_bool").
  ScriptComponent* MakeScripted(const std::string& name) {
    Object* object = space->CreateObject(name).Get();
    object->CreateComponent<Transform>();
    auto* scripts = object->CreateComponent<ScriptComponent>();
    object->InitializeObject();
    return scripts;
  }

  // Runs chunk and gives its one result as text ("error: ..." on failure).
  std::string Run(const std::string& chunk) {
    if (luaL_dostring(L, chunk.c_str()) != 0) {
      std::string error = lua_tostring(L, -1);
      lua_pop(L, 1);
      return "error: " + error;
    }
    // lua_tostring converts strings and numbers only, so "return true" gives "boolean" here, and a
    // table gives "table".
    std::string result = lua_isnoneornil(L, -1) ? "nil" : (lua_tostring(L, -1) ? lua_tostring(L, -1) : luaL_typename(L, -1));
    lua_settop(L, 0);
    return result;
  }

  // Runs chunk inside the named script's environment.
  std::string RunIn(ScriptComponent* scripts, const std::string& script, const std::string& chunk) {
    if (luaL_loadstring(L, chunk.c_str()) != 0) return "error: " + std::string(lua_tostring(L, -1));
    // The order on the stack matters: the compiled chunk lies below, the script's table on top.
    // lua_setfenv pops the table and makes it the chunk's globals, so the chunk sees the script's
    // own functions when it is called.
    scripts->PushScript(L, script);
    lua_setfenv(L, -2);
    // One result is asked for, so Lua fills in nil for a chunk that returns nothing, and the
    // caller gets "nil".
    if (lua_pcall(L, 0, 1, 0) != 0) {
      std::string error = lua_tostring(L, -1);
      lua_settop(L, 0);
      return "error: " + error;
    }
    std::string result = lua_isnoneornil(L, -1) ? "nil" : (lua_tostring(L, -1) ? lua_tostring(L, -1) : luaL_typename(L, -1));
    lua_settop(L, 0);
    return result;
  }

  // The session is created in SetUp and destroyed in TearDown; L and space are obtained from it
  // and must not be used after that.
  std::filesystem::path dir;
  GameSession* session = nullptr;
  lua_State* L = nullptr;
  Space* space = nullptr;
};

}  // namespace QX::Testing
