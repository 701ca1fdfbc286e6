#include "core/LuaEventValues.h"

#include <lua.hpp>

#include <string>

#include "binding/Userdata.h"

namespace QX::LuaEventValues {

namespace {

// Raises "<Event>.<key>: the <Event> is gone ..." for any read or write.
int GoneEventAccess(lua_State* L) {
  const char* event = lua_tostring(L, lua_upvalueindex(1));
  const char* key = lua_type(L, 2) == LUA_TSTRING || lua_type(L, 2) == LUA_TNUMBER ? lua_tostring(L, 2)
                                                                                   : luaL_typename(L, 2);
  return luaL_error(L, "%s.%s: the %s is gone (an event lives only while it is dispatched)", event, key, event);
}

// The metatable of the gone values of one event class, made once a state.
void PushGoneMetatable(lua_State* L, const std::string& event) {
  const std::string key = "QX gone event " + event;
  lua_getfield(L, LUA_REGISTRYINDEX, key.c_str());
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushstring(L, (event + " (gone)").c_str());
  lua_setfield(L, -2, "__type");
  for (const char* access : {"__index", "__newindex"}) {
    lua_pushstring(L, event.c_str());
    lua_pushcclosure(L, &GoneEventAccess, 1);
    lua_setfield(L, -2, access);
  }
  lua_pushvalue(L, -1);
  lua_setfield(L, LUA_REGISTRYINDEX, key.c_str());
}

void MarkGone(lua_State* L, int ref) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
  luaL_unref(L, LUA_REGISTRYINDEX, ref);
  if (lua_type(L, -1) != LUA_TUSERDATA) {
    lua_pop(L, 1);
    return;
  }
  // The pointer reads null: whatever reaches the value through the binding
  // finds it destroyed, never the dead event.
  static_cast<luabridge::Userdata*>(lua_touserdata(L, -1))->destroy();
  std::string event = "event";
  if (lua_getmetatable(L, -1)) {
    lua_getfield(L, -1, "__type");
    if (lua_isstring(L, -1)) event = lua_tostring(L, -1);
    lua_pop(L, 2);
  }
  if (event.rfind("const ", 0) == 0) event.erase(0, 6);
  PushGoneMetatable(L, event);
  lua_setmetatable(L, -2);
  lua_pop(L, 1);
}

}  // namespace

void Made(lua_State* L) {
  if (detail::depth == 0) return;  // not made by a dispatch: nothing ends it
  lua_pushvalue(L, -1);
  detail::made.push_back({L, luaL_ref(L, LUA_REGISTRYINDEX)});
}

namespace detail {

void MarkGoneSince(std::size_t mark) {
  // Newest first: a value is marked by the dispatch that made it, and the
  // list shrinks as it goes, so a nested dispatch started here cannot upset it.
  while (made.size() > mark) {
    const Made value = made.back();
    made.pop_back();
    MarkGone(value.L, value.ref);
  }
}

}  // namespace detail

}  // namespace QX::LuaEventValues
