/*
 * Sets the player up once its object can be found by name, then runs one frame of it in a fixed
 * order. Update places the dash particles, limits the fall and advances stamina, then stops early
 * while controls are locked or the player is dead. Otherwise it reads input, probes the ground,
 * moves, dashes and works the two grapple lines. Those later steps depend on lastDt and
 * aimDirection being written earlier in the same call. A checkpoint stores the position, buddy
 * count and ability flags for a respawn.
 */
#include "gameplay/player/PlayerController.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "core/Events.h"
#include "core/SessionServices.h"
#include "core/Settings.h"
#include "core/TagSystem.h"
#include "core/Object.h"
#include "core/Settings.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/Latch.h"
#include "gameplay/player/PlayerSkeletonController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/LightComponent.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Skeleton.h"
#include "graphics/Sprite.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {

// Until a checkpoint is touched, the respawn position is where the player was first placed.
void PlayerController::Initialize() {
    if (Transform* t = GetOwner()->GetComponent<Transform>()) respawnPosition = t->GetWorldTranslation();
}

// Counted in buddies, as GetHealth is the size of the Buddies list: on NORMAL the figure is 3.
// Without a session, or with a stored setting that matches no case, the result is 10000, in effect
// no limit.
int PlayerController::GetMaxHealth() const {
    GameSession* session = GetOwner()->GetGameSession();
    if (session == nullptr) return 10000;
    switch (static_cast<Difficulty>(SessionServices::General(*session).DifficultySetting)) {
        case Difficulty::EXTREME: return 0;
        case Difficulty::HARD: return 1;
        case Difficulty::NORMAL: return 3;
        case Difficulty::EASY: return 7;
    }
    return 10000;
}

const Latch* PlayerController::GetCurrentLatch() const {
    const Transform* latch = currentLatch.Get();
    return latch != nullptr ? latch->GetOwner()->GetComponent<Latch>() : nullptr;
}

// Replaces the whole list, so latches created or deleted since the last call are accounted for.
// UpdateLatchTarget calls this before each search, and without a session the list becomes empty.
void PlayerController::UpdateLatchVector() {
    GameSession* session = GetOwner()->GetGameSession();
    latches = session != nullptr ? tnt::GetTransformsFromGameObjects(SessionServices::Tags(*session).Get("Latch"))
                                 : std::vector<TransformHandle>();
}

void PlayerController::OnToggleInput(const ToggleInputEvent* event) { InputEnabled = event->SetInput; }

void PlayerController::OnCheckpointCollision(const CheckpointCollisionEvent* event) {
    respawnPosition = event->SpawnPos;
    respawnHealth = GetHealth();
    if (Space* space = GetSpace().Get())
        space->GetLevelSwitchManager()->UpdatePlayerReloadInfo(weaponOn, attackingOn, grappleEnabled);
}

PlayerSkeletonController* PlayerController::SkeletonController() const {
    return GetOwner()->GetComponent<PlayerSkeletonController>();
}

namespace {

// The component T of the space's object named `name`, by handle; null when either is missing.
template <class T>
typename HandleSys<T>::Handle FindByName(Space* space, const char* name) {
    Object* found = space != nullptr ? space->GetObjectByName(name).Get() : nullptr;
    T* component = found != nullptr ? found->GetComponent<T>() : nullptr;
    return component != nullptr ? component->GetHandle() : typename HandleSys<T>::Handle();
}

}  // namespace

// Can return null, both before Start has begun, when no lookup is made, and when no such object
// exists, so callers must check the result.
PlayerWeapon* PlayerController::GetWeapon() {
    if (!weapon && started) weapon = FindByName<PlayerWeapon>(GetSpace().Get(), "PlayerWeapon");
    return weapon.Get();
}

CameraController* PlayerController::GetCamera() {
    if (!camera && started) camera = FindByName<CameraController>(GetSpace().Get(), "Camera");
    return camera.Get();
}

float PlayerController::WeaponCharge() {
    const PlayerWeapon* held = GetWeapon();
    return held != nullptr ? held->charge : 0.0f;
}

