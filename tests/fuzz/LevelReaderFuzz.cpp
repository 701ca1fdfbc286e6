// Feeds arbitrary bytes to the level reader as a level file: whatever the file
// holds, loading it must neither crash nor trip a sanitizer.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "EngineExports.h"
#include "core/GameSession.h"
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
    const auto home = std::filesystem::temp_directory_path() /
                      ("quill-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home / "Documents");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DOCUMENTS_DIR", (home / "Documents").c_str(), 1);
    ::setenv("QX_AUDIO_OUTPUT", "null", 1);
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
  {
    std::ofstream out(w.levelPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  w.space->LoadLevelFile(w.levelPath);
  w.space->DestroyQueuedObjects();
  return 0;
}
