#pragma once
// Publishing to Lua: namespaces (tables of functions, nested) and classes.
//
// A class T has three tables, each in the registry under one of T's keys:
// the class table (metatable of changeable objects), the const table
// (metatable of constant objects, holding only what a constant object may
// use) and the static table's metatable (static functions, "__call"). The
// static table itself is the name published in the namespace.

#include "binding/CFunctions.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace luabridge {

namespace detail {

template <class T, class Base>
void* upcastTo(void* p) {
  return static_cast<Base*>(static_cast<T*>(p));
}

}  // namespace detail

template <class T>
class Class;

// A builder for one Lua namespace table (the globals table at the top);
// it holds a reference to the table, so it may be kept or copied freely.
class Namespace {
 public:
  // The globals table.
  static Namespace global(lua_State* L) {
    detail::rememberMainThread(L);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    return Namespace(L, LuaRef::popFromStack(L), nullptr);
  }

  // Opens the namespace name inside this one, making it when missing.
  Namespace beginNamespace(char const* name) const {
    push();
    detail::rawgetfield(L, -1, name);
    if (!lua_istable(L, -1)) {
      lua_pop(L, 1);
      lua_newtable(L);
      lua_newtable(L);  // its metatable
      setLookupMetamethods(L);
      lua_setmetatable(L, -2);
      lua_pushvalue(L, -1);
      detail::rawsetfield(L, -3, name);
    }
    LuaRef table = LuaRef::popFromStack(L);
    lua_pop(L, 1);
    return Namespace(L, std::move(table), std::make_shared<Namespace>(*this));
  }

  // Back to the enclosing namespace.
  Namespace endNamespace() const {
    if (!m_parent) {
      throw std::logic_error("endNamespace called on the global namespace");
    }
    return *m_parent;
  }

  // A free function (or a lua_CFunction) as a field of the namespace.
  template <class F>
  Namespace& addFunction(char const* name, F fn) {
    static_assert(!std::is_member_function_pointer_v<F>, "a namespace holds free functions");
    push();
    detail::pushFunction(L, fn);
    detail::rawsetfield(L, -2, name);
    lua_pop(L, 1);
    return *this;
  }

  // Publishes T under name (or reopens it when T is already published).
  template <class T>
  Class<T> beginClass(char const* name) {
    return Class<T>(*this, name, nullptr);
  }

  // Publishes T under name with the published class Base as its parent.
  template <class T, class Base>
  Class<T> deriveClass(char const* name) {
    static_assert(std::is_base_of_v<Base, T>);
    return Class<T>(*this, name, &detail::upcastTo<T, Base>, ClassInfoOf<Base>::getClassKey());
  }

  lua_State* state() const { return L; }
  void push() const { m_table.push(); }

  // The lookup metafields shared by namespaces and static tables, set on
  // the table on top of the stack.
  static void setLookupMetamethods(lua_State* L) {
    lua_pushcfunction(L, &detail::indexStaticMetaMethod);
    detail::rawsetfield(L, -2, "__index");
    lua_pushcfunction(L, &detail::newindexStaticMetaMethod);
    detail::rawsetfield(L, -2, "__newindex");
    lua_newtable(L);
    detail::rawsetfield(L, -2, "__propget");
    lua_newtable(L);
    detail::rawsetfield(L, -2, "__propset");
  }

 private:
  Namespace(lua_State* L, LuaRef table, std::shared_ptr<Namespace const> parent)
      : L(L), m_table(std::move(table)), m_parent(std::move(parent)) {}

  lua_State* L;
  LuaRef m_table;
  std::shared_ptr<Namespace const> m_parent;
};

inline Namespace getGlobalNamespace(lua_State* L) { return Namespace::global(L); }

// A builder for the tables of one published class, opened from a namespace.
template <class T>
class Class {
  using Info = ClassInfoOf<T>;

 public:
  // A member function (const ones also serve constant objects), or a free
  // function taking the object as its first argument.
  template <class F>
  Class& addFunction(char const* name, F fn) {
    detail::pushFunction<1, T>(L, fn);
    setMember(name, acceptsConst<F>());
    return *this;
  }

  // A read-only property: a const member getter, or a free getter(T const*).
  template <class G>
  Class& addProperty(char const* name, G get) {
    detail::pushFunction<1, T>(L, get);
    setIn("__propget", name, acceptsConst<G>());
    return *this;
  }

  // A property with a setter: a member setter(V), or a free setter(T*, V).
  template <class G, class S>
  Class& addProperty(char const* name, G get, S set) {
    addProperty(name, get);
    detail::pushFunction<1, T>(L, set);
    setIn("__propset", name, false);
    return *this;
  }

  // A data member, read and (unless isWritable is false) written in place.
  template <class U, class C>
  Class& addData(char const* name, U C::*mp, bool isWritable = true) {
    static_assert(std::is_base_of_v<C, T>, "a data member of the class or of a base");
    detail::pushClosure<detail::DataGetter<T, U>>(L, static_cast<U T::*>(mp));
    setIn("__propget", name, true);
    if (isWritable) {
      detail::pushClosure<detail::DataSetter<T, U>>(L, static_cast<U T::*>(mp));
      setIn("__propset", name, false);
    }
    return *this;
  }

  // A function of the class table; under "__call" it makes the class table
  // callable, and its arguments are the call's (the table is skipped).
  template <class F>
  Class& addStaticFunction(char const* name, F fn) {
    static_assert(!std::is_member_function_pointer_v<F>, "a static function is a free function");
    m_static.push();
    if (std::string(name) == "__call") {
      detail::pushFunction<2>(L, fn);
    } else {
      detail::pushFunction<1>(L, fn);
    }
    detail::rawsetfield(L, -2, name);
    lua_pop(L, 1);
    return *this;
  }

