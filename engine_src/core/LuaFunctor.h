#pragma once
// A script function listening to one event kind on the session or an object.

#include <iostream>
#include <typeinfo>

#include <lua.hpp>

#include "LuaKeys.h"
#include "core/EventFunctors.h"
#include "core/LuaEventValues.h"
#include "binding/LuaRef.h"

namespace QX::EventFunctors {

/// Calls a Lua function with each event it hears, the event as a constant
/// object of its script class. Owner is GameSession* or an object's handle;
/// the connection is written into the function's script, if it has one, so a
/// reload can retarget it and removing the script disconnects it.
template <class E, class Owner>
class LuaFunctor final : public FunctorBase {
public:
    LuaFunctor(luabridge::LuaRef fn, EventType typeIn, Owner ownerIn)
        : function(std::move(fn)), owner(std::move(ownerIn)) {
        type = typeIn;
    }

    /// Appends this connection's record to the function's list in its script
    /// environment; functions that no script defined at its top level have none.
    void Record() {
        lua_State* L = function.state();
        if (L == nullptr)
            return;
        const int top = lua_gettop(L);
        function.push(L);
        if (lua_isfunction(L, -1)) {
            lua_getfenv(L, -1);
            if (lua_istable(L, -1)) {
                lua_pushlightuserdata(L, LuaKeys::GetFunctionNameTableKey());
                lua_rawget(L, -2);
                if (lua_istable(L, -1)) {
                    lua_pushvalue(L, top + 1);
                    lua_rawget(L, -2);
                    if (lua_istable(L, -1)) {
                        const int next = static_cast<int>(lua_objlen(L, -1)) + 1;
                        luabridge::Stack<FunctorHandle>::push(L, FunctorHandle(this, owner));
                        lua_rawseti(L, -2, next);
                    }
                }
            }
        }
        lua_settop(L, top);
    }

    void Invoke(const EventBase* event) override {
        // Once the function is on the stack nothing of this functor is used:
        // the handler may remove this very connection.
        lua_State* L = function.state();
        function.push(L);
        PushEvent(L, static_cast<const E*>(event));
        luabridge::LuaRef::pcall(L, 1, 1);
        lua_pop(L, 1);
    }

    /// Pushes the event as a constant object. The value made for the last event
    /// of this class is kept and handed to the next listener of the same event,
    /// so one dispatch to many scripts makes (and collects) one value; the
    /// dispatch marks it gone when it ends.
    static void PushEvent(lua_State* L, const E* event) {
        if (event == nullptr) {
            lua_pushnil(L);
            return;
        }
        lua_pushlightuserdata(L, &lastEventKey);
        lua_rawget(L, LUA_REGISTRYINDEX);
        if (lua_type(L, -1) == LUA_TUSERDATA) {
            auto* held = static_cast<luabridge::Userdata*>(lua_touserdata(L, -1));
            if (held->getPointer() == static_cast<const void*>(event))
                return;
        }
        lua_pop(L, 1);
        luabridge::Stack<const E*>::push(L, event);
        LuaEventValues::Made(L);
        lua_pushlightuserdata(L, &lastEventKey);
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }

    const std::type_info& EventClass() const override { return typeid(E); }

    void Retarget(const luabridge::LuaRef& oldFunction, const luabridge::LuaRef& newFunction, lua_State*) override {
        if (static_cast<int>(type) >= ENUM_EVENT_NUM)
            return;  // script event ids keep their function
        if (!(function == oldFunction))
            std::cerr << "Error when migrating event connections to updated lua script." << std::endl;
        function = newFunction;
    }

    luabridge::LuaRef function;
    Owner owner;

private:
    static inline char lastEventKey;
};

}  // namespace QX::EventFunctors
