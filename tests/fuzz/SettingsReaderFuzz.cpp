// Feeds arbitrary bytes to the session as its settings file, then applies
// every setting: unusable values take their defaults with a message.
#include <cstdint>

#include "EngineExports.h"
#include "FuzzSupport.h"
#include "core/session/GameSession.h"

namespace {

QX::GameSession& Session() {
  static QX::GameSession* session = CreateGameSession((QX::Fuzz::Home() / "first.json").c_str());
  return *session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QX::GameSession& session = Session();
  const auto path = QX::Fuzz::Home() / "config.json";
  QX::Fuzz::WriteInput(path, data, size);
  session.GetConfig().clear();
  session.SetConfigDirectory(path.c_str());
  session.SetSettingsAll();
  session.FitWindowSizeToScreen(1920, 1080);
  return 0;
}
