#pragma once
// The native functions behind published classes: the lookup metamethods and
// the callers that turn a Lua call into a C++ call.

#include "binding/LuaRef.h"

#include <cstring>
#include <exception>
#include <tuple>
#include <type_traits>
#include <utility>

namespace luabridge::detail {

// ---------------------------------------------------------------- lookups

inline char const* keyText(lua_State* L, int index) {
  char const* s = lua_isstring(L, index) ? lua_tostring(L, index) : nullptr;
  return s != nullptr ? s : luaL_typename(L, index);
}

// Looks the key at index 2 up along the "__parent" chain from the metatable at
// index 3 (replaced as it goes): a function is left on top; a property getter
// is called (on the object at index 1 when `onObject`) and its value left on
// top. False, with nil on top, when neither is found.
inline bool findAlongParents(lua_State* L, bool onObject) {
  for (;;) {
    lua_pushvalue(L, 2);
    lua_rawget(L, 3);
    if (lua_iscfunction(L, -1)) {
      return true;
    }
    if (!lua_isnil(L, -1)) {
      luaL_error(L, "not a cfunction");
    }
    lua_pop(L, 1);
    rawgetfield(L, 3, "__propget");
    if (!lua_istable(L, -1)) {
      luaL_error(L, "missing __propget table");
    }
    lua_pushvalue(L, 2);
    lua_rawget(L, -2);
    if (lua_iscfunction(L, -1)) {
      if (onObject) {
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
      } else {
        lua_call(L, 0, 1);
      }
      return true;
    }
    if (!lua_isnil(L, -1)) {
      luaL_error(L, "not a cfunction");
    }
    lua_pop(L, 2);
    rawgetfield(L, 3, "__parent");
    if (lua_istable(L, -1)) {
      lua_replace(L, 3);
      continue;
    }
    if (!lua_isnil(L, -1)) {
      luaL_error(L, "__parent is not a table");
    }
    return false;
  }
}

// Class "__index" (object, key): methods, then property getters, along the
// "__parent" chain; then the first "__extensionprop" of the chain; else nil.
inline int indexMetaMethod(lua_State* L) {
  lua_settop(L, 2);
  // Scripts can reach the metamethods through getmetatable and call them on anything.
  if (!lua_getmetatable(L, 1)) {  // 3: the current table
    lua_pushnil(L);
    return 1;
  }
  if (findAlongParents(L, true)) {
    return 1;
  }
  lua_settop(L, 2);
  lua_getmetatable(L, 1);
  for (;;) {
    rawgetfield(L, 3, "__extensionprop");
    if (!lua_isnil(L, -1)) {
      if (!lua_iscfunction(L, -1)) {
        return luaL_error(L, "__extensionprop is not a CFunction");
      }
      lua_pushvalue(L, 1);
      lua_pushvalue(L, 2);
      lua_call(L, 2, 1);
      return 1;
    }
    lua_pop(L, 1);
    rawgetfield(L, 3, "__parent");
    if (lua_istable(L, -1)) {
      lua_replace(L, 3);
      continue;
    }
    if (!lua_isnil(L, -1)) {
      return luaL_error(L, "__parent is not a table");
    }
    lua_pushnil(L);
    return 1;
  }
}

// Walks "__propset" along the "__parent" chain from the table at index cur
// (replaced as it goes) and leaves the setter for the key at index 2 on top;
// false when there is none.
inline bool findSetter(lua_State* L, int cur) {
  for (;;) {
    rawgetfield(L, cur, "__propset");
    if (lua_istable(L, -1)) {
      lua_pushvalue(L, 2);
      lua_rawget(L, -2);
      lua_remove(L, -2);
      if (lua_iscfunction(L, -1)) {
        return true;
      }
    }
    lua_pop(L, 1);
    rawgetfield(L, cur, "__parent");
    if (lua_istable(L, -1)) {
      lua_replace(L, cur);
      continue;
    }
    if (!lua_isnil(L, -1)) {
      luaL_error(L, "__parent is not a table");
    }
    lua_pop(L, 1);
    return false;
  }
}

// Class "__newindex" (object, key, value): a setter along the chain.
inline int newindexMetaMethod(lua_State* L) {
  lua_settop(L, 3);
  if (!lua_getmetatable(L, 1) || !findSetter(L, 4)) {
    return luaL_error(L, "no member named '%s'", keyText(L, 2));
  }
  lua_pushvalue(L, 1);
  lua_pushvalue(L, 3);
  lua_call(L, 2, 0);
  return 0;
}

// Namespace and static-table "__newindex" (table, key, value).
inline int newindexStaticMetaMethod(lua_State* L) {
  lua_settop(L, 3);
  if (!lua_getmetatable(L, 1) || !findSetter(L, 4)) {
    return luaL_error(L, "no writable variable '%s'", keyText(L, 2));
  }
  lua_pushvalue(L, 3);
  lua_call(L, 1, 0);
  return 0;
}

// Namespace and static-table "__index" (table, key): functions and getters
// along the "__parent" chain; nil at the end.
inline int indexStaticMetaMethod(lua_State* L) {
  lua_settop(L, 2);
  if (!lua_getmetatable(L, 1)) {
    lua_pushnil(L);
    return 1;
  }
  findAlongParents(L, false);
  return 1;
}

// ---------------------------------------------------------------- callers

// Runs the body of a bound function. C++ exceptions become Lua errors only
// after every C++ object of the call is destroyed (a Lua error is a longjmp).
// ArgShift corrects argument numbers when Lua passes a hidden first argument.
template <int ArgShift = 0, class Body>
int guarded(lua_State* L, Body const& body) {
  int narg = 0;
  bool asIs = false;
  try {
    return body(L);
  } catch (ArgError const& e) {
    narg = e.narg() - ArgShift;
    lua_pushstring(L, e.what());
  } catch (LuaException const& e) {
    asIs = true;  // already carries its position
    lua_pushstring(L, e.what());
  } catch (std::exception const& e) {
    lua_pushstring(L, e.what());
  } catch (...) {
    lua_pushliteral(L, "unknown C++ exception");
  }
  if (narg > 0) {
    return luaL_argerror(L, narg, lua_tostring(L, -1));
  }
  if (asIs) {
    return lua_error(L);
  }
  return luaL_error(L, "%s", lua_tostring(L, -1));
}

template <class... A>
struct TypeList {};

template <class F>
struct FnTraits;

template <class R, class... A>
struct FnTraits<R (*)(A...)> {
  using Result = R;
  using Args = TypeList<A...>;
  using First = std::tuple_element_t<0, std::tuple<A..., void>>;
  static constexpr std::size_t arity = sizeof...(A);
  static constexpr bool isMember = false;
  static constexpr bool isConst = false;
};
template <class R, class... A>
struct FnTraits<R (*)(A...) noexcept> : FnTraits<R (*)(A...)> {};

template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...)> {
  using Result = R;
  using Args = TypeList<A...>;
  using Class = C;
  static constexpr std::size_t arity = sizeof...(A);
  static constexpr bool isMember = true;
  static constexpr bool isConst = false;
};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) const> : FnTraits<R (C::*)(A...)> {
  static constexpr bool isConst = true;
};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) noexcept> : FnTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct FnTraits<R (C::*)(A...) const noexcept> : FnTraits<R (C::*)(A...) const> {};

