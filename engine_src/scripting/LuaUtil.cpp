#include "scripting/LuaUtil.h"

#include "core/GameSession.h"
#include "luabridge/LuaBridge.h"

namespace QX::LuaUtil {

void RegisterEngineAPI(lua_State* L) {
  luabridge::getGlobalNamespace(L).beginClass<GameSession>("GameSession").endClass();
}

void PublishSession(lua_State* L, GameSession* session) {
  luabridge::setGlobal(L, session, "GameSession");
}

void PublishKeyboardTable(lua_State* L) {
  // The session hands the key export its second table, whose records have no
  // key codes, so "Keyboard" stays an empty table.
  luabridge::LuaRef keyboard = luabridge::newTable(L);
  luabridge::setGlobal(L, keyboard, "Keyboard");
}

}  // namespace QX::LuaUtil
