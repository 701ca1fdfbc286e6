/*
 * Keeps the touching body pairs between sub-steps and refreshes their contacts. ManifoldMap stores
 * manifolds and keys in parallel dense arrays, with an open-addressed table of positions into them
 * for lookup by key. UpdateManifolds swaps the two contact arrays, copies the contacts of sleeping
 * pairs across and collides the other pairs, passing old impulses on to matching contacts. Each
 * firstContact is an offset into the current array, so it must be rewritten whenever a manifold
 * survives the swap.
 */
#include "physics/Manifold.h"

#include <algorithm>

#include "physics/Body.h"

namespace Phys {

namespace {
// Folds high bits into the low ones, since the mask picks a bucket from the low bits alone.
std::size_t HashKey(std::uint64_t k) {
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdULL;
  k ^= k >> 33;
  return std::size_t(k);
}
}  // namespace

ManifoldMap::ManifoldMap() { Rehash(8); }

// Probing ends at the first empty bucket. There always is one, because Insert keeps at least half
// of the table free.
int ManifoldMap::SlotOf(std::uint64_t key) const {
  std::size_t s = HashKey(key) & mask;
  while (index[s] >= 0) {
    if (keys[index[s]] == key) return int(s);
    s = (s + 1) & mask;
  }
  return -1;
}

Manifold* ManifoldMap::Find(std::uint64_t key) {
  const int s = SlotOf(key);
  return s < 0 ? nullptr : &manifolds[index[s]];
}

void ManifoldMap::Rehash(std::size_t buckets) {
  index.assign(buckets, -1);
  mask = buckets - 1;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::size_t s = HashKey(keys[i]) & mask;
    while (index[s] >= 0) s = (s + 1) & mask;
    index[s] = int(i);
  }
}

// Does not look for an existing key, so callers must have tried Find first. The returned reference
// lasts only until the map next grows or erases.
Manifold& ManifoldMap::Insert(std::uint64_t key, const Manifold& m) {
  // Eight buckets hold four manifolds; the fifth gives 10 > 8 and doubles the table. This must
  // come before the probe because it changes the mask.
  if ((manifolds.size() + 1) * 2 > index.size()) Rehash(index.size() * 2);
  std::size_t s = HashKey(key) & mask;
  while (index[s] >= 0) s = (s + 1) & mask;
  index[s] = int(manifolds.size());
  manifolds.push_back(m);
  keys.push_back(key);
  return manifolds.back();
}

void ManifoldMap::EraseAt(int i) {
  // Remove the bucket of i with backward shifting, so probes stay unbroken.
  std::size_t s = std::size_t(SlotOf(keys[i]));
  index[s] = -1;
  // If two keys with home 2 sit in buckets 2 and 3, erasing the first moves the second back to 2;
  // otherwise the hole would end its probe too early.
  for (std::size_t j = (s + 1) & mask; index[j] >= 0; j = (j + 1) & mask) {
    const std::size_t home = HashKey(keys[index[j]]) & mask;
    // Move j back into the hole when its home is not in the cyclic range (s, j].
    const bool inRange = s <= j ? (home > s && home <= j) : (home > s || home <= j);
    if (!inRange) {
      index[s] = index[j];
      index[j] = -1;
      s = j;
    }
  }
  const int last = int(manifolds.size()) - 1;
  if (i != last) {
    // Looked up only after the shifting, which may have moved this bucket.
    const int lastSlot = SlotOf(keys[last]);
    index[lastSlot] = i;
    manifolds[i] = manifolds[last];
    keys[i] = keys[last];
  }
  manifolds.pop_back();
  keys.pop_back();
}

void ManifoldMap::Erase(std::uint64_t key) {
  const int s = SlotOf(key);
  if (s >= 0) EraseAt(index[s]);
}

void ManifoldMap::Clear() {
  manifolds.clear();
  keys.clear();
  Rehash(8);
}

namespace {

// New contacts take the impulses of old ones with the same reference feature;
// any mismatch wakes the manifold and both bodies.
void MatchContacts(Manifold& m, Contact* fresh, int freshCount, const Contact* old, int oldCount) {
  for (int i = 0; i < freshCount; ++i) {
    for (int j = 0; j < oldCount; ++j) {
      if (fresh[i].featureId.ReferenceWord() == old[j].featureId.ReferenceWord()) {
        fresh[i].normalImpulse = old[j].normalImpulse;
        fresh[i].tangentImpulse = old[j].tangentImpulse;
        // Age counts the sub-steps a contact has persisted; SleepTest reads it.
        fresh[i].age = old[j].age + 1;
      } else {
        m.asleep = false;
        m.a->asleep = false;
        m.b->asleep = false;
      }
    }
  }
}

}  // namespace

void UpdateManifolds(std::vector<BroadPhasePair>& pairs, ManifoldMap& manifolds, ContactStore& contacts,
                     ContactListener* listener, int settledStamp, const std::vector<const RigidBody*>& removed) {
  // The offsets in the manifolds now refer to previous until each one is rewritten below.
  contacts.previous.swap(contacts.current);
  contacts.current.clear();
  std::vector<Contact>& cur = contacts.current;

  // A negative stamp turns this carry-over off.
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
      // Without the mark PreStepAll would erase the manifold, as no pair in the list may stand for
      // it.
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
    if (pair.a->collider && pair.b->collider) CollideBodies(pair.a->collider, pair.b->collider, cur, listener);
    const int found = int(cur.size()) - first;
    // A report may have changed the map's storage; look the manifold up again.
    m = manifolds.Find(key);
    if (found > 0) {
      if (m) {
        // Must run before firstContact is overwritten, since the old offset locates the contacts
        // to match.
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
      // Erased here because the mark set above would carry it through PreStepAll.
      manifolds.EraseAt(int(m - manifolds.begin()));
    }
  }
  pairs.clear();
}

}  // namespace Phys
