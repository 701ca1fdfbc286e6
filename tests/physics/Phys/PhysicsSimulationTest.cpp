/*
 * Runs small worlds through whole simulation steps and checks the bodies, manifolds and listener
 * reports afterwards. A step is split into sub-steps, and accelerations and contact reports repeat
 * in each of them. A marked body stays in the world until the next step removes it together with
 * its manifolds. Two listeners record the reports, one as a plain total and one by receiver, where
 * the receiver is the owner pointer of a collider. They are set before the first step so that the
 * first touch is counted.
 */
#include "physics/Phys/PhysicsSimulation.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "physics/Phys/ContactListener.h"

using namespace Phys;
using PhysTest::World;

namespace {
// Each side of a touching pair is a receiver, so one pair adds two in a sub-step.
struct Counter : ContactListener {
  int reports = 0;
  void OnCollision(void*, void*, const glm::vec2&, const glm::vec2&, float) override { ++reports; }
};
}  // namespace

TEST(PhysSimulation, Defaults) {
  PhysicsSimulation sim;
  EXPECT_EQ(sim.gravity, glm::vec2(0, -10));
  EXPECT_EQ(sim.iterations, 10);
  EXPECT_EQ(sim.subSteps, 1);
  EXPECT_FLOAT_EQ(sim.drag, 0.01f);
  EXPECT_FALSE(sim.debugDraw);
}

// Gravity is multiplied by the time step and vanishes at zero, while the body's own acceleration
// is added as a plain velocity change, so only x gains speed. Drag is off because it would take a
// share of that 1.
TEST(PhysSimulation, ZeroTimeStillAddsAccelerationsButMovesNothing) {
  World w;
  RigidBody* b = w.Box({1, 2});
  b->SetAcceleration({1, 0});
  b->ignoreDrag = true;
  w.sim.Step(0.0f);
  EXPECT_EQ(b->transform->GetWorldTranslation(), glm::vec2(1, 2));
  EXPECT_FLOAT_EQ(b->velocity.x, 1.0f);
  EXPECT_FLOAT_EQ(b->velocity.y, 0.0f);
}

TEST(PhysSimulation, SubStepsRepeatAccelerationsAndReports) {
  World w;
  Counter counter;
  w.sim.SetContactListener(&counter);
  w.sim.subSteps = 2;
  w.sim.gravityEnabled = false;
  RigidBody* b = w.Box({0, 0});
  b->SetAcceleration({0.5f, 0});
  b->ignoreDrag = true;
  w.Box({0.9f, 0}, {1, 1}, true);
  w.sim.Step(1.0f / 60.0f);
  EXPECT_EQ(counter.reports, 4);  // two receivers, two sub-steps
  // With no sub-steps nothing runs, so even the acceleration that is still set does not reach the
  // velocity.
  w.sim.subSteps = 0;
  const glm::vec2 v = b->velocity;
  w.sim.Step(1.0f / 60.0f);
  EXPECT_EQ(b->velocity, v);
}

TEST(PhysSimulation, AccelerationsAreAddedUnscaledOncePerSubStep) {
  World w;
  w.sim.gravityEnabled = false;
  RigidBody* b = w.Box({0, 0});
  b->ignoreDrag = true;
  b->SetAcceleration({2, 0});
  // The velocity changes by 2, not by 2 x 0.5, and the body then moves with the new velocity: 2 x
  // 0.5 = 1.
  w.sim.Step(0.5f);
  EXPECT_FLOAT_EQ(b->velocity.x, 2.0f);
  EXPECT_FLOAT_EQ(b->transform->GetWorldTranslation().x, 1.0f);
}

TEST(PhysSimulation, GravityAndDrag) {
  World w;
  RigidBody* b = w.Box({0, 0});
  w.sim.Step(0.1f);
  // gravity -1 then drag of 1% (inverse mass 1)
  EXPECT_NEAR(b->velocity.y, -1.0f * 0.99f, 1e-6);
  // The move uses the velocity before drag: -1 x 0.1 = -0.1, where the dragged one would give
  // -0.099.
  EXPECT_NEAR(b->transform->GetWorldTranslation().y, -0.1f, 1e-6);
  RigidBody* light = w.Box({5, 0});
  light->gravityMultiplier = 0.5f;
  // The flag wins over the multiplier, since half gravity would leave the velocity at about -0.5.
  light->ignoreGravity = true;
  w.sim.Step(0.1f);
  EXPECT_EQ(light->velocity.y, 0.0f);
}