void PlayerController::PlayCue(const char* name) { PlayCue(GetOwner().Get(), name); }

// Stays silent when the object, its emitter or the sound space is missing. The grapple code relies
// on this when it passes the owner of a latch that may be gone.
void PlayerController::PlayCue(Object* on, const char* name) {
    AudioEmitter* emitter = on != nullptr ? on->GetComponent<AudioEmitter>() : nullptr;
    AudioSystem* audio = GetSpace()->GetSoundSpace();
    if (emitter == nullptr || audio == nullptr) return;
    emitter->SetCurrentCue(audio->GetCuePool()->GetCue(name));
    emitter->Play();
}

void PlayerController::Start() {
    Object* owner = GetOwner().Get();
    Space* space = GetSpace().Get();
    owner->Connect(this, &PlayerController::OnCollision);
    owner->Connect(this, &PlayerController::OnToggleInput);
    owner->Connect(this, &PlayerController::OnGotHit);
    space->Connect(this, &PlayerController::OnCheckpointCollision);

    // body stays null without a RigidBody; Update then returns before the movement steps.
    if (RigidBody* component = owner->GetComponent<RigidBody>()) body = component->GetSimBody();
    if (body != nullptr) {
        body->ignoreDrag = true;
        // A dash covers more than the player's width in one step at low frame rates.
        body->sweepsAhead = true;
        body->LockRotation();
        body->gravityMultiplier = gravity;
    }
    if (Transform* t = owner->GetComponent<Transform>()) transform = t->GetHandle();
    camera = FindByName<CameraController>(space, "Camera");

    // Sent before the weapon and the dash particles are created, so a listener cannot count on
    // finding them yet.
    PlayerSpawnedEvent spawned;
    spawned.PlayerHandle = GetOwner();
    space->Dispatch(&spawned);

    UpdateLatchVector();
    InputEnabled = true;
    const glm::vec2 at = transform ? transform->GetWorldTranslation() : glm::vec2(0.0f);
    if (Object* made = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_PlayerWeapon, GetSpace(),
                                                                       "PlayerWeapon", at.x, at.y, 1.0f, 1.0f))
                           .Get())
        if (PlayerWeapon* component = made->GetComponent<PlayerWeapon>()) weapon = component->GetHandle();
    if (Object* made = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_DashParticles, GetSpace(),
                                                                       "dashParticles", at.x, at.y, 1.0f, 1.0f))
                           .Get()) {
        if (Transform* t = made->GetComponent<Transform>()) dashParticles = t->GetHandle();
    }
    latchBeam.Construct(GetSpace(), 300.0f, Beam::BT_AimGrapple, TransformHandle());
    // With IsRespawn set, the stored reload info is kept instead of being overwritten by this
    // object's own flags.
    if (!space->GetLevelSwitchManager()->IsRespawn)
        space->GetLevelSwitchManager()->UpdatePlayerReloadInfo(weaponOn, attackingOn, grappleEnabled);
}

// The emission rate climbs by 600 per second during a dash and drops to 0 as soon as it ends. The
// limit is tested before adding, so it can be passed: with a dt of 0.05 the rate goes 30, 60 and
// so on to 390, then 420, and stays there.
void PlayerController::PlaceDashParticles(float dt) {
    Transform* particles = dashParticles.Get();
    if (particles == nullptr || !transform) return;
    const glm::vec2 p = transform->GetWorldTranslation();
    particles->SetWorldTranslation({p.x + static_cast<float>(tnt::GetSign(aimDirection.x)), p.y + 1.3f});
    ParticleSystemData* system = particles->GetOwner()->GetComponent<ParticleSystemData>();
    if (system == nullptr) return;
    if (!attacking)
        system->emissionRate = 0;
    else if (system->emissionRate < 400)
        system->emissionRate = static_cast<unsigned>(static_cast<float>(system->emissionRate) + 600.0f * dt);
}

void PlayerController::HoldStill() {
    if (body != nullptr) body->velocity.x = 0.0f;
    if (PlayerSkeletonController* skeleton = SkeletonController()) skeleton->Idle();
}

