/*
 * Keeps a script's functions and variables apart in its environment table: functions sit in it
 * under their own names, while a variable has a record in a member table, with the value under the
 * member-var key. These inner slots have light-userdata keys, which can't collide with a script's
 * string names. The ScriptEnv functions route reads and writes between the two places,
 * ReadAsScript offers the same read to C++, and Destroy walks the function-name table to remove
 * event functors.
 */
#include "scripting/LuaScript.h"

#include <lua.hpp>

#include "LuaKeys.h"
#include "core/EventFunctors.h"

namespace QX::LuaUtil {
namespace {

void PushKey(lua_State* L, void* key) { lua_pushlightuserdata(L, key); }



// Pushes env[key] for a light-userdata key, raw.
void RawGetKey(lua_State* L, int env, void* key) {
    // The push comes before env is read, so env must be an absolute index; a relative one would be
    // off by one.
    PushKey(L, key);
    lua_rawget(L, env);
}

// Pushes the member record of the key at keyIndex (or nil).
void PushMemberRecord(lua_State* L, int env, int keyIndex) {
    RawGetKey(L, env, LuaKeys::GetMemberTableKey());
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_pushnil(L);
        return;
    }
    lua_pushvalue(L, keyIndex);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

}  // namespace

EventFunctors::FunctorHandle* FunctorHandleAt(lua_State* L, int index) {
    using luabridge::detail::Match;
    void* p = nullptr;
    const Match m = luabridge::detail::findClass(
        L, index, luabridge::ClassInfoOf<EventFunctors::FunctorHandle>::getClassKey(), p);
    return m == Match::Mutable || m == Match::Const ? static_cast<EventFunctors::FunctorHandle*>(p) : nullptr;
}

void LuaScript::Initialize() {
    init_ref();
}

void LuaScript::PushFunctionEnvironment() { fenv_ref.push(L); }

void LuaScript::Destroy() {
    const int top = lua_gettop(L);
    fenv_ref.push(L);
    const int env = lua_gettop(L);
    if (lua_istable(L, env)) {
        RawGetKey(L, env, LuaKeys::GetFunctionNameTableKey());
        const int names = lua_gettop(L);
        if (lua_istable(L, names)) {
            lua_pushnil(L);
            // lua_next needs the key left on the stack, so each round pops just the value.
            while (lua_next(L, names) != 0) {
                if (lua_istable(L, -1)) {
                    const int list = lua_gettop(L);
                    const int count = static_cast<int>(lua_objlen(L, list));
                    for (int i = 1; i <= count; ++i) {
                        lua_rawgeti(L, list, i);
                        if (EventFunctors::FunctorHandle* handle = FunctorHandleAt(L, -1)) {
                            EventFunctors::FunctorHandle copy = *handle;
                            copy.RemoveFunctor();
                        }
                        lua_pop(L, 1);
                    }
                }
                lua_pop(L, 1);
            }
        }
    }
    lua_settop(L, top);
}

// Looks for a function in the environment, then for a member record, then in _G. If hp has a
// record holding 10, reading hp gives 10; a record whose value is nil still hides a global of that
// name.
int ScriptEnvIndex(lua_State* L) {
    lua_settop(L, 2);
    lua_pushvalue(L, 2);
    lua_rawget(L, 1);
    if (lua_isfunction(L, -1))
        return 1;
    lua_pop(L, 1);
    PushMemberRecord(L, 1, 2);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_getglobal(L, "_G");
        if (!lua_istable(L, -1))
            return 1;  // no _G: nothing else to find
        lua_pushvalue(L, 2);
        lua_gettable(L, -2);
        return 1;
    }
    if (!lua_istable(L, -1)) {
        lua_pushnil(L);
        return 1;
    }
    RawGetKey(L, lua_gettop(L), LuaKeys::GetMemberVarKey());
    return 1;
}

int ScriptEnvLoadNewIndex(lua_State* L) {
    lua_settop(L, 3);
    if (lua_isfunction(L, 3)) {
        lua_rawset(L, 1);
        return 0;
    }
    PushMemberRecord(L, 1, 2);
    if (lua_isnil(L, -1)) {
        RawGetKey(L, 1, LuaKeys::GetMemberTableKey());
        if (!lua_istable(L, -1))
            return 0;
        lua_pushvalue(L, 2);
        // The value goes into the new record first, then the record into the member table: loading
        // hp = 10 stores a record for "hp" that holds 10.
        lua_createtable(L, 0, 1);
        PushKey(L, LuaKeys::GetMemberVarKey());
        lua_pushvalue(L, 3);
        lua_rawset(L, -3);
        lua_rawset(L, -3);
        return 0;
    }
    if (lua_istable(L, -1)) {
        PushKey(L, LuaKeys::GetMemberVarKey());
        lua_pushvalue(L, 3);
        lua_rawset(L, -3);
    }
    return 0;
}

// Unlike the load-time version it creates nothing: an assignment to a name without a record is
// dropped, and a function assigned to a recorded name becomes that record's value.
int ScriptEnvNewIndex(lua_State* L) {
    lua_settop(L, 3);
    PushMemberRecord(L, 1, 2);
    if (lua_istable(L, -1)) {
        PushKey(L, LuaKeys::GetMemberVarKey());
        lua_pushvalue(L, 3);
        lua_rawset(L, -3);
    }
    return 0;
}

void ReadAsScript(lua_State* L, int envIndex, int keyIndex) {
    // Made absolute before anything is pushed: with five values on the stack, -1 becomes 5.
    envIndex = envIndex < 0 ? lua_gettop(L) + envIndex + 1 : envIndex;
    keyIndex = keyIndex < 0 ? lua_gettop(L) + keyIndex + 1 : keyIndex;
    lua_pushvalue(L, keyIndex);
    lua_rawget(L, envIndex);
    if (!lua_isnil(L, -1))
        return;
    lua_pop(L, 1);
    // Called through Lua to get a stack frame of its own, since ScriptEnvIndex cuts its stack to
    // two values and reads them at 1 and 2.
    lua_pushcfunction(L, &ScriptEnvIndex);
    lua_pushvalue(L, envIndex);
    lua_pushvalue(L, keyIndex);
    lua_call(L, 2, 1);
}

}  // namespace QX::LuaUtil
