#include "physics/Phys/ContactSolver.h"

#include <algorithm>
#include <cmath>

#include "physics/Phys/Body.h"
#include "physics/Phys/PhysTransform.h"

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
    c.positionBias = std::min(kMaxBias, -kBiasFactor * inverseTime * std::min(0.0f, kSlop - c.depth));
    c.bias = c.positionBias;
    // A touching pair just parted (see kContactMargin) may close its gap in
    // this sub-step; only a faster approach is stopped.
    if (c.depth < 0.0f) c.bias += c.depth * inverseTime;

    if (c.normalImpulse != 0.0f || c.tangentImpulse != 0.0f) {
      const glm::vec2 p = c.normalImpulse * n + c.tangentImpulse * t;
      a.ApplyImpulseAt(-p, ra);
      b.ApplyImpulseAt(p, rb);
    }
    const float vn = Dot(RelativeVelocity(a, b, ra, rb), n);
    if (vn < kRestitutionThreshold) c.bias -= m.restitution * vn;
  }
}

namespace {

// Whether the body could move or push this sub-step.
bool Stirs(const RigidBody& b) { return !b.Still() || (!b.asleep && !b.Immovable()); }

}  // namespace

void ContactSolver::PreStepAll(ManifoldMap& manifolds, std::vector<Contact>& contacts, float inverseTime) {
  for (int i = 0; i < manifolds.Size();) {
    Manifold& m = manifolds[i];
    if (!m.touched) {
      manifolds.EraseAt(i);
      continue;
    }
    m.touched = false;
    ++i;
  }
  MarkResting(manifolds);
  for (Manifold& m : manifolds)
    if (!m.resting) PreStep(m, contacts.data() + m.firstContact, inverseTime);
}

void ContactSolver::MarkResting(ManifoldMap& manifolds) {
  ++islandStamp;
  bool anyAsleep = false;
  for (Manifold& m : manifolds) {
    m.resting = false;
    anyAsleep |= m.asleep;
  }
  if (!anyAsleep) return;  // nothing can rest; spare the island search
  islandParent.clear();
  auto node = [&](RigidBody* body) {
    if (body->Immovable()) return -1;
    if (body->islandStamp != islandStamp) {
      body->islandStamp = islandStamp;
      body->islandIndex = int(islandParent.size());
      islandParent.push_back(body->islandIndex);
    }
    return body->islandIndex;
  };
  auto find = [&](int i) {
    while (islandParent[i] != i) {
      islandParent[i] = islandParent[islandParent[i]];
      i = islandParent[i];
    }
    return i;
  };
  for (Manifold& m : manifolds) {
    const int a = node(m.a), b = node(m.b);
    if (a >= 0 && b >= 0) {
      const int ra = find(a), rb = find(b);
      if (ra != rb) islandParent[ra] = rb;
    }
  }
  islandStirs.assign(islandParent.size(), 0);
  for (Manifold& m : manifolds) {
    m.resting = m.asleep && !Stirs(*m.a) && !Stirs(*m.b);
    if (m.resting) continue;
    if (!m.a->Immovable()) islandStirs[find(m.a->islandIndex)] = 1;
    if (!m.b->Immovable()) islandStirs[find(m.b->islandIndex)] = 1;
  }
  for (Manifold& m : manifolds) {
    if (!m.resting) continue;
    RigidBody* movable = m.a->Immovable() ? m.b : m.a;
    if (movable->Immovable()) continue;
    if (islandStirs[find(movable->islandIndex)]) {
      m.resting = false;
      continue;
    }
    m.a->restStamp = m.b->restStamp = islandStamp;
  }
}