TEST(PhysSimulation, StaticInactiveAndBareBodies) {
  World w;
  RigidBody* s = w.Box({0, 0}, {1, 1}, true);
  RigidBody* idle = w.Box({5, 0});
  idle->active = false;
  idle->SetAcceleration({1, 0});
  // A body without a collider has mass 0, yet gravity still moves it, so zero mass alone does not
  // make a body static.
  RigidBody* bare = w.sim.CreateRigidBody(w.MakeTransform({9, 0}), nullptr, nullptr);
  w.Run(10);
  EXPECT_EQ(s->transform->GetWorldTranslation(), glm::vec2(0, 0));
  EXPECT_EQ(idle->transform->GetWorldTranslation(), glm::vec2(5, 0));
  EXPECT_EQ(idle->velocity, glm::vec2(0, 0));
  EXPECT_LT(bare->transform->GetWorldTranslation().y, -0.1f);  // falls, never collides
  EXPECT_EQ(bare->mass, 0.0f);
}

TEST(PhysSimulation, MarkedBodiesAreGoneBeforeTheNextPairSearch) {
  World w;
  w.Box({0, -0.5f}, {20, 1}, true);
  // The underside of the box is at -0.05, below the floor's top at 0, so the pair has a manifold
  // by the time the box is marked.
  RigidBody* box = w.Box({0, 0.45f});
  w.Run(2);
  ASSERT_EQ(w.sim.GetManifolds().Size(), 1);
  box->MarkForRemoval();
  w.Run(1);
  EXPECT_EQ(w.sim.GetBodies().size(), 1u);
  EXPECT_EQ(w.sim.GetManifolds().Size(), 0);
  // Further steps go over the lists after the removal, where a left-over pointer to the box would
  // be used.
  w.Run(5);
}

TEST(PhysSimulation, ADetachedColliderLeavesItsBodyBehind) {
  World w;
  RigidBody* parent = w.Box({0, 0});
  RigidBody* child = w.Box({0.5f, 0});
  PhysCollider* c = child->collider;
  // The collider is taken off before the body is marked, so removing the body does not take the
  // collider with it and the parent can adopt it.
  child->SetCollider(nullptr);
  child->MarkForRemoval();
  parent->collider->AddChild(c);
  w.Run(3);
  EXPECT_EQ(w.sim.GetBodies().size(), 1u);
  w.sim.ReleaseCollider(c);
  // Releasing the collider also takes it out of its parent's child list, which the next step would
  // otherwise still find it in.
  EXPECT_TRUE(parent->collider->GetChildren().empty());
  w.Run(1);
}

// There is no expectation here: the test passes if teardown with live bodies runs to its end, and
// a failure shows as a crash or in a memory checker.
TEST(PhysSimulation, DestroyingTheWorldWithLiveBodiesFreesEverything) {
  auto w = std::make_unique<World>();
  for (int i = 0; i < 50; ++i) w->Box({1.1f * i, 0});
  w->Circle({0, 3}, 0.5f);
  w->Run(3);
  w.reset();
}

TEST(PhysSimulation, PoolsGrowPastAPage) {
  World w;
  w.sim.gravityEnabled = false;
  // Neighbours are 3 apart with radius 0.5, so none touch and the test is about storage, not
  // contacts.
  for (int i = 0; i < 130; ++i) w.Circle({3.0f * i, 0}, 0.5f);
  w.Run(1);
  EXPECT_EQ(w.sim.GetBodies().size(), 130u);
}

namespace {
// Counts each kind of report per receiver.
struct Phases : ContactListener {
  // Looking up a receiver that has had no report adds it with 0, so the tests can compare with 0
  // directly.
  std::map<void*, int> began, touching, ended;
  void OnCollision(void* r, void*, const glm::vec2&, const glm::vec2&, float) override { ++touching[r]; }
  void OnCollisionBegan(void* r, void*, const glm::vec2&, const glm::vec2&, float) override { ++began[r]; }
  void OnCollisionEnded(void* r, void*) override { ++ended[r]; }
};
}  // namespace

