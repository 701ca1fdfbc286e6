#pragma once
// One loaded script: its Init function and its environment table, and the
// metamethods that give every script environment its globals.

#include "binding/LuaRef.h"

struct lua_State;

namespace QX::EventFunctors {
class FunctorHandle;
}

namespace QX::LuaUtil {

/// A script run once in an environment of its own. Copies share the Lua values
/// (each holds its own registry references); destroying one disconnects nothing.
struct LuaScript {
    LuaScript(luabridge::LuaRef init, luabridge::LuaRef fenv, lua_State* state)
        : init_ref(std::move(init)), fenv_ref(std::move(fenv)), L(state) {}

    /// Calls the script's Init; a Lua error is thrown as luabridge::LuaException.
    void Initialize();
    /// Pushes the environment table.
    void PushFunctionEnvironment();
    /// Disconnects every event connection the script's functions made.
    void Destroy();

    luabridge::LuaRef init_ref;
    luabridge::LuaRef fenv_ref;
    lua_State* L = nullptr;
};

/// "__index" of an environment: its functions, then its member variables, then _G.
int ScriptEnvIndex(lua_State* L);
/// "__newindex" while the chunk runs: functions become fields, the rest members.
int ScriptEnvLoadNewIndex(lua_State* L);
/// "__newindex" once loaded: only existing member variables can be assigned.
int ScriptEnvNewIndex(lua_State* L);

/// Reads key (at keyIndex) from the environment at envIndex as a script would:
/// the raw field, else ScriptEnvIndex. Pushes the value.
void ReadAsScript(lua_State* L, int envIndex, int keyIndex);

/// The connection record at index, or null for anything else a script stored there.
EventFunctors::FunctorHandle* FunctorHandleAt(lua_State* L, int index);

}  // namespace QX::LuaUtil
