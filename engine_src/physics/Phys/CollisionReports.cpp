/*
 * Turns the touches found in one sub-step into began, persisting and ended reports. Each pair is
 * stored under its two collider ids with the stamp of the sub-step that last saw it, so after the
 * narrow phase an old stamp marks a touch that may have ended.
 */
#include "physics/Phys/CollisionReports.h"

#include <algorithm>

#include "physics/Phys/ContactListener.h"
#include "physics/Phys/PhysCollider.h"

namespace Phys {

void CollisionReports::SetListener(ContactListener* l) {
  listener = l;
  // Dropped pairs get no ended report; a listener installed later hears pairs still touching begin
  // again.
  if (!l) {
    pairs.Clear();
    released.clear();
  }
}

void CollisionReports::Touched(PhysCollider* x, PhysCollider* y, const Contact& last, std::uint64_t bodyKey) {
  if (!listener) return;
  const std::uint64_t key = ManifoldKey(x->id, y->id);
  Pair* p = pairs.Find(key);
  const bool began = !p;
  if (began) p = &pairs.Insert(key, {});
  *p = {x->owner, y->owner, bodyKey, x->id, y->id, stamp, x->sendsEvents, y->sendsEvents};
  // Copied: a report may change the collider or the contact list.
  const Pair now = *p;
  const Contact c = last;
  if (began) {
    // The normal is not flipped per receiver: for y it points towards y itself.
    if (now.ySends) listener->OnCollisionBegan(now.ownerY, now.ownerX, c.point, c.normal, c.depth);
    if (now.xSends) listener->OnCollisionBegan(now.ownerX, now.ownerY, c.point, c.normal, c.depth);
  }
  if (now.ySends) listener->OnCollision(now.ownerY, now.ownerX, c.point, c.normal, c.depth);
  if (now.xSends) listener->OnCollision(now.ownerX, now.ownerY, c.point, c.normal, c.depth);
}

void CollisionReports::Forget(const PhysCollider* c) {
  // Kept by id, since the collider may be gone when EndUntouched runs.
  if (listener) released.push_back(c->id);
}

void CollisionReports::EndUntouched(ManifoldMap& manifolds) {
  if (!listener) return;
  std::sort(released.begin(), released.end());
  auto isReleased = [&](int id) { return std::binary_search(released.begin(), released.end(), id); };
  for (int i = 0; i < pairs.Size();) {
    const Pair p = pairs[i];
    if (p.stamp == stamp) {
      ++i;
      continue;
    }
    const bool gone = isReleased(p.idX) || isReleased(p.idY);
    if (!gone) {
      const Manifold* m = manifolds.Find(p.bodyKey);
      if (m && m->asleep) {
        // Restamped as if touched, so waking does not begin the touch again.
        pairs[i++].stamp = stamp;
        continue;
      }
    }
    // Erased before reporting; i stays, as another pair may now hold this index.
    pairs.EraseAt(i);
    if (gone) continue;
    if (p.ySends) listener->OnCollisionEnded(p.ownerY, p.ownerX);
    if (p.xSends && listener) listener->OnCollisionEnded(p.ownerX, p.ownerY);
    if (!listener) return;  // a report uninstalled the listener
  }
  released.clear();
}

}  // namespace Phys
