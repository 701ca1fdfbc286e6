#pragma once
// LuaRef: a registry reference to one Lua value. Copying takes a new
// reference, destruction releases it; calls run in protected mode.

#include "LuaCallGuard.h"
#include "binding/Stack.h"

#include <iostream>
#include <string>
#include <utility>

namespace luabridge {

namespace detail {

inline int gettableProtected(lua_State* L) {
  lua_gettable(L, 1);
  return 1;
}

inline int settableProtected(lua_State* L) {
  lua_settable(L, 1);
  return 0;
}

inline char mainThreadKey;

// Records L as its state's main thread (done when publishing starts).
inline void rememberMainThread(lua_State* L) {
  lua_pushlightuserdata(L, &mainThreadKey);
  if (lua_pushthread(L) == 1) {
    lua_rawset(L, LUA_REGISTRYINDEX);
  } else {
    lua_pop(L, 2);
  }
}

// The main thread of L's state, which lives as long as the state. A reference
// must not keep a coroutine's pointer: the collector frees dead coroutines.
inline lua_State* mainThread(lua_State* L) {
  if (lua_pushthread(L) == 1) {
    lua_pop(L, 1);
    return L;
  }
  lua_pop(L, 1);
  lua_pushlightuserdata(L, &mainThreadKey);
  lua_rawget(L, LUA_REGISTRYINDEX);
  lua_State* main = lua_tothread(L, -1);
  lua_pop(L, 1);
  return main != nullptr ? main : L;
}

// The text of the error object on top of the stack.
inline std::string errorText(lua_State* L) {
  if (char const* s = lua_tostring(L, -1)) {
    return s;
  }
  return std::string("(error object is a ") + luaL_typename(L, -1) + " value)";
}

}  // namespace detail

class LuaRef {
 public:
  class Proxy;

  // A reference to nil in no state (a placeholder; push(L) pushes nil).
  LuaRef() = default;
  // A reference to nil.
  explicit LuaRef(lua_State* L) : m_L(detail::mainThread(L)) {}

  // A reference to a new Lua value made from v.
  template <class T>
  LuaRef(lua_State* L, T const& v) : m_L(detail::mainThread(L)) {
    Stack<T>::push(L, v);
    m_ref = luaL_ref(L, LUA_REGISTRYINDEX);
  }

  // A reference to the value at index; the stack is unchanged.
  static LuaRef fromStack(lua_State* L, int index) {
    lua_pushvalue(L, index);
    return popFromStack(L);
  }

  // A reference to the value on top of the stack, which is popped.
  static LuaRef popFromStack(lua_State* L) {
    LuaRef r(L);
    r.m_ref = luaL_ref(L, LUA_REGISTRYINDEX);
    return r;
  }

  static LuaRef newTable(lua_State* L) {
    lua_newtable(L);
    return popFromStack(L);
  }

  static LuaRef getGlobal(lua_State* L, char const* name) {
    lua_getglobal(L, name);
    return popFromStack(L);
  }

  LuaRef(LuaRef const& other) : m_L(other.m_L) {
    if (other.m_ref != LUA_REFNIL && other.m_ref != LUA_NOREF) {
      other.push();
      m_ref = luaL_ref(m_L, LUA_REGISTRYINDEX);
    }
  }

  LuaRef(LuaRef&& other) noexcept : m_L(other.m_L), m_ref(std::exchange(other.m_ref, LUA_REFNIL)) {}

  LuaRef& operator=(LuaRef const& other) {
    if (this != &other) {
      LuaRef copy(other);
      swap(copy);
    }
    return *this;
  }

  LuaRef& operator=(LuaRef&& other) noexcept {
    LuaRef moved(std::move(other));
    swap(moved);
    return *this;
  }

  ~LuaRef() { release(); }

  // Gives up the reference; this then refers to nil.
  void release() {
    if (m_L != nullptr && m_ref != LUA_REFNIL && m_ref != LUA_NOREF) {
      luaL_unref(m_L, LUA_REGISTRYINDEX, m_ref);
    }
    m_ref = LUA_REFNIL;
  }

  void swap(LuaRef& other) noexcept {
    std::swap(m_L, other.m_L);
    std::swap(m_ref, other.m_ref);
  }

  lua_State* state() const { return m_L; }

  void push() const { push(m_L); }
  // Pushes the value on L, a thread of the same state.
  void push(lua_State* L) const {
    if (m_ref == LUA_REFNIL || m_ref == LUA_NOREF) {
      lua_pushnil(L);
    } else {
      lua_rawgeti(L, LUA_REGISTRYINDEX, m_ref);
    }
  }

