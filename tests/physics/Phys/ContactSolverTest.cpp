/*
 * Checks contact solving from single formulas up to whole piles coming to rest. Some tests fill in
 * a manifold and contact by hand and call PreStep or SleepTest directly, which pins down bias,
 * material mixing and sleep limits without a simulation step. Others run the world and look at the
 * results of those rules: bounce, settling, sleep and waking. Sleep has two levels here, since a
 * manifold can be asleep and yet still be solved until its whole island sleeps and it is marked as
 * resting.
 */
#include "physics/Phys/ContactSolver.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "physics/Phys/ContactListener.h"

using namespace Phys;
using PhysTest::World;

namespace {
// Reports come from the narrow phase, so a count that stays at 0 shows that it was skipped for the
// pairs in question.
struct Counter : ContactListener {
  int reports = 0;
  void OnCollision(void*, void*, const glm::vec2&, const glm::vec2&, float) override { ++reports; }
};

// A ball resting 0.02 into a static floor (exactly the slop, so no position bias), moving down at speed.
float BounceVelocity(float speed) {
  World w;
  // The floor has the default restitution of 0.1, and the larger value wins, so the pair bounces
  // with 0.5.
  const PhysicsMaterial bouncy{1.0f, 0.5f, 0.2f, false};
  w.Box({0, -0.5f}, {10, 1}, true);
  RigidBody* ball = w.Circle({0, 0.48f}, 0.5f, false, &bouncy);
  ball->SetVelocity({0, -speed});
  w.sim.Step(1.0f / 60.0f);
  return ball->velocity.y;
}

// Gives null when there are no manifolds or more than one, so callers must check it before reading
// fields.
Manifold* OnlyManifold(World& w) { return w.sim.GetManifolds().Size() == 1 ? &w.sim.GetManifolds()[0] : nullptr; }
}  // namespace

TEST(PhysContactSolver, BounceOnlyAboveTheRestitutionThreshold) {
  EXPECT_GT(BounceVelocity(5.0f), 2.0f);   // restitution 0.5 x 5 added to the bias
  EXPECT_LT(BounceVelocity(2.0f), 0.01f);  // -2 is above -2.5: no bounce
  EXPECT_LT(BounceVelocity(2.49f), 0.01f);
}

TEST(PhysContactSolver, PositionBiasBeyondTheSlopIsCapped) {
  struct Case {
    float depth, bias;
  };
  // The bias is 0.2 x (depth - 0.02) x 60, held between 0 and 15. Depth 0.05 gives 0.36, depth
  // 0.01 lies within the slop and gives 0, and depth 10 would give 119.76 but is cut to 15.
  const Case cases[] = {{0.05f, 0.2f * 0.03f * 60.0f}, {0.01f, 0.0f}, {10.0f, 15.0f}};
  for (const Case& c : cases) {
    World w;
    RigidBody* floor = w.Box({0, -0.5f}, {10, 1}, true);
    RigidBody* box = w.Box({0, 0.5f - c.depth});
    Manifold m;
    m.a = floor;
    m.b = box;
    m.contactCount = 1;
    Contact k;
    k.point = {0, 0};
    k.normal = {0, 1};
    k.depth = c.depth;
    PreStep(m, &k, 60.0f);
    EXPECT_NEAR(k.bias, c.bias, 1e-4) << c.depth;
    // The floor adds no inverse mass and the contact lies straight below the box's centre, so no
    // rotation enters: 1 / (0 + 1) = 1.
    EXPECT_NEAR(k.normalMass, 1.0f, 1e-5);
  }
}

TEST(PhysContactSolver, MaterialMixing) {
  World w;
  const PhysicsMaterial loud{1.0f, 0.9f, 0.2f, false};
  const PhysicsMaterial quietHp{1.0f, 0.3f, 0.2f, true};
  RigidBody* a = w.Box({0, 0}, {1, 1}, false, 0, &loud);
  RigidBody* b = w.Box({0, 1}, {1, 1}, false, 0, &quietHp);
  Manifold m;
  m.a = a;
  m.b = b;
  // Mixing depends on the two bodies alone, so no contacts are needed here.
  PreStep(m, nullptr, 60.0f);
  // Two frictions of 0.2 mix to about 0.283, more than either of them; a geometric mean would give
  // 0.2.
  EXPECT_NEAR(m.friction, std::sqrt(0.08f), 1e-6);
  EXPECT_NEAR(m.friction, 0.283f, 1e-3);
  EXPECT_FLOAT_EQ(m.restitution, 0.3f);  // hp on b wins over a larger a
  b->SetMaterial(&loud);
  PreStep(m, nullptr, 60.0f);
  // With the flag gone from both materials the restitution is simply the larger one again.
  EXPECT_FLOAT_EQ(m.restitution, 0.9f);
}

