#include "core/ObjectID.h"

#include <random>

namespace QX {
namespace {

std::uint32_t Fnv1a(std::uint64_t half) {
  std::uint32_t hash = 2166136261u;
  for (int i = 0; i < 8; ++i) {
    hash ^= static_cast<std::uint32_t>((half >> (8 * i)) & 0xffu);
    hash *= 16777619u;
  }
  return hash;
}

std::uint64_t Draw64(std::random_device& device) {
  const std::uint64_t high = static_cast<std::uint32_t>(device());
  const std::uint64_t low = static_cast<std::uint32_t>(device());
  return high << 32 | low;
}

}  // namespace

uint_128 uint_128::genRandomUUID() {
  uint_128 value;
  std::random_device device;
  value.part.x = Draw64(device);
  value.part.y = Draw64(device);
  return value;
}

std::size_t uint_128hash::operator()(const uint_128& value) const {
  const std::uint32_t a = Fnv1a(value.part.y) & 0x7fffffffu;
  const std::uint32_t b = Fnv1a(value.part.x) >> 1;
  return a ^ b;
}

}  // namespace QX
