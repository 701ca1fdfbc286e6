/*
 * Moves the owner back and forth between the place it holds on its first update and EndLocation. A
 * trigger event on the space whose name matches ActivatorName sets StartActive. From then on
 * Update counts delayTimer down, has ChangePhase swap the goal and reload the timer, and eases the
 * transform toward the goal.
 */
#include "gameplay/level/machinery/SewerPiston.h"

#include <algorithm>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"

namespace QX {

void SewerPiston::Initialize() { GetSpace()->Connect(this, &SewerPiston::OnEnvironmentTrigger); }

void SewerPiston::OnEnvironmentTrigger(const EnvironmentTriggerEvent* event) {
    if (event->triggerName == ActivatorName) StartActive = true;
}

void SewerPiston::Update(float dt) {
    Object* self = GetOwner().Get();
    Transform* transform = self != nullptr ? self->GetComponent<Transform>() : nullptr;
    if (transform == nullptr) return;
    // Taken before the StartActive test, so the start is the resting place even when the trigger
    // comes much later.
    if (!setUp) {
        startLocation = transform->GetWorldTranslation();
        goalPosition = EndLocation;
        setUp = true;
    }
    if (!StartActive) return;
    delayTimer -= dt;
    // The timer is reloaded, not topped up, so the overshoot is lost: a wait of 1.0 at dt 0.3 ends
    // after 1.2 seconds.
    if (delayTimer < 0.0f) ChangePhase();
    // An exponential approach; the factor is capped so that no step passes the
    // goal (uncapped it runs away once MoveSpeed * dt exceeds 2).
    const float factor = std::clamp(MoveSpeed * dt, 0.0f, 1.0f);
    const glm::vec2 at = transform->GetWorldTranslation();
    transform->SetWorldTranslation(at + (goalPosition - at) * factor);
}

void SewerPiston::ChangePhase() {
    AudioEmitter* emitter = GetOwner()->GetComponent<AudioEmitter>();
    // The pool's cues, as authored (their tracks carry the volume 0.7).
    if (isMovingUp) {
        if (emitter != nullptr) emitter->PlayPoolCue("PistonDown");
        goalPosition = startLocation;
        delayTimer = FullyOpenWaitTime;
        isMovingUp = false;
    } else {
        if (emitter != nullptr) emitter->PlayPoolCue("PistonUp");
        goalPosition = EndLocation;
        delayTimer = FullyCloseWaitTime;
        isMovingUp = true;
    }
    if (delayTimer < 0.0f && !StartSFXName.empty() && emitter != nullptr) {
        emitter->PlaySoundFile(StartSFXName, Volume);
    }
}

}  // namespace QX