TEST(PhysContactSolver, ABoxSettlesOnAFloorAndFallsAsleep) {
  World w;
  Counter counter;
  w.sim.SetContactListener(&counter);
  RigidBody* floor = w.Box({0, -0.5f}, {20, 1}, true);
  RigidBody* box = w.Box({0, 1.0f});
  w.Run(120);
  EXPECT_NEAR(box->transform->GetWorldTranslation().y, 0.5f, 0.05f);
  // The box is already still, but its contacts are too young for sleep, which needs an age above
  // 500.
  EXPECT_FALSE(box->asleep);
  Manifold* m = OnlyManifold(w);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->contactCount, 2);

  w.Run(600);
  ASSERT_NE(OnlyManifold(w), nullptr);
  EXPECT_TRUE(box->asleep);
  // The static floor takes part in sleep as well and carries the same flag as the box.
  EXPECT_TRUE(floor->asleep);
  EXPECT_TRUE(OnlyManifold(w)->asleep);
  const float restY = box->transform->GetWorldTranslation().y;
  EXPECT_NEAR(restY, 0.5f, 0.05f);
  EXPECT_EQ(box->velocity, glm::vec2(0, 0));

  // Asleep: no narrow phase, so no reports; the box stays put.
  counter.reports = 0;
  w.Run(60);
  EXPECT_EQ(counter.reports, 0);
  EXPECT_NEAR(box->transform->GetWorldTranslation().y, restY, 1e-4);
}

TEST(PhysContactSolver, TeleportingASleepingBodyDoesNotWakeIt) {
  World w;
  w.Box({0, -0.5f}, {20, 1}, true);
  RigidBody* box = w.Box({0, 0.5f});
  w.Run(700);
  ASSERT_TRUE(box->asleep);
  box->transform->SetLocalTranslation({0.2f, 0.5f});
  w.Run(1);
  EXPECT_TRUE(box->asleep);
  // The stored sleep position must follow the teleport. Left at the old place, it would no longer
  // agree with the transform.
  EXPECT_FLOAT_EQ(box->sleepPosition.x, 0.2f);
}

TEST(PhysContactSolver, APushWakesASleepingPair) {
  World w;
  w.Box({0, -0.5f}, {20, 1}, true);
  RigidBody* box = w.Box({0, 0.5f});
  w.Run(700);
  ASSERT_TRUE(box->asleep);
  // A velocity above the quiet limit is what wakes the pair, unlike a change of the transform.
  box->SetVelocity({3, 0});
  w.Run(1);
  EXPECT_FALSE(box->asleep);
  w.Run(10);
  EXPECT_GT(box->transform->GetWorldTranslation().x, 0.1f);
}

TEST(PhysContactSolver, QuietThresholdScalesWithGravity) {
  World w;
  RigidBody* floor = w.Box({0, -0.5f}, {20, 1}, true);
  RigidBody* box = w.Box({0, 0.5f});
  Manifold m;
  m.a = floor;
  m.b = box;
  m.contactCount = 1;
  Contact k;
  // One above the limit: the second half of the test shows that an age of exactly 500 is not
  // enough, even at zero speed.
  k.age = 501;
  box->velocity = {0, 0.2199f};  // "up to 0.22", short of float rounding at the edge
  SleepTest(m, &k, {0, -10});
  EXPECT_TRUE(m.asleep);
  // SleepTest has set these flags, so they are cleared to let the next probe start from an awake
  // pair.
  m.asleep = box->asleep = floor->asleep = false;
  box->velocity = {0, 0.23f};
  SleepTest(m, &k, {0, -10});
  EXPECT_FALSE(m.asleep);
  k.age = 500;
  box->velocity = {0, 0};
  SleepTest(m, &k, {0, -10});
  EXPECT_FALSE(m.asleep);
}

TEST(PhysContactSolver, AStackStaysStillAndSleeps) {
  World w;
  w.Box({0, -0.5f}, {20, 1}, true);
  std::vector<RigidBody*> stack;
  // The middle box is shifted by 0.05, so the stack must hold without being perfectly aligned.
  for (int i = 0; i < 3; ++i) stack.push_back(w.Box({0.05f * (i % 2), 0.5f + i}));
  w.Run(720);
  for (std::size_t i = 0; i < stack.size(); ++i) {
    const glm::vec2 p = stack[i]->transform->GetWorldTranslation();
    EXPECT_NEAR(p.x, 0.05f * (i % 2), 0.02f) << i;
    EXPECT_NEAR(p.y, 0.5f + i, 0.3f) << i;
    EXPECT_TRUE(stack[i]->asleep) << i;
  }
}

