#pragma once
// Stack<T>: how a C++ value of type T is pushed to Lua and fetched from it.
// Numbers, enums, booleans and strings cross as Lua values; every other class
// type is a published class: by value as a copy, by pointer or reference as
// the object itself (const pointers as constant objects).

#include "binding/Userdata.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace luabridge {

class LuaRef;

namespace detail {

template <class T>
inline constexpr bool IsBuiltin =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, char const*> || std::is_same_v<T, LuaRef>;

[[noreturn]] inline void typeError(lua_State* L, int index, char const* expected) {
  throw ArgError(index, std::string(expected) + " expected, got " + luaL_typename(L, index));
}

inline lua_Number checkNumber(lua_State* L, int index) {
  if (!lua_isnumber(L, index)) {
    typeError(L, index, "number");
  }
  return lua_tonumber(L, index);
}

// Lua numbers are doubles; out-of-range values are clamped instead of being
// cast with undefined behaviour, and wrap like a C conversion below 64 bits.
template <class T>
T toIntegral(lua_Number n) {
  if (std::isnan(n)) {
    return T(0);
  }
  constexpr double lo = -9223372036854775808.0;
  constexpr double hi = 9223372036854775807.0;
  std::int64_t v = n <= lo ? std::numeric_limits<std::int64_t>::min()
                   : n >= hi ? std::numeric_limits<std::int64_t>::max()
                             : static_cast<std::int64_t>(n);
  return static_cast<T>(v);
}

}  // namespace detail

// A published class, by value.
template <class T, class Enable = void>
struct Stack {
  static void push(lua_State* L, T const& value) { UserdataValue<T>::push(L, value); }
  static T const& get(lua_State* L, int index) { return *detail::checkClass<T>(L, index, true); }
};

template <class T>
struct Stack<T*> {
  static void push(lua_State* L, T* p) { UserdataPtr::push(L, p, false); }
  static T* get(lua_State* L, int index) {
    return lua_isnil(L, index) ? nullptr : detail::checkClass<T>(L, index, false);
  }
};

template <class T>
struct Stack<T const*> {
  static void push(lua_State* L, T const* p) { UserdataPtr::push(L, p, true); }
  static T const* get(lua_State* L, int index) {
    return lua_isnil(L, index) ? nullptr : detail::checkClass<T>(L, index, true);
  }
};

template <class T>
struct Stack<T* const> : Stack<T*> {};
template <class T>
struct Stack<T const* const> : Stack<T const*> {};

// A changeable reference crosses as the object itself.
template <class T>
struct Stack<T&> {
  static_assert(!detail::IsBuiltin<T>, "Lua values cannot be passed by changeable reference");
  static void push(lua_State* L, T& value) { UserdataPtr::push(L, &value, false); }
  static T& get(lua_State* L, int index) { return *detail::checkClass<T>(L, index, false); }
};

// A constant reference crosses as a copy (the engine object behind it may not
// outlive the script's use of it).
template <class T>
struct Stack<T const&> : Stack<std::remove_cv_t<T>> {};

template <class T>
struct Stack<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
  static T get(lua_State* L, int index) { return detail::toIntegral<T>(detail::checkNumber(L, index)); }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
  static T get(lua_State* L, int index) { return static_cast<T>(detail::checkNumber(L, index)); }
};

template <class T>
struct Stack<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static void push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(static_cast<U>(value))); }
  static T get(lua_State* L, int index) { return static_cast<T>(detail::toIntegral<U>(detail::checkNumber(L, index))); }
};

template <>
struct Stack<bool> {
  static void push(lua_State* L, bool value) { lua_pushboolean(L, value ? 1 : 0); }
  static bool get(lua_State* L, int index) { return lua_toboolean(L, index) != 0; }
};

template <>
struct Stack<std::string> {
  static void push(lua_State* L, std::string const& s) { lua_pushlstring(L, s.data(), s.size()); }
  static std::string get(lua_State* L, int index) {
    if (!lua_isstring(L, index)) {
      detail::typeError(L, index, "string");
    }
    size_t len = 0;
    char const* s = lua_tolstring(L, index, &len);
    return std::string(s, len);
  }
};

template <>
struct Stack<char const*> {
  static void push(lua_State* L, char const* s) {
    if (s == nullptr) {
      lua_pushnil(L);
    } else {
      lua_pushstring(L, s);
    }
  }
  // Valid while the value stays on the stack.
  static char const* get(lua_State* L, int index) {
    if (lua_isnil(L, index)) {
      return nullptr;
    }
    if (!lua_isstring(L, index)) {
      detail::typeError(L, index, "string");
    }
    return lua_tostring(L, index);
  }
};

template <>
struct Stack<char*> : Stack<char const*> {};

}  // namespace luabridge
