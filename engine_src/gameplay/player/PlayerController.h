#pragma once

#include <list>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/EasedLegs.h"
#include "core/Handle.h"
#include "gameplay/enemies/Beam.h"
#include "gameplay/player/AutoplayStateMachine.h"
#include "gameplay/player/Direction.h"
#include "gameplay/player/GrappleLine.h"

namespace Phys {
class RigidBody;
}

namespace QX {

class CameraController;
class CheckpointCollisionEvent;
class CollisionEvent;
class GotHitEvent;
class Latch;
class LightComponent;
class PlayerSkeletonController;
class PlayerWeapon;
class Sprite;
class ToggleInputEvent;

/// What the player's light shows; eased as one value.
struct LightLook {
    glm::vec4 colour{0.0f};
    float intensity = 0.0f, radius = 0.0f;
    LightLook operator+(const LightLook& o) const { return {colour + o.colour, intensity + o.intensity, radius + o.radius}; }
    LightLook operator-(const LightLook& o) const { return {colour - o.colour, intensity - o.intensity, radius - o.radius}; }
    LightLook operator*(float f) const { return {colour * f, intensity * f, radius * f}; }
};

/// A pulse of the player's light: rise to the first look, hold, settle to the second.
using StaminaLightEffect = tnt::EasedLegs<LightLook>;

/// Component type 9: turns the input into the running, jumping and dashing of
/// the object named "Player". Movement is in PlayerMovement.cpp, the dash and
/// stamina in PlayerDash.cpp, latches and lines in PlayerGrapple.cpp, hits,
/// buddies, hurt and death in PlayerHealth.cpp.
class PlayerController : public Component, public HandleFuncs<PlayerController> {
public:
    static constexpr ComponentType StaticType = ComponentType::PlayerController;

    void Initialize() override;
    void Update(float dt);

    int GetHealth() const { return static_cast<int>(Buddies.size()); }
    int GetMaxHealth() const;
    float GetStamina() const { return staminaReady ? stamina : -1.0f; }
    bool DrainStamina(float amount);
    void StopDrainingStamina() { staminaReady = false; }
    void StaminaUpdate(float dt);
    void StaminaUsableEffect(float dt);
    bool GetInvincible() const { return invincible; }
    void SetInvincible(bool value) { invincible = value; }
    const Latch* GetCurrentLatch() const;
    bool IsGrounded() const { return grounded || wallLeft || wallRight; }
    bool IsGroundedDown() const { return grounded; }
    bool IsGroundedLong() const { return groundedLong || wallLeftLong || wallRightLong; }
    bool IsGroundedDownLong() const { return groundedLong; }
    void UpdateLatchVector();
    /// The player's weapon and the space's camera controller. Held by handle and
    /// looked up again ("PlayerWeapon", "Camera") once the held one is gone, so a
    /// deleted object's pool slot taken by another is never read as ours.
    PlayerWeapon* GetWeapon();
    CameraController* GetCamera();

    void OnToggleInput(const ToggleInputEvent* event);
    void OnCheckpointCollision(const CheckpointCollisionEvent* event);

    // Movement (PlayerMovement.cpp).
    void ReadInput();
    /// Six probes from the player's feet and sides, `length` long.
    void CheckGrounded(bool& down, bool& left, bool& right, float length, bool playLanding);
    void UpdateHorizontalMovement();
    void Jump();
    void SpawnDust();
    // Dash (PlayerDash.cpp).
    void UpdateDash();
    // Autoplay and new buddies (PlayerAutoplay.cpp).
    void UpdateAutoplay(float dt);
    /// Autoplay on or off, the weapon's with it. Switched off, what autoplay
    /// last wrote is cleared: the input it set (an ending that keeps the input
    /// would run on it) and the attack key its launch holds or presses (held,
    /// the weapon charges and slows time; no real release would come for it).
    void SetAutoplay(bool on);
    /// A buddy at the player, which joins it on contact.
    void SpawnHealthBuddy();
    // Latches and grapple lines (PlayerGrapple.cpp).
    /// The nearest visible latch in the aim's tightest band, or a null handle.
    TransformHandle FindLatch();
    void UpdateLatchTarget();
    void UpdateGrappleLine(GrappleLine& line, float input);
    void ReleaseGrappleLine(GrappleLine& line);
    /// While the weapon is thrown the tether holds it; afterwards it lets go.
    void TieTetherToWeapon();
    // Contacts, hits, hurt and death (PlayerHealth.cpp).
    void OnCollision(const CollisionEvent* event);
    void OnGotHit(const GotHitEvent* event);
    void UpdateHurt(float dt);
    void UpdateDeath(float dt);

