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

// One generator per thread, seeded once from the system's random device: a
// device opened for every identifier cost far more than the rest of making an
// object. The 256-bit seed differs on every run, so identifiers stay
// unpredictable across runs and, at 128 bits, unique.
std::mt19937_64& Generator() {
  thread_local std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  return generator;
}

}  // namespace

uint_128 uint_128::genRandomUUID() {
  uint_128 value;
  std::mt19937_64& generator = Generator();
  value.part.x = generator();
  value.part.y = generator();
  return value;
}

std::size_t uint_128hash::operator()(const uint_128& value) const {
  const std::uint32_t a = Fnv1a(value.part.y) & 0x7fffffffu;
  const std::uint32_t b = Fnv1a(value.part.x) >> 1;
  return a ^ b;
}

}  // namespace QX
