#pragma once
// Templates that make the functions a registration stores: a method's invoker
// and typed direct call from its member pointer, a function's invoker, a
// field's offset, and the metadata value functions.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/InPlace.h"
#include "reflection/Invokers.h"
#include "reflection/Metadata.h"
#include "reflection/Variant.h"

namespace rtti::reg {

/// Throws when a boxed argument list is shorter than the overload's parameters.
void CheckArgumentCount(const std::vector<variant>* arguments, std::size_t declared);
/// Throws std::invalid_argument for a method invoked on no object.
void CheckObject(const void* object);
/// A text pointer a call needs: throws std::invalid_argument naming `call` for null.
const char* CheckedText(const char* text, const char* call);

template <class M>
struct MemberTraits;
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...)> {
  using Result = R;
  using Class = C;
  using Params = std::tuple<A...>;
};
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...) const> : MemberTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...) noexcept> : MemberTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...) const noexcept> : MemberTraits<R (C::*)(A...)> {};

template <class F>
struct FunctionTraits;
template <class R, class... A>
struct FunctionTraits<R (*)(A...)> {
  using Result = R;
  using Params = std::tuple<A...>;
};
template <class R, class... A>
struct FunctionTraits<R (*)(A...) noexcept> : FunctionTraits<R (*)(A...)> {};

/// The first N types of a tuple: the parameters an overload declares when the
/// trailing ones get fixed values.
template <std::size_t N, class Tuple, class = std::make_index_sequence<N>>
struct Leading;
template <std::size_t N, class Tuple, std::size_t... I>
struct Leading<N, Tuple, std::index_sequence<I...>> {
  using type = std::tuple<std::tuple_element_t<I, Tuple>...>;
};

template <class T>
struct IsMovedFromBox : std::false_type {};
template <>
struct IsMovedFromBox<std::string> : std::true_type {};
template <class T, class A>
struct IsMovedFromBox<std::vector<T, A>> : std::true_type {};

/// Takes parameter P out of its box: the box must hold P without its const. A
/// method takes a by-value string or vector out by moving; everything else is copied.
template <class P, bool Move>
std::remove_const_t<P> TakeArgument(const variant& box) {
  using T = std::remove_const_t<P>;
  T& held = variant_cast<T>(box);
  if constexpr (Move && !std::is_const_v<P> && IsMovedFromBox<T>::value)
    return std::move(held);
  else
    return held;
}

/// Boxes a call's result into the slot; void leaves the slot alone.
template <class R, class Call>
void CallAndStore(variant* result, Call&& call) {
  if constexpr (std::is_void_v<R>) {
    call();
  } else {
    std::decay_t<R> value = call();
    if (result != nullptr) result->Store<std::decay_t<R>>(std::move(value));
  }
}

/// Casts the arguments from the last to the first, each value taken right
/// after its cast, then calls: `call(values...)` in declaration order.
template <bool Move, class Params, std::size_t I, class Call, class... Later>
void TakeThenCall(std::vector<variant>& arguments, Call& call, Later&&... later) {
  if constexpr (I == 0) {
    call(std::forward<Later>(later)...);
  } else {
    using P = std::tuple_element_t<I - 1, Params>;
    std::remove_const_t<P> value = TakeArgument<P, Move>(arguments[I - 1]);
    TakeThenCall<Move, Params, I - 1>(arguments, call, std::move(value), std::forward<Later>(later)...);
  }
}

/// The type_info names of a parameter list.
template <class Tuple>
struct TypeidNames;
template <class... P>
struct TypeidNames<std::tuple<P...>> {
  static std::vector<const char*> Get() { return {typeid(P).name()...}; }
};

/// What a method overload stores, with the parameter types' type_info names.
struct MethodCalls {
  VariantInvoker invoker;
  UnsafeExecutionPointer direct;
  variant function;
  std::vector<const char*> typeidNames;
};

