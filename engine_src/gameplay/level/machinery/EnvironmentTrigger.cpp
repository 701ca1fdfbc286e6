/*
 * Listens for collisions on its own object and, when the other object has a PlayerController,
 * dispatches an event carrying its object's name to the space, where listeners compare that name
 * with their own.
 */
#include "gameplay/level/machinery/EnvironmentTrigger.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "gameplay/player/PlayerController.h"

namespace QX {

void EnvironmentTrigger::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &EnvironmentTrigger::OnCollision);
}

void EnvironmentTrigger::OnCollision(const CollisionEvent* event) {
    const Object* other = event->other_object.Get();
    if (fired || other == nullptr || other->GetComponent<PlayerController>() == nullptr) return;
    Object* self = GetOwner().Get();
    EnvironmentTriggerEvent trigger;
    trigger.triggerName = self->name;
    trigger.m_SetUp = false;
    GetSpace()->Dispatch(&trigger);
    // Without KillOnTrigger, fired stays false and a later player contact dispatches again.
    if (KillOnTrigger) {
        // The object lives to the frame's end; sub-steps may report it again.
        fired = true;
        self->Delete();
    }
}

}  // namespace QX
