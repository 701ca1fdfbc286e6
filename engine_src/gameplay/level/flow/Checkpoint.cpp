/*
 * Notices the player touching the checkpoint, announces it to the space and reacts to such
 * announcements. A collision on the owner leads to an event with position and ID; checkpoints with
 * that ID light a lamp and the others go inactive. Two touch flags, shifted once per update, tell
 * a fresh arrival from a player who goes on standing there.
 */
#include "gameplay/level/flow/Checkpoint.h"

#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/LightComponent.h"

namespace QX {

void Checkpoint::Initialize() {
    Object* self = GetOwner().Get();
    if (self == nullptr)
        return;
    self->Connect(this, &Checkpoint::OnCollision);
    if (Space* space = self->GetSpace().Get())
        space->Connect(this, &Checkpoint::OnCheckpointCollision);
}

void Checkpoint::Update(float) {
    // While the player stands here, collisions set touchedThisFrame again after each shift, so
    // touchedLastFrame stays true. One whole frame without a touch clears it, and the next touch
    // is an arrival again.
    touchedLastFrame = touchedThisFrame;
    touchedThisFrame = false;
}

void Checkpoint::OnCollision(const CollisionEvent* event) {
    Object* other = event->other_object.Get();
    if (other == nullptr || other->GetComponent<PlayerController>() == nullptr)
        return;
    // Each physics sub-step reports the touch again: one frame is one touch.
    if (touchedThisFrame)
        return;
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (self == nullptr || space == nullptr)
        return;
    // Passed over only while the player stays on an active checkpoint. Coming back to the active
    // one announces it again, with the "CheckpointSame" cue.
    if (!(IsActive && touchedLastFrame)) {
        LevelSwitchManager* manager = space->GetLevelSwitchManager();
        if (manager != nullptr && manager->GetIsReloading())
            return;  // not marked either: the first touch after the reload is an arrival
        if (AudioEmitter* emitter = self->GetComponent<AudioEmitter>())
            if (AudioSystem* audio = space->GetSoundSpace()) {
                // The cue depends on the old IsActive, so it has to be chosen before the flag is
                // set below.
                emitter->SetCurrentCue(audio->GetCuePool()->GetCue(IsActive ? "CheckpointSame" : "Checkpoint"));
                emitter->Play();
            }
        IsActive = true;
        CheckpointCollisionEvent reached;
        if (Transform* t = self->GetComponent<Transform>())
            reached.SpawnPos = t->GetWorldTranslation();
        reached.ID = CheckpointID;
        space->Dispatch(&reached);
    }
    touchedThisFrame = true;
}

void Checkpoint::OnCheckpointCollision(const CheckpointCollisionEvent* event) {
    // The sender listens on the same space and so hears its own event: that is how its lamp gets
    // lit.
    if (event->ID == CheckpointID)
        MakeLight();
    else
        IsActive = false;
}

void Checkpoint::MakeLight() {
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    Transform* own = self != nullptr ? self->GetComponent<Transform>() : nullptr;
    if (space == nullptr || own == nullptr)
        return;
    Object* light = MadeAtRunTime(space->CreateObject("checkpointLight")).Get();
    Transform* t = light->CreateComponent<Transform>();
    t->SetWorldTranslation(own->GetWorldTranslation());
    t->SetWorldScale(18.0f);
    LightComponent* lamp = light->CreateComponent<LightComponent>();
    lamp->SetRadius(14.0f);
    lamp->SetQuadraticvsLinear(0.0f);
    lamp->SetIntensity(1200.0f);
    lamp->SetDepth(2);
    FadeInEffect* fadeIn = light->CreateComponent<FadeInEffect>();
    fadeIn->fadeTime = 0.3f;
    fadeIn->fadeDelay = 0.0f;
    fadeIn->IsLightFade = true;
    fadeIn->goalAlpha = 100.0f;
    FadeOutEffect* fadeOut = light->CreateComponent<FadeOutEffect>();
    fadeOut->IsLightFade = true;
    fadeOut->fadeTime = 1.5f;
    fadeOut->killWhenFadedOut = true;
    // The delay equals the fade-in's 0.3 s, so dimming follows brightening; with 1.5 s of fading
    // the lamp lasts about 1.8 s and is then removed.
    fadeOut->fadeDelay = 0.3f;
    fadeOut->goalAlpha = 0.0f;
    light->InitializeObject();
    lamp->SetColor(glm::vec4(0.976471f, 0.517647f, 0.113725f, 0.823529f));
    fadeIn->StartFadeIn();
}

}  // namespace QX
