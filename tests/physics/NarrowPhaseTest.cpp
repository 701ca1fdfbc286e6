/*
 * Tests the contacts that CollideColliders produces for pairs of boxes and circles: their count,
 * depth, normal and feature ids, the colliders' isColliding flags and the reports sent to a
 * listener. The tests build bodies in a World of their own and mostly collide one pair directly
 * through the Contacts helper, with no simulation step. The child collider test steps the
 * simulation instead, because it looks at the manifold stored for the parent body.
 */
#include "physics/NarrowPhase.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "physics/ContactListener.h"

using namespace Phys;
using PhysTest::World;

namespace {
// One call to the listener. Point and normal are stored by value, so they can be compared after
// the collision call has returned.
struct Report {
  void* receiver;
  void* other;
  glm::vec2 point, normal;
  float depth;
};

// Keeps reports in the order they arrive; tests index into them and so depend on that order.
struct Recorder : ContactListener {
  std::vector<Report> reports;
  void OnCollision(void* r, void* o, const glm::vec2& p, const glm::vec2& n, float d) override {
    reports.push_back({r, o, p, n, d});
  }
};

// Starts from an empty list on each call, so the size is the contact count of this pair alone.
// Without a listener the contacts are still returned.
std::vector<Contact> Contacts(PhysCollider* a, PhysCollider* b, ContactListener* l = nullptr) {
  std::vector<Contact> out;
  CollideColliders(a, b, out, l);
  return out;
}

// Describes the second box and what is expected when it meets one at the origin. The rotation is
// in radians, and depth is positive for overlap.
struct BoxPairCase {
  const char* name;
  glm::vec2 posB;
  float rotB;
  std::size_t contacts;
  float depth;
  glm::vec2 normal;
};
}  // namespace

TEST(PhysNarrowPhase, BoxPairsGiveFaceAndCornerContacts) {
  // Half the first box's width plus half the diagonal of the turned one, less the wanted depth:
  // 0.5 + 0.7071 - 0.1 = 1.1071. The turned box's left corner then lies at x = 0.4, which is 0.1
  // inside the face at 0.5.
  const float corner = 0.5f + std::sqrt(0.5f) - 0.1f;
  // Depth is the side length less the distance: 1 - 0.9 = 0.1. Touching at exactly 1.0 still gives
  // two contacts of depth 0, while 1.01 gives none. At (0.2, 0.9) the boxes overlap by 0.8 in x
  // but 0.1 in y, and the normal follows the smaller overlap.
  const BoxPairCase cases[] = {
      {"face overlap", {0.9f, 0}, 0, 2, 0.1f, {1, 0}},
      {"face overlap from above", {0.2f, 0.9f}, 0, 2, 0.1f, {0, 1}},
      {"touching", {1.0f, 0}, 0, 2, 0.0f, {1, 0}},
      {"exactly stacked, same width", {0, 0.95f}, 0, 2, 0.05f, {0, 1}},
      {"corner pokes in", {corner, 0}, std::numbers::pi_v<float> / 4, 1, 0.1f, {1, 0}},
      {"apart", {1.01f, 0}, 0, 0, 0, {0, 0}},
  };
  for (const BoxPairCase& c : cases) {
    // A new world for each case, so an isColliding flag set by one case cannot leak into the next.
    World w;
    PhysCollider* a = w.Box({0, 0})->collider;
    PhysCollider* b = w.Box(c.posB, {1, 1}, false, c.rotB)->collider;
    const auto out = Contacts(a, b);
    ASSERT_EQ(out.size(), c.contacts) << c.name;
    for (const Contact& k : out) {
      EXPECT_NEAR(k.depth, c.depth, 1e-4) << c.name;
      EXPECT_NEAR(k.normal.x, c.normal.x, 1e-5) << c.name;
      EXPECT_NEAR(k.normal.y, c.normal.y, 1e-5) << c.name;
      EXPECT_TRUE(k.solid);
      EXPECT_EQ(k.age, 0);
    }
    EXPECT_EQ(a->isColliding, c.contacts > 0) << c.name;
  }
}