TEST(PhysSimulation, ReportsTellWhenATouchBeginsPersistsAndEnds) {
  World w;
  Phases p;
  w.sim.SetContactListener(&p);
  w.sim.gravityEnabled = false;
  RigidBody* a = w.Box({0, 0});
  RigidBody* b = w.Box({0.95f, 0}, {1, 1}, true);
  void* oa = a->collider->owner;
  void* ob = b->collider->owner;
  w.Run(3);
  EXPECT_EQ(p.began[oa], 1);
  EXPECT_EQ(p.began[ob], 1);
  // The first touching step sends both a begin and an ordinary report, so three steps give 3 here
  // and not 2.
  EXPECT_EQ(p.touching[oa], 3);
  EXPECT_EQ(p.ended[oa], 0);
  a->transform->SetLocalTranslation({10, 0});  // apart
  // Two steps pass while the boxes are apart, but the end is reported once, when the touch is
  // lost.
  w.Run(2);
  EXPECT_EQ(p.ended[oa], 1);
  EXPECT_EQ(p.ended[ob], 1);
  EXPECT_EQ(p.touching[oa], 3);
  a->SetVelocity({0, 0});
  a->transform->SetLocalTranslation({0, 0});  // together again: a new touch
  w.Run(1);
  EXPECT_EQ(p.began[oa], 2);
  b->collider->selfLayers = LayerBit(3);  // filtered out
  // The boxes are still together, so it is the filter that ends the touch. One side ignoring the
  // other's layer is enough, and both receivers hear of the end.
  a->collider->ignoreLayers = LayerBit(3);
  w.Run(1);
  EXPECT_EQ(p.ended[oa], 2);
  EXPECT_EQ(p.ended[ob], 2);
}

TEST(PhysSimulation, ASleepingTouchNeitherEndsNorBeginsAgain) {
  World w;
  Phases p;
  w.sim.SetContactListener(&p);
  RigidBody* box = w.Box({0, 0.5f});
  w.Box({0, -0.5f}, {10, 1}, true);
  void* o = box->collider->owner;
  w.Run(900);
  EXPECT_TRUE(box->asleep);
  const int touches = p.touching[o];
  w.Run(60);
  EXPECT_EQ(p.touching[o], touches);  // asleep: not tested, not reported
  EXPECT_EQ(p.began[o], 1);
  EXPECT_EQ(p.ended[o], 0);
  // At 3 upwards against a gravity of 10 the box rises about 0.45 and is back after about 0.6
  // seconds, inside the 60 steps.
  box->SetVelocity({0, 3});  // woken by its own motion
  w.Run(60);
  EXPECT_FALSE(box->asleep);
  EXPECT_EQ(p.began[o], 2);  // it left the floor and landed again
  EXPECT_EQ(p.ended[o], 1);
}

// When one side is removed even the surviving side gets no end report, so a listener that pairs
// begins with ends has to handle removal itself.
TEST(PhysSimulation, ARemovedBodysTouchEndsWithoutAReport) {
  World w;
  Phases p;
  w.sim.SetContactListener(&p);
  w.sim.gravityEnabled = false;
  RigidBody* a = w.Box({0, 0});
  RigidBody* b = w.Box({0.95f, 0}, {1, 1}, true);
  w.Run(1);
  a->MarkForRemoval();
  w.Run(2);
  EXPECT_EQ(p.ended[b->collider->owner], 0);
  EXPECT_EQ(w.sim.GetManifolds().Size(), 0);
}

// Drag times inverse mass can exceed 1 for a small body. A unit box has inverse mass 1, so one of
// side 0.05 has area 0.0025 and inverse mass 400, and a plain factor of 1 - 0.01 x 400 = -3 would
// turn the velocity round and triple it. The sign and size checks catch that.
TEST(PhysSimulation, DragSlowsLightBodiesAndNeverSpeedsThemUp) {
  for (float size : {0.05f, 0.2f, 1.0f, 3.0f}) {
    SCOPED_TRACE(size);
    World w;
    w.sim.gravityEnabled = false;
    RigidBody* b = w.Box({0, 0}, {size, size});
    b->SetVelocity({1, 0});
    b->SetAngularVelocity(1);
    float speed = 1, spin = 1;
    for (int i = 0; i < 60; ++i) {
      w.Run(1);
      ASSERT_TRUE(std::isfinite(b->velocity.x));
      EXPECT_LE(std::abs(b->velocity.x), speed);
      EXPECT_LE(std::abs(b->angularVelocity), spin);
      EXPECT_GE(b->velocity.x, 0.0f);
      EXPECT_GE(b->angularVelocity, 0.0f);
      // Each step is compared with the one before it, not with the start, so a single speed-up
      // shows.
      speed = std::abs(b->velocity.x);
      spin = std::abs(b->angularVelocity);
    }
    if (size >= 1.0f) {  // an ordinary body loses drag x velocity x inverse mass a step, as before
      const float k = 1 - w.sim.drag * b->inverseMass;
      EXPECT_NEAR(b->velocity.x, std::pow(k, 60.0f), 1e-4);
    }
  }
}
