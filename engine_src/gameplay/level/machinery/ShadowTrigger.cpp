/*
 * Starts a named shadow on its way when an object with a PlayerController touches the owner, by
 * writing speed, wait and node straight into its ShadowMover; it works once, as the owner is
 * deleted even when no shadow is found.
 */
#include "gameplay/level/machinery/ShadowTrigger.h"

#include <iostream>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "gameplay/level/machinery/ShadowMover.h"
#include "gameplay/player/PlayerController.h"

namespace QX {

void ShadowTrigger::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &ShadowTrigger::OnCollision);
}

void ShadowTrigger::OnCollision(const CollisionEvent* event) {
    const Object* other = event->other_object.Get();
    if (fired || other == nullptr || other->GetComponent<PlayerController>() == nullptr) return;
    fired = true;  // the object lives to the frame's end; sub-steps may report it again
    Object* self = GetOwner().Get();
    Object* shadow = GetSpace()->GetObjectByName(ShadowName).Get();
    ShadowMover* mover = shadow != nullptr ? shadow->GetComponent<ShadowMover>() : nullptr;
    if (mover != nullptr) {
        // The mover reads these on its next update: it first drifts for WaitTime seconds, then
        // heads for NodeName. A WaitTime of exactly -1 would keep it drifting.
        mover->Speed = NextSpeed;
        mover->WaitTime = WaitTime;
        mover->NodeName = NextNodeName;
        if (AngerShadow) mover->AngerExplosion();
    } else {
        std::cerr << "ShadowTrigger: object \"" << self->name << "\" finds no shadow \"" << ShadowName
                  << "\" with a ShadowMover; nothing wakes" << std::endl;
    }
    if (AudioEmitter* emitter = self->GetComponent<AudioEmitter>(); emitter != nullptr && !WakeSFX.empty()) {
        emitter->PlaySoundFile(WakeSFX, 1.0f);
    }
    self->Delete();
}

}  // namespace QX