namespace {
// A three-box stack standing at x.
std::vector<RigidBody*> SleepingStack(World& w, float x) {
  // The boxes are awake when returned. The caller has to run the world until they sleep.
  std::vector<RigidBody*> stack;
  for (int i = 0; i < 3; ++i) stack.push_back(w.Box({x + 0.05f * (i % 2), 0.5f + i}));
  return stack;
}

bool Touches(const Manifold& m, const std::vector<RigidBody*>& bodies) {
  for (const RigidBody* b : bodies)
    if (m.a == b || m.b == b) return true;
  return false;
}
}  // namespace

TEST(PhysContactSolver, ASleepingPileStaysAsleepUntouchedAndWakesWhenHit) {
  World w;
  Counter counter;
  w.sim.SetContactListener(&counter);
  w.Box({0, -0.5f}, {40, 1}, true);
  const std::vector<RigidBody*> stack = SleepingStack(w, 0);
  w.Run(900);
  for (RigidBody* b : stack) ASSERT_TRUE(b->asleep);
  // One manifold for the floor and the lowest box, and one for each of the two joints between
  // boxes.
  ASSERT_EQ(w.sim.GetManifolds().Size(), 3);

  // Asleep and untouched: nothing moves, the kept impulses stay as they were, no reports.
  std::vector<glm::vec2> places;
  for (RigidBody* b : stack) places.push_back(b->transform->GetWorldTranslation());
  std::vector<float> impulses;
  for (Manifold& m : w.sim.GetManifolds())
    for (int i = 0; i < m.contactCount; ++i) impulses.push_back(w.sim.ContactsOf(m)[i].normalImpulse);
  counter.reports = 0;
  w.Run(300);
  EXPECT_EQ(counter.reports, 0);
  ASSERT_EQ(w.sim.GetManifolds().Size(), 3);
  // Walks the manifolds in the same order as when the impulses were saved, so this also relies on
  // sleeping manifolds keeping their places in the map.
  std::size_t k = 0;
  for (Manifold& m : w.sim.GetManifolds()) {
    EXPECT_TRUE(m.asleep);
    EXPECT_TRUE(m.resting);
    for (int i = 0; i < m.contactCount; ++i) EXPECT_EQ(w.sim.ContactsOf(m)[i].normalImpulse, impulses[k++]);
  }
  for (std::size_t i = 0; i < stack.size(); ++i) {
    EXPECT_TRUE(stack[i]->asleep) << i;
    EXPECT_EQ(stack[i]->transform->GetWorldTranslation(), places[i]) << i;
  }

  // A box thrown at the top one wakes the pile, and the top box is knocked along.
  RigidBody* hitter = w.Box({-3, 2.6f}, {0.5f, 0.5f});
  // The thrown box covers heights 2.35 to 2.85, so it meets the top box, which spans about 2 to 3.
  // The gap of 2.25 takes about 0.19 s at speed 12, well within the 30 steps.
  hitter->SetVelocity({12, 0});
  w.Run(30);
  EXPECT_GT(counter.reports, 0);
  EXPECT_FALSE(stack[2]->asleep);
  EXPECT_GT(stack[2]->transform->GetWorldTranslation().x, places[2].x + 0.05f);
  for (Manifold& m : w.sim.GetManifolds()) EXPECT_FALSE(m.resting && Touches(m, {stack[2]}));
}

TEST(PhysContactSolver, OnlyAWhollySleepingIslandRests) {
  World w;
  w.Box({0, -0.5f}, {40, 1}, true);
  const std::vector<RigidBody*> left = SleepingStack(w, -5);
  const std::vector<RigidBody*> right = SleepingStack(w, 5);
  w.Run(900);
  for (RigidBody* b : left) ASSERT_TRUE(b->asleep);
  for (RigidBody* b : right) ASSERT_TRUE(b->asleep);

  // A box laid on the left stack keeps its whole island solved (the floor joins
  // nothing), while the right stack, asleep on the same floor, rests.
  RigidBody* top = w.Box({-5, 3.5f});
  w.Run(20);
  // The boxes below may still carry their sleep flags, but one awake member is enough to keep the
  // island from resting.
  ASSERT_FALSE(top->asleep);
  std::vector<RigidBody*> island = left;
  island.push_back(top);
  int leftManifolds = 0, rightManifolds = 0;
  for (Manifold& m : w.sim.GetManifolds()) {
    // The floor is left out of both lists. Included, it would make the right stack's lowest
    // manifold count as part of the left island.
    if (Touches(m, island)) {
      ++leftManifolds;
      EXPECT_FALSE(m.resting);
    } else if (Touches(m, right)) {
      ++rightManifolds;
      EXPECT_TRUE(m.resting);
    }
  }
  // Floor to the lowest box, two joints within the stack, and the joint to the added box.
  EXPECT_EQ(leftManifolds, 4);
  EXPECT_EQ(rightManifolds, 3);
}