// Whether a function published on a class may be called on a constant object:
// a const member, or a free function whose first parameter is not a
// changeable pointer or reference.
template <class F>
constexpr bool acceptsConstObject() {
  using Traits = FnTraits<F>;
  if constexpr (Traits::isMember) {
    return Traits::isConst;
  } else {
    using A0 = typename Traits::First;
    if constexpr (std::is_pointer_v<A0>) {
      return std::is_const_v<std::remove_pointer_t<A0>>;
    } else if constexpr (std::is_lvalue_reference_v<A0>) {
      return std::is_const_v<std::remove_reference_t<A0>>;
    } else {
      return true;
    }
  }
}

template <class A>
using Bare = std::remove_cv_t<std::remove_reference_t<A>>;

// How a fetched argument is held for the call: Lua values by value, objects
// by the reference or pointer the function takes, by-value objects as copies.
template <class A>
using ArgValue = std::conditional_t<IsBuiltin<Bare<A>>, Bare<A>, std::conditional_t<std::is_reference_v<A>, A, std::remove_cv_t<A>>>;

// Fetches the arguments from start on (in order, so the first bad one is
// reported), calls f and pushes its result.
template <class R, class F, class... A, std::size_t... I>
int callWith(lua_State* L, [[maybe_unused]] int start, F const& f, TypeList<A...>, std::index_sequence<I...>) {
  std::tuple<ArgValue<A>...> args{Stack<A>::get(L, start + static_cast<int>(I))...};
  if constexpr (std::is_void_v<R>) {
    std::apply(f, std::move(args));
    return 0;
  } else {
    Stack<R>::push(L, std::apply(f, std::move(args)));
    return 1;
  }
}

