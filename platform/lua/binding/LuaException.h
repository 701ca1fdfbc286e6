#pragma once
// Errors of the binding layer.

#include <exception>
#include <string>
#include <utility>

struct lua_State;

namespace luabridge {

// Thrown when a Lua call made from C++ fails; what() is Lua's error message.
class LuaException : public std::exception {
 public:
  LuaException(lua_State* L, std::string message) : m_L(L), m_what(std::move(message)) {}
  char const* what() const noexcept override { return m_what.c_str(); }
  lua_State* state() const { return m_L; }

 private:
  lua_State* m_L;
  std::string m_what;
};

namespace detail {

// A bad argument found while converting a call's arguments. It travels as a C++
// exception so that every C++ object of the call is destroyed before the Lua
// error (a longjmp) is raised at the edge of the bound function.
class ArgError : public std::exception {
 public:
  ArgError(int narg, std::string message) : m_narg(narg), m_what(std::move(message)) {}
  char const* what() const noexcept override { return m_what.c_str(); }
  int narg() const { return m_narg; }

 private:
  int m_narg;
  std::string m_what;
};

}  // namespace detail
}  // namespace luabridge