/// What a free or static function overload stores.
struct FunctionCalls {
  FunctionInvoker invoker;
  std::vector<const char*> typeidNames;
};

/// A fixed argument as a shorter overload passes it. A float is given as a
/// function returning it, since not every compiler takes floats as template
/// arguments.
template <auto V>
constexpr auto FixedArgument() {
  if constexpr (std::is_pointer_v<decltype(V)> && std::is_function_v<std::remove_pointer_t<decltype(V)>>)
    return V();
  else
    return V;
}

/// The float values shorter overloads pass, for FixedArgument.
constexpr float FixedZero() { return 0.0f; }
constexpr float FixedOne() { return 1.0f; }
constexpr float FixedTwo() { return 2.0f; }

/// A parameter a row declares const ("(const std::string)"), which a function
/// type would drop: written Kept<T> in a declared signature, it is passed as a
/// const T and its box is copied, not moved from.
template <class T>
struct Kept {};
template <class P>
struct Unkept {
  using type = P;
};
template <class T>
struct Unkept<Kept<T>> {
  using type = const T;
};
template <class P>
using Plain = typename Unkept<P>::type;

template <class Declared>
struct DeclaredSignature;
template <class R, class... P>
struct DeclaredSignature<R(P...)> {
  using Result = R;
  using Params = std::tuple<Plain<P>...>;
};

template <auto Member, class Declared, auto... Fixed>
struct MethodBinding;

template <auto Member, class... P, auto... Fixed>
struct MethodBinding<Member, std::tuple<P...>, Fixed...> {
  using Traits = MemberTraits<decltype(Member)>;
  using Class = typename Traits::Class;
  using R = typename Traits::Result;
  using ResultSlot = std::conditional_t<std::is_void_v<R>, void, std::remove_cvref_t<R>>;

  // The typed call a host makes; the trailing parameters get their fixed values.
  static void Direct(void* object, ResultSlot* result, P... params) {
    Class* self = static_cast<Class*>(object);
    if constexpr (std::is_void_v<R>)
      (self->*Member)(std::move(params)..., FixedArgument<Fixed>()...);
    else
      *result = (self->*Member)(std::move(params)..., FixedArgument<Fixed>()...);
  }

  static void Invoke(void* object, std::vector<variant>* arguments, variant* result) {
    CheckObject(object);
    CheckArgumentCount(arguments, sizeof...(P));
    Class* self = static_cast<Class*>(object);
    auto call = [&](std::remove_const_t<P>&&... values) {
      CallAndStore<R>(result, [&]() -> decltype(auto) { return (self->*Member)(std::move(values)..., FixedArgument<Fixed>()...); });
    };
    std::vector<variant> none;
    TakeThenCall<true, std::tuple<P...>, sizeof...(P)>(arguments ? *arguments : none, call);
  }
};

/// A method overload as registered, `Declared` = R(P...): both functions take
/// P... as the row's texts spell them (a host's direct call passes exactly
/// these), `Call` gets the object then those values followed by the fixed
/// values of the parameters the overload lacks (each through FixedArgument),
/// and the result is boxed as R. `Call` is a member pointer, whose virtual
/// members dispatch to the object's override, or a captureless lambda taking
/// `C&` first, for an overloaded member or an argument converted on the way.
template <class C, class Declared, auto Call, auto... Fixed>
struct MethodAsBinding;

template <class C, class R, class... P, auto Call, auto... Fixed>
struct MethodAsBinding<C, R(P...), Call, Fixed...> {
  using ResultSlot = std::conditional_t<std::is_void_v<R>, void, std::remove_cvref_t<R>>;

  static void Direct(void* object, ResultSlot* result, Plain<P>... params) {
    C& self = *static_cast<C*>(object);
    if constexpr (std::is_void_v<R>)
      std::invoke(Call, self, std::move(params)..., FixedArgument<Fixed>()...);
    else
      *result = std::invoke(Call, self, std::move(params)..., FixedArgument<Fixed>()...);
  }

