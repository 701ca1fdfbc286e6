/*
 * Keeps the T in raw aligned bytes inside the object, next to a flag that says whether one lives
 * there. Constructors and assignment build it with placement new, Reset ends its life, and Value
 * throws bad_access while the flag is false. The hash at the end lets the int form be an
 * unordered_map key.
 */
#pragma once
// A value that may be absent, with its own empty-access exception.
#include <cstddef>
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>

namespace QX {

template <typename T>
class optional_base {
 public:
  class bad_access : public std::logic_error {
   public:
    bad_access() : std::logic_error("Invalid optional access") {}
  };

  optional_base() = default;
  optional_base(const T& value) : engaged(true) { new (storage) T(value); }
  optional_base(const optional_base& other) : engaged(other.engaged) {
    if (engaged) new (storage) T(*other.Ptr());
  }
  optional_base& operator=(const optional_base& other) {
    if (this == &other) return *this;
    // The flag is false from here until the new T is built, so a copy that throws leaves this
    // object empty.
    Reset();
    if (other.engaged) {
      new (storage) T(*other.Ptr());
      engaged = true;
    }
    return *this;
  }
  ~optional_base() { Reset(); }

  bool HasValue() const { return engaged; }
  T& Value() {
    if (!engaged) throw bad_access();
    return *Ptr();
  }
  const T& Value() const {
    if (!engaged) throw bad_access();
    return *Ptr();
  }
  void Reset() {
    if (engaged) Ptr()->~T();
    engaged = false;
  }

  bool operator==(const optional_base& other) const {
    if (engaged != other.engaged) return false;
    return !engaged || *Ptr() == *other.Ptr();
  }

 private:
  T* Ptr() { return std::launder(reinterpret_cast<T*>(storage)); }
  const T* Ptr() const { return std::launder(reinterpret_cast<const T*>(storage)); }

  bool engaged = false;
  alignas(T) unsigned char storage[sizeof(T)];
};

}  // namespace QX

template <>
struct std::hash<QX::optional_base<int>> {
  std::size_t operator()(const QX::optional_base<int>& o) const noexcept {
    // Empty hashes like a held 0; operator== still tells the two apart.
    return std::hash<int>()(o.HasValue() ? o.Value() : 0);
  }
};
