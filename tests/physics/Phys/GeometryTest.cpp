/*
 * Checks the small math helpers on values that can be worked out by hand. Transforms are tested by
 * a round trip through the inverse, and the comparisons right around their tolerances. The polygon
 * tests use convex squares with one clear hit and one clear miss.
 */
#include "physics/Phys/Geometry.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

using namespace Phys;

TEST(PhysGeometry, TrsMapsPointsAndAffineInverseUndoesIt) {
  // Scale comes first, then rotation, then translation: (1, 1) becomes (2, 3), a quarter turn
  // makes it (-3, 2), and the shift gives (2, 1).
  const Mat3 m = TRS({2, 3}, std::numbers::pi_v<float> / 2, {5, -1});
  const glm::vec2 p = TransformPoint(m, {1, 1});
  EXPECT_NEAR(p.x, 5 - 3, 1e-5);
  EXPECT_NEAR(p.y, -1 + 2, 1e-5);
  const glm::vec2 back = TransformPoint(AffineInverse(m), p);
  EXPECT_NEAR(back.x, 1, 1e-5);
  EXPECT_NEAR(back.y, 1, 1e-5);
  // A vector is scaled and turned but not shifted.
  const glm::vec2 v = TransformVector(m, {1, 0});
  EXPECT_NEAR(v.x, 0, 1e-5);
  EXPECT_NEAR(v.y, 2, 1e-5);
}

TEST(PhysGeometry, NearlyEqualUsesOneMillionth) {
  EXPECT_TRUE(NearlyEqual(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(NearlyEqual(0.0f, 2e-6f));
  EXPECT_TRUE(WithinEpsilon({0, 0}, {0.0005f, -0.0005f}, 0.001f));
  // The bound is strict: a difference equal to the tolerance fails.
  EXPECT_FALSE(WithinEpsilon({0, 0}, {0.001f, 0}, 0.001f));
}

TEST(PhysGeometry, CrossAndPerpendicular) {
  EXPECT_FLOAT_EQ(Cross(glm::vec2(1, 0), glm::vec2(0, 1)), 1.0f);
  const glm::vec2 w = Cross(2.0f, glm::vec2(1, 0));
  EXPECT_FLOAT_EQ(w.x, 0);
  EXPECT_FLOAT_EQ(w.y, 2);
  EXPECT_EQ(Perpendicular({1, 2}), glm::vec2(-2, 1));
}

TEST(PhysGeometry, PointInPolygonAndConvexOverlap) {
  const glm::vec2 square[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_TRUE(PointInPolygon(1, 1, square, 4));
  EXPECT_FALSE(PointInPolygon(3, 1, square, 4));
  const glm::vec2 near[] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
  const glm::vec2 far[] = {{5, 5}, {6, 5}, {6, 6}, {5, 6}};
  EXPECT_TRUE(ConvexOverlap(square, 4, near, 4));
  EXPECT_FALSE(ConvexOverlap(square, 4, far, 4));
}
