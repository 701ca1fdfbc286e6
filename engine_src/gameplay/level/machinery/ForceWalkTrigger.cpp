/*
 * A touch by an object with a PlayerController switches its input off and starts the walk. Update
 * then drives that controller each frame until the time or distance limit is passed, and Stop
 * hands the input back. The walking flag ties these together: while it is set further touches are
 * ignored, and without it Update does nothing.
 */
#include "gameplay/level/machinery/ForceWalkTrigger.h"

#include <glm/geometric.hpp>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Transform.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerWalk.h"

namespace QX {

void ForceWalkTrigger::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &ForceWalkTrigger::OnCollisionTrigger);
}

void ForceWalkTrigger::OnCollisionTrigger(const CollisionEvent* event) {
    if (walking) return;
    Object* other = event->other_object.Get();
    PlayerController* controller = other != nullptr ? other->GetComponent<PlayerController>() : nullptr;
    if (controller == nullptr) return;
    player = event->other_object;
    controller->DontClearInput = true;
    controller->InputEnabled = false;
    walking = true;
    walkTimer = 0.0f;
}

void ForceWalkTrigger::Update(float dt) {
    if (!walking) return;
    Object* p = player.Get();
    PlayerController* controller = p != nullptr ? p->GetComponent<PlayerController>() : nullptr;
    // A player gone mid-walk (a reload) ends the walk; the new one was never taken over.
    if (controller == nullptr) {
        walking = false;
        return;
    }
    tnt::WalkPlayer(*controller, _WalkDirection == ForceWalkDir::LEFT ? -1.0f : 1.0f);
    if (_TriggerType == ForceWalkType::TIME) {
        walkTimer += dt;
        // The limit must be exceeded: with a _WalkTime of 2 and frames of 0.5 s, the fourth frame
        // reaches exactly 2 and the fifth ends the walk.
        if (walkTimer > _WalkTime) Stop();
        return;
    }
    const Transform* at = p->GetComponent<Transform>();
    const Transform* own = GetOwner()->GetComponent<Transform>();
    // Measured from the trigger, not from where the walk began.
    if (at != nullptr && own != nullptr &&
        glm::distance(at->GetWorldTranslation(), own->GetWorldTranslation()) > _WalkDistance)
        Stop();
}

void ForceWalkTrigger::Stop() {
    // Cleared even if the player is gone, so a later touch can start a new walk.
    walking = false;
    if (Object* p = player.Get())
        if (auto* controller = p->GetComponent<PlayerController>()) {
            controller->InputEnabled = true;
            controller->DontClearInput = false;
        }
}

}  // namespace QX
