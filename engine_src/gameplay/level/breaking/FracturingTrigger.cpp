/*
 * Sends FractureObjectEvent on player contact to the receivers TriggerTargetNames picks;
 * Initialize connects the handler and tries a first target look-up.
 */
#include "gameplay/level/breaking/FracturingTrigger.h"

#include "core/Object.h"
#include "core/Space.h"

namespace QX {

void FracturingTrigger::Initialize() {
    GetOwner()->Connect(this, &FracturingTrigger::OnCollisionTrigger);
    FindTarget(*GetSpace().Get());
}

void FracturingTrigger::OnCollisionTrigger(const CollisionEvent* event) {
    SendOnPlayerContact<FractureObjectEvent>(*GetSpace().Get(), *event);
}

}  // namespace QX
