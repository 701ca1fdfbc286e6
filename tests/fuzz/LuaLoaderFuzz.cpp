// Feeds arbitrary bytes to the session's script loader as a Lua source file:
// a broken script is an error message on the Lua stack, never a crash.
#include <cstdint>

extern "C" {
#include <lua.h>
}

#include "EngineExports.h"
#include "FuzzSupport.h"
#include "core/session/GameSession.h"

namespace {

QX::GameSession& Session() {
  static QX::GameSession* session = [] {
    const auto& home = QX::Fuzz::Home();
    QX::GameSession* s = CreateGameSession((home / "config.json").c_str());
    s->GetConfig()["SCRIPT_DIR"] = (home / "scripts").string() + "/";
    return s;
  }();
  return *session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QX::GameSession& session = Session();
  QX::Fuzz::WriteInput(QX::Fuzz::Home() / "scripts" / "Fuzzed.lua", data, size);
  lua_State* L = session.GetLuaState();
  const int top = lua_gettop(L);
  session.LoadScriptFile("Fuzzed.lua");
  lua_settop(L, top);
  return 0;
}
