#pragma once
// Running Lua code in protected mode with a report, and describing Lua values
// for error output.

#include <lua.hpp>

#include "LuaCallGuard.h"

#include <iostream>
#include <sstream>
#include <string>

namespace QX::LuaUtil {

namespace detail {

inline void ReportPCallError(lua_State* L, char const* info) {
  char const* message = lua_tostring(L, -1);
  std::cout << "Error: \n\t[" << (message != nullptr ? message : luaL_typename(L, -1)) << "]\n";
  if (info != nullptr) {
    std::cout << "Additional info:\n" << info;
  }
  std::cout.flush();
}

}  // namespace detail

// lua_pcall; a failure is written to standard output with info (when not
// null) and its message is left on the stack for the caller to remove.
inline void CheckedPCall(lua_State* L, int nargs, int nresults, int errfunc, char const* info) {
  int status = 0;
  {
    const LuaCallGuard::Call call(L);  // under the state's time limit
    status = lua_pcall(L, nargs, nresults, errfunc);
  }
  if (status != 0) {
    detail::ReportPCallError(L, info);
  }
}

// The same, always writing the additional info.
inline void CheckedPCall(lua_State* L, int nargs, int nresults, int errfunc, std::string const& info) {
  CheckedPCall(L, nargs, nresults, errfunc, info.c_str());
}

// "| key | key | ...\n" for the keys of the table at index, in Lua's
// traversal order; keys that are not strings read "Unknown type".
inline std::string DumpKeys(lua_State* L, int index) {
  if (index < 0 && index >= -9999) {
    index = lua_gettop(L) + index + 1;
  }
  std::string text = "| ";
  if (lua_istable(L, index)) {
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
      lua_pushvalue(L, -2);
      if (lua_type(L, -1) == LUA_TSTRING) {
        text += lua_tostring(L, -1);
        text += " | ";
      } else {
        text += "Unknown type | ";
      }
      lua_pop(L, 2);
    }
  }
  text += "\n";
  return text;
}

// Describes the value at index ("Stack index 1 is ..."); the stack is unchanged.
inline std::string GetUserdataTypeName(lua_State* L, int index) {
  std::ostringstream text;
  text << "Stack index " << index << " ";
  if (lua_islightuserdata(L, index)) {
    text << "is a lightuserdata: " << lua_touserdata(L, index);
  } else if (lua_type(L, index) == LUA_TUSERDATA) {
    char const* type = nullptr;
    int top = lua_gettop(L);
    if (lua_getmetatable(L, index)) {
      lua_pushstring(L, "__type");
      lua_rawget(L, -2);
      type = lua_tostring(L, -1);
    }
    if (type != nullptr) {
      text << "is a userdata of type " << type << ".";
    } else {
      text << "is a userdata, but not a luabridge userdata (no __type field).";
    }
    lua_settop(L, top);
  } else {
    text << "is not a userdata or lightuserdata.";
  }
  return text.str();
}

}  // namespace QX::LuaUtil
