#pragma once
// Publishing the engine to Lua.
struct lua_State;

namespace QX {
class GameSession;
}

namespace QX::LuaUtil {

// Publishes the engine's classes and functions.
void RegisterEngineAPI(lua_State* L);
// Stores the session as the Lua global "GameSession".
void PublishSession(lua_State* L, GameSession* session);
// Stores a new table as the Lua global "Keyboard", holding every named key.
void PublishKeyboardTable(lua_State* L);

}  // namespace QX::LuaUtil
