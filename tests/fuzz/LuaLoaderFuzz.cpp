// Feeds arbitrary bytes to the game's script path as a Lua source file: the
// session's loader, then a script component that runs it in an environment
// of its own with the published engine, its Init, the event connections it
// makes and a few frames' sends, then its removal. A broken or hostile script
// is an error message, never a crash, a hang or an exhausted process.
#include <cstdint>
#include <filesystem>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "EngineExports.h"
#include "FuzzSupport.h"
#include "LuaCallGuard.h"
#include "core/EventSys.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/session/GameSession.h"
#include "graphics/Input.h"
#include "scripting/LuaUtil.h"
#include "scripting/ScriptComponent.h"

namespace {

struct World {
  QX::GameSession* session = nullptr;
  QX::Space* space = nullptr;
};

World& TheWorld() {
  static World world = [] {
    World w;
    const auto& home = QX::Fuzz::Home();
    std::filesystem::create_directories(home / "scripts");
    std::filesystem::copy_file(QX_DEFAULT_SCRIPT_DIR "test_bool.lua", home / "scripts" / "test_bool.lua",
                               std::filesystem::copy_options::overwrite_existing);
    w.session = CreateGameSession((home / "config.json").c_str());
    w.session->GetConfig()["SCRIPT_DIR"] = (home / "scripts").string() + "/";
    QX::gGameSession = w.session;
    lua_State* L = w.session->GetLuaState();
    QX::LuaUtil::RegisterEngineAPI(L);
    QX::EventSysBase::RegisterEventTypes(L);
    QX::LuaUtil::PublishSession(L, w.session);
    QX::Input::InitializeKeyTable(nullptr);
    QX::LuaUtil::PublishKeyboardTable(L);
    // What would reach outside the process (files, programs, libraries) or
    // end it is not the fuzzer's to try; the hook must stay.
    luaL_dostring(L,
                  "os.execute = nil os.remove = nil os.rename = nil os.exit = nil os.tmpname = nil "
                  "os.getenv = nil io = nil require = nil package.loadlib = nil package.loaders = {} "
                  "dofile = nil loadfile = nil debug.sethook = nil debug.debug = nil");
    lua_settop(L, 0);
    // A loop is stopped well inside the fuzzer's timeout.
    QX::LuaUtil::LuaCallGuard::Of(L).SetCallLimit(0.1);
    w.space = w.session->CreateSpace("GAMEPLAY").Get();
    return w;
  }();
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& w = TheWorld();
  QX::Fuzz::WriteInput(QX::Fuzz::Home() / "scripts" / "Fuzzed.lua", data, size);
  lua_State* L = w.session->GetLuaState();
  const int top = lua_gettop(L);
  w.session->LoadScriptFile("Fuzzed.lua");
  lua_settop(L, top);

  QX::GameObjHandle object = w.space->CreateObject("Scripted");
  object->CreateComponent<QX::Transform>();
  auto* scripts = object->CreateComponent<QX::ScriptComponent>();
  try {
    object->InitializeObject();
    scripts->AddScript("Fuzzed");
  } catch (const std::exception&) {
    // A script without Init, or one whose chunk fails: said, and the game goes on.
  }
  for (int frame = 0; frame < 3; ++frame) {
    w.space->Update(1.0f / 60.0f);
    QX::LogicUpdateEvent logic;
    logic.dt = 1.0f / 60.0f;
    w.session->DispatchReportingScriptErrors(&logic);
  }
  if (QX::Object* o = object.Get()) o->Delete();
  w.space->DestroyQueuedObjects();
  lua_settop(L, top);
  lua_gc(L, LUA_GCCOLLECT, 0);
  return 0;
}