  // Publishes fn as the class's "__extensionprop": called with (object, key)
  // for names the class chain does not declare; it leaves its results on the
  // stack and returns their count.
  Class& addExtensionProperty(int (T::*fn)(lua_State*)) {
    detail::pushClosure<detail::StateCaller<T, int (T::*)(lua_State*)>>(L, fn);
    setMember("__extensionprop", true);
    return *this;
  }
  Class& addExtensionProperty(int (*fn)(T*, lua_State*)) {
    detail::pushClosure<detail::StateCaller<T, int (*)(T*, lua_State*)>>(L, fn);
    setMember("__extensionprop", true);
    return *this;
  }

  Namespace endClass() { return m_owner; }

 private:
  friend class Namespace;

  Class(Namespace owner, char const* name, detail::Upcast upcast, void const* baseKey = nullptr)
      : m_owner(std::move(owner)), L(m_owner.state()), m_class(L), m_const(L), m_static(L) {
    if (detail::pushRegistered(L, Info::getClassKey())) {
      m_class = LuaRef::popFromStack(L);
      detail::pushRegistered(L, Info::getConstKey());
      m_const = LuaRef::popFromStack(L);
      detail::pushRegistered(L, Info::getStaticKey());
      m_static = LuaRef::popFromStack(L);
      return;
    }
    if (baseKey != nullptr && !detail::pushRegistered(L, baseKey)) {
      throw std::logic_error(std::string("base class of ") + name + " is not published");
    }
    if (baseKey != nullptr) {
      lua_pop(L, 1);
    }
    char const* base = static_cast<char const*>(baseKey);
    m_class = makeObjectTable(name, Info::getClassKey(), upcast, base);
    m_const = makeObjectTable((std::string("const ") + name).c_str(), Info::getConstKey(), upcast,
                              base != nullptr ? base + 1 : nullptr);
    m_class.push();
    lua_newtable(L);
    detail::rawsetfield(L, -2, "__propset");
    lua_pop(L, 1);

    lua_newtable(L);  // the static table's metatable
    lua_pushstring(L, name);
    detail::rawsetfield(L, -2, "__type");
    Namespace::setLookupMetamethods(L);
    if (base != nullptr) {
      detail::pushRegistered(L, base + 2);
      detail::rawsetfield(L, -2, "__parent");
    }
    m_static = LuaRef::fromStack(L, -1);
    registerUnder(Info::getStaticKey());

    m_owner.push();
    lua_newtable(L);
    m_static.push();
    lua_setmetatable(L, -2);
    detail::rawsetfield(L, -2, name);
    lua_pop(L, 1);
  }

  // A class or const table; leaves nothing on the stack.
  LuaRef makeObjectTable(char const* typeName, void const* key, detail::Upcast upcast, void const* parentKey) {
    lua_newtable(L);
    lua_pushstring(L, typeName);
    detail::rawsetfield(L, -2, "__type");
    lua_pushcfunction(L, &detail::indexMetaMethod);
    detail::rawsetfield(L, -2, "__index");
    lua_pushcfunction(L, &detail::newindexMetaMethod);
    detail::rawsetfield(L, -2, "__newindex");
    lua_pushcfunction(L, &detail::gcMetaMethod);
    detail::rawsetfield(L, -2, "__gc");
    lua_newtable(L);
    detail::rawsetfield(L, -2, "__propget");
    lua_pushlightuserdata(L, const_cast<void*>(key));
    detail::rawsetkey(L, -2, &detail::identityField);
    if (parentKey != nullptr) {
      detail::pushRegistered(L, parentKey);
      detail::rawsetfield(L, -2, "__parent");
      lua_pushlightuserdata(L, reinterpret_cast<void*>(upcast));
      detail::rawsetkey(L, -2, &detail::upcastField);
    }
    LuaRef table = LuaRef::fromStack(L, -1);
    registerUnder(key);
    return table;
  }

  // registry[key] = the table on top, popping it.
  void registerUnder(void const* key) {
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
  }

  template <class F>
  static constexpr bool acceptsConst() {
    if constexpr (std::is_same_v<F, lua_CFunction>) {
      return true;
    } else {
      return detail::acceptsConstObject<F>();
    }
  }

  // Sets the function on top as a raw field of the class table, and of the
  // const table too when constant objects may use it (the same function value
  // in both, so Lua's "__eq" sees one handler). Pops it.
  void setMember(char const* name, bool alsoConst) {
    if (alsoConst) {
      m_const.push();
      lua_pushvalue(L, -2);
      detail::rawsetfield(L, -2, name);
      lua_pop(L, 1);
    }
    m_class.push();
    lua_insert(L, -2);
    detail::rawsetfield(L, -2, name);
    lua_pop(L, 1);
  }

  // Sets the function on top in the tables' sub-table field (e.g. "__propget").
  void setIn(char const* field, char const* name, bool alsoConst) {
    if (alsoConst) {
      m_const.push();
      detail::rawgetfield(L, -1, field);
      lua_pushvalue(L, -3);
      detail::rawsetfield(L, -2, name);
      lua_pop(L, 2);
    }
    m_class.push();
    detail::rawgetfield(L, -1, field);
    lua_pushvalue(L, -3);
    detail::rawsetfield(L, -2, name);
    lua_pop(L, 3);
  }

  Namespace m_owner;
  lua_State* L;
  LuaRef m_class;
  LuaRef m_const;
  LuaRef m_static;
};

}  // namespace luabridge
