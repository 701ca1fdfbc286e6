/*
 * Plays a boss's death as a scripted series of steps while the player is held still and
 * invincible. A kill event on the owner starts it; Update then takes each step through enter,
 * during and exit callbacks from the sequence chosen by boss type, and DeathSequenceDone frees the
 * player and tells the space. IsDying marks a running sequence and guards both the start and the
 * clean-up. The remaining methods are the effects toolbox: smoke, sound, tint, camera and the
 * final burst.
 */
#include "gameplay/enemies/bosses/BossDeath.h"

#include <iostream>

#include "audio/AudioEmitter.h"
#include "audio/AudioScatter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/HandleLookups.h"
#include "core/SessionServices.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/enemies/bosses/BossDeathSequences.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"
#include "ui/HudPopUpType.h"
#include "physics/RigidBody.h"

namespace QX {
namespace {

// Where a hidden cloud waits until it is removed.
constexpr glm::vec2 kHiddenAt{0.0f, 1000000.0f};


}  // namespace

// A type outside the cases gets an empty sequence, which OnDeathEvent recognises by its count of 0
// and refuses to start.
BossDeath::Sequence BossDeath::SequenceOf(BossType type) {
    switch (type) {
        case BossType::DOCTOR:
            return DoctorDeathSequence();
        case BossType::SNAKE:
            return SnakeDeathSequence();
        case BossType::PLANE:
            return PlaneDeathSequence();
    }
    return {};
}

void BossDeath::Initialize() {
    Object* owner = GetOwner().Get();
    if (owner == nullptr) return;
    owner->Connect(this, &BossDeath::OnDeathEvent);
    if (Space* space = GetSpace().Get()) space->Connect(this, &BossDeath::OnPlayerSpawn);
}

// If the boss is removed in the middle of a sequence, the player would otherwise stay invincible,
// weightless and without input. No BossDeadEvent is sent on this path.
void BossDeath::Destroy() {
    if (!IsDying) return;
    IsDying = false;
    HoldPlayer(false);
}

// A respawned player replaces the old handle, so the hold and the release act on the current one.
void BossDeath::OnPlayerSpawn(const PlayerSpawnedEvent* event) { PlayerObject = event->PlayerHandle; }

void BossDeath::OnDeathEvent(const KillYourselfEvent*) {
    // The event can arrive again while the boss is dying; without this the sequence would start
    // over from the first step each time.
    if (IsDying) return;
    // Checked before the player is touched: with no steps to run, nothing would ever release the
    // hold.
    if (SequenceOf(m_DeathType).count == 0) {
        std::cerr << "BossDeath on \"" << GetOwner()->name << "\": no death sequence for boss type "
                  << static_cast<unsigned>(m_DeathType) << " yet" << std::endl;
        return;
    }
    IsDying = true;
    StepState = ENTER;
    Step = 0;
    // Covers a player whose spawn event was not heard here or whose stored handle no longer leads
    // to an object.
    if (PlayerObject.Get() == nullptr) PlayerObject = GetSpace()->GetObjectByName("Player");
    if (auto* controller = ComponentOf<PlayerController>(PlayerObject)) {
        // The sequence holds the player still (the plane's puts it beside the cabin); autoplay would steer it away.
        controller->SetAutoplay(false);
        controller->InputEnabled = false;
    }
    if (auto* body = ComponentOf<RigidBody>(PlayerObject)) {
        body->vpropSetIgnoreGravity(true);
        // With gravity off and input disabled, any speed left over would carry the player away.
        body->SetVelocity({0.0f, 0.0f});
    }
}

// Sets invincibility, input and gravity together. Release writes fixed values and does not restore
// what was there before; autoplay stays off. A missing component is skipped.
void BossDeath::HoldPlayer(bool hold) {
    if (auto* controller = ComponentOf<PlayerController>(PlayerObject)) {
        controller->SetInvincible(hold);
        controller->InputEnabled = !hold;
    }
    if (auto* body = ComponentOf<RigidBody>(PlayerObject)) body->vpropSetIgnoreGravity(hold);
}

void BossDeath::Update(float dt) {
    if (!IsDying) return;
    // Repeated on every update, so invincibility cleared elsewhere comes back; OnDeathEvent itself
    // does not set it.
    if (auto* controller = ComponentOf<PlayerController>(PlayerObject)) controller->SetInvincible(true);
    const Sequence sequence = SequenceOf(m_DeathType);
    // Must come before the step is read, as Step would index past the table. The EXIT case
    // normally ends the sequence itself.
    if (Step >= sequence.count) {
        if (sequence.end != nullptr) sequence.end(*this);
        DeathSequenceDone();
        return;
    }
    // Runs on every update in all three phases, ahead of the phase's own callback.
    if (sequence.beforeStep != nullptr) sequence.beforeStep(*this, dt);
    const DeathStep& step = sequence.steps[Step];
    // Each update handles one phase, so enter and exit cost an update each. A step of length 1
    // with updates of 0.25 s takes one for ENTER, five for DURING, since 1.0 is not yet greater
    // than 1, and one for EXIT.
    switch (StepState) {
        case ENTER:
            if (step.enter != nullptr) step.enter(*this);
            StepElapsed = 0.0f;
            // Copied after enter has run, so a length written by enter would be overwritten, while
            // one written during the step holds.
            StepLength = step.length;
            StepState = DURING;
            break;
        case DURING:
            if (step.during != nullptr) step.during(*this, dt);
            StepElapsed += dt;
            if (StepElapsed > StepLength) {
                // Called in the same update as the last during; exit follows one update later.
                if (step.timeUp != nullptr) step.timeUp(*this);
                StepState = EXIT;
            }
            break;
        case EXIT:
            if (step.exit != nullptr) step.exit(*this);
            StepState = ENTER;
            ++Step;
            // Ends in the same update as the last exit, so the player is not held for an extra
            // one.
            if (Step >= sequence.count) {
                if (sequence.end != nullptr) sequence.end(*this);
                DeathSequenceDone();
            }
            break;
    }
}

// Clears the state and frees the player before the event goes out, so listeners find the sequence
// already over.
void BossDeath::DeathSequenceDone() {
    IsDying = false;
    StepState = ENTER;
    Step = 0;
    StepLength = StepElapsed = 0.0f;
    HoldPlayer(false);
    const BossDeadEvent dead;
    if (Space* space = GetSpace().Get()) space->Dispatch(&dead);
}

void BossDeath::MakeSmoke(glm::vec2 at, float height, float width) {
    // SmokeObject can hold only one cloud; without this the former one would go on with nothing
    // pointing to it.
    RemoveSmoke();
    SmokeObject = MadeAtRunTime(GetSpace()->CreateObject("BossParticles"));
    Object* smoke = SmokeObject.Get();
    smoke->CreateComponent<Transform>();
    auto* emitter = smoke->CreateComponent<ParticleEmitter>();
    auto* system = smoke->CreateComponent<ParticleSystemData>();
    smoke->InitializeObject();
    smoke->GetComponent<Transform>()->SetWorldTranslation(at);
    emitter->SetEmitterShape(EmitterShape::CIRCLE_EMITTER);
    emitter->SetEmitterHeight(height);
    emitter->SetEmitterWidth(width);
    emitter->SetBehavior(EmissionBehavior::EXPLOSION);
    emitter->SetPlaying(true);
    // The alphas run 0, 0.5, 1, 0.5, 0 over the five colours, so the smoke fades in and out and
    // has no hard edge in time.
    ObjectPresets::detail::SetSystem(
        *system, {.looping = true,
                  .zlayer = 27,
                  .depth = 1,
                  .minDuration = 0.1f,
                  .duration = 0.5f,
                  .minSize = 2.0f,
                  .maxSize = 5.0f,
                  .numParticles = 10000,
                  .emissionRate = 700,
                  .effectIntensity = 3.0f,
                  .useTexture = true,
                  .transparencySorted = true,
                  .texture = "Smoke.png",
                  .colours = std::array<glm::vec4, 5>{
                      glm::vec4(0.6f, 50.0f / 255.0f, 0.8f, 0.0f), glm::vec4(0.6f, 50.0f / 255.0f, 0.8f, 0.5f),
                      glm::vec4(148.0f / 255.0f, 0.0f, 211.0f / 255.0f, 1.0f),
                      glm::vec4(138.0f / 255.0f, 43.0f / 255.0f, 226.0f / 255.0f, 0.5f),
                      glm::vec4(138.0f / 255.0f, 43.0f / 255.0f, 226.0f / 255.0f, 0.0f)}});
}

// Only moves the cloud away; the object and its handle live on until RemoveSmoke.
void BossDeath::HideSmoke() {
    if (auto* t = ComponentOf<Transform>(SmokeObject)) t->SetWorldTranslation(kHiddenAt);
}

void BossDeath::RemoveSmoke() {
    if (Object* smoke = SmokeObject.Get()) smoke->Delete();
    // Emptied so that a second call finds nothing to delete.
    SmokeObject = GameObjHandle();
}

// With play false the cue is only made current, ready for a later start. Without an emitter or a
// sound space nothing happens.
void BossDeath::SetEmitterCue(const char* cue, bool play) {
    auto* emitter = GetOwner()->GetComponent<AudioEmitter>();
    AudioSystem* audio = GetSpace()->GetSoundSpace();
    if (emitter == nullptr || audio == nullptr) return;
    emitter->SetCurrentCue(audio->GetCuePool()->GetCue(cue));
    if (play) emitter->Play();
}

void BossDeath::SetScatter(bool on) {
    if (auto* scatter = GetOwner()->GetComponent<AudioScatter>()) scatter->SetEnabled(on);
}

// Goes through the space's sound system, so it needs no emitter on the boss and leaves the
// emitter's current cue alone.
void BossDeath::PlayPoolCue(const char* cue) {
    if (AudioSystem* audio = GetSpace()->GetSoundSpace()) audio->PlayCue(audio->GetCuePool()->GetCue(cue));
}

// Multiplies the present alpha, so calls build on each other: 0.25 followed by 4 gives the first
// value back.
void BossDeath::ScaleAlpha(float k) {
    if (auto* sprite = GetOwner()->GetComponent<Sprite>()) {
        glm::vec4 tint = sprite->GetColor();
        tint.a *= k;
        sprite->SetTint(tint);
    }
}

// One layer under the boss's sprite, so a sprite on layer 10 gives 9; without a sprite it is 0.
int BossDeath::BelowLayer() const {
    const auto* sprite = GetOwner()->GetComponent<Sprite>();
    return sprite != nullptr ? sprite->GetZlayer() - 1 : 0;
}

glm::vec2 BossDeath::OwnerPosition() const {
    const auto* t = GetOwner()->GetComponent<Transform>();
    return t != nullptr ? t->GetWorldTranslation() : glm::vec2(0.0f);
}

void BossDeath::AnnounceWin() {
    // The pop-up is sent to the HUD's own space, not the boss's; without a HUD it is skipped.
    if (Space* hud = SessionServices::SpaceByName(*GetGameSession(), "HUD").Get()) {
        HudPopUpEvent popUp;
        popUp.m_Type = HudPopUpType::BOSS_DEFEATED;
        hud->Dispatch(&popUp);
    }
}

void BossDeath::ZoomBack() {
    if (GlobalFeedback* g = SpaceFeedback()) g->ZoomCamera(1.0f, 2.0f);
}

void BossDeath::SlowDown() {
    if (GlobalFeedback* g = SpaceFeedback()) g->SlowTime(0.1f, 0.4f, 1.0f);
}

GlobalFeedback* BossDeath::SpaceFeedback() const { return GetSpace()->GetGlobalFeedback(); }

Transform* BossDeath::OwnTransform() const { return GetOwner()->GetComponent<Transform>(); }

void BossDeath::StopSwelling() {
    // Takes an alpha of 0.25 back to 1.
    ScaleAlpha(4.0f);
    HideSmoke();
}

void BossDeath::Burst() {
    RemoveSmoke();
    Object* owner = GetOwner().Get();
    // The settings are made before the event below is sent, so the break it asks for finds them in
    // place. Without a Fracturing the event still goes out.
    if (auto* fracturing = owner->GetComponent<Fracturing>()) {
        fracturing->SetSlices(15);
        fracturing->SetFadeDebrieFlag(true);
        fracturing->SetFadeDelay(0.5f);
        fracturing->SetFadeTime(1.5f);
        fracturing->SetDestroyAfterFade(true);
        fracturing->SetVelAngleRange({60.0f, 120.0f});
        fracturing->SetVelMagRange({30.0f, 40.0f});
        fracturing->SetGravMull(5.0f);
    }
    const FractureObjectEvent burst;
    owner->Dispatch(&burst);
}

}  // namespace QX
