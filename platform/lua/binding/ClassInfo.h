#pragma once
// Registry keys of published classes, and small raw-access helpers.

#include <lua.hpp>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace luabridge {

namespace detail {

// A type's three keys are consecutive bytes of one object, so the const key
// and the static key can be found from the class key without a lookup.
struct ClassKeys {
  char classKey;
  char constKey;
  char staticKey;
};

// Hidden fields of the class and const tables, keyed by light userdata so no
// script name can collide with them.
inline char identityField;  // the table's own class or const key
inline char upcastField;    // converts a pointer of this class to its __parent's class

using Upcast = void* (*)(void*);

inline int absIndex(lua_State* L, int index) {
  return (index > 0 || index <= LUA_REGISTRYINDEX) ? index : lua_gettop(L) + index + 1;
}

inline void rawgetfield(lua_State* L, int index, char const* key) {
  index = absIndex(L, index);
  lua_pushstring(L, key);
  lua_rawget(L, index);
}

// Sets table[key] = the value on top, popping it.
inline void rawsetfield(lua_State* L, int index, char const* key) {
  index = absIndex(L, index);
  lua_pushstring(L, key);
  lua_insert(L, -2);
  lua_rawset(L, index);
}

inline void rawgetkey(lua_State* L, int index, void const* key) {
  index = absIndex(L, index);
  lua_pushlightuserdata(L, const_cast<void*>(key));
  lua_rawget(L, index);
}

inline void rawsetkey(lua_State* L, int index, void const* key) {
  index = absIndex(L, index);
  lua_pushlightuserdata(L, const_cast<void*>(key));
  lua_insert(L, -2);
  lua_rawset(L, index);
}

inline std::string demangle(char const* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(name);
}

}  // namespace detail

// The registry keys of one C++ type (cv-qualifiers removed by the callers).
template <class T>
class ClassInfo {
 public:
  static void const* getClassKey() { return &s_keys.classKey; }
  static void const* getConstKey() { return &s_keys.constKey; }
  static void const* getStaticKey() { return &s_keys.staticKey; }
  // The run-time type name, for diagnostics.
  static std::string typeName() { return detail::demangle(typeid(T).name()); }

 private:
  static inline detail::ClassKeys s_keys{};
};

template <class T>
using ClassInfoOf = ClassInfo<std::remove_cv_t<T>>;

}  // namespace luabridge