// Derives invincible from the timer on each call, so a value given to SetInvincible lasts only
// until this next runs. The hurt state ends with the timer too, and the skeleton's tint goes back
// to white then.
void PlayerController::UpdateInvincibility(float dt) {
    // Written again on each frame of a dash, so protection outlasts the dash by about 0.3 seconds.
    // It also replaces a longer time still left on the timer.
    if (attacking) invincibleTimer = 0.3f;
    if (invincibleTimer <= 0.0f) {
        invincibleTimer = 0.0f;
        if (hurt) TintSkeleton(glm::vec4(1.0f));
        hurt = false;
        invincible = false;
    } else {
        invincible = true;
        invincibleTimer -= dt;
    }
}

void PlayerController::Update(float dt) {
    Space* space = GetSpace().Get();
    if (!started) {
        if (!space->GetObjectByName("Player")) return;
        // Set before Start runs, because GetWeapon and GetCamera only look objects up once this is
        // true.
        started = true;
        Start();
    }
    // More than 10000 units from the origin counts as lost: the player is sent a hit of 10 through
    // its own event, the same route as other hits.
    if (transform && glm::length(transform->GetWorldTranslation()) > 10000.0f) {
        GotHitEvent hit;
        hit.ContactPoint = {0.0f, 0.0f};
        hit.Damage = 10;
        GetOwner()->Dispatch(&hit);
    }
    PlaceDashParticles(dt);
    // grounded still holds the previous frame's probe here, since CheckGrounded runs further down.
    if (grounded) {
        frictionNoInput = 10.0f;
        frictionWithInput = 9.0f;
    } else {
        frictionNoInput = frictionWithInput = frictionInAir;
    }
    // maxFallSpeed is negative, so a smaller value means a faster fall: at the default, -60 is
    // raised to -45. Upward speed is untouched.
    if (body != nullptr && body->velocity.y < static_cast<float>(maxFallSpeed))
        body->velocity.y = static_cast<float>(maxFallSpeed);
    // Placed before the early return so that stamina refills and light pulses go on while controls
    // are locked or the player is dead.
    StaminaUpdate(dt);
    if (LockControls || dead) {
        HoldStill();
        // The death sequence waits while controls are locked and goes on once they are released.
        if (!LockControls) UpdateDeath(dt);
        return;
    }
    if (hurt) UpdateHurt(dt);
    // Without a body or a Transform there is nothing to move.
    if (body == nullptr || !transform) return;
    body->allowSleep = false;
    body->asleep = false;
    // UpdateDash and the grapple steps take no dt argument and read this instead, so it must be
    // set before them.
    lastDt = dt;
    ReadInput();
    // Follows ReadInput so that input written by autoplay is what the movement steps see.
    if (autoplay) UpdateAutoplay(dt);
    UpdateInvincibility(dt);
    // Below the 0.3 threshold on both axes the last aim is kept, so letting go of the stick does
    // not lose the direction. A stick at (0.2, 0.1) changes nothing, while (0.0, 0.5) gives (0,
    // 1).
    if (std::abs(moveX) > 0.3f || std::abs(moveY) > 0.3f) aimDirection = tnt::normalize(glm::vec2(moveX, moveY));
    CheckGrounded(grounded, wallLeft, wallRight, 1.2f, true);
    CheckGrounded(groundedLong, wallLeftLong, wallRightLong, 2.4f, false);
    // In the air, charging the weapon above 0.25 while stamina is refilling cuts gravity to a
    // quarter, from 5.4 to 1.35 at the default.
    if (grounded)
        body->gravityMultiplier = 1.0f;
    else
        body->gravityMultiplier = WeaponCharge() > 0.25f && !staminaReady ? gravity * 0.25f : gravity;
    UpdateHorizontalMovement();
    Jump();
    UpdateDash();
    UpdateLatchTarget();
    UpdateGrappleLine(latchLine, grappleInput);
    TieTetherToWeapon();
    // Searched again because the latch line may just have attached. That clears currentLatch, so
    // the tether cannot take the same latch in this frame.
    UpdateLatchTarget();
    UpdateGrappleLine(tetherLine, tetherInput);
}

}  // namespace QX
