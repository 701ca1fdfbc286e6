#include "physics/Phys/PhysicsSimulation.h"

#include <algorithm>
#include <cmath>

#include "physics/Phys/DebugDraw.h"
#include "physics/Phys/PhysTransform.h"

namespace Phys {

PhysicsSimulation::PhysicsSimulation(void* user) : userData(user), broadPhase(this) {
  pairs.reserve(256);
  bodies.reserve(256);
}

// The pools drop whatever still lives in them; nothing is unlinked one by one.
PhysicsSimulation::~PhysicsSimulation() = default;

RigidBody* PhysicsSimulation::CreateRigidBody(Transform* transform, PhysCollider* collider,
                                              const PhysicsMaterial* material) {
  RigidBody* body = bodyPool.Create(this, transform, material ? material : &defaultMaterial, collider);
  bodies.push_back(body);
  broadPhase.Insert(body);
  return body;
}

PhysCollider* PhysicsSimulation::CreateCollider(Transform* transform, void* owner, const glm::vec2& radii) {
  return colliderPool.Create(*this, transform, owner, radii);
}

PhysCollider* PhysicsSimulation::CreateCollider(Transform* transform, void* owner, const BasePolygon* polygon) {
  return colliderPool.Create(*this, transform, owner, polygon);
}

void PhysicsSimulation::ReleaseCollider(PhysCollider* collider) {
  if (!collider) return;
  reports.Forget(collider);
  collider->Release();
  colliderPool.Destroy(collider);
}

void PhysicsSimulation::FreeShape(Shape* shape) {
  if (!shape) return;
  if (shape->kind == Shape::EllipseKind)
    ellipsePool.Destroy(static_cast<Ellipse*>(shape));
  else
    polygonPool.Destroy(static_cast<Polygon*>(shape));
}

void PhysicsSimulation::Step(float dt) {
  if (subSteps <= 0) return;
  const float h = dt / float(subSteps);
  for (int i = 0; i < subSteps; ++i) SubStep(h);
}

void PhysicsSimulation::SubStep(float h) {
  IntegrateAccelerations();
  broadPhase.Update(h);
  RemoveMarkedBodies();
  const bool paired = bodies.size() > 1;
  if (paired) broadPhase.FindPairs();
  reports.BeginSubStep();
  UpdateManifolds(pairs, manifolds, contacts, reports, paired ? broadPhase.PairStamp() : -1, removed);
  reports.EndUntouched(manifolds);
  solver.PreStepAll(manifolds, contacts.current, h == 0.0f ? 0.0f : 1.0f / h);
  ApplyGravity(h);
  solver.Load(manifolds, contacts.current);
  // An iteration that changes no impulse by more than convergedImpulse has
  // converged: the rest would repeat nearly the same velocities.
  lastIterations = 0;
  while (lastIterations < iterations) {
    ++lastIterations;
    if (solver.ApplyImpulses() <= convergedImpulse) break;
  }
  solver.Store(contacts.current);
  Integrate(h);
  SleepTests();
}

void PhysicsSimulation::IntegrateAccelerations() {
  for (RigidBody* body : bodies)
    if (body->active) body->IntegrateAcceleration();
}

void PhysicsSimulation::RemoveMarkedBodies() {
  // Compacts in place, keeping the order of the others.
  removed.clear();
  std::size_t kept = 0;
  for (RigidBody* body : bodies) {
    if (!body->removalPending) {
      bodies[kept++] = body;
      continue;
    }
    // The refit normally dropped its leaf already; never leave a leaf pointing at a freed body.
    broadPhase.Remove(body);
    body->ReleaseCollider();
    bodyPool.Destroy(body);
    removed.push_back(body);
  }
  bodies.resize(kept);
}

// Gravity goes into the velocities before the solver's iterations (after the
// pre-step, whose restitution test reads the arriving speed), not at
// integration: the
// contacts then hold this sub-step's weight before anything moves. Added after
// the solver, every resting body would first sink by gravity x h^2 and need
// the position correction to lift it (and all it carries) back each sub-step;
// a stack would settle into its floor and a heavy body crush a light one.
// Free fall is unchanged: the same velocity moves the body in the same sub-step.
// Sleeping bodies get it too (they are still not moved): the contacts under
// them then carry their weight, and awake bodies resting on them do not push
// them out of their quiet range and wake them.
void PhysicsSimulation::ApplyGravity(float h) {
  if (!gravityEnabled) return;
  const glm::vec2 g = gravity * h;
  for (RigidBody* body : bodies)
    if (body->active && body->mode != 1 && !body->ignoreGravity)
      body->AddVelocity(g * body->gravityMultiplier);
}

void PhysicsSimulation::Integrate(float h) {
  for (RigidBody* body : bodies) {
    if (!body->active || body->mode == 1 || body->asleep) {
      body->biasVelocity = {0.0f, 0.0f};  // a correction only lasts its sub-step
      body->biasAngularVelocity = 0.0f;
      continue;
    }
    body->IntegratePosition(body->sweepsAhead ? h * AllowedTravel(*body, h) : h);
    if (dragEnabled && !body->ignoreDrag) {
      // v - drag * v * inverse mass, as a factor that never goes below 0: a light
      // body (inverse mass above 1 / drag) stops instead of overshooting and growing.
      body->SetVelocity(body->velocity * std::max(0.0f, 1.0f - drag * body->inverseMass));
      body->SetAngularVelocity(body->angularVelocity * std::max(0.0f, 1.0f - drag * body->inverseInertia));
    }
  }
}

// Contacts are found only where shapes overlap, so a body moving further in
// one sub-step than its own half width can land past a thin wall. A sweeping
// body casts three rays along its travel (its centre line and both sides of
// its box) and stops where the first immovable collider it may touch begins,
// a slop's depth inside it, so the solver meets the contact at the next
// sub-step. It always moves at least half its smaller half extent, which no
// wall can be passed by (the solver pushes a shallower overlap back out), so
// a box edge that reaches a slope before the body's own shape never holds it
// in the air. Colliders it touches now are the solver's: they stop it already.
// Returns the fraction of the travel to move, 0 to 1.
float PhysicsSimulation::AllowedTravel(const RigidBody& body, float h) {
  constexpr float kInside = 0.02f;  // the solver's penetration slop
  const glm::vec2 travel = (body.velocity + body.biasVelocity) * h;
  const float length = std::sqrt(Dot(travel, travel));
  if (!body.collider || length == 0.0f) return 1.0f;
  const AABB box = body.ComputeBounds();
  const glm::vec2 centre{(box.minX + box.maxX) * 0.5f, (box.minY + box.maxY) * 0.5f};
  const glm::vec2 half{(box.maxX - box.minX) * 0.5f, (box.maxY - box.minY) * 0.5f};
  const float safe = 0.5f * std::min(half.x, half.y);
  if (length <= safe) return 1.0f;
  auto touching = [&](const RigidBody* other) {
    const Manifold* m = body.id < other->id ? manifolds.Find(ManifoldKey(body.id, other->id))
                                            : manifolds.Find(ManifoldKey(other->id, body.id));
    return m != nullptr && m->contactCount > 0;
  };
  const glm::vec2 dir = travel / length;
  const glm::vec2 side{-dir.y, dir.x};
  const float ahead = std::abs(dir.x) * half.x + std::abs(dir.y) * half.y;
  const float across = std::abs(side.x) * half.x + std::abs(side.y) * half.y;
  float allowed = length;
  std::vector<RayHit> hits;
  for (float s : {0.0f, -0.8f, 0.8f}) {
    const Ray ray(this, centre + side * (s * across), dir, false, length + ahead, ~ColLayerMask{0});
    hits.clear();
    broadPhase.RayQuery(ray, hits);
    for (const RayHit& hit : hits) {
      if (hit.body == &body || !hit.body || !hit.collider || hit.collider->ghost) continue;
      if (!(hit.body->Immovable() || hit.body->mode == 1)) continue;
      if (!hit.collider->AllowsContactWith(*body.collider)) continue;
      if (Dot(hit.normal, dir) >= 0.0f) continue;  // leaving a shape it starts in
      if (touching(hit.body)) continue;
      allowed = std::min(allowed, std::max(safe, hit.distance - ahead + kInside));
    }
  }
  return allowed / length;
}

void PhysicsSimulation::SleepTests() {
  ++sleepStamp;
  for (Manifold& m : manifolds) {
    if (m.a->allowSleep && m.b->allowSleep) SleepTest(m, ContactsOf(m), gravity);
    if (m.asleep) m.a->heldStamp = m.b->heldStamp = sleepStamp;
  }
  // A body asleep in no sleeping manifold (what it rested on was removed or
  // taken away) wakes and falls, instead of hanging in the air while the
  // gravity it is given piles up in its velocity.
  for (RigidBody* body : bodies)
    if (body->asleep && body->heldStamp != sleepStamp) body->asleep = false;
}

void PhysicsSimulation::RayCast(const Ray& ray, std::vector<RayHit>& hits) {
  if (ray.maxDistance == 0.0f) return;
  broadPhase.RayQuery(ray, hits);
  if (ray.sortByDistance)
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  if (debugDraw && debugSink) DrawRay(ray, hits);
}

void PhysicsSimulation::DrawRay(const Ray& ray, const std::vector<RayHit>& hits) {
  if (drawRays) debugSink->DrawLine(ray.origin, ray.GetEnd(), normalColour, 1.0f);
  if (drawRayHits) {
    for (const RayHit& hit : hits) {
      debugSink->DrawLine(ray.origin, hit.GetPoint(ray), hitColour, 1.0f);
      debugSink->DrawPoint(hit.GetPoint(ray), hitPointColour, 1.0f);
    }
  }
}

}  // namespace Phys
