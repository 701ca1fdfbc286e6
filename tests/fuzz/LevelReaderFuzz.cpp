// Feeds arbitrary bytes to the level reader as a level file: whatever the file
// holds, loading it must neither crash nor trip a sanitizer. Bytes that are no
// level of their own also stand for each object record of a level long enough
// to be parsed, and its records read, on several threads.
#include <cstdint>
#include <string>
#include <string_view>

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

// A level of 300 copies of `record`, over the size past which its list is
// parsed on threads.
std::string LongLevel(std::string_view record) {
  std::string text = "{\"name\": \"" + std::string(256 * 1024, 'p') + "\", \"objects\": [";
  for (int i = 0; i < 300; ++i) {
    if (i > 0) text += ",\n";
    text += record;
  }
  return text + "]}";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& w = TheWorld();
  QX::Fuzz::WriteInput(w.levelPath, data, size);
  w.space->LoadLevelFile(w.levelPath);
  w.space->DestroyQueuedObjects();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.find("\"objects\"") == std::string_view::npos && size < 4096) {
    const std::string text = LongLevel(input);
    QX::Fuzz::WriteInput(w.levelPath, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    w.space->LoadLevelFile(w.levelPath);
    w.space->DestroyQueuedObjects();
  }
  return 0;
}
