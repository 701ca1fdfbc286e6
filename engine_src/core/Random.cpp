#include "core/Random.h"

namespace QX {
namespace {
std::uint32_t gRandState = 1;  // the C library's state before any seeding
}

void SeedRand(std::uint32_t seed) { gRandState = seed; }

int Rand() {
  gRandState = gRandState * 214013u + 2531011u;
  return static_cast<int>((gRandState >> 16) & 0x7fffu);
}

}  // namespace QX
