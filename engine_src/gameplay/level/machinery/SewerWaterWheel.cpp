/*
 * Turns the owner's transform at a steady rate from the moment a space event names ActivatorName;
 * nothing here clears StartActive again, so the wheel does not stop.
 */
#include "gameplay/level/machinery/SewerWaterWheel.h"

#include <iostream>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"

namespace QX {

void SewerWaterWheel::Initialize() { GetSpace()->Connect(this, &SewerWaterWheel::OnEnvironmentTrigger); }

void SewerWaterWheel::OnEnvironmentTrigger(const EnvironmentTriggerEvent* event) {
    if (event->triggerName != ActivatorName) return;
    // Set before the sound is looked at, so a wheel without a sound or an emitter still turns.
    StartActive = true;
    if (SFXName.empty()) return;
    Object* self = GetOwner().Get();
    AudioEmitter* emitter = self != nullptr ? self->GetComponent<AudioEmitter>() : nullptr;
    if (emitter == nullptr) {
        std::cerr << "SewerWaterWheel: object \"" << (self != nullptr ? self->name : std::string("?"))
                  << "\" has no AudioEmitter; \"" << SFXName << "\" is not played" << std::endl;
        return;
    }
    // Each matching event gets here, so a repeated trigger starts the sound again.
    emitter->PlaySoundFile(SFXName, Volume);
}

void SewerWaterWheel::Update(float dt) {
    if (!StartActive) return;
    Object* self = GetOwner().Get();
    if (Transform* transform = self != nullptr ? self->GetComponent<Transform>() : nullptr)
        transform->AddRotation(RotationSpeed * dt);
}

}  // namespace QX
