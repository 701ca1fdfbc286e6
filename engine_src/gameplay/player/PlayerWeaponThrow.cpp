// The weapon's throw: the aim in slowed time, the charge, the flight, the
// stick in a weak spot and its detonation, and the return to the player.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "audio/AudioEmitter.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/PresetRecipes.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/player/HealthBuddies.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/Input.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"

namespace QX {
namespace {

// At dt 1/60 a step covers 120/60 = 2 units, as much as the catch distance.
constexpr float kThrowSpeed = 120.0f;
constexpr float kCatchDistance = 2.0f;
constexpr float kAimDeadZone = 0.3f;
constexpr float kFreeAimCharge = 0.3f;  // at or below it the aim stays horizontal
// A full charge takes a third of a second of dt; the drain begins after about 0.07 of it, so a
// quick tap costs no stamina.
constexpr float kChargeRate = 3.0f;
constexpr float kDrainFrom = 0.2f;
constexpr float kDrainRate = 70.0f;
constexpr glm::vec2 kAbovePlayer{0.0f, 3.0f};
constexpr const char* kLamp = "Particle_Lamp.png";

struct ParticleLook {
    int rate;
    float minDuration, duration, minSize, maxSize;
    glm::vec4 colours[5];  // start, three intermediate, end
};

// Both looks begin and end with alpha 0, so particles fade in and out. The release emits twice as
// many, larger and shorter-lived.
constexpr ParticleLook kCharging{200,
                                 0.15f,
                                 0.3f,
                                 0.3f,
                                 0.8f,
                                 {{0.7f, 0.4f, 1.0f, 0.0f},
                                  {0.9f, 0.5f, 1.0f, 0.9f},
                                  {0.7f, 0.4f, 0.8f, 0.7f},
                                  {0.5f, 0.2f, 0.7f, 0.2f},
                                  {0.4f, 0.1f, 0.6f, 0.0f}}};
constexpr ParticleLook kRelease{400,
                                0.1f,
                                0.2f,
                                0.5f,
                                1.0f,
                                {{0.7f, 0.6f, 1.0f, 0.0f},
                                 {0.9f, 0.8f, 1.0f, 0.9f},
                                 {0.7f, 0.6f, 0.8f, 0.7f},
                                 {0.5f, 0.3f, 0.7f, 0.2f},
                                 {0.4f, 0.1f, 0.6f, 0.0f}}};
constexpr glm::vec4 kBurstColours[5] = {{1.0f, 1.0f, 1.0f, 1.0f},
                                        {0.4f, 0.8f, 0.8f, 1.0f},
                                        {0.5f, 0.9f, 0.9f, 0.8f},
                                        {0.2f, 0.4f, 0.6f, 0.2f},
                                        {0.0f, 0.4f, 0.2f, 0.0f}};

void SetColours(ParticleSystemData& p, const glm::vec4 (&c)[5]) {
    ObjectPresets::detail::SetColours(p, c[0], c[1], c[2], c[3], c[4]);
}

// Sets rate, durations, sizes, texture and colours together, so a change from the charging look to
// the release look keeps none of the old values.
void ApplyLook(Object& weapon, const ParticleLook& look) {
    ParticleSystemData* p = weapon.GetComponent<ParticleSystemData>();
    if (p == nullptr) return;
    p->SetEmissionRate(look.rate);
    p->SetMinDuration(look.minDuration);
    p->SetDuration(look.duration);
    p->SetMinSize(look.minSize);
    p->SetMaxSize(look.maxSize);
    p->SetTextureName(kLamp);
    p->SetUseIntColors(true);
    SetColours(*p, look.colours);
}

// Null both for an object that is gone and for one without a Transform, so callers need a single
// test.
Transform* TransformOf(const GameObjHandle& h) {
    const Object* o = h.Get();
    return o != nullptr ? o->GetComponent<Transform>() : nullptr;
}

}  // namespace

void PlayerWeapon::ChargingLook() { ApplyLook(*GetOwner().Get(), kCharging); }

void PlayerWeapon::ReleaseLook() { ApplyLook(*GetOwner().Get(), kRelease); }

// Runs one sub-state per call; a change made inside it takes effect on the next update. A throw
// that hits goes kEnter, kAim, kFlight, kStuck, kReturn and back to IDLE; one that misses skips
// kStuck.
void PlayerWeapon::UpdateThrown() {
    switch (subState) {
        case kEnter: EnterThrow(); break;
        case kAim: UpdateAim(); break;
        case kFlight: UpdateFlight(); break;
        case kStuck: UpdateStuck(); break;
        case kReturn: UpdateReturn(); break;
        default: break;
    }
}

void PlayerWeapon::EnterThrow() {
    Space* space = GetSpace().Get();
    subState = kAim;
    // Lasts until Release calls UnSlowTime, so a new way out of the aim has to call it as well or
    // time stays slow.
    if (GlobalFeedback* feedback = space->GetGlobalFeedback()) feedback->SlowTime(0.3f, 100000.0f, 5.0f);
    // The grading the level shows now is the one the throw puts back.
    restoreCorrectionName = space->rendererSettings.ColorCorrectionInput;
    // Goes into the second grading slot, which UpdateAim then blends in over the level's own. The
    // name is set before the reload that uses it.
    space->rendererSettings.ColorCorrectionInput2 = "SlowDownCorrection.tga";
    if (DeferredRenderer* renderer = space->GetRenderer()) renderer->ReloadColorCorrection2();
    // A spin called directly can be cut off by a throw while the distance is still doubled; this
    // puts it back.
    holdDistance = baseDistance;
    MoveWeaponTo(PlayerPosition());
    recatchBlocked = false;
}

void PlayerWeapon::UpdateAim() {
    FollowPlayer();
    float& blend = CorrectionBlend();
    // Closes two thirds of nothing at once: at dt 1/60 a thirtieth of the remaining gap to 1 goes
    // per update.
    blend += (1.0f - blend) * lastDt * 2.0f;
    // An input of (0.6, 0.8) aims at (1, 0) up to charge 0.3 and at (0.6, 0.8) above it. Input
    // inside the dead zone keeps the last aim.
    if (glm::length(aimInput) > kAimDeadZone)
        aim = charge > kFreeAimCharge ? tnt::normalize(aimInput) : tnt::normalize(glm::vec2(aimInput.x, 0.0f));
    // Not tested for null here or in Release, because Update runs the state step only when the
    // controller exists.
    PlayerController* player = Controller();
    // Letting go and running out of stamina both end in Release, at whatever charge was reached.
    if (Input::Check(1) && player->GetStamina() > 0.0f) {
        charge = std::min(charge + kChargeRate * lastDt, 1.0f);
        ChargingLook();
        // Goes on at full charge, so holding the aim costs 70 a second until the stamina is gone.
        if (charge > kDrainFrom) player->DrainStamina(kDrainRate * lastDt);
        return;
    }
    Release();
}

void PlayerWeapon::Release() {
    ReleaseLook();
    Controller()->StopDrainingStamina();
    subState = kFlight;
    // The flight starts above the player, not at the held position: a player at (10, 0) throws
    // from (10, 3).
    MoveWeaponTo(PlayerPosition() + kAbovePlayer);
    UnSlowTime();
    PlayCue("SonicBoom");
    charge = 0.0f;
    if (GlobalFeedback* feedback = GetSpace()->GetGlobalFeedback()) {
        feedback->StutterOnce(0.06f);
        feedback->SetCameraShake(5.0f, 1.0f, 0.4f);
        feedback->RumbleController(0.75f, 0.25f);
    }
}

void PlayerWeapon::UpdateFlight() {
    if (Transform* own = weaponTransform.Get()) own->AddWorldTranslation(tnt::normalize(aim) * kThrowSpeed * lastDt);
    canHit = true;
    if (weakSpotHit) subState = kStuck;
    // Nothing else ends a flight: walls do not stop the weapon.
    if (glm::length(PlayerPosition() - WeaponPosition()) > baseDistance + throwRange) {
        recatchBlocked = false;
        subState = kReturn;
    }
}

void PlayerWeapon::UpdateStuck() {
    canHit = false;
    Object* target = stuckTarget.Get();
    WeakSpot* spot = target != nullptr ? target->GetComponent<WeakSpot>() : nullptr;
    if (spot != nullptr) {
        // Repeated on each stuck update, so the weapon keeps up with a weak spot that moves.
        if (const Transform* t = target->GetComponent<Transform>()) MoveWeaponTo(t->GetWorldTranslation());
        spot->Latched = true;
    } else {
        // Destroyed while the weapon sat in it: back without damage.
        target = nullptr;
        subState = kReturn;
        recatchBlocked = true;
    }
    // Holding attack keeps the weapon in the spot and letting go detonates it. If the button
    // stayed up since the throw, the first stuck update detonates.
    if (attackHeld) return;
    // The return starts inside the spot just hit, whose contact could otherwise make the weapon
    // stick again.
    recatchBlocked = true;
    subState = kReturn;
    if (target != nullptr) Detonate(*target);
}

void PlayerWeapon::Detonate(Object& target) {
    GotHitEvent hit;
    hit.ContactPoint = {0.0f, 0.0f};
    // Uses the first entry, 4 by default; an empty list deals 0 instead of being indexed.
    hit.Damage = damage.empty() ? 0 : damage[0];
    // The target is read again below for its scale, so a handler of this event must not free it at
    // once.
    target.Dispatch(&hit);
    if (GlobalFeedback* feedback = GetSpace()->GetGlobalFeedback()) {
        feedback->RumbleController(2.0f, 0.5f);
        feedback->StutterOnce(0.15f);
        feedback->SetCameraShake(10.0f, 2.0f, 0.3f);
        feedback->SlowTime(0.1f, 0.6f, 100.0f);
    }
    const Transform* t = target.GetComponent<Transform>();
    // A fifth of the spot's horizontal scale, made positive for mirrored objects: -4 gives 0.8.
    // Without a Transform it is 0.2.
    const float s = std::abs((t != nullptr ? t->GetWorldScale().x : 1.0f) * 0.2f);
    // One detonation, one burst: it rides back with the weapon.
    burstObject = CreateWeakSpotBurst(s);
    // Replaces values CreateWeakSpotBurst has just set: at s = 0.8 the rate drops from 480 to 160
    // and the emitter height from 3.2 to 1.6.
    if (Object* burst = burstObject.Get()) {
        if (ParticleEmitter* emitter = burst->GetComponent<ParticleEmitter>()) {
            emitter->SetEmitterHeight(2.0f * s);
            emitter->SetEmitterWidth(2.0f * s);
        }
        if (ParticleSystemData* p = burst->GetComponent<ParticleSystemData>()) {
            p->SetEmissionRate(static_cast<int>(200.0f * s));
            p->SetMinSize(3.0f * s);
            p->SetMaxSize(4.0f * s);
            p->SetEffectIntensity(4.0f * s);
        }
    }
    carriedBuddy = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_HealthBuddy, GetSpace(),
                                                                   "HealthBuddy", 0.0f, 0.0f, 4.0f, 4.0f));
    // The preset is made at the origin, so it is moved at once; UpdateReturn then carries it
    // along.
    if (Transform* buddy = TransformOf(carriedBuddy)) buddy->SetWorldTranslation(WeaponPosition());
}

