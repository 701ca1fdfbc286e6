// 1,000 script components whose Update hears LogicUpdateEvent, against the
// same Lua functions called from a Lua loop and the same work in C++.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <lua.hpp>

#include "BenchScratch.h"
#include "EngineExports.h"
#include "core/EventSys.h"
#include "core/session/GameSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/Input.h"
#include "binding/LuaBinding.h"
#include "scripting/LuaUtil.h"
#include "scripting/ScriptComponent.h"

namespace {

// Builds one shared session whose objects each carry the mover script, then moves them in three
// ways: by dispatching the event on the session, by calling the collected Update functions from a
// Lua loop, and by adding to the transforms in C++. The cases share the same transforms, so
// positions carry on from one case to the next. Each reports its items as iterations times
// kObjects, which makes the rates comparable per object.
constexpr int kObjects = 1000;

constexpr const char* kMover =
    "steps = 0\n"
    "function Update(e) steps = steps + 1 self.Owner.Transform:AddWorldTranslation(Vec2(e.dt, 0)) end\n"
    "function Init() GameSession:Connect(LogicUpdateEvent, Update) end\n";

// A session with 1,000 scripted objects, each connected on the session.
struct ScriptedWorld {
  ScriptedWorld() {
    dir = BenchScratchDir("quill-script-bench");
    // Emptied first, so nothing from an earlier run is picked up. The config.json named below is
    // not written here, and the script folder is set on the session's config in memory instead.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "test_bool.lua") << "function Init() end\n";
    std::ofstream(dir / "mover.lua") << kMover;
    session = new QX::GameSession((dir / "config.json").c_str());
    session->GetConfig()["SCRIPT_DIR"] = dir.string() + "/";
    QX::gGameSession = session;
    L = session->GetLuaState();
    QX::LuaUtil::RegisterEngineAPI(L);
    QX::EventSysBase::RegisterEventTypes(L);
    QX::LuaUtil::PublishSession(L, session);
    space = session->CreateSpace("bench").Get();
    for (int i = 0; i < kObjects; ++i) {
      QX::Object* o = space->CreateObject("o" + std::to_string(i)).Get();
      transforms.push_back(o->CreateComponent<QX::Transform>());
      auto* scripts = o->CreateComponent<QX::ScriptComponent>();
      o->InitializeObject();
      scripts->AddScript("mover");
      scripts->lua_scripts.at("mover").Initialize();
      updates.push_back(Update(scripts));
    }
  }
  ~ScriptedWorld() {
    // The global is cleared before the session goes, so it does not point at a destroyed session.
    QX::gGameSession = nullptr;
    DestroyGameSession(session);
  }

  // Returns the script's own Update as a reference. The function is popped into the reference
  // first and the script's table under it after that, which leaves the Lua stack as it was.
  luabridge::LuaRef Update(QX::ScriptComponent* scripts) {
    scripts->PushScript(L, "mover");
    lua_getfield(L, -1, "Update");
    luabridge::LuaRef fn = luabridge::LuaRef::popFromStack(L);
    lua_pop(L, 1);
    return fn;
  }

  std::filesystem::path dir;
  QX::GameSession* session = nullptr;
  lua_State* L = nullptr;
  QX::Space* space = nullptr;
  std::vector<QX::Transform*> transforms;
  std::vector<luabridge::LuaRef> updates;
};

// Built on the first call and kept, so the library can enter a case several times while it settles
// the iteration count without building 1,000 objects again.
ScriptedWorld& World() {
  static ScriptedWorld world;
  return world;
}

void BM_ScriptUpdates(benchmark::State& state) {
  ScriptedWorld& w = World();
  QX::LogicUpdateEvent event;
  event.dt = 1.0f / 60.0f;
  for (auto _ : state) w.session->Dispatch(&event);
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ScriptUpdates)->Unit(benchmark::kMicrosecond);

void BM_BareLuaLoop(benchmark::State& state) {
  ScriptedWorld& w = World();
  lua_State* L = w.L;
  lua_createtable(L, kObjects, 0);
  for (int i = 0; i < kObjects; ++i) {
    // Lua arrays start at 1, so updates[0] lands in slot 1; lua_rawseti also pops the pushed
    // function.
    w.updates[i].push(L);
    lua_rawseti(L, -2, i + 1);
  }
  luaL_loadstring(L, "local fns, e = ... for i = 1, #fns do fns[i](e) end");
  // The chunk was pushed after the table, so it comes off first; swapping these two lines would
  // swap the references.
  luabridge::LuaRef loop = luabridge::LuaRef::popFromStack(L);
  luabridge::LuaRef fns = luabridge::LuaRef::popFromStack(L);
  QX::LogicUpdateEvent event;
  event.dt = 1.0f / 60.0f;
  for (auto _ : state) {
    loop.push(L);
    fns.push(L);
    luabridge::Stack<const QX::LogicUpdateEvent*>::push(L, &event);
    lua_call(L, 2, 0);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_BareLuaLoop)->Unit(benchmark::kMicrosecond);

void BM_NativeUpdates(benchmark::State& state) {
  ScriptedWorld& w = World();
  std::vector<int> steps(kObjects, 0);
  const float dt = 1.0f / 60.0f;
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) {
      // Stands for the script's own steps counter, so the C++ case does the same two pieces of
      // work per object.
      ++steps[i];
      w.transforms[i]->AddWorldTranslation(glm::vec2(dt, 0.0f));
    }
    benchmark::DoNotOptimize(steps.data());
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_NativeUpdates)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
