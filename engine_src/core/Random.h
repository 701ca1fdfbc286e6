#pragma once
// The engine's two random sources.
//
// Rand/SeedRand: the C-library-style generator, with one shared state and the
// 0..32767 range that gameplay formulas written as rand() / 32767 rely on.
// CRandom is that generator as a value, for a source that must not disturb the
// shared draws (fragment scatter reseeds on every break).
//
// gRandomEngine: a separate MT19937 engine seeded once with 5489, serving the
// RandomInt and RandomRange draws of audio, enemies and effects.
#include <cstdint>
#include <random>

namespace QX {

constexpr int kRandMax = 32767;

/// The C library's linear congruential generator, 0..kRandMax.
class CRandom {
public:
  void Seed(std::uint32_t seed) { state = seed; }
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fffu);
  }

private:
  std::uint32_t state = 1;  // the C library's state before any seeding
};

void SeedRand(std::uint32_t seed);
int Rand();

extern std::mt19937 gRandomEngine;

/// Uniform in 1..n; n below 1 counts as 1.
int RandomInt(int n);
/// Uniform in a..b, both ends included (either order).
int RandomRange(int a, int b);
/// a + u * (b - a) with u uniform in [0, 1), from one 32-bit draw.
float RandomRange(float a, float b);

}  // namespace QX
