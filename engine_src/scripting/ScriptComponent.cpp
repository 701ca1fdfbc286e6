/*
 * Runs each Lua script of an object in an environment table of its own and can swap in a newly run
 * file while its event connections live on. LoadScript builds the environment, runs the chunk in
 * it and finds Init; AddScript stores the result under the script's name, and ReloadScripts
 * carries the connection lists from the old environment to the new one. Those lists sit in a table
 * inside the environment, keyed by function value rather than by name.
 */
#include "scripting/ScriptComponent.h"

#include <iostream>

#include <lua.hpp>

#include "LuaDiagnostics.h"
#include "LuaKeys.h"
#include "core/EventFunctors.h"
#include "core/SessionServices.h"
#include "qx_os/FileSystem.h"

namespace QX {
namespace {

constexpr const char* kRequiredScript = "test_bool";

}  // namespace

bool ScriptComponent::IsScriptName(const std::string& name) { return OS::StaysInsideFolder(name); }

// Restores the entry height of the Lua stack both on return and when Init is missing. A file that
// does not compile still gets an environment; only running the chunk is skipped, and the Init
// lookup at the end decides the outcome.
LuaUtil::LuaScript ScriptComponent::LoadScript(const std::string& file, GameSession* session, lua_State* L) {
    const int top = lua_gettop(L);
    SessionServices::LoadScriptFile(*session, file);
    const bool compiled = lua_isfunction(L, -1);
    const int chunk = lua_gettop(L);
    // The loader's own message says which file and line does not compile.
    if (!compiled)
        LuaUtil::detail::ReportPCallError(L, ("Loading script: " + file).c_str());

    lua_createtable(L, 0, 1);
    const int env = lua_gettop(L);
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, &LuaUtil::ScriptEnvIndex);
    lua_setfield(L, -2, "__index");  // a fresh table: no metamethod to honour
    lua_pushcfunction(L, &LuaUtil::ScriptEnvLoadNewIndex);
    lua_setfield(L, -2, "__newindex");
    // Setting the metatable pops this copy, so the original stays at index meta, where the later
    // change of "__newindex" needs it.
    lua_pushvalue(L, -1);
    const int meta = lua_gettop(L) - 1;
    lua_setmetatable(L, env);

    // Raw, because the load-time "__newindex" is already in place and would otherwise handle the
    // assignment.
    lua_pushstring(L, "self");
    luabridge::Stack<HandleSys<ScriptComponent>::Handle>::push(L, GetHandle());
    lua_rawset(L, env);

    luabridge::LuaRef fenv = luabridge::LuaRef::fromStack(L, env);

    // The member table has to exist before the chunk runs, since top-level assignments of anything
    // but functions become members. Its light userdata key cannot equal a string key used by a
    // script.
    lua_pushlightuserdata(L, LuaKeys::GetMemberTableKey());
    lua_newtable(L);
    lua_rawset(L, env);

    if (compiled) {
        lua_pushvalue(L, env);
        lua_setfenv(L, chunk);
        lua_pushvalue(L, chunk);
        LuaUtil::CheckedPCall(L, 0, 0, 0, "Loading script: " + file);
        // Drops whatever the call left above the metatable, such as an error message.
        if (lua_gettop(L) > meta) lua_settop(L, meta);
    }

    // Swapped only after the run: with this handler in place earlier, the chunk could not define
    // new names.
    lua_pushcfunction(L, &LuaUtil::ScriptEnvNewIndex);
    lua_setfield(L, meta, "__newindex");

    // Gives every function in the environment an empty connection list. A file defining Init and
    // OnHit yields two entries, whose keys are the two function values.
    lua_newtable(L);
    const int names = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, env) != 0) {
        if (lua_isfunction(L, -1)) {
            lua_pushvalue(L, -1);
            lua_newtable(L);
            lua_rawset(L, names);
        }
        lua_pop(L, 1);
    }
    // Stored after the loop, because adding a key to a table while lua_next walks it is undefined.
    lua_pushlightuserdata(L, LuaKeys::GetFunctionNameTableKey());
    lua_pushvalue(L, names);
    lua_rawset(L, env);

    lua_pushstring(L, "Init");
    LuaUtil::ReadAsScript(L, env, -1);
    if (!lua_isfunction(L, -1)) {
        lua_settop(L, top);
        throw MissingScriptInitializer(file);
    }
    luabridge::LuaRef init = luabridge::LuaRef::popFromStack(L);
    lua_settop(L, top);
    return LuaUtil::LuaScript(std::move(init), std::move(fenv), L);
}

void ScriptComponent::AddScript(std::string name) {
    if (!IsScriptName(name)) {
        std::cerr << "Refused script name \"" << name
                  << "\": a script name must name a file inside the script folder" << std::endl;
        return;
    }
    GameSession* session = GetGameSession();
    lua_State* L = SessionServices::LuaState(*session);
    // The file runs before the duplicate check, so adding a name twice runs it again and then
    // throws, with the stored script left as it was.
    LuaUtil::LuaScript script = LoadScript(name + ".lua", session, L);
    if (!lua_scripts.emplace(name, script).second)
        throw AddedExistingScriptException(name);
}

// Only the Init calls are guarded: an exception from adding the required script ends this method
// before any Init, while a failing Init is printed and the others still run. The map is unordered,
// so scripts cannot count on an Init order.
void ScriptComponent::Initialize() {
    AddScript(kRequiredScript);
    for (auto& [name, script] : lua_scripts) {
        try {
            script.Initialize();
        } catch (const std::exception& e) {
            std::cerr << e.what() << std::endl;
        }
    }
}

