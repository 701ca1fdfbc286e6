/*
 * Casts rays into worlds of boxes and circles and checks what is hit, how far away, with which
 * normal and in what order. A shared helper first runs a step, since a ray meets the shapes where
 * the last step placed them, then builds the ray and returns its hits. A ray normalises its
 * direction on construction, so distances are in world units whatever length the caller gave. A
 * hit names the owner of the collider it struck and needs its ray to turn the distance back into a
 * point.
 */
#include "physics/Phys/RayCast.h"

#include <cmath>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "physics/Phys/DebugDraw.h"

using namespace Phys;
using PhysTest::World;

namespace {
struct Sink : DebugDrawSink {
  int lines = 0, points = 0;
  void DrawLine(const glm::vec2&, const glm::vec2&, const glm::vec3&, float) override { ++lines; }
  void DrawPoint(const glm::vec2&, const glm::vec3&, float) override { ++points; }
};

// The step also moves bodies that are free to fall, so tests that check exact distances use static
// ones. The default mask of 1 selects the lowest layer bit alone.
RayCastResult Cast(World& w, glm::vec2 origin, glm::vec2 dir, float max, ColLayerMask layers = 1) {
  w.Run(1);  // places the shapes
  return Ray(&w.sim, origin, dir, true, max, layers).Cast();
}
}  // namespace

TEST(PhysRayCast, ConstructionNormalisesAndKeepsAxisAlignedDirectionsExact) {
  // A zero direction has no length to divide by, so it becomes (1, 0) with a maximum distance of
  // 0: the ray stays well formed but reaches nothing.
  const Ray zero(nullptr, {0, 0}, {0, 0}, true, 10, 1);
  EXPECT_EQ(zero.direction, glm::vec2(1, 0));
  EXPECT_EQ(zero.maxDistance, 0.0f);
  const Ray down(nullptr, {0, 0}, {0, -3}, true, 10, 1);
  // Compared without a tolerance, because a tiny x left over here would grow with the distance
  // travelled.
  EXPECT_EQ(down.direction, glm::vec2(0, -1));
  EXPECT_NEAR(std::hypot(down.direction.x, down.direction.y), 1.0f, 1e-6);
  const Ray r(nullptr, {1, 1}, {3, 4}, false, 10, 1);
  // (3, 4) has length 5 and becomes (0.6, 0.8), so ten units on from (1, 1) is (7, 9).
  EXPECT_NEAR(r.GetEnd().x, 7, 1e-5);
  EXPECT_NEAR(r.GetEnd().y, 9, 1e-5);
  // Without a simulation there is nothing to search, and the cast returns no hits instead of
  // following the null pointer.
  EXPECT_TRUE(Ray(nullptr, {0, 0}, {1, 0}, true, 10, 1).Cast().empty());
}

TEST(PhysRayCast, ZeroLengthOrZeroDirectionFindsNothing) {
  World w;
  w.Box({0, 0});
  EXPECT_TRUE(Cast(w, {-3, 0}, {0, 0}, 10).empty());
  EXPECT_TRUE(Cast(w, {-3, 0}, {1, 0}, 0).empty());
}

TEST(PhysRayCast, AVerticalRayHitsTheBoxBelow) {
  World w;
  w.sim.gravityEnabled = false;
  w.Box({0, 0}, {2, 1}, true);
  const auto hits = Cast(w, {0.3f, 5}, {0, -1}, 10);
  ASSERT_EQ(hits.size(), 1u);
  // The box is 1 high, so its top face is at 0.5 and the ray travels 5 - 0.5 = 4.5.
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3);
  EXPECT_NEAR(hits[0].normal.y, 1, 1e-5);
}

TEST(PhysRayCast, AHitExactlyAtTheMaximumDistanceIsExcluded) {
  World w;
  w.Box({0, 1.5f}, {1, 1}, true);  // top face at y = 2
  // The face lies 5 - 2 = 3 away, so a maximum of exactly 3 misses it and a slightly larger one
  // reaches it.
  EXPECT_TRUE(Cast(w, {0, 5}, {0, -1}, 3.0f).empty());
  const auto hits = Cast(w, {0, 5}, {0, -1}, 3.001f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 3.0f, 1e-5);
}

TEST(PhysRayCast, HitsAreSortedAndInactiveBodiesSkipped) {
  World w;
  w.sim.gravityEnabled = false;
  // The farther box is created first, so hits left in creation order would fail. The inactive box
  // would be hit at 4, between the others at 2.5 and 5.5.
  RigidBody* far = w.Box({6, 0}, {1, 1}, true);
  RigidBody* near = w.Box({3, 0}, {1, 1}, true);
  RigidBody* off = w.Box({4.5f, 0}, {1, 1}, true);
  off->active = false;
  const auto hits = Cast(w, {0, 0}, {1, 0}, 20);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object, near->collider->owner);
  EXPECT_EQ(hits[1].object, far->collider->owner);
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3);
  const Ray ray(&w.sim, {0, 0}, {1, 0}, true, 20, 1);
  EXPECT_NEAR(hits[0].GetPoint(ray).x, 2.5f, 1e-3);
}

TEST(PhysRayCast, LayersSelectWhatTheRaySees) {
  World w;
  RigidBody* b = w.Box({3, 0}, {1, 1}, true);
  b->collider->selfLayers = LayerBit(1);
  EXPECT_TRUE(Cast(w, {0, 0}, {1, 0}, 10, LayerBit(0)).empty());
  EXPECT_EQ(Cast(w, {0, 0}, {1, 0}, 10, LayerBit(1)).size(), 1u);
  b->collider->ghost = true;  // ghosts are hit like any other
  // One bit in common is enough, so the extra bit in the mask changes nothing.
  EXPECT_EQ(Cast(w, {0, 0}, {1, 0}, 10, LayerBit(1) | LayerBit(0)).size(), 1u);
}