    ComponentType component_id = StaticType;
    bool InputEnabled = true;
    bool grappleEnabled = false;
    bool attackingOn = false;
    float gravity = 5.4f;
    float frictionWithInput = 10.0f;
    float frictionNoInput = 12.0f;
    float acceleration = 240.0f;
    float jumpPower = 32.0f;
    float wallJumpPower = 24.0f;
    float attackSpeed = 55.0f;
    float gotHitTime = 1.5f;
    float maxLatchRange = 35.0f;
    float minLatchRange = 3.5f;
    float grappleForce = 500.0f;
    float frictionInAir = 8.0f;  // not in the record
    float staminaUsage = 120.0f;
    float maxStamina = 100.0f;
    float MovementTilt = 0.03f;
    float TiltSpeed = 0.5f;
    bool bounceOffRatWall = false;  // not in the record
    // The record keeps these two; nothing reads them.
    float currentTilt = 0.0f;
    float goalTilt = 0.0f;
    bool attacking = false;
    bool LockControls = false;
    bool RedirectedDash = false;
    bool DontClearInput = false;
    Direction RedirectedDashDirection = Direction::UP;
    bool weaponOn = false;
    std::list<GameObjHandle> Buddies;

    int hurtStage = 0;
    float hurtTimer = 0.0f, hurtStepTime = 0.0f, hurtElapsed = 0.0f;
    int deathStage = 0;
    float deathTimer = 0.0f, deathStepTime = 0.0f;
    Beam latchBeam;
    glm::vec2 aimDirection{-99.0f, -99.0f};  // (-99, -99): never aimed
    glm::vec2 dashDirection{0.0f, 0.0f};
    int maxFallSpeed = -45;
    std::vector<TransformHandle> latches;
    TransformHandle dashParticles;
    HandleSys<PlayerWeapon>::Handle weapon;
    StaminaLightEffect staminaLight;
    bool grounded = false, wallLeft = false, wallRight = false;
    bool groundedLong = false, wallLeftLong = false, wallRightLong = false;
    float currentFriction = 12.0f;
    float stamina = 100.0f;
    bool staminaReady = true;
    float lastDt = 0.0f;
    float invincibleTimer = 0.0f;
    bool hurt = false;
    bool invincible = false;
    float tiltTarget = 0.0f;
    TransformHandle currentLatch;
    GrappleLine latchLine;
    GrappleLine tetherLine;
    float latchLaunchBoost = 1.0f;
    bool jumpInput = false;
    int dashInput = 0;
    float moveX = 0.0f, moveY = 0.0f;
    float grappleInput = 0.0f, tetherInput = 0.0f;
    bool started = false;
    glm::vec2 respawnPosition{0.0f, 0.0f};
    int respawnHealth = 0;
    bool dead = false;
    TransformHandle transform;
    Phys::RigidBody* body = nullptr;
    HandleSys<CameraController>::Handle camera;
    AutoplayStateMachine autoplayMachine;
    bool autoplay = false;
    bool active = false;  // a light pulse runs
    float previousStamina = 0.0f;

private:
    void Start();
    /// Steps 7 and 8 of the update: no horizontal motion, the idle animation.
    void HoldStill();
    void UpdateInvincibility(float dt);
    void PlaceDashParticles(float dt);
    void PlayCue(const char* name);
    /// Plays a cue on the AudioEmitter of `on`, if it has one.
    void PlayCue(Object* on, const char* name);
    /// The sprites of the skeleton's sub-objects.
    std::vector<Sprite*> SkeletonSprites() const;
    void TintSkeleton(glm::vec4 colour);
    /// Handles of buddies already gone leave the list first.
    void DropGoneBuddies();
    void PickUpBuddy(Object* buddy);
    void MakeHurtParticles();
    void MakeDeathProp();
    PlayerSkeletonController* SkeletonController() const;
    LightComponent* Light() const;
    void SetLight(glm::vec4 colour, float intensity, float radius);
    void StartLightPulse(glm::vec4 a, glm::vec4 b, float intensityA, float intensityB, float radiusA, float radiusB);
    float WeaponCharge();
};

}  // namespace QX