void ContactSolver::Load(ManifoldMap& manifolds, std::vector<Contact>& contacts) {
  bodies.clear();
  groups.clear();
  constraints.clear();
  correcting = false;
  ++stamp;
  auto indexOf = [&](RigidBody* body) {
    if (body->solverStamp != stamp) {
      body->solverStamp = stamp;
      body->solverIndex = int(bodies.size());
      bodies.push_back({body->velocity, body->angularVelocity, {0.0f, 0.0f}, 0.0f,
                        body->positionLocked ? 0.0f : body->inverseMass,
                        body->rotationLocked ? 0.0f : body->inverseInertia, body});
    }
    return body->solverIndex;
  };
  for (Manifold& m : manifolds) {
    if (m.resting) continue;
    const int first = int(constraints.size());
    for (int i = 0; i < m.contactCount; ++i) {
      const int ci = m.firstContact + i;
      const Contact& c = contacts[ci];
      if (!c.solid) continue;
      const glm::vec2 n = c.normal, t = Tangent(n);
      const glm::vec2 ra = c.point - m.a->centroid, rb = c.point - m.b->centroid;
      constraints.push_back({n, Cross(ra, n), Cross(rb, n), Cross(ra, t), Cross(rb, t), c.normalMass, c.tangentMass,
                             c.bias - c.positionBias, c.positionBias, c.normalImpulse, c.tangentImpulse, 0.0f, ci});
    }
    const int count = int(constraints.size()) - first;
    if (count == 0) continue;
    SolverManifold g{indexOf(m.a), indexOf(m.b), first, count, m.friction, false, false, 0, 0, 0, 0, 0, 0};
    for (int k = first; k < first + count; ++k) g.corrects |= constraints[k].positionBias > 0.0f;
    correcting |= g.corrects;
    // One normal for both (a polygon pair's face); contacts of two collider pairs may differ.
    if (count == 2 && constraints[first].normal == constraints[first + 1].normal) {
      const SolverBody& A = bodies[g.a];
      const SolverBody& B = bodies[g.b];
      const SolverContact& c1 = constraints[first];
      const SolverContact& c2 = constraints[first + 1];
      const float ms = A.inverseMass + B.inverseMass;
      g.k11 = ms + A.inverseInertia * c1.rnA * c1.rnA + B.inverseInertia * c1.rnB * c1.rnB;
      g.k22 = ms + A.inverseInertia * c2.rnA * c2.rnA + B.inverseInertia * c2.rnB * c2.rnB;
      g.k12 = ms + A.inverseInertia * c1.rnA * c2.rnA + B.inverseInertia * c1.rnB * c2.rnB;
      const float det = g.k11 * g.k22 - g.k12 * g.k12;
      // Nearly parallel rows (contacts close together) make the block unstable; those go one by one.
      constexpr float kMaxCondition = 1000.0f;
      if (det > 0.0f && g.k11 * g.k11 < kMaxCondition * det) {
        g.block = true;
        const float inv = 1.0f / det;
        g.i11 = g.k22 * inv;
        g.i12 = -g.k12 * inv;
        g.i22 = g.k11 * inv;
      }
    }
    groups.push_back(g);
  }
}

namespace {

// Velocities of one manifold's two bodies, held in locals while it is solved.
struct PairState {
  glm::vec2 va, vb;
  float wa, wb;
  float ma, ia, mb, ib;

  float Speed(const glm::vec2& dir, float ra, float rb) const { return Dot(vb - va, dir) + wb * rb - wa * ra; }
  // Impulse lambda along dir, with the matching angular terms.
  void Apply(const glm::vec2& dir, float ra, float rb, float lambda) {
    const glm::vec2 p = lambda * dir;
    va -= p * ma;
    wa -= lambda * ra * ia;
    vb += p * mb;
    wb += lambda * rb * ib;
  }
};

using Field = float ContactSolver::SolverContact::*;

// The normal impulses of a manifold's contacts (in impulse, accumulated and
// kept at or above 0) that bring the normal speeds up to bias.
template <Field impulse, Field bias>
inline void SolveNormals(PairState& s, const ContactSolver::SolverManifold& g, ContactSolver::SolverContact* cs,
                         float& largest) {
  if (!g.block) {
    for (int k = g.first; k < g.first + g.count; ++k) {
      ContactSolver::SolverContact& c = cs[k];
      const float old = c.*impulse;
      c.*impulse = std::max(old + c.normalMass * (c.*bias - s.Speed(c.normal, c.rnA, c.rnB)), 0.0f);
      s.Apply(c.normal, c.rnA, c.rnB, c.*impulse - old);
      largest = std::max(largest, std::abs(c.*impulse - old));
    }
    return;
  }
  // Both at once: x >= 0 with the speeds K x + b >= 0 and complementary to x,
  // found by trying the four cases in turn.
  ContactSolver::SolverContact& c1 = cs[g.first];
  ContactSolver::SolverContact& c2 = cs[g.first + 1];
  const float x1 = c1.*impulse, x2 = c2.*impulse;
  const float b1 = s.Speed(c1.normal, c1.rnA, c1.rnB) - c1.*bias - (g.k11 * x1 + g.k12 * x2);
  const float b2 = s.Speed(c2.normal, c2.rnA, c2.rnB) - c2.*bias - (g.k12 * x1 + g.k22 * x2);
  float n1 = -(g.i11 * b1 + g.i12 * b2), n2 = -(g.i12 * b1 + g.i22 * b2);
  bool solved = n1 >= 0.0f && n2 >= 0.0f;
  if (!solved) {
    n1 = -c1.normalMass * b1;
    n2 = 0.0f;
    solved = n1 >= 0.0f && g.k12 * n1 + b2 >= 0.0f;
  }
  if (!solved) {
    n1 = 0.0f;
    n2 = -c2.normalMass * b2;
    solved = n2 >= 0.0f && g.k12 * n2 + b1 >= 0.0f;
  }
  if (!solved) {
    n1 = n2 = 0.0f;
    solved = b1 >= 0.0f && b2 >= 0.0f;
  }
  if (!solved) return;
  // The block shares one normal (see Load): both changes go in at once.
  const float d1 = n1 - x1, d2 = n2 - x2;
  largest = std::max(largest, std::max(std::abs(d1), std::abs(d2)));
  const glm::vec2 p = (d1 + d2) * c1.normal;
  s.va -= p * s.ma;
  s.vb += p * s.mb;
  s.wa -= (d1 * c1.rnA + d2 * c2.rnA) * s.ia;
  s.wb += (d1 * c1.rnB + d2 * c2.rnB) * s.ib;
  c1.*impulse = n1;
  c2.*impulse = n2;
}

}  // namespace