TEST(PhysNarrowPhase, NormalPointsFromTheFirstColliderInEitherOrder) {
  World w;
  PhysCollider* a = w.Box({0, 0})->collider;
  // The overlap is 0.1 in x and 0.7 in y, so the normal lies along x, and swapping the arguments
  // only flips its sign.
  PhysCollider* b = w.Box({0.9f, 0.3f})->collider;
  for (const Contact& k : Contacts(a, b)) EXPECT_NEAR(k.normal.x, 1, 1e-5);
  for (const Contact& k : Contacts(b, a)) EXPECT_NEAR(k.normal.x, -1, 1e-5);
}

TEST(PhysNarrowPhase, CirclePairs) {
  World w;
  PhysCollider* a = w.Circle({0, 0}, 0.5f)->collider;
  PhysCollider* same = w.Circle({0, 0}, 0.25f)->collider;
  PhysCollider* near = w.Circle({0.8f, 0}, 0.5f)->collider;
  PhysCollider* far = w.Circle({2, 0}, 0.5f)->collider;
  auto concentric = Contacts(a, same);
  ASSERT_EQ(concentric.size(), 1u);
  // With equal centres there is no direction between them to normalise, so a fixed upward normal
  // is expected. The depth is the sum of the radii, 0.5 + 0.25.
  EXPECT_EQ(concentric[0].normal, glm::vec2(0, 1));
  EXPECT_FLOAT_EQ(concentric[0].depth, 0.75f);
  auto touching = Contacts(a, near);
  ASSERT_EQ(touching.size(), 1u);
  // 0.5 + 0.5 - 0.8 = 0.2. The contact point is on the first circle's edge at x = 0.5; the second
  // circle's edge would be at 0.3.
  EXPECT_NEAR(touching[0].depth, 0.2f, 1e-5);
  EXPECT_NEAR(touching[0].point.x, 0.5f, 1e-5);
  EXPECT_TRUE(Contacts(a, far).empty());
}

TEST(PhysNarrowPhase, CircleAgainstBoxGoesThroughGjkAndEpa) {
  World w;
  PhysCollider* box = w.Box({0, 0})->collider;
  PhysCollider* ball = w.Circle({0.9f, 0}, 0.5f)->collider;
  auto out = Contacts(ball, box);
  ASSERT_EQ(out.size(), 1u);
  // The ball is passed first and lies to the right, so the normal points left towards the box. The
  // depth is 0.5 + 0.5 - 0.9 = 0.1, with wider tolerances than for box pairs because EPA
  // approaches a round edge step by step.
  EXPECT_NEAR(out[0].normal.x, -1, 0.05);
  EXPECT_NEAR(out[0].depth, 0.1f, 0.01);
  PhysCollider* clear = w.Circle({2, 0}, 0.5f)->collider;
  EXPECT_TRUE(Contacts(clear, box).empty());
}

TEST(PhysNarrowPhase, BothReceiversGetTheLastContactOfThePair) {
  World w;
  Recorder rec;
  PhysCollider* a = w.Box({0, 0})->collider;
  PhysCollider* b = w.Box({0.9f, 0})->collider;
  const auto out = Contacts(a, b, &rec);
  ASSERT_EQ(rec.reports.size(), 2u);
  // The second collider's owner is told first, then the first's. The two face contacts lead to one
  // report per receiver, carrying the last contact.
  EXPECT_EQ(rec.reports[0].receiver, b->owner);
  EXPECT_EQ(rec.reports[0].other, a->owner);
  EXPECT_EQ(rec.reports[1].receiver, a->owner);
  for (const Report& r : rec.reports) {
    EXPECT_EQ(r.point, out.back().point);
    EXPECT_EQ(r.normal, out.back().normal);
  }
  // Silences only the reports b would receive; a still hears about the same collision.
  b->sendsEvents = false;
  rec.reports.clear();
  Contacts(a, b, &rec);
  ASSERT_EQ(rec.reports.size(), 1u);
  EXPECT_EQ(rec.reports[0].receiver, a->owner);
}

