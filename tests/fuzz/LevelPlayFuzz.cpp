// Loads arbitrary bytes as a level and plays it: frames of the whole session
// (every component's update, scripts, physics, level changes, particles' CPU
// side), as the game runs them without a window. Whatever a level holds,
// playing it must neither crash, hang, exhaust memory nor trip a sanitizer.
#include <cstdint>
#include <string>

#include "EngineExports.h"
#include "FuzzSupport.h"
#include "LuaCallGuard.h"
#include "core/session/CommandLineArgs.h"
#include "core/session/GameSession.h"
#include "core/Space.h"
#include "graphics/Input.h"

namespace {

constexpr int kFrames = 12;

// Every reading a whole second on: each frame is as long as the frame rate
// allows, and no frame waits.
std::int64_t RunawayClock() {
  static std::int64_t now = 0;
  return now += 1'000'000'000;
}

struct World {
  QX::GameSession* session = nullptr;
  QX::Space* space = nullptr;
  std::string levelPath;
};

World& TheWorld() {
  static World world = [] {
    World w;
    const auto& home = QX::Fuzz::Home();
    QX::CommandLine::nosandbox.value = true;
    w.session = CreateGameSession((home / "config.json").c_str());
    w.session->GetConfig()["ASSET_DIR"] = QX_DEFAULT_ASSET_DIR;
    w.session->GetConfig()["SCRIPT_DIR"] = (home / "scripts").string() + "/";
    w.session->GetConfig()["MinFps"] = "60";
    w.session->SetGeneralSettings();
    w.session->GetResourceManager().setup();
    w.session->SetClock(&RunawayClock);
    QX::Input::InitializeKeyTable(nullptr);
    // A level's script that loops is stopped well inside the fuzzer's timeout.
    QX::LuaUtil::LuaCallGuard::Of(w.session->GetLuaState()).SetCallLimit(0.2);
    w.space = createSpace(w.session, "GAMEPLAY");
    w.levelPath = (home / "level.json").string();
    return w;
  }();
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& w = TheWorld();
  QX::Fuzz::WriteInput(w.levelPath, data, size);
  w.space->LoadLevelFile(w.levelPath);
  for (int frame = 0; frame < kFrames; ++frame) w.session->RunFrame();
  // Levels a frame asked for are gone with the rest: the next input starts empty.
  w.space->LoadLevelFile(QX::Fuzz::Home().string() + "/no-such-level.json");
  w.space->DestroyQueuedObjects();
  return 0;
}
