/*
 * Checks the geometry that shapes work out from a position, scale and rotation: bounding box,
 * mass, normals and support points, along with the border rules of the bounding boxes themselves.
 * The tests place a shape before asking it for anything, because placing it sets the world outline
 * and box. Mass depends on the scale but not on position or rotation, so it is kept until a new
 * scale marks it dirty.
 */
#include "physics/Phys/Shapes.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "physics/Phys/AABB.h"

using namespace Phys;

namespace {
// The three values go in both singly and as a matrix, and the two forms have to describe the same
// placement.
void Place(Shape& s, glm::vec2 pos, glm::vec2 scale, float rot, AABB& box) {
  s.UpdateWorld(pos, scale, rot, box, TRS(scale, rot, pos));
}
}  // namespace

TEST(PhysShapes, UnitBoxHasAreaOneAndInertiaOneSixth) {
  Polygon box(&BasePolygon::UnitBox());
  AABB aabb;
  Place(box, {0, 0}, {1, 1}, 0, aabb);
  glm::vec2 centroid{0, 0};
  float area = 0, inertia = 0;
  box.ComputeMass(centroid, area, inertia);
  EXPECT_FLOAT_EQ(area, 1.0f);
  // With mass equal to area, a box of sides w and h has inertia m x (w x w + h x h) / 12, here 2 /
  // 12.
  EXPECT_NEAR(inertia, 1.0f / 6.0f, 1e-6);
  EXPECT_FLOAT_EQ(centroid.x, 0);
  EXPECT_FLOAT_EQ(centroid.y, 0);
}

TEST(PhysShapes, ScaledBoxRecomputesMassOnceThenUsesTheCache) {
  Polygon box(&BasePolygon::UnitBox());
  AABB aabb;
  Place(box, {0, 0}, {2, 1}, 0, aabb);
  // Placing the shape only sets the flag; the work waits until the mass is asked for, and that
  // call clears it.
  EXPECT_TRUE(box.massDirty);
  glm::vec2 c{0, 0};
  float area = 0, inertia = 0;
  box.ComputeMass(c, area, inertia);
  EXPECT_FLOAT_EQ(area, 2.0f);
  EXPECT_FALSE(box.massDirty);
  Place(box, {3, 0}, {2, 1}, 0.5f, aabb);  // same scale: cache stays
  EXPECT_FALSE(box.massDirty);
}

TEST(PhysShapes, PolygonWithoutAreaKeepsFiniteCentroid) {
  // The points lie on one line, so the area is 0, and the repeated point makes an edge of length
  // 0. Dividing by either would give NaN or infinity.
  const BasePolygon line({{0, 0}, {1, 0}, {1, 0}});
  Polygon p(&line);
  AABB aabb;
  Place(p, {0, 0}, {1, 1}, 0, aabb);
  glm::vec2 c{0, 0};
  float area = 0, inertia = 0;
  p.ComputeMass(c, area, inertia);
  EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
  p.ComputeNormals();
  for (const glm::vec2& n : p.normals) EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y));
}

TEST(PhysShapes, PolygonBoxNormalsAndSupport) {
  Polygon box(&BasePolygon::UnitBox());
  AABB aabb;
  Place(box, {1, 2}, {1, 1}, 0, aabb);
  EXPECT_FLOAT_EQ(aabb.minX, 0.5f);
  EXPECT_FLOAT_EQ(aabb.maxY, 2.5f);
  box.ComputeNormals();
  EXPECT_NEAR(box.normals[0].x, 0, 1e-6);  // bottom edge faces down
  EXPECT_NEAR(box.normals[0].y, -1, 1e-6);
  glm::vec2 s;
  box.Support(s, {1, 1});
  // The corner farthest along (1, 1) is the top right one: the centre (1, 2) plus half a side each
  // way.
  EXPECT_EQ(s, glm::vec2(1.5f, 2.5f));
}

