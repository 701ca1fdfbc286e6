#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "physics/Phys/Body.h"
#include "physics/Phys/BroadPhase.h"
#include "physics/Phys/CollisionReports.h"
#include "physics/Phys/ContactSolver.h"
#include "physics/Phys/Manifold.h"
#include "physics/Phys/PagePool.h"
#include "physics/Phys/PhysCollider.h"
#include "physics/Phys/PhysicsMaterial.h"
#include "physics/Phys/RayCast.h"
#include "physics/Phys/Shapes.h"

namespace Phys {

class ContactListener;
class DebugDrawSink;
class Transform;

// The world of the library: owns the pools of its bodies, colliders and shapes,
// the body list, the broad phase and the manifolds, and advances them in fixed
// sub-steps. One per space, created and stepped by it on the game thread.
// userData is the engine's handle on the owner (the space).
class PhysicsSimulation {
 public:
  static constexpr int kBodyPage = 4096;
  static constexpr int kColliderPage = 4096;
  static constexpr int kPolygonPage = 4096;
  static constexpr int kEllipsePage = 128;

  explicit PhysicsSimulation(void* userData = nullptr);
  ~PhysicsSimulation();
  PhysicsSimulation(const PhysicsSimulation&) = delete;
  PhysicsSimulation& operator=(const PhysicsSimulation&) = delete;

  // A null material means the simulation's default material. collider may be null.
  RigidBody* CreateRigidBody(Transform* transform, PhysCollider* collider, const PhysicsMaterial* material);
  PhysCollider* CreateCollider(Transform* transform, void* owner, const glm::vec2& radii);
  PhysCollider* CreateCollider(Transform* transform, void* owner, const BasePolygon* polygon);
  // Unlinks the collider, frees its shape and returns it to the pool.
  void ReleaseCollider(PhysCollider* collider);

  void Step(float dt);
  void RayCast(const Ray& ray, std::vector<RayHit>& hits);
  // The broad phase rebuilds itself at its next update.
  void RequestBroadPhaseRebuild() { broadPhase.RequestRebuild(); }

  // Shape pools, for colliders.
  Ellipse* CreateEllipseShape(const glm::vec2& radii) { return ellipsePool.Create(radii); }
  Polygon* CreatePolygonShape(const BasePolygon* polygon) { return polygonPool.Create(polygon); }
  void FreeShape(Shape* shape);

  std::vector<RigidBody*>& GetBodies() { return bodies; }
  std::vector<BroadPhasePair>& GetPairs() { return pairs; }
  BroadPhaseTree& GetBroadPhase() { return broadPhase; }
  ManifoldMap& GetManifolds() { return manifolds; }
  int RestStamp() const { return solver.RestStamp(); }
  /// The solver iterations the last sub-step ran (at most `iterations`).
  int LastIterations() const { return lastIterations; }
  Contact* ContactsOf(const Manifold& m) { return contacts.current.data() + m.firstContact; }
  void* GetUserData() const { return userData; }

  // Collision reports (begin, persist, end per collider pair, see
  // ContactListener) and debug drawing go to these when set (not owned).
  void SetContactListener(ContactListener* l) { reports.SetListener(l); }
  ContactListener* GetContactListener() const { return reports.Listener(); }
  void SetDebugDrawSink(DebugDrawSink* s) { debugSink = s; }

  PhysicsMaterial defaultMaterial{1.0f, 0.1f, 0.2f, false};
  glm::vec2 gravity{0.0f, -10.0f};
  int iterations = 10;
  // The solver stops early once an iteration changes no accumulated impulse
  // by more than this (below 0: every iteration runs).
  float convergedImpulse = 1e-5f;
  int subSteps = 1;
  bool gravityEnabled = true;
  bool dragEnabled = true;
  float drag = 0.01f;
  bool debugDraw = false;
  bool drawRays = true;
  bool drawRayHits = true;
  bool drawColliders = true;
  glm::vec3 hitColour{1.0f, 0.0f, 0.0f};
  glm::vec3 hitPointColour{0.0f, 0.0f, 0.0f};
  glm::vec3 normalColour{1.0f, 0.5f, 0.5f};

 private:
  void SubStep(float h);
  void IntegrateAccelerations();
  void RemoveMarkedBodies();
  void ApplyGravity(float h);
  void Integrate(float h);
  // The part of this sub-step's travel a sweeping body may move.
  float AllowedTravel(const RigidBody& body, float h);
  void SleepTests();
  void DrawRay(const Ray& ray, const std::vector<RayHit>& hits);

  // Declared first so they outlive everything that points into them.
  PagePool<RigidBody, kBodyPage> bodyPool;
  PagePool<PhysCollider, kColliderPage> colliderPool;
  PagePool<Ellipse, kEllipsePage> ellipsePool;
  PagePool<Polygon, kPolygonPage> polygonPool;

  void* userData;
  ManifoldMap manifolds;
  ContactStore contacts;
  ContactSolver solver;
  std::vector<BroadPhasePair> pairs;
  std::vector<RigidBody*> bodies;
  // Bodies freed in this sub-step's removal; manifolds may still point at them.
  std::vector<const RigidBody*> removed;
  BroadPhaseTree broadPhase;
  CollisionReports reports;
  int sleepStamp = 0;  // marks the bodies a sleeping manifold holds (SleepTests)
  int lastIterations = 0;
  DebugDrawSink* debugSink = nullptr;
};

}  // namespace Phys