TEST(PhysRayCast, FromInsideABoxTheFarSideIsHit) {
  World w;
  w.Box({0, 0}, {1, 1}, true);
  const auto hits = Cast(w, {0, 0}, {1, 0}, 10);
  ASSERT_EQ(hits.size(), 1u);
  // The ray starts behind the entry face, so the exit face is reported, half a unit away, with its
  // outward normal. That normal points along the ray, so callers cannot assume it faces the
  // origin.
  EXPECT_NEAR(hits[0].distance, 0.5f, 1e-4);
  EXPECT_NEAR(hits[0].normal.x, 1, 1e-5);
}

// A unit circle at (0, 5): hits lie ahead of the origin; from inside, the far side.
TEST(PhysRayCast, CirclesAreHitOnlyAheadOfTheOrigin) {
  struct Case {
    const char* name;
    glm::vec2 origin, dir;
    float max;
    bool hit;
    float distance;
    glm::vec2 normal;
  };
  // The point (0.9, 5.9) is inside the circle's bounding box but about 1.27 from its centre, so
  // passing a box test is not enough for a hit. In the far rows the ray passes 0.5 from the
  // centre, so it meets the circle sqrt(1 - 0.25) = 0.866 before its closest point.
  const Case cases[] = {
      {"outside, towards", {-5, 5}, {1, 0}, 10, true, 4.0f, {-1, 0}},
      {"inside, at the centre", {0, 5}, {1, 0}, 10, true, 1.0f, {1, 0}},
      {"inside, off centre", {0, 5.6f}, {0, -1}, 10, true, 1.6f, {0, -1}},
      {"outside in the box, moving away", {0.9f, 5.9f}, {1, 0}, 10, false, 0, {0, 0}},
      {"wholly behind", {3, 5}, {1, 0}, 10, false, 0, {0, 0}},
      {"short of it", {-5, 5}, {1, 0}, 3.9f, false, 0, {0, 0}},
      {"far away, axis-aligned", {-100000, 5.5f}, {1, 0}, 200000, true, 100000 - 0.8660254f, {-0.8660254f, 0.5f}},
      {"far above, straight down", {0.5f, 100000}, {0, -1}, 200000, true, 99995 - 0.8660254f, {0.5f, 0.8660254f}},
  };
  World w;
  w.Circle({0, 5}, 1.0f, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hits = Cast(w, c.origin, c.dir, c.max);
    ASSERT_EQ(hits.size(), c.hit ? 1u : 0u);
    if (!c.hit) continue;
    EXPECT_GE(hits[0].distance, 0.0f);
    // Near 100000 neighbouring floats are about 0.008 apart, so the far rows cannot hold a much
    // tighter tolerance.
    EXPECT_NEAR(hits[0].distance, c.distance, 0.02f);
    EXPECT_NEAR(hits[0].normal.x, c.normal.x, 1e-2);
    EXPECT_NEAR(hits[0].normal.y, c.normal.y, 1e-2);
  }
}

TEST(PhysRayCast, AxisAlignedRaysFromFarAwayStillHitBoxes) {
  World w;
  w.Box({0, 0}, {1, 1}, true);
  auto hits = Cast(w, {-100000, 0.3f}, {1, 0}, 200000);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 99999.5f, 0.02f);
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-5);
  hits = Cast(w, {-0.4f, -100000}, {0, 1}, 200000);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 99999.5f, 0.02f);
  // Over 100000 units a slope of only 1e-6 would shift the ray by 0.1, enough to bring this miss
  // at 0.6 down to the box's edge at 0.5.
  EXPECT_TRUE(Cast(w, {-100000, 0.6f}, {1, 0}, 200000).empty());  // passes just above
}

TEST(PhysRayCast, ChildCollidersReportTheirOwnOwner) {
  World w;
  RigidBody* parent = w.Box({0, 0}, {1, 1}, true);
  // This collider has no body of its own and joins the world as a child of the parent's collider.
  // It sits above the parent, so a ray from above meets it first.
  PhysCollider* child = w.sim.CreateCollider(w.MakeTransform({0, 3}), World::Owner(55), &BasePolygon::UnitBox());
  parent->collider->AddChild(child);
  const auto hits = Cast(w, {0.1f, 10}, {0, -1}, 20);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object, World::Owner(55));
  EXPECT_EQ(hits[1].object, parent->collider->owner);
}

TEST(PhysRayCast, DebugDrawingFollowsTheSwitches) {
  World w;
  Sink sink;
  w.sim.SetDebugDrawSink(&sink);
  w.Box({3, 0}, {1, 1}, true);
  Cast(w, {0, 0}, {1, 0}, 10);
  EXPECT_EQ(sink.lines, 0);
  w.sim.debugDraw = true;
  Cast(w, {0, 0}, {1, 0}, 10);
  // The counts run on across casts. A cast with one hit draws one line for the ray, and a line and
  // a point for the hit. With hit drawing off only the ray's line is added, from 2 to 3.
  EXPECT_EQ(sink.lines, 2);
  EXPECT_EQ(sink.points, 1);
  w.sim.drawRayHits = false;
  Cast(w, {0, 0}, {1, 0}, 10);
  EXPECT_EQ(sink.lines, 3);
  EXPECT_EQ(sink.points, 1);
}
