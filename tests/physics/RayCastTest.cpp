/*
 * Casts rays into a small World and checks where they hit, in what order, and which normals and
 * owners come back. Most tests go through a helper that steps the simulation once before casting,
 * so the shapes are in place when the ray looks for them. Distances run from the origin along the
 * normalised direction, so the expected values can be read off the box faces.
 */
#include "physics/RayCast.h"

#include <cmath>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "physics/DebugDraw.h"

using namespace Phys;
using PhysTest::World;

namespace {
// Counts draw calls instead of drawing; the counts add up over all casts of a test.
struct Sink : DebugDrawSink {
  int lines = 0, points = 0;
  void DrawLine(const glm::vec2&, const glm::vec2&, const glm::vec3&, float) override { ++lines; }
  void DrawPoint(const glm::vec2&, const glm::vec3&, float) override { ++points; }
};

RayCastResult Cast(World& w, glm::vec2 origin, glm::vec2 dir, float max, ColLayerMask layers = 1) {
  w.Run(1);  // places the shapes
  return Ray(&w.sim, origin, dir, true, max, layers).Cast();
}
}  // namespace

TEST(PhysRayCast, ConstructionNormalisesAndNudgesTheDirection) {
  // A zero direction becomes +x with a reach of 0, so there is no division by a zero length and
  // nothing can be hit.
  const Ray zero(nullptr, {0, 0}, {0, 0}, true, 10, 1);
  EXPECT_EQ(zero.direction, glm::vec2(1, 0));
  EXPECT_EQ(zero.maxDistance, 0.0f);
  // Straight down gets a tiny positive x, yet the length stays 1 within the tolerance.
  const Ray down(nullptr, {0, 0}, {0, -3}, true, 10, 1);
  EXPECT_GT(down.direction.x, 0.0f);
  EXPECT_NEAR(down.direction.y, -1.0f, 1e-6);
  EXPECT_NEAR(std::hypot(down.direction.x, down.direction.y), 1.0f, 1e-6);
  // (3, 4) has length 5, so the unit direction is (0.6, 0.8) and ten units from (1, 1) end at (7,
  // 9).
  const Ray r(nullptr, {1, 1}, {3, 4}, false, 10, 1);
  EXPECT_NEAR(r.GetEnd().x, 7, 1e-5);
  EXPECT_NEAR(r.GetEnd().y, 9, 1e-5);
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
  // The box is 1 high, so its top face is at y = 0.5 and 5 - 0.5 = 4.5.
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3);
  EXPECT_NEAR(hits[0].normal.y, 1, 1e-5);
}

TEST(PhysRayCast, AHitExactlyAtTheMaximumDistanceIsExcluded) {
  World w;
  w.Box({0, 1.5f}, {1, 1}, true);  // top face at y = 2
  EXPECT_TRUE(Cast(w, {0, 5}, {0, -1}, 3.0f).empty());
  const auto hits = Cast(w, {0, 5}, {0, -1}, 3.001f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 3.0f, 1e-5);
}

TEST(PhysRayCast, HitsAreSortedAndInactiveBodiesSkipped) {
  World w;
  w.sim.gravityEnabled = false;
  // The far box is created first, so creation order alone would put it at the front of the hits.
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
  EXPECT_EQ(Cast(w, {0, 0}, {1, 0}, 10, LayerBit(1) | LayerBit(0)).size(), 1u);
}

TEST(PhysRayCast, FromInsideABoxTheFarSideIsHit) {
  World w;
  w.Box({0, 0}, {1, 1}, true);
  const auto hits = Cast(w, {0, 0}, {1, 0}, 10);
  ASSERT_EQ(hits.size(), 1u);
  // The ray starts at the centre and meets the face it leaves by, at x = 0.5; the normal points
  // outwards, along the ray.
  EXPECT_NEAR(hits[0].distance, 0.5f, 1e-4);
  EXPECT_NEAR(hits[0].normal.x, 1, 1e-5);
}

TEST(PhysRayCast, EllipsesAreHitAndReportPointsBehindAnInsideOrigin) {
  World w;
  w.Circle({5, 0}, 1.0f, true);
  auto hits = Cast(w, {0, 0}, {1, 0}, 10);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 4.0f, 1e-3);
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-3);
  // From the circle's centre the crossing behind the origin is reported, at x = 4, hence the
  // distance of -1 rather than +1.
  hits = Cast(w, {5, 0}, {1, 0}, 10);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, -1.0f, 1e-3);
}

TEST(PhysRayCast, ChildCollidersReportTheirOwnOwner) {
  World w;
  RigidBody* parent = w.Box({0, 0}, {1, 1}, true);
  PhysCollider* child = w.sim.CreateCollider(w.MakeTransform({0, 3}), World::Owner(55), &BasePolygon::UnitBox());
  parent->collider->AddChild(child);
  // The ray comes from above and meets the child at y = 3 before the parent at y = 0, so the
  // child's owner is first.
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
  EXPECT_EQ(sink.lines, 2);
  EXPECT_EQ(sink.points, 1);
  w.sim.drawRayHits = false;
  Cast(w, {0, 0}, {1, 0}, 10);
  // With hits switched off only the ray's own line is added: 2 + 1 = 3, and the point count stays
  // at 1.
  EXPECT_EQ(sink.lines, 3);
  EXPECT_EQ(sink.points, 1);
}
