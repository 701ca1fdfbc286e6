/*
 * Sets one ability flag on the PlayerController of whoever touches the owner, chosen by
 * m_pickUpType, then deletes the owner.
 */
#include "gameplay/level/objects/AbilityPickUp.h"

#include "core/Events.h"
#include "core/Object.h"
#include "gameplay/player/PlayerController.h"

namespace QX {

void AbilityPickUp::Initialize() {
    if (Object* self = GetOwner().Get())
        self->Connect(this, &AbilityPickUp::OnCollision);
}

void AbilityPickUp::OnCollision(const CollisionEvent* event) {
    Object* other = event->other_object.Get();
    PlayerController* player = other != nullptr ? other->GetComponent<PlayerController>() : nullptr;
    if (player == nullptr)
        return;
    // The field is a plain int, so a number outside the enum, such as 7, ends in the default case
    // too.
    switch (static_cast<AbilityPickUpType>(m_pickUpType)) {
    case AbilityPickUpType::GRAPPLE:
        player->grappleEnabled = true;
        break;
    case AbilityPickUpType::DASH:
        player->attackingOn = true;  // the flag that enables dashing
        break;
    case AbilityPickUpType::WEAPON:
        player->weaponOn = true;
        break;
    default:
        break;  // no ability: the pick-up only goes
    }
    // A second contact before the deletion takes effect only sets the same flag again.
    if (Object* self = GetOwner().Get())
        self->Delete();
}

}  // namespace QX
