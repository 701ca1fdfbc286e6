/*
 * Builds rigid bodies in a small test world and checks the state that locks, materials and
 * colliders leave on them. Mass, inverse mass and inertia are set up when the body is made and
 * read straight from its fields, so a change to locks or colliders shows there after ComputeMass
 * runs again. Later tests join colliders into trees and keep ignore lists on them, both of which
 * other physics code reads by collider id or parent.
 */
#include "physics/Phys/Body.h"

#include <gtest/gtest.h>

#include "TestWorld.h"

using namespace Phys;

TEST(PhysBody, LockedPositionIgnoresVelocityAndImpulses) {
  PhysTest::World w;
  RigidBody* b = w.Box({0, 0});
  b->SetVelocity({1, 1});
  b->SetAcceleration({0, 2});
  b->LockPosition();
  EXPECT_EQ(b->velocity, glm::vec2(0, 0));
  EXPECT_EQ(b->acceleration, glm::vec2(0, 0));
  EXPECT_EQ(b->mass, 1.0f);
  // A lock acts through the inverse mass, while mass itself stays at 1. Code that divides by mass
  // is therefore unaffected, and code that multiplies by the inverse gets no motion.
  EXPECT_EQ(b->inverseMass, 0.0f);
  b->SetVelocity({5, 0});
  b->AddVelocity({5, 0});
  b->ApplyImpulse({5, 0});
  EXPECT_EQ(b->velocity, glm::vec2(0, 0));
}

TEST(PhysBody, UnlockingKeepsInfiniteMassUntilTheNextMassUpdate) {
  PhysTest::World w;
  RigidBody* b = w.Box({0, 0});
  EXPECT_FLOAT_EQ(b->mass, 1.0f);
  b->LockPosition();
  b->LockRotation();
  b->UnlockPosition();
  b->UnlockRotation();
  EXPECT_EQ(b->inverseMass, 0.0f);
  b->ComputeMass();
  EXPECT_FLOAT_EQ(b->inverseMass, 1.0f);
  // A 1 by 1 box of mass 1 has inertia 1 x (1 + 1) / 12 = 1/6.
  EXPECT_NEAR(b->inertia, 1.0f / 6.0f, 1e-6);
}

TEST(PhysBody, LockedRotationIgnoresAngularChangesAndImpulseTorque) {
  PhysTest::World w;
  RigidBody* b = w.Box({0, 0});
  b->LockRotation();
  b->SetAngularVelocity(3);
  // The impulse comes first and the place second. Pushing up at one unit to the right would give a
  // torque of 1, so without the lock the box would spin; the linear part must still go through.
  b->ApplyImpulseAt({0, 1}, {1, 0});
  EXPECT_EQ(b->angularVelocity, 0.0f);
  EXPECT_FLOAT_EQ(b->velocity.y, 1.0f);
}

TEST(PhysBody, ZeroDensityMeansInverseMassZero) {
  PhysTest::World w;
  const PhysicsMaterial weightless{0.0f, 0.1f, 0.2f, false};
  RigidBody* b = w.Box({0, 0}, {1, 1}, false, 0, &weightless);
  EXPECT_EQ(b->inverseMass, 0.0f);
  EXPECT_EQ(b->inverseInertia, 0.0f);
  // Gravity must not be scaled by the inverse mass, or a body with inverse mass 0 would hang in
  // the air.
  w.Run(30);
  EXPECT_LT(b->transform->GetWorldTranslation().y, -0.1f);  // still falls
}

TEST(PhysBody, StaticModeHasUnitMassAndNoInverse) {
  PhysTest::World w;
  RigidBody* b = w.Box({0, 0}, {4, 1}, true);
  EXPECT_EQ(b->mass, 1.0f);
  EXPECT_EQ(b->inverseMass, 0.0f);
  EXPECT_EQ(b->inverseInertia, 0.0f);
}

TEST(PhysBody, DefaultMaterialIsUsedWithoutOne) {
  PhysTest::World w;
  RigidBody* b = w.Box({0, 0});
  ASSERT_EQ(b->material, &w.sim.defaultMaterial);
  EXPECT_FLOAT_EQ(b->material->density, 1.0f);
  EXPECT_FLOAT_EQ(b->material->restitution, 0.1f);
  EXPECT_FLOAT_EQ(b->material->friction, 0.2f);
}

TEST(PhysBody, ChildColliderIsMergedIntoTheParentBody) {
  PhysTest::World w;
  RigidBody* parent = w.Box({0, 0});
  Transform* childT = w.MakeTransform({3, 0});
  PhysCollider* child = w.sim.CreateCollider(childT, PhysTest::World::Owner(99), &BasePolygon::UnitBox());
  parent->collider->AddChild(child);
  const AABB box = parent->UpdateTransform();
  EXPECT_FLOAT_EQ(box.minX, -0.5f);
  EXPECT_FLOAT_EQ(box.maxX, 3.5f);
  parent->ComputeMass();
  EXPECT_FLOAT_EQ(parent->mass, 2.0f);
  EXPECT_FLOAT_EQ(parent->area, 2.0f);
  EXPECT_NEAR(parent->centroid.x, 1.5f, 1e-5);
  // Each unit box adds its own 1/6. The boxes sit 1.5 from the shared centroid, and that distance
  // is left out of the sum.
  EXPECT_NEAR(parent->inertia, 2.0f / 6.0f, 1e-6);  // no parallel-axis term
}

TEST(PhysBody, ColliderTreeRefusesCycles) {
  PhysTest::World w;
  RigidBody* a = w.Box({0, 0});
  RigidBody* b = w.Box({3, 0});
  a->collider->AddChild(b->collider);
  // This call would close a loop, so it must change nothing: a stays the root and b stays its
  // child.
  b->collider->AddChild(a->collider);
  a->collider->AddChild(nullptr);
  EXPECT_EQ(a->collider->GetParent(), nullptr);
  EXPECT_EQ(b->collider->GetParent(), a->collider);
}

TEST(PhysBody, IgnoreTwiceAndStopOnceRemovesBothEntries) {
  PhysTest::World w;
  PhysCollider* a = w.Box({0, 0})->collider;
  PhysCollider* b = w.Box({3, 0})->collider;
  PhysCollider::IgnoreEachOther(a, b);
  PhysCollider::IgnoreEachOther(a, b);
  EXPECT_EQ(a->ignoredIds.size(), 2u);
  EXPECT_TRUE(a->IsIgnoring(b->id));
  EXPECT_TRUE(b->IsIgnoring(a->id));
  PhysCollider::StopIgnoringEachOther(a, b);
  EXPECT_FALSE(a->IsIgnoring(b->id));
  EXPECT_FALSE(b->IsIgnoring(a->id));
}

TEST(PhysBody, IdsIncrease) {
  PhysTest::World w;
  RigidBody* a = w.Box({0, 0});
  RigidBody* b = w.Box({3, 0});
  EXPECT_LT(a->id, b->id);
  EXPECT_LT(a->collider->id, b->collider->id);
}
