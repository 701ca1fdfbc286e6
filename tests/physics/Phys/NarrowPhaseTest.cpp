/*
 * Checks contact generation for boxes, circles and ellipses: how many contacts a pair gives, where
 * they point, how deep they are and who hears about them. Most tests call the collide functions on
 * two colliders directly, so no solver step can change the result. Layer filtering comes first,
 * then contacts are built and colliders flagged, and the listener is told last. One test goes
 * through a full step to show that a child's contacts end up in its parent's manifold.
 */
#include "physics/Phys/NarrowPhase.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "physics/Phys/ContactListener.h"

using namespace Phys;
using PhysTest::World;

namespace {
struct Report {
  void* receiver;
  void* other;
  glm::vec2 point, normal;
  float depth;
};

// Keeps reports in the order of the calls, so tests can check which receiver is told first.
struct Recorder : ContactListener {
  std::vector<Report> reports;
  void OnCollision(void* r, void* o, const glm::vec2& p, const glm::vec2& n, float d) override {
    reports.push_back({r, o, p, n, d});
  }
};

// Starts from an empty list, because the collide functions add to the vector they are given.
std::vector<Contact> Contacts(PhysCollider* a, PhysCollider* b, ContactListener* l = nullptr) {
  std::vector<Contact> out;
  CollideColliders(a, b, out, l);
  return out;
}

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
  // Half the diagonal of the turned box is about 0.707. A centre at 0.5 + 0.707 - 0.1 puts its
  // corner 0.1 inside the first box's right face.
  const float corner = 0.5f + std::sqrt(0.5f) - 0.1f;
  const BoxPairCase cases[] = {
      {"face overlap", {0.9f, 0}, 0, 2, 0.1f, {1, 0}},
      {"face overlap from above", {0.2f, 0.9f}, 0, 2, 0.1f, {0, 1}},
      {"touching", {1.0f, 0}, 0, 2, 0.0f, {1, 0}},
      {"exactly stacked, same width", {0, 0.95f}, 0, 2, 0.05f, {0, 1}},
      {"corner pokes in", {corner, 0}, std::numbers::pi_v<float> / 4, 1, 0.1f, {1, 0}},
      {"apart", {1.01f, 0}, 0, 0, 0, {0, 0}},
  };
  for (const BoxPairCase& c : cases) {
    World w;
    PhysCollider* a = w.Box({0, 0})->collider;
    PhysCollider* b = w.Box(c.posB, {1, 1}, false, c.rotB)->collider;
    const auto out = Contacts(a, b);
    // Boxes that just touch still give two contacts of depth 0, while a gap of 0.01 gives none.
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
  PhysCollider* b = w.Box({0.9f, 0.3f})->collider;
  // The overlap is 0.1 in x and 0.7 in y, so the normal follows x, the axis of least depth,
  // despite the offset in height.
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
  // Equal centres give no direction to normalize, so a fixed upward normal is used. The depth is
  // the sum of the radii, 0.5 + 0.25.
  EXPECT_EQ(concentric[0].normal, glm::vec2(0, 1));
  EXPECT_FLOAT_EQ(concentric[0].depth, 0.75f);
  auto touching = Contacts(a, near);
  ASSERT_EQ(touching.size(), 1u);
  // Radii of 0.5 each at a distance of 0.8 overlap by 0.2, and the point lies on the first
  // circle's rim.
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
  // The ball is the first collider, so the normal points left towards the box. The tolerances are
  // wider because the curved outline is approached step by step.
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
  // The second collider's owner is told first, then the first one's. Both get the same normal; it
  // is not turned round for either.
  EXPECT_EQ(rec.reports[0].receiver, b->owner);
  EXPECT_EQ(rec.reports[0].other, a->owner);
  EXPECT_EQ(rec.reports[1].receiver, a->owner);
  for (const Report& r : rec.reports) {
    EXPECT_EQ(r.point, out.back().point);
    EXPECT_EQ(r.normal, out.back().normal);
  }
  // The flag silences reports to this collider's own owner; the other side still gets its report.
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
  b->ghost = true;
  const auto out = Contacts(a, b, &rec);
  ASSERT_FALSE(out.empty());
  // Contacts are still made for a ghost, so code that pushes bodies apart must look at this flag
  // and not just at the list.
  for (const Contact& k : out) EXPECT_FALSE(k.solid);
  EXPECT_TRUE(b->isColliding);
  EXPECT_EQ(rec.reports.size(), 2u);
}

TEST(PhysNarrowPhase, FilteredPairsGiveNothing) {
  World w;
  Recorder rec;
  PhysCollider* a = w.Box({0, 0})->collider;
  PhysCollider* b = w.Box({0.9f, 0})->collider;
  b->ignoreLayers = LayerBit(0);
  EXPECT_TRUE(Contacts(a, b, &rec).empty());
  EXPECT_TRUE(rec.reports.empty());
  // The filter has to act before the colliding flags are set, or game code would see a hit that
  // was ruled out.
  EXPECT_FALSE(a->isColliding);
  EXPECT_FALSE(b->isColliding);
}

TEST(PhysNarrowPhase, ChildColliderContactsBelongToTheParentsPair) {
  World w;
  Recorder rec;
  w.sim.SetContactListener(&rec);
  RigidBody* parent = w.Box({0, 5});
  parent->ignoreGravity = true;
  Transform* childT = w.MakeTransform({3, 0});
  PhysCollider* child = w.sim.CreateCollider(childT, World::Owner(77), &BasePolygon::UnitBox());
  parent->collider->AddChild(child);
  // The floor's top is at 0.05 and the child's underside at -0.5, while the parent is up at height
  // 5. Any manifold must therefore come from the child.
  RigidBody* floor = w.Box({3, -0.45f}, {4, 1}, true);
  w.sim.Step(1.0f / 60.0f);
  ASSERT_EQ(w.sim.GetManifolds().Size(), 1);
  const Manifold& m = w.sim.GetManifolds()[0];
  EXPECT_TRUE((m.a == parent && m.b == floor) || (m.a == floor && m.b == parent));
  bool childReported = false;
  // The report goes to the owner of the child collider, although the manifold names the parent
  // body.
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
    PhysCollider* box = w.Box({0.3f, 0.48f}, {1, 1}, false, turn)->collider;
    const auto out = Contacts(floor, box);
    ASSERT_EQ(out.size(), 2u) << turn;
    // With equal ids one corner could pick up the impulse kept for the other from the previous
    // step.
    EXPECT_NE(out[0].featureId.ReferenceWord(), out[1].featureId.ReferenceWord()) << turn;
    for (const Contact& k : out) {
      EXPECT_NE(k.featureId.referenceIn & 0x8000, 0) << "floor face is the reference at turn " << turn;
      EXPECT_NEAR(k.normal.y, 1, 1e-5);
    }
  }
}

