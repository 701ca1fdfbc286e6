// Stacks that must hold: tall ones, heavy on light, and the contact ids that
// let them settle and sleep.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"

using namespace Phys;
using PhysTest::World;

namespace {

std::vector<RigidBody*> Stack(World& w, int count, const PhysicsMaterial* top = nullptr) {
  w.Box({0, -0.5f}, {100, 1}, true);
  std::vector<RigidBody*> boxes;
  for (int i = 0; i < count; ++i)
    boxes.push_back(w.Box({0, 0.5f + float(i)}, {1, 1}, false, 0, i == count - 1 ? top : nullptr));
  return boxes;
}

std::vector<std::uint32_t> Ids(PhysicsSimulation& sim, const Manifold& m) {
  std::vector<std::uint32_t> ids;
  const Contact* c = sim.ContactsOf(m);
  for (int i = 0; i < m.contactCount; ++i) ids.push_back(c[i].featureId.ReferenceWord());
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

TEST(PhysStacking, AThirtyBoxStackStandsTenSecondsAndSleeps) {
  World w;
  const auto boxes = Stack(w, 30);
  w.Run(600);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const glm::vec2 p = boxes[i]->transform->GetWorldTranslation();
    EXPECT_NEAR(p.x, 0.0f, 0.05f) << i;
    EXPECT_NEAR(p.y, 0.5f + float(i), 0.15f) << i;
    EXPECT_TRUE(boxes[i]->asleep) << i;
  }
}

TEST(PhysStacking, AHeavyBoxRestsOnALightOne) {
  struct Case {
    int lightBelow;  // light unit boxes under the heavy one
    float ratio;
  };
  for (const Case c : {Case{1, 100.0f}, Case{2, 100.0f}, Case{1, 10.0f}}) {
    SCOPED_TRACE(testing::Message() << c.lightBelow << " light, ratio " << c.ratio);
    World w;
    const PhysicsMaterial heavy{c.ratio, 0.1f, 0.2f, false};
    const auto boxes = Stack(w, c.lightBelow + 1, &heavy);
    for (int step = 0; step < 600; ++step) {
      w.Run(1);
      // The heavy box never sinks by much more than the slop at each contact below it.
      const float top = boxes.back()->transform->GetWorldTranslation().y;
      ASSERT_GT(top, 0.5f + float(c.lightBelow) - 0.035f * float(c.lightBelow + 1)) << step;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const glm::vec2 p = boxes[i]->transform->GetWorldTranslation();
      EXPECT_NEAR(p.x, 0.0f, 0.01f) << i;
      EXPECT_NEAR(p.y, 0.5f + float(i), 0.05f) << i;
    }
  }
}

// Every manifold of a resting stack keeps the ids of its first sub-step, and
// each contact ages by one a sub-step until the pair sleeps.
TEST(PhysStacking, ContactIdsStayTheSameOverSixHundredStepsOfARestingStack) {
  for (int count : {5, 30}) {
    SCOPED_TRACE(count);
    World w;
    Stack(w, count);
    std::map<std::uint64_t, std::vector<std::uint32_t>> first;
    std::map<std::uint64_t, int> born;
    for (int step = 0; step < 600; ++step) {
      w.Run(1);
      ManifoldMap& ms = w.sim.GetManifolds();
      if (step > 0) {
        ASSERT_EQ(ms.Size(), count);  // boxes placed exactly touching may meet a step late
      }
      for (int i = 0; i < ms.Size(); ++i) {
        const Manifold& m = ms[i];
        const std::uint64_t key = ManifoldKey(m.a->id, m.b->id);
        if (!first.count(key)) {
          first[key] = Ids(w.sim, m);
          born[key] = step;
        }
        ASSERT_EQ(m.contactCount, 2) << step;
        ASSERT_EQ(Ids(w.sim, m), first[key]) << step;
        if (m.asleep) continue;
        const Contact* c = w.sim.ContactsOf(m);
        ASSERT_EQ(c[0].age, step - born[key]) << step;
        ASSERT_EQ(c[1].age, step - born[key]) << step;
      }
    }
  }
}

// A contact whose corner lifts off for a moment and comes back resumes its
// age instead of restarting the count towards sleep.
TEST(PhysStacking, AContactThatComesBackKeepsItsAge) {
  World w;
  w.Box({0, -0.5f}, {10, 1}, true);
  RigidBody* box = w.Box({0, 0.5f});
  w.Run(100);
  ASSERT_EQ(w.sim.GetManifolds().Size(), 1);
  box->SetVelocity({0, 0});
  box->SetAngularVelocity(0);
  box->transform->SetRotation(0.06f);  // one corner 0.03 up, past the touching margin
  w.Run(1);
  const Manifold& m = w.sim.GetManifolds()[0];
  ASSERT_EQ(m.contactCount, 1);
  box->SetAngularVelocity(0);
  box->transform->SetRotation(0.0f);
  w.Run(1);
  ASSERT_EQ(w.sim.GetManifolds()[0].contactCount, 2);
  const Contact* c = w.sim.ContactsOf(w.sim.GetManifolds()[0]);
  EXPECT_GE(std::min(c[0].age, c[1].age), 100);
}

// A new touch needs the shapes to meet; a touching pair stays touching
// while it parts by less than the margin.
TEST(PhysStacking, TouchingPairsStayTouchingWithinTheMargin) {
  World w;
  w.sim.gravityEnabled = false;
  w.Box({0, -0.5f}, {10, 1}, true);
  RigidBody* box = w.Box({0, 0.5f + 0.5f * kContactMargin});
  w.Run(1);
  EXPECT_EQ(w.sim.GetManifolds().Size(), 0);
  box->transform->SetLocalTranslation({0, 0.499f});
  w.Run(1);
  ASSERT_EQ(w.sim.GetManifolds().Size(), 1);
  box->SetVelocity({0, 0});
  box->transform->SetLocalTranslation({0, 0.5f + 0.5f * kContactMargin});
  w.Run(1);
  ASSERT_EQ(w.sim.GetManifolds().Size(), 1);
  EXPECT_LT(w.sim.ContactsOf(w.sim.GetManifolds()[0])[0].depth, 0.0f);
  box->SetVelocity({0, 0});
  box->transform->SetLocalTranslation({0, 0.5f + 2 * kContactMargin});
  w.Run(1);
  EXPECT_EQ(w.sim.GetManifolds().Size(), 0);
}

// A sleeping box whose floor goes away wakes and falls like any other.
TEST(PhysStacking, ASleepingBoxWhoseFloorIsRemovedFalls) {
  World w;
  RigidBody* floor = w.Box({0, -0.5f}, {10, 1}, true);
  RigidBody* box = w.Box({0, 0.5f});
  w.Run(600);
  ASSERT_TRUE(box->asleep);
  floor->MarkForRemoval();
  w.Run(60);
  EXPECT_FALSE(box->asleep);
  EXPECT_LT(box->transform->GetWorldTranslation().y, -3.0f);  // about 5 units in a second
  EXPECT_GT(box->velocity.y, -11.0f);
}

// The solver stops iterating once an iteration changes no impulse by more
// than the simulation's convergedImpulse. Resting piles then run fewer
// iterations, and stand where they stand with every iteration run.
TEST(PhysStacking, TheSolverStopsOnceItConvergesAndPilesStandAsWithEveryIteration) {
  struct Case {
    const char* name;
    int rows;       // a pyramid of this many rows; 1: a stack
    int stacked;    // boxes in the stack
  };
  for (const Case c : {Case{"one box", 1, 1}, Case{"ten-box stack", 1, 10}, Case{"six-row pyramid", 6, 0}}) {
    SCOPED_TRACE(c.name);
    const auto build = [&](World& w) {
      if (c.rows == 1) return Stack(w, c.stacked);
      w.Box({0, -0.5f}, {100, 1}, true);
      std::vector<RigidBody*> boxes;
      for (int row = 0; row < c.rows; ++row)
        for (int i = 0; i < c.rows - row; ++i)
          boxes.push_back(w.Box({(float(i) - 0.5f * float(c.rows - row - 1)) * 1.05f, 0.5f + float(row)}));
      return boxes;
    };
    World early, full;
    full.sim.convergedImpulse = -1.0f;
    const auto a = build(early), b = build(full);
    std::vector<glm::vec2> start;
    for (RigidBody* box : a) start.push_back(box->transform->GetWorldTranslation());
    int earlySteps = 0, iterationsRun = 0;
    for (int step = 0; step < 300; ++step) {
      early.Run(1);
      full.Run(1);
      ASSERT_EQ(full.sim.LastIterations(), full.sim.iterations) << step;
      ASSERT_GE(early.sim.LastIterations(), 1) << step;
      iterationsRun += early.sim.LastIterations();
      if (early.sim.LastIterations() < early.sim.iterations) ++earlySteps;
    }
    // Measured: 1 to 2.8 iterations a step on average, against 10.
    EXPECT_GT(earlySteps, 150);
    EXPECT_LT(iterationsRun, 300 * early.sim.iterations / 2);
    for (std::size_t i = 0; i < a.size(); ++i) {
      const glm::vec2 p = a[i]->transform->GetWorldTranslation(), q = b[i]->transform->GetWorldTranslation();
      EXPECT_NEAR(p.x, q.x, 0.01f) << i;
      EXPECT_NEAR(p.y, q.y, 0.01f) << i;
      EXPECT_NEAR(p.x, start[i].x, 0.05f) << i;
      EXPECT_NEAR(p.y, start[i].y, 0.1f) << i;
    }
  }
}
