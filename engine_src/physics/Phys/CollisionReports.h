#pragma once
#include <cstdint>
#include <vector>

#include "physics/Phys/KeyedArray.h"
#include "physics/Phys/Manifold.h"

namespace Phys {

class ContactListener;
class PhysCollider;

// Keeps the collider pairs that touch, so the listener hears when a touch
// begins, persists and ends. Nothing is kept while no listener is installed.
class CollisionReports {
 public:
  void SetListener(ContactListener* l);
  ContactListener* Listener() const { return listener; }

  // Starts a sub-step's narrow phase.
  void BeginSubStep() { ++stamp; }
  // The pair (x first) touched in this sub-step, last its last contact;
  // bodyKey is the manifold key of the two bodies.
  void Touched(PhysCollider* x, PhysCollider* y, const Contact& last, std::uint64_t bodyKey);
  // After the manifold update: pairs not touched in this sub-step end, unless
  // their manifold sleeps (not tested, still touching).
  void EndUntouched(ManifoldMap& manifolds);
  // A collider is being released: its pairs end without a report.
  void Forget(const PhysCollider* c);

  int Touching() const { return pairs.Size(); }

 private:
  struct Pair {
    void* ownerX;
    void* ownerY;
    std::uint64_t bodyKey;
    int idX, idY;
    int stamp;
    bool xSends, ySends;
  };
  ContactListener* listener = nullptr;
  KeyedArray<Pair> pairs;
  std::vector<int> released;  // collider ids released since the last EndUntouched
  int stamp = 0;
};

}  // namespace Phys