  static void Invoke(void* object, std::vector<variant>* arguments, variant* result) {
    CheckObject(object);
    CheckArgumentCount(arguments, sizeof...(P));
    C& self = *static_cast<C*>(object);
    auto call = [&](std::remove_const_t<Plain<P>>&&... values) {
      CallAndStore<R>(result, [&]() -> ResultSlot {
        if constexpr (std::is_void_v<R>)
          std::invoke(Call, self, std::move(values)..., FixedArgument<Fixed>()...);
        else
          return std::invoke(Call, self, std::move(values)..., FixedArgument<Fixed>()...);
      });
    };
    std::vector<variant> none;
    TakeThenCall<true, std::tuple<Plain<P>...>, sizeof...(P)>(arguments ? *arguments : none, call);
  }
};

template <class C, class Declared, auto Call, auto... Fixed>
MethodCalls BindMethodAs() {
  using Binding = MethodAsBinding<C, Declared, Call, Fixed...>;
  variant function;
  if constexpr (std::is_member_function_pointer_v<decltype(Call)>) function = variant(Call);
  return MethodCalls{&Binding::Invoke, reinterpret_cast<UnsafeExecutionPointer>(&Binding::Direct),
                     std::move(function), TypeidNames<typename DeclaredSignature<Declared>::Params>::Get()};
}

/// A captureless lambda calling a member by name on its object, for
/// BindMethodAs: an overload set, or a member reached through its base.
#define QX_REFLECT_METHOD(member) \
  [](auto& self, auto&&... a) -> decltype(auto) { return self.member(std::forward<decltype(a)>(a)...); }

/// A method's two functions: Bind<&C::Method>() for the method as declared,
/// Bind<&C::Method, 0>() for an overload whose last parameter is fixed at 0.
template <auto Member, auto... Fixed>
MethodCalls Bind() {
  using Params = typename MemberTraits<decltype(Member)>::Params;
  using Declared = typename Leading<std::tuple_size_v<Params> - sizeof...(Fixed), Params>::type;
  using Binding = MethodBinding<Member, Declared, Fixed...>;
  return MethodCalls{&Binding::Invoke, reinterpret_cast<UnsafeExecutionPointer>(&Binding::Direct), variant(Member),
                     TypeidNames<Declared>::Get()};
}

template <auto Function, class R, class Declared, auto... Fixed>
struct FunctionBinding;

template <auto Function, class R, class... P, auto... Fixed>
struct FunctionBinding<Function, R, std::tuple<P...>, Fixed...> {
  static void Invoke(std::vector<variant>* arguments, variant* result) {
    CheckArgumentCount(arguments, sizeof...(P));
    auto call = [&](std::remove_const_t<P>&&... values) {
      CallAndStore<R>(result,
                      [&]() -> decltype(auto) { return Function(std::move(values)..., FixedArgument<Fixed>()...); });
    };
    std::vector<variant> none;
    TakeThenCall<false, std::tuple<P...>, sizeof...(P)>(arguments ? *arguments : none, call);
  }
};

template <auto Function>
FunctionCalls BindFunction() {
  using Traits = FunctionTraits<decltype(Function)>;
  using Binding = FunctionBinding<Function, typename Traits::Result, typename Traits::Params>;
  return FunctionCalls{&Binding::Invoke, TypeidNames<typename Traits::Params>::Get()};
}

/// A function overload as registered, `Declared` = R(P...): the boxes are
/// taken as P..., `Call` gets them followed by the fixed values of the
/// parameters a shorter overload lacks, and its result is boxed as R (void
/// drops it). `Call` is a function pointer or a captureless lambda, which
/// lets an overloaded or by-reference function be registered as declared.
template <class Declared, auto Call, auto... Fixed>
FunctionCalls BindAs() {
  using Signature = DeclaredSignature<Declared>;
  using Binding = FunctionBinding<Call, typename Signature::Result, typename Signature::Params, Fixed...>;
  return FunctionCalls{&Binding::Invoke, TypeidNames<typename Signature::Params>::Get()};
}

