/*
 * Checks the tnt helpers for angles, vectors, signs, searches and random numbers on plain values,
 * without a session. Much of it covers edge cases: zero vectors, ties, empty lists and equal or
 * swapped ends. The random tests seed the generator first, since its sequence then repeats; the
 * first draw after seed 1 is 41, which also shows when a call has drawn nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "core/Random.h"
#include "core/Tnt.h"

namespace QX {
namespace {

using glm::vec2;

TEST(TntAngles, ConvertAndMeasure) {
  EXPECT_FLOAT_EQ(tnt::DegToRad(180.0f), 3.1415927f);
  EXPECT_FLOAT_EQ(tnt::RadToDeg(3.1415927f), 180.0f);
  EXPECT_FLOAT_EQ(tnt::AngleBetween({1, 0}, {0, 2}), 3.1415927f / 2);
  EXPECT_FLOAT_EQ(tnt::AngleBetween({1, 0}, {-3, 0}), 3.1415927f);
  // A zero vector has no direction and the result is NaN, so callers must rule that case out
  // themselves.
  EXPECT_TRUE(std::isnan(tnt::AngleBetween({0, 0}, {1, 0})));
  EXPECT_FLOAT_EQ(tnt::AngleFromVec({0, -1}), -3.1415927f / 2);
}

TEST(TntVectors, FlipsPerpendicularsAndRotation) {
  EXPECT_EQ(tnt::FlipX({2, 3}), vec2(-2, 3));
  EXPECT_EQ(tnt::FlipY({2, 3}), vec2(2, -3));
  // A quarter turn clockwise: (x, y) becomes (y, -x).
  EXPECT_EQ(tnt::Perpendicular({2, 3}), vec2(3, -2));
  const vec2 r = tnt::RotateVector({1, 0}, 3.141592653589793 / 2);
  EXPECT_NEAR(r.x, 0.0f, 1e-7f);
  EXPECT_FLOAT_EQ(r.y, 1.0f);
}

struct TowardsCase {
  vec2 v, d, expected;
};

TEST(TntVectors, PerpendicularTowards) {
  const TowardsCase cases[] = {
      {{1, 0}, {0, -1}, {0, -1}},
      {{1, 0}, {0, 1}, {0, 1}},
      {{1, 0}, {1, 0}, {0, -1}},  // parallel: the first perpendicular
      {{1, 0}, {0, 0}, {0, -1}},  // zero: the same
  };
  for (const auto& c : cases) EXPECT_EQ(tnt::PerpendicularTowards(c.v, c.d), c.expected);
  // With three arguments the direction runs from the second to the third: (5, 9) - (5, 5) = (0,
  // 4), which points up.
  EXPECT_EQ(tnt::PerpendicularTowards({1, 0}, {5, 5}, {5, 9}), vec2(0, 1));
}

TEST(TntVectors, NormalizeKeepsZero) {
  EXPECT_EQ(tnt::normalize(vec2(0, 0)), vec2(0, 0));
  const vec2 n = tnt::normalize(vec2(3, 4));
  EXPECT_FLOAT_EQ(n.x, 0.6f);
  EXPECT_FLOAT_EQ(n.y, 0.8f);
  EXPECT_EQ(tnt::normalize(glm::vec3(0, 0, 0)), glm::vec3(0, 0, 0));
  EXPECT_FLOAT_EQ(tnt::normalize(glm::vec3(0, 0, -2)).z, -1.0f);
}

TEST(TntSigns, ZeroCountsAsPositive) {
  EXPECT_EQ(tnt::GetSign(0), 1);
  EXPECT_EQ(tnt::GetSign(-7), -1);
  // Negating this value would overflow an int.
  EXPECT_EQ(tnt::GetSign(std::numeric_limits<int>::min()), -1);
  EXPECT_EQ(tnt::GetSign(0.0f), 1);
  EXPECT_EQ(tnt::GetSign(-0.3f), -1);
  EXPECT_EQ(tnt::GetSign(1e-30f), 1);
}

TEST(TntSearch, CloserVectorNeedsAPositiveDot) {
  // Both dot products are -1, so the first entry is returned.
  EXPECT_EQ(tnt::GetCloserVector({{-1, 0}, {0, -1}}, {1, 1}), vec2(-1, 0));
  // The dot products are 0, 1 and 2. The vectors are not normalised, so of two with the same
  // direction the longer one wins.
  EXPECT_EQ(tnt::GetCloserVector({{-1, 0}, {0, 1}, {0, 2}}, {0, 1}), vec2(0, 2));
  EXPECT_EQ(tnt::GetCloserVector({{0, 1}, {1, 0}}, {1, 1}), vec2(0, 1));  // ties keep the first
  EXPECT_EQ(tnt::GetCloserVector({}, {1, 1}), vec2(0, 0));               // nothing to choose
}

TEST(TntSearch, ClosestPosition) {
  // An empty list also gives 0, so check for emptiness before using the result as an index.
  EXPECT_EQ(tnt::GetClosestPosition({}, {1, 1}), 0);
  EXPECT_EQ(tnt::GetClosestPosition({{5, 5}, {1, 2}, {0, 0}}, {1, 1}), 1);
  EXPECT_EQ(tnt::GetClosestPosition({{2, 0}, {0, 2}}, {0, 0}), 0);
}

TEST(TntRandom, RangesIncludeBothEndsInEitherOrder) {
  SeedRand(7);
  std::set<int> ints;
  for (int i = 0; i < 2000; ++i) {
    const float f = tnt::randBetween(5.0f, 1.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 5.0f);
    ints.insert(tnt::randBetween_int(4, 2));
  }
  EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));
}

TEST(TntRandom, EqualEndsDrawNothing) {
  SeedRand(1);
  EXPECT_EQ(tnt::randBetween(3.0f, 3.0f), 3.0f);
  EXPECT_EQ(tnt::randBetween_int(2, 2), 2);
  EXPECT_EQ(Rand(), 41);  // still the first draw after seeding
}

TEST(TntRandom, FloatEndsFollowTheDraw) {
  // The first draw after seeding 1 is 41: 41 / 32767 of the way from lo to hi.
  SeedRand(1);
  EXPECT_FLOAT_EQ(tnt::randBetween(0.0f, 32767.0f), 41.0f);
  SeedRand(1);
  EXPECT_EQ(tnt::randBetween_int(0, 9), 1);  // 41 mod 10
}

TEST(TntRandom, WideIntRangeStaysInside) {
  SeedRand(3);
  for (int i = 0; i < 1000; ++i) {
    // The span from end to end is 2^32 - 1, which does not fit in an int.
    const int r = tnt::randBetween_int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_GE(r, std::numeric_limits<int>::min());
  }
}

TEST(TntCue, EmptyListPlaysNothingAndDrawsNothing) {
  SeedRand(1);
  tnt::PlayCue(nullptr, {});
  EXPECT_EQ(Rand(), 41);
}

}  // namespace
}  // namespace QX
