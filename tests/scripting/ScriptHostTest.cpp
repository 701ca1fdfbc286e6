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

#include "EngineBinding.h"

namespace QX {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Json::Value ReadJson(const std::filesystem::path& path) {
  Json::Value root;
  std::string errors;
  std::istringstream in(ReadFile(path));
  EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &root, &errors)) << path << errors;
  return root;
}

std::string LuaText(lua_State* L, const char* chunk) {
  if (luaL_dostring(L, chunk) != 0) {
    std::string error = lua_tostring(L, -1);
    lua_settop(L, 0);
    return "error: " + error;
  }
  std::string result = lua_tostring(L, -1) ? lua_tostring(L, -1) : luaL_typename(L, -1);
  lua_settop(L, 0);
  return result;
}

TEST(ScriptHost, ScriptedObjectsPlayThirtyFrames) {
  OS::Library library;
  Launcher::EngineExports engine;
  ASSERT_EQ(Launcher::LoadEngineExports(library, engine, "Engine"), 0) << library.LastError();

  const auto dir = std::filesystem::temp_directory_path() / "quill-script-host";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "assets" / "Levels");
  std::filesystem::copy_file(QX_FIXTURES_DIR "/scripts/levels/Scripted.json", dir / "assets" / "Levels" / "Scripted.json");
  const std::string config = (dir / "config.json").string();

  // A first session writes the defaults; the host then points them at its folders.
  engine.DestroyGameSession(engine.CreateGameSession(config.c_str()));
  Json::Value settings = ReadJson(config);
  for (Json::Value& entry : settings["game_settings"])
    if (entry["KEY"] == "ASSET_DIR") entry["VAL"] = (dir / "assets").string();
  std::ofstream(config) << settings;

  GameSession* session = engine.CreateGameSession(config.c_str());
  ASSERT_NE(session, nullptr);
  engine.SetScriptDirectory(session, QX_FIXTURES_DIR "/scripts/");
  ASSERT_NE(engine.initEditor(session), nullptr);
  engine.SetupGameLoop(session);
  Space* space = engine.createSpace(session, "GAMEPLAY");
  ASSERT_NE(space, nullptr);
  engine.LoadLevelIntoSpace(space, "Scripted");

  testing::internal::CaptureStderr();
  for (int frame = 0; frame < 30; ++frame) engine.EditorRunPlayingUpdate(session);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("test_bool.lua:12: third frame"), std::string::npos) << errors;

  lua_State* L = engine.get_lua_state(session);
  for (const char* name : {"Mover", "Faulty", "Still", "Also"}) {
    const std::string chunk = std::string("return GameSession:GetSpace('Scripted'):GetObject('") + name + "').test_bool.frames";
    EXPECT_EQ(LuaText(L, chunk.c_str()), "30") << name;
  }
  EXPECT_EQ(LuaText(L, "return Keyboard.ESCAPE.Keycode"), "256");

  engine.SaveLevelFromSpace(space, (dir / "Saved.json").c_str());
  engine.DestroyGameSession(session);

  const Json::Value saved = ReadJson(dir / "Saved.json");
  bool foundMover = false;
  for (const Json::Value& object : saved["objects"]) {
    if (object["name"] != "Mover") continue;
    foundMover = true;
    EXPECT_FLOAT_EQ(object["Transform"]["localpos"]["x"].asFloat(), 15.0f);
    EXPECT_EQ(object["ScriptComponent"]["component_id"].asInt(), 0);
  }
  EXPECT_TRUE(foundMover);
}

}  // namespace
}  // namespace QX