/// A captureless lambda forwarding to an overload set, for BindAs.
#define QX_REFLECT_CALL(function) \
  [](auto&&... a) -> decltype(auto) { return function(std::forward<decltype(a)>(a)...); }

/// A field's offset (g++ keeps a data-member pointer as the byte offset) and
/// its member pointer, boxed.
struct FieldBinding {
  std::uint32_t offset;
  variant member;
};

template <auto Member>
FieldBinding Field() {
  static_assert(std::is_member_object_pointer_v<decltype(Member)>);
  auto pointer = Member;
  std::ptrdiff_t offset = 0;
  static_assert(sizeof(pointer) == sizeof(offset));
  std::memcpy(&offset, &pointer, sizeof(offset));
  return FieldBinding{static_cast<std::uint32_t>(offset), variant(pointer)};
}

/// A field of C as registered: the member pointer, of a member of C or of
/// one of its bases, converted to a pointer into C, so the offset is the
/// member's place in C itself; T is the type the row's text names, so a row
/// whose member has another type does not compile.
template <class C, class T, class Owner>
FieldBinding FieldOf(T Owner::*member) {
  static_assert(std::is_base_of_v<Owner, C>);
  T C::*pointer = member;
  std::ptrdiff_t offset = 0;
  static_assert(sizeof(pointer) == sizeof(offset));
  std::memcpy(&offset, &pointer, sizeof(offset));
  return FieldBinding{static_cast<std::uint32_t>(offset), variant(pointer)};
}

/// A field of C held in place (QX::InPlace): registered as the T it holds,
/// which starts at the member's first byte, so a host reads C + offset as a T.
template <class C, class T, class Owner, std::size_t Size, std::size_t Align>
FieldBinding FieldOf(QX::InPlace<T, Size, Align> Owner::*member) {
  static_assert(std::is_base_of_v<Owner, C>);
  QX::InPlace<T, Size, Align> C::*pointer = member;
  std::ptrdiff_t offset = 0;
  static_assert(sizeof(pointer) == sizeof(offset));
  std::memcpy(&offset, &pointer, sizeof(offset));
  return FieldBinding{static_cast<std::uint32_t>(offset), variant(pointer)};
}

/// A text usable as a template argument, so each display text gets its own static.
template <std::size_t N>
struct FixedText {
  constexpr FixedText(const char (&text)[N]) { std::copy_n(text, N, chars); }
  char chars[N];
};

/// A presence marker: only the key's presence means anything.
const void* Marker();

template <FixedText Text>
const void* DisplayText() {
  static const char* const text = Text.chars;
  return &text;
}

/// One list per owning class, so each class's "Dependencies" has an address of its own.
template <class Owner, FixedText... Names>
const void* TypeList() {
  static const std::vector<std::string> list{Names.chars...};
  return &list;
}

inline constexpr MetadataPair Property{"Property", &Marker};
inline constexpr MetadataPair ColorProp{"Color_prop", &Marker};
inline constexpr MetadataPair RequiresContext{"Requires_context", &Marker};
inline constexpr MetadataPair DestroyFunc{"Destroy_func", &Marker};
template <FixedText Text>
inline constexpr MetadataPair Getter{"Virtual_Property_Getter", &DisplayText<Text>};
template <FixedText Text>
inline constexpr MetadataPair Setter{"Virtual_Property_Setter", &DisplayText<Text>};
template <FixedText Text>
inline constexpr MetadataPair Button{"Button_prop", &DisplayText<Text>};
template <class Owner, FixedText... Names>
inline constexpr MetadataPair Dependencies{"Dependencies", &TypeList<Owner, Names...>};

}  // namespace rtti::reg
