#include "core/Random.h"

#include <algorithm>
#include <utility>

namespace QX {
namespace {
CRandom gRand;
}

void SeedRand(std::uint32_t seed) { gRand.Seed(seed); }

int Rand() { return gRand.Next(); }

std::mt19937 gRandomEngine{5489u};

int RandomInt(int n) { return std::uniform_int_distribution<int>(1, std::max(n, 1))(gRandomEngine); }

int RandomRange(int a, int b) {
  // The distribution is undefined for a reversed range.
  if (a > b) std::swap(a, b);
  return std::uniform_int_distribution<int>(a, b)(gRandomEngine);
}

float RandomRange(float a, float b) {
  // The top 24 bits of one draw are exact in a float, so u never rounds up to 1.
  const float u = static_cast<float>(gRandomEngine() >> 8) * (1.0f / 16777216.0f);
  return a + u * (b - a);
}

}  // namespace QX
