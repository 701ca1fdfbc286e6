/*
 * Listens for collisions on its own object and, when the other object carries a PlayerController
 * that is not invincible, sends the space a HazardCollisionEvent with this object as the collider.
 * Contacts with anything else are dropped.
 */
#include "gameplay/level/objects/HazardCollider.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "gameplay/player/PlayerController.h"

namespace QX {

void HazardCollider::Initialize() {
    if (Object* self = GetOwner().Get())
        self->Connect(this, &HazardCollider::OnCollision);
}

void HazardCollider::OnCollision(const CollisionEvent* event) {
    Object* other = event->other_object.Get();
    PlayerController* player = other != nullptr ? other->GetComponent<PlayerController>() : nullptr;
    Space* space = GetSpace().Get();
    if (player == nullptr || space == nullptr || player->GetInvincible())
        return;
    HazardCollisionEvent touched;
    touched.Collider = GetOwner();
    space->Dispatch(&touched);
}

}  // namespace QX