TEST(PhysNarrowPhase, GhostsAreReportedButNotSolid) {
  World w;
  Recorder rec;
  PhysCollider* a = w.Box({0, 0})->collider;
  PhysCollider* b = w.Box({0.9f, 0})->collider;
  // One ghost is enough to make the pair's contacts not solid, while flags and reports work as for
  // a solid pair.
  b->ghost = true;
  const auto out = Contacts(a, b, &rec);
  ASSERT_FALSE(out.empty());
  for (const Contact& k : out) EXPECT_FALSE(k.solid);
  EXPECT_TRUE(b->isColliding);
  EXPECT_EQ(rec.reports.size(), 2u);
}

TEST(PhysNarrowPhase, FilteredPairsGiveNothing) {
  World w;
  Recorder rec;
  PhysCollider* a = w.Box({0, 0})->collider;
  PhysCollider* b = w.Box({0.9f, 0})->collider;
  // Only b carries the mask, so one side ignoring the other's layer is enough to drop the pair
  // before flags or reports are touched.
  b->ignoreLayers = LayerBit(0);
  EXPECT_TRUE(Contacts(a, b, &rec).empty());
  EXPECT_TRUE(rec.reports.empty());
  EXPECT_FALSE(a->isColliding);
  EXPECT_FALSE(b->isColliding);
}

TEST(PhysNarrowPhase, ChildColliderContactsBelongToTheParentsPair) {
  World w;
  Recorder rec;
  w.sim.SetContactListener(&rec);
  // The parent is at height 5, clear of the floor, whose top is at -0.45 + 0.5 = 0.05. The
  // manifold can therefore come only from the child collider, although it names the parent body.
  RigidBody* parent = w.Box({0, 5});
  parent->ignoreGravity = true;
  Transform* childT = w.MakeTransform({3, 0});
  PhysCollider* child = w.sim.CreateCollider(childT, World::Owner(77), &BasePolygon::UnitBox());
  parent->collider->AddChild(child);
  RigidBody* floor = w.Box({3, -0.45f}, {4, 1}, true);
  w.sim.Step(1.0f / 60.0f);
  ASSERT_EQ(w.sim.GetManifolds().Size(), 1);
  const Manifold& m = w.sim.GetManifolds()[0];
  // The order of the two bodies in a manifold is left open.
  EXPECT_TRUE((m.a == parent && m.b == floor) || (m.a == floor && m.b == parent));
  bool childReported = false;
  for (const Report& r : rec.reports) childReported |= r.receiver == World::Owner(77);
  EXPECT_TRUE(childReported);
  EXPECT_TRUE(child->isColliding);
}

TEST(PhysNarrowPhase, RestingFaceContactsHaveDistinctIdsAndAStableReference) {
  // A slightly turned box on a floor: the floor's face stays the reference, and
  // the two corners get ids of their own so each keeps its own warm start.
  for (float turn : {0.0f, 0.004f, -0.004f}) {
    World w;
    PhysCollider* floor = w.Box({0, -0.5f}, {4, 1}, true)->collider;
    // The box's underside is at 0.48 - 0.5 = -0.02, just below the floor's top at 0. A turn of
    // 0.004 moves the corners by about 0.5 * 0.004 = 0.002, so both stay in contact.
    PhysCollider* box = w.Box({0.3f, 0.48f}, {1, 1}, false, turn)->collider;
    const auto out = Contacts(floor, box);
    ASSERT_EQ(out.size(), 2u) << turn;
    EXPECT_NE(out[0].featureId.ReferenceWord(), out[1].featureId.ReferenceWord()) << turn;
    for (const Contact& k : out) {
      // The normal alone could not tell which face is the reference: the turned box's own normal
      // has y = cos(0.004), about 0.999992, which is within the 1e-5 allowed below. The bit in the
      // id settles it.
      EXPECT_NE(k.featureId.referenceIn & 0x8000, 0) << "floor face is the reference at turn " << turn;
      EXPECT_NEAR(k.normal.y, 1, 1e-5);
    }
  }
}
