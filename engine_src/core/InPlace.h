#pragma once
// A member of a type that core may not include: the object lives inside the
// owner (an editor reads it at the owner's offset) while only the subsystem
// that defines T makes and ends it, through InPlaceLife<T>, whose members it
// defines. That file checks the storage is big and aligned enough.
#include <cstddef>
#include <new>
#include <utility>

namespace QX {

/// Specialised for each T, declared where the member is, defined where T is
/// complete: `static void Make(void* where, Args...)` constructs a T there,
/// `static void End(T* object) noexcept` destroys it.
template <class T>
struct InPlaceLife;

template <class T, std::size_t Size, std::size_t Align>
class InPlace {
 public:
  static constexpr std::size_t kSize = Size;
  static constexpr std::size_t kAlign = Align;

  template <class... A>
  explicit InPlace(A&&... arguments) {
    InPlaceLife<T>::Make(storage, std::forward<A>(arguments)...);
  }
  ~InPlace() { InPlaceLife<T>::End(get()); }
  InPlace(const InPlace&) = delete;
  InPlace& operator=(const InPlace&) = delete;

  // No std::launder: it needs T complete, and core sees T only declared.
  T* get() const { return reinterpret_cast<T*>(const_cast<std::byte*>(storage)); }
  T& operator*() const { return *get(); }
  T* operator->() const { return get(); }

 private:
  // The object's first byte is the member's first byte.
  alignas(Align) std::byte storage[Size];
};

}  // namespace QX
