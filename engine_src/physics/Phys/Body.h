#pragma once
#include <glm/vec2.hpp>

#include "physics/Phys/AABB.h"
#include "physics/Phys/Geometry.h"
#include "physics/Phys/PhysicsMaterial.h"

namespace Phys {

class PhysicsSimulation;
class PhysCollider;
class Transform;

// The moving thing of the library: velocities, mass, locks, mode and the flags
// the solver and integrator read. Lives in its simulation's body pool from
// CreateRigidBody until the sub-step after MarkForRemoval; the simulation owns it.
class RigidBody {
 public:
  RigidBody(PhysicsSimulation* sim, Transform* transform, const PhysicsMaterial* material, PhysCollider* collider);
  RigidBody(const RigidBody&) = delete;
  RigidBody& operator=(const RigidBody&) = delete;

  void SetVelocity(const glm::vec2& v) {
    if (!positionLocked) velocity = v;
  }
  void AddVelocity(const glm::vec2& v) {
    if (!positionLocked) velocity += v;
  }
  void ApplyImpulse(const glm::vec2& p) {
    if (!positionLocked) velocity += p * inverseMass;
  }
  void ApplyImpulseAt(const glm::vec2& p, const glm::vec2& r) {
    if (!positionLocked) velocity += p * inverseMass;
    if (!rotationLocked) angularVelocity += Cross(r, p) * inverseInertia;
  }
  void SetAcceleration(const glm::vec2& a) { acceleration = a; }
  void SetAngularVelocity(float w) {
    if (!rotationLocked) angularVelocity = w;
  }
  void AddAngularVelocity(float w) {
    if (!rotationLocked) angularVelocity += w;
  }
  void SetAngularAcceleration(float a) { angularAcceleration = a; }
  void AddAngularAcceleration(float a) { angularAcceleration += a; }

  glm::vec2& GetVelocity() { return velocity; }
  glm::vec2& GetAcceleration() { return acceleration; }
  float GetAngularVelocity() const { return angularVelocity; }
  float GetAngularAcceleration() const { return angularAcceleration; }

  // Zero motion and infinite mass until unlocked and the next mass update.
  void LockPosition();
  void LockRotation();
  // Clear the flag only: mass and inertia come back with the next ComputeMass.
  void UnlockPosition() { positionLocked = false; }
  void UnlockRotation() { rotationLocked = false; }
  bool IsPositionLocked() const { return positionLocked; }
  bool IsRotationLocked() const { return rotationLocked; }

  void SetMaterial(const PhysicsMaterial* m) { material = m; }
  const PhysicsMaterial* GetMaterial() const { return material; }
  // The simulation drops and frees the body (and its collider) in its next sub-step.
  void MarkForRemoval() { removalPending = true; }
  bool IsMarkedForRemoval() const { return removalPending; }

  void IntegrateAcceleration();
  void IntegratePosition(float h);
  // Places every shape of the collider tree; returns the tree's box.
  AABB UpdateTransform();
  // Union of the current shape boxes of the collider tree.
  AABB ComputeBounds() const;
  void ComputeMass();
  // Impulses change neither its velocity nor its angular velocity.
  bool Immovable() const {
    return (positionLocked || inverseMass == 0.0f) && (rotationLocked || inverseInertia == 0.0f);
  }
  bool Still() const { return velocity.x == 0.0f && velocity.y == 0.0f && angularVelocity == 0.0f; }
  // Frees the collider tree's root collider and its shape back to the simulation.
  void ReleaseCollider();

  Transform* GetTransform() const { return transform; }
  PhysCollider* GetCollider() const { return collider; }
  // Detaching the collider (the object became a child) leaves the body without one.
  void SetCollider(PhysCollider* c) { collider = c; }
  PhysicsSimulation* GetSimulation() const { return simulation; }
  int GetId() const { return id; }

  const PhysicsMaterial* material;
  PhysicsSimulation* simulation;
  Transform* transform;
  PhysCollider* collider;
  glm::vec2 velocity{0.0f, 0.0f};
  glm::vec2 acceleration{0.0f, 0.0f};
  glm::vec2 sleepPosition{0.0f, 0.0f};
  glm::vec2 centroid{0.0f, 0.0f};
  float angularVelocity = 0.0f;
  float angularAcceleration = 0.0f;
  // Set by the contact solver to push penetration out: moves the body in the
  // next integration only, then is cleared (never kept as momentum).
  glm::vec2 biasVelocity{0.0f, 0.0f};
  float biasAngularVelocity = 0.0f;
  float area = 0.0f;
  float mass = 0.0f, inverseMass = 0.0f;
  float inertia = 0.0f, inverseInertia = 0.0f;
  bool positionLocked = false;
  bool rotationLocked = false;
  int id;
  // 0 dynamic, 1 static, 2 moves like 0 (set through the component's mode setter).
  int mode = 0;
  float gravityMultiplier = 1.0f;
  bool active = true;
  bool ignoreDrag = false;
  bool ignoreGravity = false;
  bool allowSleep = true;
  // Never passes through an immovable collider however fast it moves: each
  // sub-step's travel is cut short at the first one ahead (see
  // PhysicsSimulation::LimitTravel).
  bool sweepsAhead = false;
  bool asleep = false;
  bool removalPending = false;
  // Lets a pair of two static bodies through the broad phase.
  bool staticPairing = false;
  // The body's leaf in the broad-phase tree, -1 when it has none.
  int treeNode = -1;
  // The body's slot in the contact solver's arrays during one sub-step.
  int solverStamp = 0;
  int solverIndex = -1;
  // The body's node in the pre-step's island search during one sub-step.
  int islandStamp = 0;
  int islandIndex = -1;
  // The solver's island stamp of the last sub-step whose island of this body rested.
  int restStamp = -1;
  // The simulation's sleep stamp of the last sleep test that found the body in a sleeping manifold.
  int heldStamp = 0;
  // Whether the last refit changed the body's box (true until its first refit).
  bool boxMoved = true;
  // The broad phase's pair stamp while the body is settled: its pairs with other
  // settled bodies are not searched again (see FindPairs).
  int settledStamp = -1;
};

// Both bodies settled under the broad phase's stamp (see BroadPhaseTree::FindPairs)
// and not both immovable: the pair is not searched again, its manifold is kept.
inline bool SkipsPairSearch(const RigidBody& a, const RigidBody& b, int settledStamp) {
  return a.settledStamp == settledStamp && b.settledStamp == settledStamp && !(a.Immovable() && b.Immovable());
}

}  // namespace Phys
