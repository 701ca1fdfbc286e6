#include "scripting/LuaUtil.h"

extern "C" {
#include <lua.h>
}

#include "core/Events.h"

namespace QX::LuaUtil {

void RegisterEngineAPI(lua_State*) {}

void RegisterEventTypes(lua_State* L) {
  for (int i = 0; i < ENUM_EVENT_NUM; ++i) {
    lua_pushinteger(L, i);
    lua_setglobal(L, EventTypeNames[i]);
  }
}

void PublishSession(lua_State* L, GameSession* session) {
  lua_pushlightuserdata(L, session);
  lua_setglobal(L, "GameSession");
}

void PublishKeyboardTable(lua_State* L) {
  lua_newtable(L);
  lua_setglobal(L, "Keyboard");
}

}  // namespace QX::LuaUtil