void PlayerWeapon::UpdateReturn() {
    if (Object* buddy = carriedBuddy.Get()) {
        const HealthBuddies* health = buddy->GetComponent<HealthBuddies>();
        Transform* t = buddy->GetComponent<Transform>();
        // Once the buddy reports being on the player its position is no longer overwritten.
        if (health != nullptr && !health->IsOnPlayer() && t != nullptr) t->SetWorldTranslation(WeaponPosition());
    }
    if (Transform* burst = TransformOf(burstObject)) burst->SetWorldTranslation(WeaponPosition());
    if (weakSpotHit && !recatchBlocked) subState = kStuck;
    stuckTarget = GameObjHandle();
    canHit = true;
    const glm::vec2 d = PlayerPosition() - WeaponPosition();
    if (Transform* own = weaponTransform.Get()) own->AddWorldTranslation(tnt::normalize(d) * kThrowSpeed * lastDt);
    // Uses the gap from before this step's move, so a weapon that starts the update within 2 units
    // is caught now.
    if (glm::length(d) < kCatchDistance) {
        if (ParticleSystemData* p = GetOwner()->GetComponent<ParticleSystemData>()) p->SetEmissionRate(0);
        carriedBuddy = GameObjHandle();
        canHit = false;
        // 0 is both kEnter and the spin's first step, so whichever comes next starts from its
        // beginning.
        subState = 0;
        state = IDLE;
    }
}

