#pragma once
// The engine's C-library-style random generator: one shared state and the
// 0..32767 range that gameplay formulas written as rand() / 32767 rely on.
#include <cstdint>

namespace QX {

constexpr int kRandMax = 32767;

void SeedRand(std::uint32_t seed);
int Rand();

}  // namespace QX
