// Feeds arbitrary bytes to the level reader as a level file: whatever the file
// holds, loading it must neither crash nor trip a sanitizer.
#include <cstdint>
#include <string>

#include "EngineExports.h"
#include "FuzzSupport.h"
#include "core/session/GameSession.h"
#include "core/Space.h"

namespace {

struct World {
  QX::GameSession* session = nullptr;
  QX::Space* space = nullptr;
  std::string levelPath;
};

World& TheWorld() {
  static World world = [] {
    World w;
    const auto& home = QX::Fuzz::Home();
    w.session = CreateGameSession((home / "config.json").c_str());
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
  w.space->DestroyQueuedObjects();
  return 0;
}
