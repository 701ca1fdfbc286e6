#include "physics/ContactSolver.h"

#include <algorithm>
#include <cmath>

#include "physics/Body.h"
#include "physics/PhysTransform.h"

namespace Phys {

namespace {

constexpr float kSlop = 0.02f;
constexpr float kBiasFactor = 0.2f;
constexpr float kMaxBias = 15.0f;
constexpr float kRestitutionThreshold = -2.5f;
constexpr int kSleepAge = 500;

inline glm::vec2 Tangent(const glm::vec2& n) { return {n.y, -n.x}; }

inline glm::vec2 RelativeVelocity(const RigidBody& a, const RigidBody& b, const glm::vec2& ra, const glm::vec2& rb) {
  return b.velocity + Cross(b.angularVelocity, rb) - a.velocity - Cross(a.angularVelocity, ra);
}

inline float EffectiveMass(const RigidBody& a, const RigidBody& b, const glm::vec2& ra, const glm::vec2& rb,
                           const glm::vec2& dir) {
  const float rna = Dot(ra, dir), rnb = Dot(rb, dir);
  const float k = a.inverseMass + b.inverseMass + a.inverseInertia * (Dot(ra, ra) - rna * rna) +
                  b.inverseInertia * (Dot(rb, rb) - rnb * rnb);
  return k != 0.0f ? 1.0f / k : 0.0f;
}

bool Quiet(const RigidBody& body, float gx, float gy) {
  return std::abs(body.velocity.x) - gx <= 0.02f && std::abs(body.velocity.y) - gy <= 0.02f &&
         std::abs(body.angularVelocity) <= 0.0125f;
}

void Stop(RigidBody& body) {
  body.SetVelocity({0.0f, 0.0f});
  body.SetAngularVelocity(0.0f);
  body.sleepPosition = body.transform->GetWorldTranslation();
}

bool NearSleepPosition(const RigidBody& body) {
  const glm::vec2& p = body.transform->GetWorldTranslation();
  return std::abs(p.x - body.sleepPosition.x) < 0.0005f && std::abs(p.y - body.sleepPosition.y) < 0.0005f;
}

}  // namespace

void PreStep(Manifold& m, Contact* contacts, float inverseTime) {
  RigidBody& a = *m.a;
  RigidBody& b = *m.b;
  const PhysicsMaterial& ma = *a.material;
  const PhysicsMaterial& mb = *b.material;
  m.friction = std::sqrt(ma.friction * ma.friction + mb.friction * mb.friction);
  m.restitution = ma.hp ? ma.restitution : mb.hp ? mb.restitution : std::max(ma.restitution, mb.restitution);

  for (int i = 0; i < m.contactCount; ++i) {
    Contact& c = contacts[i];
    if (!c.solid) continue;
    const glm::vec2 n = c.normal, t = Tangent(n);
    const glm::vec2 ra = c.point - a.centroid, rb = c.point - b.centroid;
    c.normalMass = EffectiveMass(a, b, ra, rb, n);
    c.tangentMass = EffectiveMass(a, b, ra, rb, t);
    c.bias = std::min(kMaxBias, -kBiasFactor * inverseTime * std::min(0.0f, kSlop - c.depth));

    if (c.normalImpulse != 0.0f || c.tangentImpulse != 0.0f) {
      const glm::vec2 p = c.normalImpulse * n + c.tangentImpulse * t;
      a.ApplyImpulseAt(-p, ra);
      b.ApplyImpulseAt(p, rb);
    }
    const float vn = Dot(RelativeVelocity(a, b, ra, rb), n);
    if (vn < kRestitutionThreshold) c.bias -= m.restitution * vn;
  }
}

void PreStepAll(ManifoldMap& manifolds, std::vector<Contact>& contacts, float inverseTime) {
  for (int i = 0; i < manifolds.Size();) {
    Manifold& m = manifolds[i];
    if (!m.touched) {
      manifolds.EraseAt(i);
      continue;
    }
    m.touched = false;
    PreStep(m, contacts.data() + m.firstContact, inverseTime);
    ++i;
  }
}

void ApplyImpulses(Manifold& m, Contact* contacts) {
  RigidBody& a = *m.a;
  RigidBody& b = *m.b;
  for (int i = 0; i < m.contactCount; ++i) {
    Contact& c = contacts[i];
    if (!c.solid) continue;
    const glm::vec2 n = c.normal, t = Tangent(n);
    const glm::vec2 ra = c.point - a.centroid, rb = c.point - b.centroid;

    const float vn = Dot(RelativeVelocity(a, b, ra, rb), n);
    const float oldNormal = c.normalImpulse;
    c.normalImpulse = std::max(oldNormal + c.normalMass * (-vn + c.bias), 0.0f);
    const glm::vec2 pn = (c.normalImpulse - oldNormal) * n;
    a.ApplyImpulseAt(-pn, ra);
    b.ApplyImpulseAt(pn, rb);

    const float vt = Dot(RelativeVelocity(a, b, ra, rb), t);
    const float maxFriction = m.friction * c.normalImpulse;
    const float oldTangent = c.tangentImpulse;
    c.tangentImpulse = Clamp(oldTangent + c.tangentMass * (-vt), -maxFriction, maxFriction);
    const glm::vec2 pt = (c.tangentImpulse - oldTangent) * t;
    a.ApplyImpulseAt(-pt, ra);
    b.ApplyImpulseAt(pt, rb);
  }
}

void ApplyImpulsesAll(ManifoldMap& manifolds, std::vector<Contact>& contacts) {
  Contact* base = contacts.data();
  for (Manifold& m : manifolds) ApplyImpulses(m, base + m.firstContact);
}

void SleepTest(Manifold& m, Contact* contacts, const glm::vec2& gravity) {
  RigidBody& a = *m.a;
  RigidBody& b = *m.b;
  const float gx = std::abs(gravity.x * 0.02f), gy = std::abs(gravity.y * 0.02f);

  if (m.asleep) {
    if (NearSleepPosition(a) && NearSleepPosition(b) && !(Quiet(a, gx, gy) && Quiet(b, gx, gy))) {
      m.asleep = a.asleep = b.asleep = false;
      for (int i = 0; i < m.contactCount; ++i) contacts[i].age = 0;
      return;
    }
    Stop(a);
    Stop(b);
    return;
  }
  for (int i = 0; i < m.contactCount; ++i)
    if (contacts[i].age <= kSleepAge) return;
  if (!Quiet(a, gx, gy) || !Quiet(b, gx, gy)) return;
  Stop(a);
  Stop(b);
  m.asleep = a.asleep = b.asleep = true;
}

}  // namespace Phys
