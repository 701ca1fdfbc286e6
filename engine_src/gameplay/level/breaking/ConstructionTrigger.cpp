/*
 * Finds its target at start-up, then hands each collision on so that a player's touch sends the
 * ConstructObjectEvent that starts a rebuild.
 */
#include "gameplay/level/breaking/ConstructionTrigger.h"

#include "core/Object.h"
#include "core/Space.h"

namespace QX {

void ConstructionTrigger::Initialize() {
    GetOwner()->Connect(this, &ConstructionTrigger::OnCollisionTrigger);
    FindTarget(*GetSpace().Get());
}

void ConstructionTrigger::OnCollisionTrigger(const CollisionEvent* event) {
    SendOnPlayerContact<ConstructObjectEvent>(*GetSpace().Get(), *event);
}

}  // namespace QX