TEST(PhysNarrowPhase, CircleAgainstBoxFromEverySide) {
  for (int i = 0; i < 8; ++i) {
    const float a = i * std::numbers::pi_v<float> / 4;
    const glm::vec2 dir{std::cos(a), std::sin(a)};
    // Centre just inside reach of the box: 0.45 beyond its face (or corner region) along dir.
    const float reach = (i % 2 == 0) ? 0.5f : std::sqrt(0.5f);
    World w;
    PhysCollider* box = w.Box({0, 0})->collider;
    PhysCollider* ball = w.Circle(dir * (reach + 0.45f), 0.5f)->collider;
    const auto out = Contacts(box, ball);
    ASSERT_EQ(out.size(), 1u) << i;
    // Leaves room of about 25 degrees, since the normal near a corner need not follow the line
    // between the centres exactly.
    EXPECT_GT(Dot(out[0].normal, dir), 0.9f) << i;
    EXPECT_NEAR(std::hypot(out[0].normal.x, out[0].normal.y), 1.0f, 1e-4) << i;
    EXPECT_GT(out[0].depth, 0.0f) << i;
    // The true overlap along the direction is 0.5 - 0.45 = 0.05.
    EXPECT_LT(out[0].depth, 0.1f) << i;
  }
}

TEST(PhysNarrowPhase, GjkEpaContactsAreAlwaysWellFormed) {
  // Seeded random ellipses against turned boxes: every contact found has a unit
  // normal and a non-negative depth, whichever way the simplex happens to wind.
  PhysicsSimulation sim;
  // No bodies are made; the same two colliders are moved by hand for each round, so nothing but
  // the collision code takes part.
  Transform ta, tb;
  PhysCollider* box = sim.CreateCollider(&ta, nullptr, &BasePolygon::UnitBox());
  PhysCollider* ellipse = sim.CreateCollider(&tb, nullptr, glm::vec2(0.5f, 0.5f));
  // A fixed seed repeats the same shapes on each run, so the round number in a failure message can
  // be used to find the case again.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  int found = 0;
  for (int k = 0; k < 20000; ++k) {
    ta.SetLocalScale({1, 1});
    ta.SetRotation(3 * u(rng));
    // r runs from 0.3 to 0.6. The second half-axis is up to 1.5 times as long, so the shape ranges
    // from a circle to a clear ellipse.
    const float r = 0.3f + 0.3f * std::abs(u(rng));
    tb.SetLocalScale({2 * r, 2 * r * (1 + 0.5f * std::abs(u(rng)))});
    tb.SetRotation(3 * u(rng));
    tb.SetLocalTranslation({1.2f * u(rng), 1.2f * u(rng)});
    AABB scratch;
    // Colliders work from world data refreshed here. Without these calls Collide would still see
    // the placement of the round before.
    box->UpdateWorldTransform(scratch);
    ellipse->UpdateWorldTransform(scratch);
    std::vector<Contact> out;
    if (!Collide(box, ellipse, out)) continue;
    ++found;
    ASSERT_NEAR(std::hypot(out[0].normal.x, out[0].normal.y), 1.0f, 1e-3) << k;
    ASSERT_GE(out[0].depth, 0.0f) << k;
  }
  // Misses are skipped above, so this makes sure that more than half of the rounds really tested a
  // contact.
  EXPECT_GT(found, 10000);
}
