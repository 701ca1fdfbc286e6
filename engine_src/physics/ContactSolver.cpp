/*
 * Solves contacts with sequential impulses and puts quiet pairs to sleep. PreStepAll drops stale
 * manifolds, marks those at rest and prepares the others; Load copies these and their bodies into
 * compact arrays, ApplyImpulses works on the copies and can be repeated, and Store writes the
 * results back. The order matters: Load takes the masses, biases and warm-started velocities the
 * pre-step left, and Store overwrites any velocity set on a loaded body in between. SleepTest
 * works on the bodies themselves and sets the asleep flags that MarkResting reads.
 */
#include "physics/ContactSolver.h"

#include <algorithm>
#include <cmath>

#include "physics/Body.h"
#include "physics/PhysTransform.h"

namespace Phys {

namespace {

// Depth up to this value gets no bias, so resting contacts may keep a slight overlap.
constexpr float kSlop = 0.02f;
constexpr float kBiasFactor = 0.2f;
constexpr float kMaxBias = 15.0f;
// Normal velocity is negative while bodies approach, so only impacts faster than 2.5 bounce.
constexpr float kRestitutionThreshold = -2.5f;
constexpr int kSleepAge = 500;

// A clockwise quarter turn: normal (0, 1) gives tangent (1, 0).
inline glm::vec2 Tangent(const glm::vec2& n) { return {n.y, -n.x}; }

// Velocity of the contact point on b as seen from a. Along the normal, a negative result means the
// bodies are closing.
inline glm::vec2 RelativeVelocity(const RigidBody& a, const RigidBody& b, const glm::vec2& ra, const glm::vec2& rb) {
  return b.velocity + Cross(b.angularVelocity, rb) - a.velocity - Cross(a.angularVelocity, ra);
}

inline float EffectiveMass(const RigidBody& a, const RigidBody& b, const glm::vec2& ra, const glm::vec2& rb,
                           const glm::vec2& dir) {
  const float rna = Dot(ra, dir), rnb = Dot(rb, dir);
  // For a unit dir, Dot(r, r) minus the squared projection is the squared lever arm, so a push
  // through the centroid adds no rotation term. Inverse masses 0.5 and 0 without a lever arm give
  // k = 0.5 and the result 2.
  const float k = a.inverseMass + b.inverseMass + a.inverseInertia * (Dot(ra, ra) - rna * rna) +
                  b.inverseInertia * (Dot(rb, rb) - rnb * rnb);
  // Two immovable bodies give k = 0; returning 0 keeps their impulses at zero instead of infinite.
  return k != 0.0f ? 1.0f / k : 0.0f;
}

// gx and gy allow for speed gained from gravity: with gravity (0, -10) SleepTest passes gy = 0.2,
// so a vertical speed of 0.21 still counts as quiet.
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
    // At inverseTime 50 a depth of 0.12 exceeds the slop by 0.1, which gives a bias of 0.2 * 50 *
    // 0.1 = 1.
    c.bias = std::min(kMaxBias, -kBiasFactor * inverseTime * std::min(0.0f, kSlop - c.depth));