TEST(PhysShapes, EllipseOfHalfRadiiScaledTwoIsAUnitCircle) {
  Ellipse e({0.5f, 0.5f});
  AABB aabb;
  // Radii of 0.5 times a scale of 2 give radius 1, so the box is the centre (3, 4) plus and minus
  // 1. The turn of 0.3 makes no difference to a circle.
  Place(e, {3, 4}, {2, 2}, 0.3f, aabb);
  EXPECT_TRUE(e.isCircle);
  EXPECT_FLOAT_EQ(aabb.minX, 2);
  EXPECT_FLOAT_EQ(aabb.maxX, 4);
  EXPECT_FLOAT_EQ(aabb.minY, 3);
  EXPECT_FLOAT_EQ(aabb.maxY, 5);
  glm::vec2 c{0, 0};
  float area = 0, inertia = 0;
  e.ComputeMass(c, area, inertia);
  EXPECT_NEAR(area, std::numbers::pi, 1e-5);
}

TEST(PhysShapes, TurnedEllipseBoxHoldsItsOutline) {
  Ellipse e({1.0f, 0.5f});
  AABB aabb;
  const float rot = std::numbers::pi_v<float> / 4;
  Place(e, {0, 0}, {2, 2}, rot, aabb);  // radii 2 and 1
  ASSERT_FALSE(e.isCircle);
  // Points of the outline are taken in local space, turned, and held against the box. At this
  // angle the outline reaches sqrt((4 + 1) / 2), about 1.58, along each axis.
  for (int i = 0; i < 64; ++i) {
    const float a = i * 2 * std::numbers::pi_v<float> / 64;
    const glm::vec2 local{2 * std::cos(a), std::sin(a)};
    const glm::vec2 p{std::cos(rot) * local.x - std::sin(rot) * local.y,
                      std::sin(rot) * local.x + std::cos(rot) * local.y};
    EXPECT_LE(p.x, aabb.maxX + 1e-5f);
    EXPECT_GE(p.y, aabb.minY - 1e-5f);
  }
}

struct BoxCase {
  AABB a, b;
  bool overlaps;
};

// A point on the upper border is outside, yet a box contains its equal, and boxes that share only
// an edge overlap. The three tests therefore cannot stand in for one another.
TEST(PhysShapes, AabbBorderRules) {
  const AABB unit({0, 0}, {1, 1});
  EXPECT_FALSE(unit.ContainsPoint({1, 0.5f}));
  EXPECT_TRUE(unit.ContainsPoint({0.5f, 0.5f}));
  EXPECT_TRUE(unit.Contains(AABB({0, 0}, {1, 1})));
  const BoxCase cases[] = {
      {unit, AABB({1, 0}, {2, 1}), true},       // shared edge
      {unit, AABB({1.01f, 0}, {2, 1}), false},  // gap on x
      {unit, AABB({0, 1.5f}, {1, 2}), false},   // gap on y
      {unit, AABB({0.5f, 0.5f}, {3, 3}), true},
  };
  for (const BoxCase& c : cases) EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
  AABB f = unit;
  f.Fatten();
  EXPECT_FLOAT_EQ(f.minX, -0.25f);
  EXPECT_FLOAT_EQ(f.minY, -0.25f);
  EXPECT_FLOAT_EQ(f.maxX, 1.25f);
  EXPECT_FLOAT_EQ(f.maxY, 1.25f);
  // Together the boxes span 2 by 1, and the call gives 2 for them, not the full outline length of
  // 6.
  EXPECT_FLOAT_EQ(unit.PerimeterWithLeaf(AABB({1, 0}, {2, 1})), 2.0f);
}

TEST(PhysShapes, RotatedBoxBounds) {
  // A quarter turn swaps the sides, so 2 by 1 becomes 1 by 2 and the box reaches 0.5 in x and 1 in
  // y each way from (10, 0).
  const AABB b = AABB::FromRotatedBox({2, 1}, std::numbers::pi_v<float> / 2, {10, 0});
  EXPECT_NEAR(b.minX, 9.5f, 1e-5);
  EXPECT_NEAR(b.maxX, 10.5f, 1e-5);
  EXPECT_NEAR(b.minY, -1, 1e-5);
  EXPECT_NEAR(b.maxY, 1, 1e-5);
  // The constructor takes size, angle and centre in the same order and has to agree with the named
  // function.
  const AABB c({2, 1}, std::numbers::pi_v<float> / 2, {10, 0});
  EXPECT_NEAR(c.minY, -1, 1e-5);
}
