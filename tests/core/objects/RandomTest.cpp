/*
 * Checks two separate random sources: Rand, which SeedRand restarts, and the global engine behind
 * RandomInt and RandomRange. Fixed sequences are expected only from the first; the tests of the
 * second look at ranges over many draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Random.h"

namespace QX {
namespace {

TEST(CRandom, FollowsTheCLibrarySequence) {
  SeedRand(1);
  EXPECT_EQ(Rand(), 41);
  EXPECT_EQ(Rand(), 18467);
  EXPECT_EQ(Rand(), 6334);
  SeedRand(1);
  EXPECT_EQ(Rand(), 41);
}

TEST(CRandom, StaysInItsRange) {
  SeedRand(12345);
  for (int i = 0; i < 100000; ++i) {
    const int r = Rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, kRandMax);
  }
}

TEST(EngineRandom, IsTheStandardTwisterSeededWith5489) {
  // The engine is seeded once and only ever drawn from; it is never reseeded.
  static_assert(std::is_same_v<decltype(gRandomEngine), std::mt19937>);
  std::mt19937 reference(5489u);
  // Works on a copy, so the global engine is not advanced. The reference is stepped until both
  // states agree, which allows for draws made by earlier tests, up to the limit of the loop.
  std::mt19937 copy = gRandomEngine;
  bool found = false;
  for (int i = 0; i < 100000 && !found; ++i) {
    found = reference == copy;
    reference();
  }
  EXPECT_TRUE(found);
}

TEST(EngineRandom, RandomIntCoversOneToN) {
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(RandomInt(3));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  // Any n below 1 is treated like 1.
  for (int n : {0, -4, 1})
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomInt(n), 1);
}

TEST(EngineRandom, IntRangeIncludesBothEnds) {
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(RandomRange(2, 4));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  std::set<int> reversed;
  // Bounds in the wrong order cover the same range.
  for (int i = 0; i < 1000; ++i) reversed.insert(RandomRange(4, 2));
  EXPECT_EQ(reversed, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(RandomRange(5, 5), 5);
}

TEST(EngineRandom, FloatRangeIsHalfOpen) {
  // Each starts at the opposite end, so that the first draw replaces it.
  float lowest = 2.0f, highest = 1.0f;
  for (int i = 0; i < 100000; ++i) {
    const float r = RandomRange(1.0f, 2.0f);
    ASSERT_GE(r, 1.0f);
    ASSERT_LT(r, 2.0f);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  EXPECT_LT(lowest, 1.01f);
  EXPECT_GT(highest, 1.99f);
  // Equal bounds leave a half-open range empty, so the bound itself is returned.
  EXPECT_EQ(RandomRange(3.0f, 3.0f), 3.0f);
}

}  // namespace
}  // namespace QX
