// The player's input, ground probes, running and jumping.
#include <algorithm>
#include <cmath>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Timer.h"
#include "core/Transform.h"
#include "gameplay/level/objects/KillAfterTime.h"
#include "gameplay/level/effects/VisualEffect.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerSkeletonController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "graphics/Input.h"
#include "graphics/Skeleton.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "physics/Phys/Body.h"
#include "physics/Collider.h"
#include "physics/Phys/RayCast.h"

namespace QX {
namespace {

// Every layer but the ghost layer.
constexpr Phys::ColLayerMask kProbeLayers = ~Phys::LayerBit(1);

// Whether a probe hit is something the player can stand on or push off. The
// probes start inside the player's own shape, so its own object never counts.
bool CountsAsGround(const Phys::RayHit& hit, const Object* self) {
    // The hit carries an untyped pointer, so the cast relies on the physics side storing an Object
    // there. A hit without an object is no ground.
    const Object* object = static_cast<const Object*>(hit.object);
    if (object == nullptr || object == self) return false;
    // Ghost colliders do not hold the player up. An object that has no Collider component is still
    // judged by its tags below.
    if (const Collider* collider = object->GetComponent<Collider>(); collider != nullptr && collider->getGhost())
        return false;
    return !object->HasTag("NOPLAYERCOLLIDE") && !object->HasTag("Player");
}

}  // namespace

// A lock leaves all inputs at their last values, while disabled input clears them unless
// DontClearInput is set. The lock is tested first and therefore wins.
void PlayerController::ReadInput() {
    if (LockControls) return;
    if (!InputEnabled) {
        if (!DontClearInput) {
            jumpInput = false;
            dashInput = 0;
            tetherInput = grappleInput = moveX = moveY = 0.0f;
        }
        return;
    }
    jumpInput = Input::Check(2);
    dashInput = Input::Check(4) ? 1 : 0;
    // Both axes add up, so one at full gives 0.75 and both at full give 1.5.
    if (grappleEnabled) grappleInput = 0.75f * Input::CheckAxis(1) + 0.75f * Input::CheckAxis(0);
    // Charging past 0.25 stops steering on the ground. In the air moveX keeps its last value, so a
    // jump already under way carries on in its direction.
    if (!(WeaponCharge() > 0.25f))
        moveX = Input::CheckAxis(2);
    else if (grounded)
        moveX = 0.0f;
    moveY = Input::CheckAxis(3);
}

// The flags are both input and output: down must still hold the previous result, because the
// landing cue depends on the change. Without a transform they stay as they were.
void PlayerController::CheckGrounded(bool& down, bool& left, bool& right, float length, bool playLanding) {
    if (!transform) return;
    Phys::PhysicsSimulation* sim = GetSpace()->GetPhysicsSim();
    const Object* self = GetOwner().Get();
    const glm::vec2 p = transform->GetWorldTranslation();
    auto probe = [&](glm::vec2 from, glm::vec2 direction) {
        const Phys::Ray ray(sim, p + from, direction, false, length, kProbeLayers);
        const Phys::RayCastResult hits = ray.Cast();
        // Every hit along the ray is tested, since the player's own shape may come before the
        // floor.
        return std::any_of(hits.begin(), hits.end(), [&](const Phys::RayHit& hit) { return CountsAsGround(hit, self); });
    };
    // Two rays half a unit to each side let the player stand on an edge with one foot. They start
    // 0.45 above the position, so a length of 1 reaches 0.55 below it.
    const bool below = probe({0.5f, 0.45f}, {0.0f, -1.0f}) || probe({-0.5f, 0.45f}, {0.0f, -1.0f});
    if (!below) {
        down = false;
    } else {
        // Plays once per landing and only for a real fall: arriving at -8 is heard, stepping down
        // at -3 is not.
        if (!down && playLanding && body != nullptr && body->velocity.y < -6.0f) PlayCue("PlayerLand");
        down = true;
    }
    // Two heights on each side let a wall count even when it reaches only the upper or the lower
    // ray.
    left = probe({0.0f, 1.2f}, {-1.0f, 0.0f}) || probe({0.0f, -0.3f}, {-1.0f, 0.0f});
    right = probe({0.0f, 1.2f}, {1.0f, 0.0f}) || probe({0.0f, -0.3f}, {1.0f, 0.0f});
}

// Pushes first and damps afterwards, so top speed is not a set limit but the point where friction
// eats what acceleration adds.
void PlayerController::UpdateHorizontalMovement() {
    if (body == nullptr) return;
    float factor = 1.0f;
    PlayerSkeletonController* skeleton = SkeletonController();
    if (moveX > 0.1f || moveX < -0.1f) {
        const float side = moveX > 0.0f ? 1.0f : -1.0f;
        tiltTarget = side * MovementTilt;
        body->AddVelocity({side * acceleration * lastDt, 0.0f});
        currentFriction = frictionWithInput;
        if (skeleton != nullptr) skeleton->SetFlip(side < 0.0f);
        if (Every(1) && grounded) PlayCue("FootstepConcrete");
        // A partly pushed stick gets more friction once the player moves that way: full tilt gives
        // 1, half gives 2.5. Light input therefore settles at a lower speed.
        if (side * body->velocity.x > 0.1f) factor = 4.0f - 3.0f * std::abs(moveX);
    } else {
        tiltTarget = 0.0f;
        currentFriction = latchLine.target ? 5.0f : frictionNoInput;
    }
    // Past 1 the damping would flip the velocity each frame instead of stopping it.
    body->velocity.x *= std::max(0.0f, 1.0f - lastDt * currentFriction * factor);
    // Slows both axes by a fifth per call: 10 becomes 8, then 6.4.
    if (WeaponCharge() > 0.25f && !staminaReady) body->velocity *= 0.8f;
}

void PlayerController::Jump() {
    if (body == nullptr) return;
    // Jump input may be held, so the speed test blocks a second launch while the probes still
    // touch the ground. With a jumpPower of 20, a new jump must wait until the rise has slowed to
    // 10.
    if (jumpInput && body->velocity.y <= jumpPower * 0.5f && (grounded || wallLeft || wallRight) && !attacking) {
        SpawnDust();
        float vx = body->velocity.x;
        // Ground takes precedence over walls: a jump from the floor beside a wall gets no sideways
        // push.
        if (grounded) {
            PlayCue("PlayerJump");
        } else {
            if (wallLeft) {
                vx += wallJumpPower;
                PlayCue("FootstepGrass");
            }
            // Not an else: between two walls both pushes apply and cancel out, so the jump goes
            // straight up.
            if (wallRight) {
                PlayCue("FootstepGrass");
                vx -= wallJumpPower;
            }
        }
        // The vertical speed is replaced, so a wall jump out of a fall rises as high as any other.
        body->SetVelocity({vx, jumpPower});
        if (PlayerSkeletonController* skeleton = SkeletonController()) skeleton->Jump();
    }
    // Holding down in the air speeds up the fall; at -1 it adds 100 units of downward speed per
    // second.
    if (!grounded && moveY < -0.5f) body->AddVelocity({0.0f, lastDt * moveY * 100.0f});
}

// Leaves a puff at the take-off point as an object of its own, not a child of the player. It
// removes itself after two seconds.
void PlayerController::SpawnDust() {
    if (!transform) return;
    Object* dust = MadeAtRunTime(GetSpace()->CreateObject("DustEffect")).Get();
    Transform* t = dust->CreateComponent<Transform>();
    t->SetWorldTranslation(transform->GetWorldTranslation());
    t->SetLocalTranslation(t->GetLocalTranslation() + glm::vec2(0.0f, 1.0f));
    t->SetWorldScale({3.0f, 3.0f});
    Sprite* sprite = dust->CreateComponent<Sprite>();
    const Skeleton* skeleton = GetOwner()->GetComponent<Skeleton>();
    // Drawn three layers above the skeleton; a player without one counts as layer 0.
    sprite->SetZlayer((skeleton != nullptr ? skeleton->GetSkeletonZLayer() : 0) + 3);
    sprite->vprop_SetTransparencySorted(true);
    const bool side = moveX > 0.1f || moveX < -0.1f;
    sprite->SetTexture(moveX > 0.1f ? "FX_SmokePuff1.png" : moveX < -0.1f ? "FX_SmokePuff3.png" : "FX_SmokePuff2.png");
    SpriteAnimation* animation = dust->CreateComponent<SpriteAnimation>();
    if (side)
        animation->SetAnimation(2, 5, 0.035f, 0, 7);
    else
        animation->SetAnimation(4, 2, 0.035f, 0, 7);
    dust->CreateComponent<VisualEffect>();
    dust->CreateComponent<KillAfterTime>()->m_KillLength = 2.0f;
    dust->InitializeObject();
    sprite->SendTint();
    animation->PlayAnimation();
}

}  // namespace QX