  int type() const {
    if (m_ref == LUA_REFNIL || m_ref == LUA_NOREF) {
      return LUA_TNIL;
    }
    push();
    int t = lua_type(m_L, -1);
    lua_pop(m_L, 1);
    return t;
  }
  bool isNil() const { return type() == LUA_TNIL; }
  bool isTable() const { return type() == LUA_TTABLE; }
  bool isFunction() const { return type() == LUA_TFUNCTION; }
  bool isString() const { return type() == LUA_TSTRING; }
  bool isNumber() const { return type() == LUA_TNUMBER; }
  bool isUserdata() const { return type() == LUA_TUSERDATA; }

  // Raw equality: the same Lua value, no "__eq" consulted.
  bool rawequal(LuaRef const& other) const {
    push();
    other.push(m_L);
    bool same = lua_rawequal(m_L, -1, -2) != 0;
    lua_pop(m_L, 2);
    return same;
  }
  bool operator==(LuaRef const& other) const { return rawequal(other); }
  bool operator!=(LuaRef const& other) const { return !rawequal(other); }

  // The value as a T (the conversions of Stack<T>; a mismatch throws LuaException).
  template <class T>
  T cast() const {
    push();
    try {
      T v = Stack<T>::get(m_L, lua_gettop(m_L));
      lua_pop(m_L, 1);
      return v;
    } catch (detail::ArgError const& e) {
      lua_pop(m_L, 1);
      throw LuaException(m_L, e.what());
    }
  }

  // Reads table[key] with Lua's indexing (metamethods honoured); the result
  // can be assigned to, which writes table[key].
  Proxy operator[](char const* key) const;

  // Calls the value in protected mode with the arguments, asking for one
  // result. A Lua error is written with a line end to standard error and
  // thrown as LuaException.
  template <class... Args>
  LuaRef operator()(Args const&... args) const {
    push();
    (Stack<Args>::push(m_L, args), ...);
    pcall(m_L, static_cast<int>(sizeof...(Args)), 1);
    return popFromStack(m_L);
  }

  // lua_pcall that reports and throws as calls through a LuaRef do.
  // The call runs under its state's time limit; a message already said is
  // only counted (LuaCallGuard).
  static void pcall(lua_State* L, int nargs, int nresults) {
    int status = 0;
    {
      const QX::LuaUtil::LuaCallGuard::Call call(L);
      status = lua_pcall(L, nargs, nresults, 0);
    }
    if (status != 0) {
      std::string message = detail::errorText(L);
      lua_pop(L, 1);
      QX::LuaUtil::LuaCallGuard::Of(L).Say(message);
      throw LuaException(L, std::move(message));
    }
  }

 private:
  lua_State* m_L = nullptr;
  int m_ref = LUA_REFNIL;
};

// The value of table[key], and the way to assign it.
class LuaRef::Proxy : public LuaRef {
 public:
  Proxy(LuaRef const& table, char const* key) : LuaRef(table.state()), m_table(table), m_key(key) {
    lua_State* L = state();
    lua_pushcfunction(L, &detail::gettableProtected);
    m_table.push();
    lua_pushstring(L, key);
    pcall(L, 2, 1);
    LuaRef::operator=(popFromStack(L));
  }

  template <class T>
  Proxy& operator=(T const& value) {
    lua_State* L = state();
    Stack<T>::push(L, value);
    lua_pushvalue(L, -1);
    LuaRef stored = popFromStack(L);
    lua_pushcfunction(L, &detail::settableProtected);
    m_table.push();
    lua_pushstring(L, m_key.c_str());
    lua_pushvalue(L, -4);
    try {
      pcall(L, 3, 0);
    } catch (...) {
      lua_pop(L, 1);
      throw;
    }
    lua_pop(L, 1);
    LuaRef::operator=(std::move(stored));
    return *this;
  }

 private:
  LuaRef m_table;
  std::string m_key;
};

inline LuaRef::Proxy LuaRef::operator[](char const* key) const { return Proxy(*this, key); }

template <>
struct Stack<LuaRef> {
  static void push(lua_State* L, LuaRef const& r) { r.push(L); }
  static LuaRef get(lua_State* L, int index) { return LuaRef::fromStack(L, index); }
};

template <>
struct Stack<LuaRef::Proxy> : Stack<LuaRef> {};

// Free forms of the common reference operations.
inline LuaRef newTable(lua_State* L) { return LuaRef::newTable(L); }
inline LuaRef getGlobal(lua_State* L, char const* name) { return LuaRef::getGlobal(L, name); }

template <class T>
void setGlobal(lua_State* L, T const& value, char const* name) {
  Stack<T>::push(L, value);
  lua_setglobal(L, name);
}

}  // namespace luabridge