float ContactSolver::ApplyImpulses() {
  float largest = 0.0f;
  SolverBody* bs = bodies.data();
  SolverContact* cs = constraints.data();
  for (const SolverManifold& g : groups) {
    // The two bodies of a pair are distinct, so their state lives in locals for the whole manifold.
    SolverBody& A = bs[g.a];
    SolverBody& B = bs[g.b];
    PairState v{A.velocity, B.velocity, A.angularVelocity, B.angularVelocity,
                A.inverseMass, A.inverseInertia, B.inverseMass, B.inverseInertia};
    SolveNormals<&SolverContact::normalImpulse, &SolverContact::velocityBias>(v, g, cs, largest);
    for (int k = g.first; k < g.first + g.count; ++k) {
      SolverContact& c = cs[k];
      const glm::vec2 t = Tangent(c.normal);
      const float limit = g.friction * c.normalImpulse;
      const float old = c.tangentImpulse;
      c.tangentImpulse = Clamp(old - c.tangentMass * v.Speed(t, c.rtA, c.rtB), -limit, limit);
      v.Apply(t, c.rtA, c.rtB, c.tangentImpulse - old);
      largest = std::max(largest, std::abs(c.tangentImpulse - old));
    }
    A.velocity = v.va;
    A.angularVelocity = v.wa;
    B.velocity = v.vb;
    B.angularVelocity = v.wb;

    // Penetration is pushed out through velocities of its own that move the
    // bodies in this sub-step only: split by mass like any impulse, never kept
    // as momentum, never warm-started, so a heavy body resting on a light one
    // is not thrown back up by the correction of its own sinking. A manifold
    // with nothing to correct, whose bodies no correction has reached, would
    // find nothing to do.
    if (!correcting) continue;
    if (!g.corrects && A.biasVelocity == glm::vec2(0.0f) && B.biasVelocity == glm::vec2(0.0f) &&
        A.biasAngularVelocity == 0.0f && B.biasAngularVelocity == 0.0f)
      continue;
    PairState p{A.biasVelocity, B.biasVelocity, A.biasAngularVelocity, B.biasAngularVelocity,
                A.inverseMass, A.inverseInertia, B.inverseMass, B.inverseInertia};
    SolveNormals<&SolverContact::positionImpulse, &SolverContact::positionBias>(p, g, cs, largest);
    A.biasVelocity = p.va;
    A.biasAngularVelocity = p.wa;
    B.biasVelocity = p.vb;
    B.biasAngularVelocity = p.wb;
  }
  return largest;
}

void ContactSolver::Store(std::vector<Contact>& contacts) {
  for (const SolverBody& s : bodies) {
    // Locked components were never changed here; writing them back keeps their values.
    s.body->velocity = s.velocity;
    s.body->angularVelocity = s.angularVelocity;
    s.body->biasVelocity = s.biasVelocity;
    s.body->biasAngularVelocity = s.biasAngularVelocity;
  }
  for (const SolverContact& c : constraints) {
    contacts[c.contact].normalImpulse = c.normalImpulse;
    contacts[c.contact].tangentImpulse = c.tangentImpulse;
  }
}

void SleepTest(Manifold& m, Contact* contacts, const glm::vec2& gravity) {
  RigidBody& a = *m.a;
  RigidBody& b = *m.b;
  const float gx = std::abs(gravity.x * 0.02f), gy = std::abs(gravity.y * 0.02f);

  if (m.asleep) {
    if (NearSleepPosition(a) && NearSleepPosition(b) && !(Quiet(a, gx, gy) && Quiet(b, gx, gy))) {
      m.asleep = a.asleep = b.asleep = false;
      for (int i = 0; i < m.contactCount; ++i) contacts[i].age = 0;
      for (Manifold::Lost& l : m.lost) l.idle = -1;  // nor does a contact lost before resume its age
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
