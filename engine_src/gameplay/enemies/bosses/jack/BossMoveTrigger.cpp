/*
 * Relocates the Jack head and box when the player first collides with the owner, and gives the
 * head new bounds and a new state to match.
 */
#include "gameplay/enemies/bosses/jack/BossMoveTrigger.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/enemies/bosses/jack/JackHead.h"
#include "gameplay/player/PlayerController.h"

namespace QX {

void BossMoveTrigger::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &BossMoveTrigger::OnCollision);
}

void BossMoveTrigger::OnCollision(const CollisionEvent* event) {
    const Object* other = event->other_object.Get();
    if (Triggered || other == nullptr || other->GetComponent<PlayerController>() == nullptr) return;
    // Set before the boss is examined, so the touch uses up the trigger even when the boss is
    // dying and nothing moves.
    Triggered = true;
    Space* space = GetSpace().Get();
    Object* head = space->GetObjectByName("JackHead").Get();
    auto* jack = head != nullptr ? head->GetComponent<JackHead>() : nullptr;
    // A dying or dead boss is neither moved nor started over.
    if (jack != nullptr && (jack->state == -1 || jack->state == -5)) return;
    // The head and box are handled separately, so the box still moves when no head exists.
    if (head != nullptr) {
        if (auto* t = head->GetComponent<Transform>()) t->SetWorldTranslation(kArenaPosition);
        if (jack != nullptr) {
            jack->state = 2;
            jack->GravityDirection = {0.0f, -1.0f};
            // The bounds must change along with the position, since x 360.73 is only meaningful
            // with limits of 330 to 380.
            jack->rightPosition = kRight;
            jack->groundPosition = kGround;
            jack->leftPosition = kLeft;
        }
    }
    if (Object* box = space->GetObjectByName("JackBox").Get())
        if (auto* t = box->GetComponent<Transform>()) t->SetWorldTranslation(kArenaPosition);
}

}  // namespace QX
