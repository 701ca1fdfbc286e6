/*
 * Holds a body's locking, integration and mass rules; shape work is passed to its collider. Zero
 * inverse mass or inertia is what makes impulses ineffective.
 */
#include "physics/Phys/Body.h"

#include "physics/Phys/PhysCollider.h"
#include "physics/Phys/PhysTransform.h"
#include "physics/Phys/PhysicsSimulation.h"

namespace Phys {

namespace {
int nextBodyId = 0;
}

RigidBody::RigidBody(PhysicsSimulation* sim, Transform* t, const PhysicsMaterial* m, PhysCollider* c)
    : material(m), simulation(sim), transform(t), collider(c), id(nextBodyId++) {}

void RigidBody::LockPosition() {
  velocity = acceleration = glm::vec2(0.0f, 0.0f);
  mass = 1.0f;
  inverseMass = 0.0f;
  positionLocked = true;
}

void RigidBody::LockRotation() {
  angularVelocity = angularAcceleration = 0.0f;
  inertia = 1.0f;
  inverseInertia = 0.0f;
  rotationLocked = true;
}

// No step length is applied, so acceleration must already be the velocity change per call.
void RigidBody::IntegrateAcceleration() {
  if (!positionLocked) velocity += acceleration;
  if (!rotationLocked) angularVelocity += angularAcceleration;
}

void RigidBody::IntegratePosition(float h) {
  transform->MoveAndRotate((velocity + biasVelocity) * h, (angularVelocity + biasAngularVelocity) * h);
  biasVelocity = {0.0f, 0.0f};
  biasAngularVelocity = 0.0f;
}

AABB RigidBody::UpdateTransform() {
  // Without a collider the result is the zero box at the origin.
  AABB box;
  if (collider) collider->UpdateWorldTransform(box);
  return box;
}

AABB RigidBody::ComputeBounds() const {
  AABB box;
  if (collider) collider->ComputeBounds(box);
  return box;
}

void RigidBody::ComputeMass() {
  // Static bodies return before the collider is measured, so area and centroid keep their previous
  // values.
  if (mode == 1) {
    mass = 1.0f;
    inverseMass = 0.0f;
    inertia = 1.0f;
    inverseInertia = 0.0f;
    return;
  }
  if (!collider) return;
  area = 0.0f;
  float m = 0.0f, i = 0.0f;
  const float density = material->density;
  collider->ComputeMass(centroid, area, m, i, density);
  if (!positionLocked) {
    mass = m;
    // Zero mass also yields a zero inverse, so such a body cannot be pushed.
    inverseMass = m != 0.0f ? 1.0f / m : 0.0f;
  }
  if (!rotationLocked) {
    inertia = density * i;
    inverseInertia = inertia != 0.0f ? 1.0f / inertia : 0.0f;
  }
}

void RigidBody::ReleaseCollider() {
  // A second call does nothing, because the pointer is cleared after the release.
  if (!collider) return;
  simulation->ReleaseCollider(collider);
  collider = nullptr;
}

}  // namespace Phys
