/*
 * Creates a separate weak-spot object on the first update that finds a player, then moves it to
 * the owner's position plus an offset on each update. After the move it polls the spot for death
 * and passes that on to the owner as an event, followed by deletion if the flag asks for it.
 */
#include "gameplay/enemies/GenericWeakPoint.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/WeakSpot.h"

namespace QX {

void GenericWeakPoint::Update(float) {
  Object* owner = GetOwner().Get();
  if (!started) {
    // This check comes before anything is made, so an update that retries cannot leave a second
    // spot behind.
    if (!GetSpace()->GetObjectByName("Player").Get()) return;
    if (const Transform* t = owner->GetComponent<Transform>()) ownerTransform = t->GetHandle();
    myWeakPoint = MadeAtRunTime(
        ObjectPresets::CreatePresetObject(ObjectPresets::_WeakSpot, GetSpace(), "WeakSpot", 0.0f, 0.0f, 1.0f, 1.0f));
    if (Object* spot = myWeakPoint.Get())
      if (Transform* t = spot->GetComponent<Transform>()) t->SetWorldScale(weakPointSize);
    started = true;
  }
  Object* spot = myWeakPoint.Get();
  if (spot == nullptr) return;  // deleted by someone else
  const Transform* own = ownerTransform.Get();
  if (Transform* t = spot->GetComponent<Transform>(); t != nullptr && own != nullptr)
    t->SetWorldTranslation(own->GetWorldTranslation() + offset);
  const WeakSpot* weak = spot->GetComponent<WeakSpot>();
  if (weak != nullptr && weak->IsDead()) {
    const KillYourselfEvent event;
    owner->Dispatch(&event);
    if (DeleteObjectOnHit) owner->Delete();
  }
}

}  // namespace QX
