/*
 * Subscribes to the owning object's collision events and answers a qualifying one with lock,
 * dispatch and delete, in that order.
 */
#include "gameplay/level/flow/ElevatorTrigger.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "gameplay/player/PlayerController.h"

namespace QX {

void ElevatorTrigger::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &ElevatorTrigger::OnCollision);
}

void ElevatorTrigger::OnCollision(const CollisionEvent* event) {
    Object* other = event->other_object.Get();
    PlayerController* controller = other != nullptr ? other->GetComponent<PlayerController>() : nullptr;
    // A touch made before IsActive is set leaves spent false, so a later collision can still fire.
    if (spent || controller == nullptr || !IsActive) return;
    spent = true;
    controller->LockControls = true;
    ElevatorMoveEvent move;
    move.goalLocation = GoalDestination;
    move.speed = ElevatorSpeed;
    if (Space* space = GetSpace().Get()) space->Dispatch(&move);
    GetOwner()->Delete();
}

}  // namespace QX
