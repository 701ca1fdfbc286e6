/*
 * Each body is built in three steps: a transform is made and kept here, a collider is created on
 * it under a fresh owner tag, and a rigid body joins the two inside `sim`. Nothing moves until Run
 * or `sim.Step` is called, and results are read back through the body's transform.
 */
#pragma once
// A tiny world for the physics tests: a simulation plus the transforms its bodies move.
#include <deque>
#include <memory>

#include "physics/Phys/PhysTransform.h"
#include "physics/Phys/PhysicsSimulation.h"

namespace PhysTest {

struct World {
  Phys::PhysicsSimulation sim;
  // Held by pointer, so the raw pointers given to colliders and bodies stay valid as the container
  // grows.
  std::deque<std::unique_ptr<Phys::Transform>> transforms;
  int nextOwner = 1;

  Phys::Transform* MakeTransform(glm::vec2 position, glm::vec2 scale = {1, 1}, float rotation = 0) {
    transforms.push_back(std::make_unique<Phys::Transform>());
    Phys::Transform* t = transforms.back().get();
    t->SetLocalScale(scale);
    t->SetRotation(rotation);
    t->SetLocalTranslation(position);
    return t;
  }

  // Owners are plain tags here; the engine passes its objects.
  static void* Owner(int n) { return reinterpret_cast<void*>(std::uintptr_t(n)); }

  Phys::RigidBody* Box(glm::vec2 position, glm::vec2 size = {1, 1}, bool isStatic = false, float rotation = 0,
                       const Phys::PhysicsMaterial* material = nullptr) {
    Phys::Transform* t = MakeTransform(position, size, rotation);
    Phys::PhysCollider* c = sim.CreateCollider(t, Owner(nextOwner++), &Phys::BasePolygon::UnitBox());
    Phys::RigidBody* b = sim.CreateRigidBody(t, c, material);
    if (isStatic) {
      // The mass is computed again because the mode changed after the body was created.
      b->mode = 1;
      b->ComputeMass();
    }
    return b;
  }

  Phys::RigidBody* Circle(glm::vec2 position, float radius, bool isStatic = false,
                          const Phys::PhysicsMaterial* material = nullptr) {
    // The collider's 0.5 is scaled by the transform: radius 1 gives scale 2, and 0.5 * 2 = 1.
    Phys::Transform* t = MakeTransform(position, {2 * radius, 2 * radius});
    Phys::PhysCollider* c = sim.CreateCollider(t, Owner(nextOwner++), glm::vec2(0.5f, 0.5f));
    Phys::RigidBody* b = sim.CreateRigidBody(t, c, material);
    if (isStatic) {
      b->mode = 1;
      b->ComputeMass();
    }
    return b;
  }

  void Run(int steps, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < steps; ++i) sim.Step(dt);
  }
};

}  // namespace PhysTest
