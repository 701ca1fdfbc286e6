/*
 * Passes death from link to link: a KillYourselfEvent on one object starts the next link's
 * countdown, and its expiry sends the same event to that link's object.
 */
#include "gameplay/enemies/DeathChain.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"

namespace QX {

void DeathChain::Update(float) {
  Object* owner = GetOwner().Get();
  Space* space = GetSpace().Get();
  if (!started) {
    if (!space->GetObjectByName("Player").Get()) return;
    countdown.SetEndTime(DeathTime);
    countdown.Reset();
    // Held at zero until the previous link or BetterStartDying starts it.
    countdown.Pause();
    owner->Connect(this, &DeathChain::OnKillYourself);
    // A handle set beforehand wins over the name.
    if (!NextTarget_obj.Get()) NextTarget_obj = space->GetObjectByName(NextTarget);
    started = true;
  }
  if (countdown.GetTime() > DeathTime) {
    const KillYourselfEvent event;
    owner->Dispatch(&event);
    if (DeleteObjectInThisScript) owner->Delete();
  }
}

void DeathChain::OnKillYourself(const KillYourselfEvent*) {
  if (const Object* next = NextTarget_obj.Get())
    if (DeathChain* link = next->GetComponent<DeathChain>()) link->countdown.Start();
}

}  // namespace QX
