#pragma once
#include <cstdint>
#include <vector>

#include "physics/Phys/KeyedArray.h"
#include "physics/Phys/NarrowPhase.h"

namespace Phys {

class CollisionReports;
class RigidBody;

// A candidate pair of the current sub-step; a (the lower id) first. Built by the broad phase, consumed by UpdateManifolds.
struct BroadPhasePair {
  RigidBody* a = nullptr;
  RigidBody* b = nullptr;
  bool asleep = false;
  bool touched = true;
  float restitution = 0.0f;
  float friction = 0.0f;
};

// The persistent contacts of one body pair. Its contacts are the range
// [firstContact, firstContact + contactCount) of the simulation's contact array.
struct Manifold {
  RigidBody* a = nullptr;
  RigidBody* b = nullptr;
  bool asleep = false;
  bool touched = true;
  // Set by the pre-step when its whole island sleeps: then it is neither pre-stepped nor solved.
  bool resting = false;
  float restitution = 0.0f;
  float friction = 0.0f;
  int firstContact = 0;
  int contactCount = 0;
  // Contacts that stopped touching in the last few updates. A resting contact
  // whose depth hovers near 0 comes and goes; when it comes back under the
  // same id it resumes its age and impulses instead of starting over.
  struct Lost {
    std::uint32_t id = 0;
    int age = 0;
    int idle = -1;  // updates since it was last found; -1: slot free
    float normalImpulse = 0.0f, tangentImpulse = 0.0f;
  };
  static constexpr int kLostSlots = 2;
  static constexpr int kHoverUpdates = 30;  // how long a lost contact is remembered
  Lost lost[kLostSlots];
};

inline std::uint64_t ManifoldKey(int idA, int idB) {
  return (std::uint64_t(std::uint32_t(idA)) << 32) | std::uint32_t(idB);
}

// Manifolds keyed by the pair of body ids.
using ManifoldMap = KeyedArray<Manifold>;

// The contacts of every manifold: this sub-step's and the previous one's, for matching.
struct ContactStore {
  std::vector<Contact> current;
  std::vector<Contact> previous;
};

// Runs the narrow phase for every awake pair and refreshes the manifolds,
// carrying impulses over by feature id. Empties the pair list. Manifolds
// between two bodies the broad phase found settled under settledStamp (-1:
// none) were not paired again and are kept as an asleep pair would keep them;
// removed lists bodies freed this sub-step, whose manifolds are left alone.
void UpdateManifolds(std::vector<BroadPhasePair>& pairs, ManifoldMap& manifolds, ContactStore& contacts,
                     CollisionReports& reports, int settledStamp = -1,
                     const std::vector<const RigidBody*>& removed = {});

}  // namespace Phys