template <class P>
P const& upvalue(lua_State* L) {
  return *static_cast<P const*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// A member function; the object, of the published class T (the member's own
// class or one derived from it), is argument 1.
template <class MemFn, class T = typename FnTraits<MemFn>::Class>
struct MemberCaller {
  using Traits = FnTraits<MemFn>;
  static_assert(std::is_base_of_v<typename Traits::Class, T>, "a member of the class or of a base");
  using R = typename Traits::Result;
  static int f(lua_State* L) {
    return guarded(L, [](lua_State* L) {
      MemFn const& fn = upvalue<MemFn>(L);
      T* obj = checkClass<T>(L, 1, Traits::isConst);
      auto call = [obj, &fn](auto&&... a) -> R { return (obj->*fn)(std::forward<decltype(a)>(a)...); };
      return callWith<R>(L, 2, call, typename Traits::Args{}, std::make_index_sequence<Traits::arity>{});
    });
  }
};

// A free function whose arguments begin at Start ("__call" gets the called
// table first).
template <class Fn, int Start>
struct FreeCaller {
  using Traits = FnTraits<Fn>;
  using R = typename Traits::Result;
  static int f(lua_State* L) {
    return guarded<Start - 1>(L, [](lua_State* L) {
      Fn fn = upvalue<Fn>(L);
      return callWith<R>(L, Start, fn, typename Traits::Args{}, std::make_index_sequence<Traits::arity>{});
    });
  }
};

// A free function published on a class: its first parameter is the object.
// A nil there would reach the function as a null object, so it is refused
// like any other value that is not the class.
template <class Fn>
struct ObjectFreeCaller {
  using Traits = FnTraits<Fn>;
  using R = typename Traits::Result;
  using Object = std::remove_cv_t<std::remove_pointer_t<typename Traits::First>>;
  static int f(lua_State* L) {
    return guarded(L, [](lua_State* L) {
      if constexpr (std::is_pointer_v<typename Traits::First>) {
        if (lua_isnil(L, 1)) {
          checkClass<Object>(L, 1, true);  // throws the class mismatch
        }
      }
      Fn fn = upvalue<Fn>(L);
      return callWith<R>(L, 1, fn, typename Traits::Args{}, std::make_index_sequence<Traits::arity>{});
    });
  }
};

// Reads a data member in place.
template <class T, class U>
struct DataGetter {
  static int f(lua_State* L) {
    return guarded(L, [](lua_State* L) {
      U T::*mp = upvalue<U T::*>(L);
      T const* obj = checkClass<T>(L, 1, true);
      Stack<U const&>::push(L, obj->*mp);
      return 1;
    });
  }
};

// Writes a data member in place.
template <class T, class U>
struct DataSetter {
  static int f(lua_State* L) {
    return guarded(L, [](lua_State* L) {
      U T::*mp = upvalue<U T::*>(L);
      T* obj = checkClass<T>(L, 1, false);
      obj->*mp = Stack<U const&>::get(L, 2);
      return 0;
    });
  }
};

// A member taking the Lua state and returning its result count, called with
// (object, ...) on constant objects too.
template <class T, class Fn>
struct StateCaller {
  static int f(lua_State* L) {
    return guarded(L, [](lua_State* L) {
      Fn fn = upvalue<Fn>(L);
      T* obj = checkClass<T>(L, 1, true);
      if constexpr (std::is_member_function_pointer_v<Fn>) {
        return (obj->*fn)(L);
      } else {
        return fn(obj, L);
      }
    });
  }
};

template <class Caller, class P>
void pushClosure(lua_State* L, P const& payload) {
  static_assert(std::is_trivially_copyable_v<P>);
  new (lua_newuserdata(L, sizeof(P))) P(payload);
  lua_pushcclosure(L, &Caller::f, 1);
}

// Pushes the native function that calls fn; free-function arguments begin at
// Start; a member function is called on an object of the published class Self.
template <int Start = 1, class Self = void, class F>
void pushFunction(lua_State* L, F fn) {
  if constexpr (std::is_same_v<F, lua_CFunction>) {
    lua_pushcfunction(L, fn);
  } else if constexpr (std::is_member_function_pointer_v<F>) {
    static_assert(!std::is_void_v<Self>, "member functions belong to a class");
    pushClosure<MemberCaller<F, Self>>(L, fn);
  } else if constexpr (!std::is_void_v<Self> && FnTraits<F>::arity > 0) {
    pushClosure<ObjectFreeCaller<F>>(L, fn);
  } else {
    pushClosure<FreeCaller<F, Start>>(L, fn);
  }
}

}  // namespace luabridge::detail
