#pragma once
// Userdata kinds: a value userdata owns a copy of a C++ value, a pointer
// userdata refers to an object it does not own. Both start with a Userdata
// header whose stored pointer is the bound object.

#include "binding/ClassInfo.h"
#include "binding/LuaException.h"

#include <iostream>
#include <new>
#include <string>
#include <utility>

namespace luabridge {

class Userdata {
 public:
  virtual ~Userdata() = default;
  // Destroys what the userdata holds (run by "__gc"); the pointer then reads null.
  virtual void destroy() { m_p = nullptr; }
  void* getPointer() const { return m_p; }

  // Checks that the value at index is an object of T's class or of a class
  // derived from it; a constant object passes only when canBeConst. Raises a
  // Lua argument error otherwise.
  template <class T>
  static Userdata* getClass(lua_State* L, int index, bool canBeConst);
  // The same check, giving the object as a T.
  template <class T>
  static T* get(lua_State* L, int index, bool canBeConst);

 protected:
  void* m_p = nullptr;
};

namespace detail {

// The metatable of values whose class was never published: it only destroys them.
inline char orphanMetatableKey;

inline int gcMetaMethod(lua_State* L);

inline void pushOrphanMetatable(lua_State* L) {
  lua_pushlightuserdata(L, &orphanMetatableKey);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) {
    return;
  }
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushcfunction(L, &gcMetaMethod);
  rawsetfield(L, -2, "__gc");
  lua_pushlightuserdata(L, &orphanMetatableKey);
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

// True when the metatable on top of the stack belongs to this layer.
inline bool isOwnMetatable(lua_State* L) {
  rawgetkey(L, -1, &identityField);
  bool own = lua_islightuserdata(L, -1);
  lua_pop(L, 1);
  if (!own) {
    lua_pushlightuserdata(L, &orphanMetatableKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    own = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 1);
  }
  return own;
}

inline int gcMetaMethod(lua_State* L) {
  // Only our own userdata, and only once: a script can reach "__gc" through
  // getmetatable and call it on anything.
  if (lua_type(L, 1) != LUA_TUSERDATA || !lua_getmetatable(L, 1)) {
    return 0;
  }
  bool own = isOwnMetatable(L);
  lua_pop(L, 1);
  if (own) {
    auto* ud = static_cast<Userdata*>(lua_touserdata(L, 1));
    if (ud->getPointer() != nullptr) {
      ud->destroy();
    }
  }
  return 0;
}

// Pushes the registered table under key; false (and nothing pushed) when none.
inline bool pushRegistered(lua_State* L, void const* key) {
  lua_pushlightuserdata(L, const_cast<void*>(key));
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) {
    return true;
  }
  lua_pop(L, 1);
  return false;
}

// Gives the userdata on top the table registered under key, or, for a type
// never published, reports it and gives the orphan metatable.
inline void setClassMetatable(lua_State* L, void const* key, std::string (*typeName)()) {
  if (!pushRegistered(L, key)) {
    std::cerr << "ERROR: type " << typeName() << " was not registered in luabridge.\n";
    pushOrphanMetatable(L);
  }
  lua_setmetatable(L, -2);
}

enum class Match { None, Mutable, Const, Destroyed };

// Looks for the class whose class key is given along the "__parent" chain of
// the value's metatable; on a match, p is the object converted to that class.
inline Match findClass(lua_State* L, int index, void const* classKey, void*& p) {
  auto* ud = static_cast<Userdata*>(lua_touserdata(L, index));
  if (ud == nullptr || lua_islightuserdata(L, index) || !lua_getmetatable(L, index)) {
    return Match::None;
  }
  void const* constKey = static_cast<char const*>(classKey) + 1;
  rawgetkey(L, -1, &identityField);
  void const* id = lua_touserdata(L, -1);
  lua_pop(L, 1);
  if (id == nullptr) {
    lua_pop(L, 1);
    return Match::None;
  }
  p = ud->getPointer();
  if (p == nullptr) {
    lua_pop(L, 1);
    return Match::Destroyed;
  }
  for (;;) {
    if (id == classKey || id == constKey) {
      lua_pop(L, 1);
      return id == classKey ? Match::Mutable : Match::Const;
    }
    rawgetkey(L, -1, &upcastField);
    auto up = reinterpret_cast<Upcast>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    rawgetfield(L, -1, "__parent");
    lua_remove(L, -2);
    if (up == nullptr || !lua_istable(L, -1)) {
      lua_pop(L, 1);
      return Match::None;
    }
    p = up(p);
    rawgetkey(L, -1, &identityField);
    id = lua_touserdata(L, -1);
    lua_pop(L, 1);
  }
}

// The class name of the value at index for messages, or its Lua type name.
inline std::string valueClassName(lua_State* L, int index) {
  std::string name = luaL_typename(L, index);
  if (lua_type(L, index) == LUA_TUSERDATA && lua_getmetatable(L, index)) {
    rawgetfield(L, -1, "__type");
    if (lua_type(L, -1) == LUA_TSTRING) {
      name = lua_tostring(L, -1);
    }
    lua_pop(L, 2);
  }
  return name;
}

[[noreturn]] inline void classMismatch(lua_State* L, int index, void const* classKey, std::string (*typeName)()) {
  std::string expected;
  if (pushRegistered(L, classKey)) {
    rawgetfield(L, -1, "__type");
    if (lua_type(L, -1) == LUA_TSTRING) {
      expected = lua_tostring(L, -1);
    }
    lua_pop(L, 2);
  } else {
    std::cerr << "You probably didn't register a type: " << typeName() << '\n';
  }
  if (expected.empty()) {
    expected = typeName();
  }
  throw ArgError(index, expected + " expected, got " + valueClassName(L, index));
}

// The argument check used by every bound function; throws ArgError.
template <class T>
T* checkClass(lua_State* L, int index, bool canBeConst) {
  using Info = ClassInfoOf<T>;
  void* p = nullptr;
  switch (findClass(L, index, Info::getClassKey(), p)) {
    case Match::Mutable:
      return static_cast<T*>(p);
    case Match::Const:
      if (!canBeConst) {
        throw ArgError(index, "cannot be const");
      }
      return static_cast<T*>(p);
    case Match::Destroyed:
      // A script called "__gc" by hand; the object is gone.
      throw ArgError(index, "object was destroyed");
    case Match::None:
      break;
  }
  classMismatch(L, index, Info::getClassKey(), &Info::typeName);
}

}  // namespace detail