    // Warm start: the impulses carried over are applied again at once. ApplyImpulses later adds
    // only differences from these totals, so without this step the bodies would miss that share.
    if (c.normalImpulse != 0.0f || c.tangentImpulse != 0.0f) {
      const glm::vec2 p = c.normalImpulse * n + c.tangentImpulse * t;
      a.ApplyImpulseAt(-p, ra);
      b.ApplyImpulseAt(p, rb);
    }
    const float vn = Dot(RelativeVelocity(a, b, ra, rb), n);
    // The bounce is added after the cap: vn = -4 with restitution 0.5 raises the bias by 2.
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
      // EraseAt moves the last manifold into slot i, so i stays put to examine that one next.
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

// Lets only whole islands rest. Bodies joined by manifolds are merged with union-find, and one
// manifold that cannot rest keeps its island in the solver: if A-B sleeps but B-C is awake, A-B is
// solved too, since a push can travel through B.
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
    // Immovable bodies join no island, otherwise all stacks on one floor would be linked and keep
    // each other active.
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
  ++stamp;
  auto indexOf = [&](RigidBody* body) {
    if (body->solverStamp != stamp) {
      body->solverStamp = stamp;
      body->solverIndex = int(bodies.size());
      // Locked parts get a zero inverse, so ApplyImpulses needs no lock checks.
      bodies.push_back({body->velocity, body->angularVelocity, body->positionLocked ? 0.0f : body->inverseMass,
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
      constraints.push_back({c.normal, c.point - m.a->centroid, c.point - m.b->centroid, c.normalMass, c.tangentMass,
                             c.bias, c.normalImpulse, c.tangentImpulse, ci});
    }
    const int count = int(constraints.size()) - first;
    if (count > 0) groups.push_back({indexOf(m.a), indexOf(m.b), first, count, m.friction});
  }
}

void ContactSolver::ApplyImpulses() {
  SolverBody* bs = bodies.data();
  SolverContact* cs = constraints.data();
  for (const SolverManifold& g : groups) {
    // The two bodies of a pair are distinct, so their state lives in locals for the whole manifold.
    SolverBody& A = bs[g.a];
    SolverBody& B = bs[g.b];
    glm::vec2 va = A.velocity, vb = B.velocity;
    float wa = A.angularVelocity, wb = B.angularVelocity;
    const float ma = A.inverseMass, ia = A.inverseInertia, mb = B.inverseMass, ib = B.inverseInertia;
    for (int k = g.first; k < g.first + g.count; ++k) {
      SolverContact& c = cs[k];
      const glm::vec2 n = c.normal, t = Tangent(n), ra = c.ra, rb = c.rb;

      const float vn = Dot(vb + Cross(wb, rb) - va - Cross(wa, ra), n);
      const float oldNormal = c.normalImpulse;
      // The running total is clamped, not the change: a total of 5 with a change of -7 becomes 0,
      // so -5 is applied. An iteration can take back an earlier push, yet the contact never pulls.
      const float normalImpulse = std::max(oldNormal + c.normalMass * (-vn + c.bias), 0.0f);
      c.normalImpulse = normalImpulse;
      const glm::vec2 pn = (normalImpulse - oldNormal) * n;
      va -= pn * ma;
      wa -= Cross(ra, pn) * ia;
      vb += pn * mb;
      wb += Cross(rb, pn) * ib;

      // Measured afresh, because the normal impulse has just changed the velocities.
      const float vt = Dot(vb + Cross(wb, rb) - va - Cross(wa, ra), t);
      // Friction 0.5 and a normal impulse of 4 keep the tangent total between -2 and 2.
      const float maxFriction = g.friction * normalImpulse;
      const float oldTangent = c.tangentImpulse;
      const float tangentImpulse = Clamp(oldTangent + c.tangentMass * (-vt), -maxFriction, maxFriction);
      c.tangentImpulse = tangentImpulse;
      const glm::vec2 pt = (tangentImpulse - oldTangent) * t;
      va -= pt * ma;
      wa -= Cross(ra, pt) * ia;
      vb += pt * mb;
      wb += Cross(rb, pt) * ib;
    }
    A.velocity = va;
    A.angularVelocity = wa;
    B.velocity = vb;
    B.angularVelocity = wb;
  }
}

void ContactSolver::Store(std::vector<Contact>& contacts) {
  for (const SolverBody& s : bodies) {
    // Locked components were never changed here; writing them back keeps their values.
    s.body->velocity = s.velocity;
    s.body->angularVelocity = s.angularVelocity;
  }
  // These totals are what MatchContacts hands to the matching contacts of the next sub-step for
  // their warm start.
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
      // With ages back at 0, the pair cannot sleep again until its contacts have been matched more
      // than kSleepAge times.
      for (int i = 0; i < m.contactCount; ++i) contacts[i].age = 0;
      return;
    }
    Stop(a);
    Stop(b);
    return;
  }
  // A single young contact keeps the whole pair awake.
  for (int i = 0; i < m.contactCount; ++i)
    if (contacts[i].age <= kSleepAge) return;
  if (!Quiet(a, gx, gy) || !Quiet(b, gx, gy)) return;
  Stop(a);
  Stop(b);
  m.asleep = a.asleep = b.asleep = true;
}

}  // namespace Phys