// Restores only the first grading. The second fades out in Update, which lowers the blend once
// subState has left kAim.
void PlayerWeapon::UnSlowTime() {
    Space* space = GetSpace().Get();
    if (GlobalFeedback* feedback = space->GetGlobalFeedback()) feedback->SlowTime(1.0f, 0.0f, 4.0f);
    space->rendererSettings.ColorCorrectionInput = restoreCorrectionName;
    if (DeferredRenderer* renderer = space->GetRenderer()) renderer->ReloadColorCorrection();
}

GameObjHandle PlayerWeapon::CreateWeakSpotBurst(float s) {
    GameObjHandle made = MadeAtRunTime(ObjectPresets::CreatePresetObject(
        ObjectPresets::_GenericParticlesTemporary, GetSpace(), "WeakspotDeathParticles", 0.0f, 0.0f, 1.0f, 1.0f));
    Object* burst = made.Get();
    if (burst == nullptr) return made;
    if (Transform* t = burst->GetComponent<Transform>()) t->SetWorldTranslation(WeaponPosition());
    AudioEmitter* sound = burst->GetComponent<AudioEmitter>();
    if (sound == nullptr) {
        sound = burst->CreateComponent<AudioEmitter>();
        // Initialised by hand because a cue is played on it just below.
        sound->Initialize();
    }
    PlayCueOn(GetOwner()->GetComponent<AudioEmitter>(), "SmallExplode");
    PlayCueOn(sound, "SonicBoom");
    if (ParticleEmitter* emitter = burst->GetComponent<ParticleEmitter>()) {
        emitter->SetEmitterShape(EmitterShape::CIRCLE_EMITTER);
        emitter->SetEmitterSpawningOnEdge(true);
        emitter->SetEmitterHeight(4.0f * s);
        emitter->SetEmitterWidth(4.0f * s);
    }
    if (ParticleSystemData* p = burst->GetComponent<ParticleSystemData>()) {
        // The casts drop fractions: s = 0.8 gives 80 particles, and an s under 0.01 would give
        // none.
        p->SetEmissionRate(static_cast<int>(600.0f * s));
        p->SetNumParticles(static_cast<int>(100.0f * s));
        p->SetZLayer(1006);
        p->SetMinSize(6.0f * s);
        p->SetMaxSize(8.0f * s);
        p->SetDuration(0.5f);
        p->SetMinDuration(1.0f);
        p->SetEffectIntensity(12.0f * s);
        p->SetEmissiveThingy(2.0f);
        p->SetTextureName(kLamp);
        p->SetUseIntColors(true);
        SetColours(*p, kBurstColours);
    }
    return made;
}

}  // namespace QX