// A userdata that owns a copy of a T.
template <class T>
class UserdataValue : public Userdata {
 public:
  // Makes a value userdata with T's class metatable and gives the address at
  // which the caller constructs the T at once.
  static void* Place(lua_State* L) {
    auto* ud = new (lua_newuserdata(L, sizeof(UserdataValue))) UserdataValue();
    detail::setClassMetatable(L, ClassInfoOf<T>::getClassKey(), &ClassInfoOf<T>::typeName);
    return ud->m_storage;
  }

  // Pushes a copy of value. The metatable (and with it "__gc") is set only
  // once the copy exists.
  template <class U>
  static void push(lua_State* L, U&& value) {
    auto* ud = new (lua_newuserdata(L, sizeof(UserdataValue))) UserdataValue();
    ud->m_p = nullptr;
    new (ud->m_storage) T(std::forward<U>(value));
    ud->m_p = ud->m_storage;
    detail::setClassMetatable(L, ClassInfoOf<T>::getClassKey(), &ClassInfoOf<T>::typeName);
  }

  void destroy() override {
    if (m_p != nullptr) {
      static_cast<T*>(m_p)->~T();
      m_p = nullptr;
    }
  }
  ~UserdataValue() override { destroy(); }

 private:
  static_assert(alignof(T) <= alignof(double), "Lua aligns userdata for double only");
  UserdataValue() { m_p = m_storage; }
  alignas(T) unsigned char m_storage[sizeof(T)];
};

// A userdata that refers to an object owned elsewhere.
class UserdataPtr : public Userdata {
 public:
  // Pushes p with T's class table (or its const table); nil for a null pointer.
  template <class T>
  static void push(lua_State* L, T* p, bool asConst) {
    if (p == nullptr) {
      lua_pushnil(L);
      return;
    }
    auto* ud = new (lua_newuserdata(L, sizeof(UserdataPtr))) UserdataPtr();
    ud->m_p = const_cast<void*>(static_cast<void const*>(p));
    using Info = ClassInfoOf<T>;
    // An object of a class never published stays a plain value without
    // members; it owns nothing, so it needs no "__gc" either.
    if (detail::pushRegistered(L, asConst ? Info::getConstKey() : Info::getClassKey())) {
      lua_setmetatable(L, -2);
    }
  }

 private:
  UserdataPtr() = default;
};

template <class T>
Userdata* Userdata::getClass(lua_State* L, int index, bool canBeConst) {
  get<T>(L, index, canBeConst);
  return static_cast<Userdata*>(lua_touserdata(L, index));
}

template <class T>
T* Userdata::get(lua_State* L, int index, bool canBeConst) {
  int narg = 0;
  try {
    return detail::checkClass<T>(L, index, canBeConst);
  } catch (detail::ArgError const& e) {
    narg = e.narg();
    lua_pushstring(L, e.what());
  }
  luaL_argerror(L, narg, lua_tostring(L, -1));
  return nullptr;
}

}  // namespace luabridge
