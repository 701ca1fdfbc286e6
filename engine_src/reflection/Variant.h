#pragma once
// A variant boxes one value of any reflected type. Invokers take their
// arguments out of variants and put their results into one; a cast to the
// wrong type throws and leaves the box as it was.
#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace rtti {

// Everything here is inline: a host built against this header alone casts
// and boxes without linking the engine.

/// The readable name of a type_info name ("int" for "i"); unknown names pass through.
inline std::string DemangledName(const char* typeidName) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(typeidName, nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(typeidName);
}

/// Thrown by variant_cast when the box holds another type (or nothing).
class InvalidVariantCastException : public std::exception {
 public:
  /// Both names are type_info names; the message shows them demangled.
  InvalidVariantCastException(const char* requestedTypeName, const char* heldTypeName)
      : message("Error: Invalid variant cast: type casting from is \"" + DemangledName(requestedTypeName) +
                " and to is \" " + DemangledName(heldTypeName) + "\"\n") {}
  const char* what() const noexcept override { return message.c_str(); }

  std::string message;
};

class variant;

/// The polymorphic box; one variant_inst<T> per boxed type.
class variant_base {
 public:
  virtual ~variant_base() = default;
  virtual std::uint32_t GetExtraWord() const = 0;
  virtual void* GetValuePtr() = 0;
  virtual const std::type_info& GetType() const = 0;
  virtual variant Clone() const = 0;
};

template <class T>
class variant_inst final : public variant_base {
 public:
  explicit variant_inst(T v) : value(std::move(v)) {}
  std::uint32_t GetExtraWord() const override { return extra; }
  void* GetValuePtr() override { return &value; }
  const std::type_info& GetType() const override { return *type; }
  variant Clone() const override;

  T value;
  std::uint32_t extra = 0;
  const std::type_info* type = &typeid(T);
};

/// The owning holder of one box, empty when it holds none. Copying clones the box.
class variant {
 public:
  variant() noexcept = default;
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, variant>)
  variant(T&& value) : box(new variant_inst<std::decay_t<T>>(std::forward<T>(value))) {}
  variant(const variant& other) : variant(other.box ? other.box->Clone() : variant()) {}
  variant(variant&& other) noexcept : box(std::exchange(other.box, nullptr)) {}
  variant& operator=(const variant& other) {
    if (this != &other) Install(other.box ? other.box->Clone().Release() : nullptr);
    return *this;
  }
  variant& operator=(variant&& other) noexcept {
    if (this != &other) Install(std::exchange(other.box, nullptr));
    return *this;
  }
  /// The string store: boxes a copy of the text.
  variant& operator=(const std::string& text) {
    Install(new variant_inst<std::string>(text));
    return *this;
  }
  ~variant() { delete box; }

  /// Boxes a copy of value, replacing (and only then destroying) the held box.
  template <class T>
  void Store(T value) {
    Install(new variant_inst<T>(std::move(value)));
  }

  variant_base* Get() const noexcept { return box; }
  bool Empty() const noexcept { return box == nullptr; }

 private:
  friend class variant_base;
  template <class>
  friend class variant_inst;
  explicit variant(variant_base* adopted) noexcept : box(adopted) {}
  variant_base* Release() noexcept { return std::exchange(box, nullptr); }

  // The new box is in place before the old one goes.
  void Install(variant_base* fresh) noexcept {
    variant_base* old = box;
    box = fresh;
    delete old;
  }

  variant_base* box = nullptr;
};

template <class T>
variant variant_inst<T>::Clone() const {
  auto* copy = new variant_inst<T>(value);
  copy->extra = extra;
  copy->type = type;
  return variant(static_cast<variant_base*>(copy));
}

/// The held T, or InvalidVariantCastException naming T and the held type.
template <class T>
T& variant_cast(const variant& holder) {
  variant_base* box = holder.Get();
  if (box == nullptr) throw InvalidVariantCastException(typeid(T).name(), typeid(void).name());
  const std::type_info& held = box->GetType();
  if (held == typeid(T) || std::strcmp(held.name(), typeid(T).name()) == 0)
    return *static_cast<T*>(box->GetValuePtr());
  throw InvalidVariantCastException(typeid(T).name(), held.name());
}

}  // namespace rtti