void ScriptComponent::Destroy() {
    for (auto& [name, script] : lua_scripts)
        script.Destroy();
}

// Leaves exactly one value on the stack either way, so a caller can pop one without checking the
// result.
bool ScriptComponent::PushScript(lua_State* L, std::string name) {
    const auto found = lua_scripts.find(name);
    if (found == lua_scripts.end()) {
        lua_pushnil(L);
        return false;
    }
    found->second.fenv_ref.push(L);
    return true;
}

// If LoadScript throws, the script at hand keeps its old environment and those not yet visited are
// not reloaded. Init is not called again for the new environment.
void ScriptComponent::ReloadScripts(bool keepValues) {
    GameSession* session = GetGameSession();
    lua_State* L = SessionServices::LuaState(*session);
    for (auto& [name, current] : lua_scripts) {
        LuaUtil::LuaScript fresh = LoadScript(name + ".lua", session, L);
        const int top = lua_gettop(L);
        current.fenv_ref.push(L);
        const int oldEnv = lua_gettop(L);
        lua_pushlightuserdata(L, LuaKeys::GetFunctionNameTableKey());
        lua_rawget(L, oldEnv);
        const int oldNames = lua_gettop(L);
        fresh.fenv_ref.push(L);
        const int newEnv = lua_gettop(L);
        lua_pushlightuserdata(L, LuaKeys::GetFunctionNameTableKey());
        lua_rawget(L, newEnv);
        const int newNames = lua_gettop(L);

        lua_pushnil(L);
        while (lua_next(L, newEnv) != 0) {
            const int key = lua_gettop(L) - 1;
            const int value = lua_gettop(L);
            // Skips the member table and the connection table, which sit under light userdata
            // keys.
            if (lua_type(L, key) == LUA_TSTRING) {
                LuaUtil::ReadAsScript(L, oldEnv, key);
                const int old = lua_gettop(L);
                if (!lua_isnil(L, old)) {
                    if (lua_isfunction(L, value)) {
                        if (lua_istable(L, oldNames)) {
                            // If the old OnHit has the list {h1, h2}, both handles are pointed at
                            // the new OnHit, the list becomes the new function's entry, and the
                            // old entry is cleared. An old value that is no function of the old
                            // script has no list here and is passed over.
                            lua_pushvalue(L, old);
                            lua_rawget(L, oldNames);
                            const int list = lua_gettop(L);
                            if (lua_istable(L, list)) {
                                const luabridge::LuaRef oldFn = luabridge::LuaRef::fromStack(L, old);
                                const luabridge::LuaRef newFn = luabridge::LuaRef::fromStack(L, value);
                                const int count = static_cast<int>(lua_objlen(L, list));
                                for (int i = 1; i <= count; ++i) {
                                    lua_rawgeti(L, list, i);
                                    if (EventFunctors::FunctorHandle* handle = LuaUtil::FunctorHandleAt(L, -1))
                                        handle->RetargetFunctor(oldFn, newFn, L);
                                    lua_pop(L, 1);
                                }
                                if (lua_istable(L, newNames)) {
                                    lua_pushvalue(L, value);
                                    lua_pushvalue(L, list);
                                    lua_rawset(L, newNames);
                                }
                                // Cleared so that the entries left after the loop are those of
                                // functions with no successor.
                                lua_pushvalue(L, old);
                                lua_pushnil(L);
                                lua_rawset(L, oldNames);
                            }
                        }
                    } else if (keepValues) {
                        LuaUtil::ReadAsScript(L, newEnv, key);
                        if (!lua_isnil(L, -1)) {
                            if (lua_type(L, -1) != lua_type(L, old)) {
                                std::cerr << "Mismatched types when reloading lua script\nOld type: "
                                          << luaL_typename(L, old) << "\nNew type: " << luaL_typename(L, -1);
                            }
                            // The key already exists in the new environment, so this assignment is
                            // allowed during lua_next and does not call "__newindex". A type
                            // mismatch is only printed; the old value is still written.
                            lua_pushvalue(L, key);
                            lua_pushvalue(L, old);
                            lua_settable(L, newEnv);
                        }
                    }
                }
            }
            // Drops everything above the key, however many values the branches pushed, because
            // lua_next expects the key on top.
            lua_settop(L, key);
        }
        // Functions gone from the file keep their connections; their lists move
        // along so that removing the script still disconnects them.
        if (lua_istable(L, oldNames) && lua_istable(L, newNames)) {
            lua_pushnil(L);
            while (lua_next(L, oldNames) != 0) {
                // Copies key and value, since lua_rawset pops both and the walk still needs the
                // original key.
                lua_pushvalue(L, -2);
                lua_pushvalue(L, -2);
                lua_rawset(L, newNames);
                lua_pop(L, 1);
            }
        }
        lua_settop(L, top);
        current.init_ref = fresh.init_ref;
        current.fenv_ref = fresh.fenv_ref;
        current.L = fresh.L;
    }
}

void ScriptComponent::RemoveScript(std::string name) {
    const auto found = lua_scripts.find(name);
    if (found == lua_scripts.end())
        return;
    // Must come before the erase: dropping a LuaScript releases its references but disconnects
    // nothing.
    found->second.Destroy();
    lua_scripts.erase(found);
}

void ScriptComponent::Test() { std::cout << "Test" << std::endl; }

// The cast is unchecked, so the component passed in must be a ScriptComponent. An unknown name
// leaves nil on the stack.
void PushScriptOf(Component& scripts, lua_State* L, const std::string& name) {
  static_cast<ScriptComponent&>(scripts).PushScript(L, name);
}

}  // namespace QX
