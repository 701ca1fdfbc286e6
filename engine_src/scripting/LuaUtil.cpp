/*
 * Puts engine objects into Lua globals: the session pointer directly, and a new table that is
 * filled with key entries before it is published.
 */
#include "scripting/LuaUtil.h"

#include "core/SessionServices.h"
#include "graphics/Input.h"
#include "binding/LuaBinding.h"

namespace QX::LuaUtil {

void PublishSession(lua_State* L, GameSession* session) {
  luabridge::setGlobal(L, session, "GameSession");
}

void PublishKeyboardTable(lua_State* L) {
  luabridge::LuaRef keyboard = luabridge::newTable(L);
  Input::ExportKeysToLua(keyboard, false);
  luabridge::setGlobal(L, keyboard, "Keyboard");
}

}  // namespace QX::LuaUtil
