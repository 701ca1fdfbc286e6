#pragma once
// 128-bit object identifiers: drawn at random for every new object and kept
// across saving and loading, so the editor can recognise an object.
#include <cstddef>
#include <cstdint>

#include <glm/vec2.hpp>

namespace QX {

/// Two unsigned 64-bit halves, x first.
struct uint_128 {
  glm::vec<2, std::uint64_t> part{0u, 0u};

  /// A fresh value: x, then y, from the thread's generator, which the
  /// system's random device seeds once per thread.
  static uint_128 genRandomUUID();

  friend bool operator==(const uint_128& a, const uint_128& b) {
    return a.part.x == b.part.x && a.part.y == b.part.y;
  }
};

/// An object's identifier: the same 16 bytes as uint_128.
struct Object_ID : uint_128 {
  void randomize() { static_cast<uint_128&>(*this) = genRandomUUID(); }
};

/// 32-bit FNV-1a of each half, the y hash's low 31 bits XOR the x hash shifted right by one.
struct uint_128hash {
  std::size_t operator()(const uint_128& value) const;
};

}  // namespace QX
