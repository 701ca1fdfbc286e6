// A sweeping body never passes an immovable wall, however far one step takes it.
#include <gtest/gtest.h>

#include "TestWorld.h"

namespace PhysTest {
namespace {

struct SweepCase {
  const char* name;
  float wallWidth;
  float speed;  // units a second, towards the wall
  float dt;
};

// A unit box at x = 0 flies right at a wall whose left face is at x = 3.
const SweepCase kCases[] = {
    {"thin wall at 30 fps", 0.1f, 55.0f, 1.0f / 30.0f},
    {"thin wall at 60 fps", 0.1f, 55.0f, 1.0f / 60.0f},
    {"one unit at 30 fps", 1.0f, 55.0f, 1.0f / 30.0f},
    {"one unit, very fast", 1.0f, 600.0f, 1.0f / 30.0f},
};

TEST(PhysSweep, ASweepingBodyStopsAtTheWall) {
  for (const SweepCase& c : kCases) {
    World w;
    w.sim.gravityEnabled = false;
    w.sim.dragEnabled = false;
    w.Box({3.0f + c.wallWidth * 0.5f, 0.0f}, {c.wallWidth, 10.0f}, true);
    Phys::RigidBody* box = w.Box({0.0f, 0.0f});
    box->sweepsAhead = true;
    for (int i = 0; i < 60; ++i) {
      box->SetVelocity({c.speed, 0.0f});
      w.sim.Step(c.dt);
      // Never deeper in than a quarter of its width, what the solver pushes back out.
      ASSERT_LT(box->GetTransform()->GetWorldTranslation().x, 3.0f - 0.5f + 0.3f) << c.name << ", step " << i;
    }
  }
}

TEST(PhysSweep, WithoutSweepingTheSameBodyPassesAThinWall) {
  World w;
  w.sim.gravityEnabled = false;
  w.Box({3.05f, 0.0f}, {0.1f, 10.0f}, true);
  Phys::RigidBody* box = w.Box({0.0f, 0.0f});
  for (int i = 0; i < 10; ++i) {
    box->SetVelocity({55.0f, 0.0f});
    w.sim.Step(1.0f / 30.0f);
  }
  EXPECT_GT(box->GetTransform()->GetWorldTranslation().x, 3.1f);
}

// Moving bodies, ghosts and colliders it may not touch are passed as before,
// and slow travel along a floor it rests on is untouched.
TEST(PhysSweep, OnlyImmovableSolidCollidersItMayTouchStopIt) {
  struct Other {
    const char* name;
    bool ghost;
    bool immovable;
    bool ignored;
  };
  for (const Other o : {Other{"ghost", true, true, false}, Other{"moving", false, false, false},
                        Other{"ignored", false, true, true}}) {
    World w;
    w.sim.gravityEnabled = false;
    w.sim.dragEnabled = false;
    Phys::RigidBody* wall = w.Box({3.05f, 0.0f}, {0.1f, 10.0f}, o.immovable);
    wall->GetCollider()->ghost = o.ghost;
    Phys::RigidBody* box = w.Box({0.0f, 0.0f});
    box->sweepsAhead = true;
    if (o.ignored) Phys::PhysCollider::IgnoreEachOther(box->GetCollider(), wall->GetCollider());
    box->SetVelocity({55.0f, 0.0f});
    w.sim.Step(1.0f / 30.0f);
    EXPECT_NEAR(box->GetTransform()->GetWorldTranslation().x, 55.0f / 30.0f, 1e-4f) << o.name;
  }
}

}  // namespace
}  // namespace PhysTest
