// The player's weapon: set-up, the per-frame order, following the player,
// the idle aim, the spin, weak-spot hits and the ammunition counters.
#include "gameplay/player/PlayerWeapon.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/Input.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"

namespace QX {
namespace {

// Share of the remaining gap closed per second: at dt 1/60 a step covers 30/60, half the way to
// the target.
constexpr float kFollowRate = 30.0f;
constexpr glm::vec2 kAbovePlayer{0.0f, 3.0f};
constexpr float kAimDeadZone = 0.3f;
constexpr float kSpinSpeed = 25.0f;          // radians a second
// At 25 radians a second this takes about half a second.
constexpr float kSpinLength = 12.56637f;     // two full turns
constexpr float kBlendDecay = 5.0f;

}  // namespace

void PlayerWeapon::AddAmmo(WeaponType type, int amount) {
    if (type < WT_Spear || type > WT_Eye) return;
    const auto i = static_cast<std::size_t>(type);
    if (i >= ammo.size() || i >= maxAmmo.size()) return;
    // With the default cap of 1, adding 2 spears to 1 gives min(3, 1) = 1. The other types start
    // with a cap of 0, so pick-ups add nothing until maxAmmo is raised.
    ammo[i] = std::min(ammo[i] + amount, maxAmmo[i]);
}

// Also true while the attack action is merely held, even in IDLE.
bool PlayerWeapon::IsThrowing() const { return state == THROWN || state == MELEE || Input::Check(1); }

// Looked up afresh on each call, so a player that has gone yields null instead of a stale pointer.
PlayerController* PlayerWeapon::Controller() const {
    const Transform* player = playerTransform.Get();
    return player != nullptr ? player->GetOwner()->GetComponent<PlayerController>() : nullptr;
}

glm::vec2 PlayerWeapon::WeaponPosition() const {
    const Transform* own = weaponTransform.Get();
    return own != nullptr ? own->GetWorldTranslation() : glm::vec2(0.0f);
}

glm::vec2 PlayerWeapon::PlayerPosition() const {
    const Transform* player = playerTransform.Get();
    return player != nullptr ? player->GetWorldTranslation() : glm::vec2(0.0f);
}

void PlayerWeapon::MoveWeaponTo(glm::vec2 at) {
    if (Transform* own = weaponTransform.Get()) own->SetWorldTranslation(at);
}

// Takes the emitter as an argument because a detonation also plays a cue on the burst's own
// emitter. Without an emitter or a sound system the cue is dropped.
void PlayerWeapon::PlayCueOn(AudioEmitter* emitter, const char* name) {
    if (emitter == nullptr) return;
    const Space* space = emitter->GetSpace().Get();
    AudioSystem* audio = space != nullptr ? space->GetSoundSpace() : nullptr;
    if (audio == nullptr) return;
    emitter->SetCurrentCue(audio->GetCuePool()->GetCue(name));
    emitter->Play();
}

void PlayerWeapon::PlayCue(const char* name) { PlayCueOn(GetOwner()->GetComponent<AudioEmitter>(), name); }

// A reference, because Update fades the value toward 0 outside the aim and UpdateAim raises it
// toward 1.
float& PlayerWeapon::CorrectionBlend() { return GetSpace()->rendererSettings.interp_cclut; }

void PlayerWeapon::Start() {
    Object* owner = GetOwner().Get();
    Space* space = GetSpace().Get();
    owner->Connect(this, &PlayerWeapon::OnCollision);
    if (const Object* player = space->GetObjectByName("Player").Get())
        if (Transform* t = player->GetComponent<Transform>()) playerTransform = t->GetHandle();
    if (Transform* t = owner->GetComponent<Transform>()) weaponTransform = t->GetHandle();
    throwRange = 22.0f;
    // throwRange has to be set before this, as the beam is built from it: 22 * 0.9 = 19.8.
    beam.Construct(GetSpace(), throwRange * 0.9f, Beam::BT_Aiming, TransformHandle());
    if (Sprite* sprite = owner->GetComponent<Sprite>()) sprite->SetVisible(false);
    // Emission stays off until ChargingLook sets a rate; UpdateReturn turns it off again at the
    // catch.
    if (ParticleSystemData* particles = owner->GetComponent<ParticleSystemData>()) particles->SetEmissionRate(0);
    aim = {1.0f, 0.0f};
    weakSpotTags = {"WeakSpot"};
    owner->AddTag("PlayerWeapon");
    // The level's own grading, which the end of an aim puts back.
    restoreCorrectionName = space->rendererSettings.ColorCorrectionInput;
}

void PlayerWeapon::Update(float dt) {
    Space* space = GetSpace().Get();
    if (!started) {
        // Tried again on each update until the player exists, because Start stores the handle of
        // the player's Transform.
        if (!space->GetObjectByName("Player")) return;
        started = true;
        Start();
    }
    // The state methods take no dt and read this copy, so it must be set before they run.
    lastDt = dt;
    if (!autoplay) aimInput = {Input::CheckAxis(2), Input::CheckAxis(3)};
    if (subState != kAim) {
        float& blend = CorrectionBlend();
        // At dt 1/60 this takes 5/60, about 8 percent, off the blend per update.
        blend += (0.0f - blend) * dt * kBlendDecay;
    }
    // A player or controller gone since Start leaves the weapon where it is.
    if (playerTransform && Controller() != nullptr) {
        switch (state) {
            case IDLE: UpdateIdle(); break;
            case MELEE: UpdateMelee(); break;
            case THROWN: UpdateThrown(); break;
        }
    }
    // Tested after the state step, so the charge that Release zeroes stops the beam in the same
    // update. Between 0.01 and 0.2 the beam is only placed along the aim, so a short tap casts
    // nothing.
    if (charge > 0.01f) {
        beam.SetCastPosition(WeaponPosition());
        beam.SetCastDirection(aim);
        if (charge > 0.2f) beam.Cast(dt);
    } else {
        beam.StopCasting();
    }
    if (Transform* own = weaponTransform.Get()) own->SetRotation(tnt::AngleFromVec(aim));
    // Cleared after the state step has had its chance to read it, so a recorded hit counts for one
    // update.
    weakSpotHit = false;
    // Stored last, so UpdateStuck tests the button as it was at the end of the previous update.
    attackHeld = Input::Check(1);
    if (Sprite* sprite = GetOwner()->GetComponent<Sprite>()) sprite->SetTint({0.0f, 1.0f, 1.0f, 0.0f});
}

void PlayerWeapon::FollowPlayer() {
    Transform* own = weaponTransform.Get();
    if (own == nullptr || !playerTransform) return;
    // With the player at (0, 0), aim (1, 0) and distance 4.5 the target is (4.5, 3).
    const glm::vec2 target = PlayerPosition() + aim * holdDistance + kAbovePlayer;
    own->AddWorldTranslation((target - own->GetWorldTranslation()) * kFollowRate * lastDt);
}

void PlayerWeapon::UpdateIdle() {
    FollowPlayer();
    const PlayerController* player = Controller();
    if (player == nullptr || !player->weaponOn || !player->InputEnabled || player->dead) return;
    // Only arms the throw: Update has already picked its state for this frame, so EnterThrow runs
    // on the next one.
    if (Input::Check(1) && player->GetStamina() > 0.0f) {
        PlayCue("PlayerHoldFire");
        MoveWeaponTo(PlayerPosition());
        canHit = false;
        subState = kEnter;
        state = THROWN;
    }
    // The idle weapon points left or right only; straight up or down parks it above the player.
    if (glm::length(aimInput) > kAimDeadZone) aim = tnt::normalize(glm::vec2(aimInput.x, 0.0f));
}

void PlayerWeapon::UpdateMelee() {
    // A throw runs its own course: a spin would cut its aim short and leave
    // the slowed time, the charge and the aiming beam behind.
    if (state == THROWN) return;
    FollowPlayer();
    if (subState == 0) {
        subState = 1;
        // Turns against the side the weapon pointed to: a positive aim.x gives -1. This must be
        // read before aim is reset to straight up.
        spinDirection = -tnt::GetSign(aim.x);
        aim = {0.0f, 1.0f};
        spinAngle = 0.0f;
        canHit = true;
        holdDistance = 2.0f * baseDistance;
    } else if (subState == 1) {
        aim = tnt::RotateVector(aim, static_cast<double>(spinDirection) * lastDt * kSpinSpeed);
        spinAngle += kSpinSpeed * lastDt;
        // At dt 1/60 a step adds about 0.417 radians, so the 31st step passes the limit and
        // restores the distance, the hit switch and the idle state.
        if (spinAngle > kSpinLength) {
            holdDistance = baseDistance;
            canHit = false;
            subState = 0;
            state = IDLE;
        }
    }
}

void PlayerWeapon::OnCollision(const CollisionEvent* event) {
    const GameObjHandle& other = event->other_object;
    // Contacts count only while canHit is on, which the spin, the flight and the return switch on.
    if (!tnt::HasTagInVector(other, weakSpotTags) || !canHit) return;
    const WeakSpot* spot = other.Get()->GetComponent<WeakSpot>();
    if (spot == nullptr || spot->IsDead() || !spot->Active) return;
    PlayCue("Grapple");
    stuckTarget = other;
    if (GlobalFeedback* feedback = GetSpace()->GetGlobalFeedback()) feedback->SetCameraShake(8.0f, 3.0f, 0.5f);
    weakSpotHit = true;
}

}  // namespace QX
