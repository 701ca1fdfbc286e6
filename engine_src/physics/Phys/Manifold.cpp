#include "physics/Phys/Manifold.h"

#include <algorithm>

#include "physics/Phys/Body.h"
#include "physics/Phys/CollisionReports.h"

namespace Phys {

namespace {

// New contacts take the impulses of old ones with the same reference feature;
// any mismatch wakes the manifold and both bodies. A new contact matching no
// old one resumes a recently lost contact of its id; old contacts no new one
// matches are remembered as lost.
void MatchContacts(Manifold& m, Contact* fresh, int freshCount, const Contact* old, int oldCount) {
  bool oldMatched[64] = {};
  const int tracked = oldCount < 64 ? oldCount : 64;
  for (Manifold::Lost& l : m.lost)
    if (l.idle >= 0 && ++l.idle > Manifold::kHoverUpdates) l.idle = -1;
  for (int i = 0; i < freshCount; ++i) {
    bool matched = false;
    const std::uint32_t id = fresh[i].featureId.ReferenceWord();
    for (int j = 0; j < oldCount; ++j) {
      if (id == old[j].featureId.ReferenceWord()) {
        fresh[i].normalImpulse = old[j].normalImpulse;
        fresh[i].tangentImpulse = old[j].tangentImpulse;
        fresh[i].age = old[j].age + 1;
        matched = true;
        if (j < tracked) oldMatched[j] = true;
      } else {
        m.asleep = false;
        m.a->asleep = false;
        m.b->asleep = false;
      }
    }
    if (matched) continue;
    for (Manifold::Lost& l : m.lost) {
      if (l.idle < 0 || l.id != id) continue;
      fresh[i].normalImpulse = l.normalImpulse;
      fresh[i].tangentImpulse = l.tangentImpulse;
      fresh[i].age = l.age + 1;
      l.idle = -1;
      break;
    }
  }
  for (int j = 0; j < tracked; ++j) {
    if (oldMatched[j]) continue;
    // Into a free slot, else over the one lost longest.
    Manifold::Lost* slot = &m.lost[0];
    for (Manifold::Lost& l : m.lost)
      if (l.idle < 0 || (slot->idle >= 0 && l.idle > slot->idle)) slot = &l;
    *slot = {old[j].featureId.ReferenceWord(), old[j].age, 0, old[j].normalImpulse, old[j].tangentImpulse};
  }
}

}  // namespace

void UpdateManifolds(std::vector<BroadPhasePair>& pairs, ManifoldMap& manifolds, ContactStore& contacts,
                     CollisionReports& reports, int settledStamp, const std::vector<const RigidBody*>& removed) {
  contacts.previous.swap(contacts.current);
  contacts.current.clear();
  std::vector<Contact>& cur = contacts.current;

  if (settledStamp >= 0) {
    auto isRemoved = [&](const RigidBody* b) { return std::find(removed.begin(), removed.end(), b) != removed.end(); };
    for (Manifold& m : manifolds) {
      // Pointers to freed bodies are compared, never followed.
      if (!removed.empty() && (isRemoved(m.a) || isRemoved(m.b))) continue;
      if (!m.asleep || !SkipsPairSearch(*m.a, *m.b, settledStamp)) continue;
      const int first = int(cur.size());
      cur.insert(cur.end(), contacts.previous.begin() + m.firstContact,
                 contacts.previous.begin() + m.firstContact + m.contactCount);
      m.firstContact = first;
      m.touched = true;
    }
  }

  for (BroadPhasePair& pair : pairs) {
    const std::uint64_t key = ManifoldKey(pair.a->id, pair.b->id);
    Manifold* m = manifolds.Find(key);
    if (m) {
      pair.asleep = m->asleep;
      m->touched = true;
    }
    if (pair.asleep) {
      // Unchanged: its contacts move over to this sub-step's array.
      const int first = int(cur.size());
      cur.insert(cur.end(), contacts.previous.begin() + m->firstContact,
                 contacts.previous.begin() + m->firstContact + m->contactCount);
      m->firstContact = first;
      continue;
    }
    const int first = int(cur.size());
    if (pair.a->collider && pair.b->collider) CollideBodies(pair.a->collider, pair.b->collider, cur, reports, key, m ? kContactMargin : 0.0f);
    const int found = int(cur.size()) - first;
    // A report may have changed the map's storage; look the manifold up again.
    m = manifolds.Find(key);
    if (found > 0) {
      if (m) {
        MatchContacts(*m, cur.data() + first, found, contacts.previous.data() + m->firstContact, m->contactCount);
        m->firstContact = first;
        m->contactCount = found;
        m->touched = true;
      } else {
        Manifold fresh;
        fresh.a = pair.a;
        fresh.b = pair.b;
        fresh.asleep = pair.asleep;
        fresh.touched = pair.touched;
        fresh.restitution = pair.restitution;
        fresh.friction = pair.friction;
        fresh.firstContact = first;
        fresh.contactCount = found;
        manifolds.Insert(key, fresh);
      }
    } else if (m) {
      manifolds.EraseAt(int(m - manifolds.begin()));
    }
  }
  pairs.clear();
}

}  // namespace Phys
