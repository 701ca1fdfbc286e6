/*
 * Chooses the player's Spine animation from ground contact, velocity, dash and latch state, and
 * bends two tentacles towards given targets. Initialize must find a working skeleton first, or the
 * other calls do nothing. Update then checks for a landing, lets ChooseState pick a state and
 * Enter start its animations, and finally blends the tentacles. Track 0 carries the walk, track 1
 * the main movement and track 2 the landing on top. Tentacle targets last for one update, so
 * callers must set them again each frame to hold them.
 */
#include "gameplay/player/PlayerSkeletonController.h"

#include <algorithm>
#include <cmath>

#include "core/Object.h"
#include "gameplay/player/Latch.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/Skeleton.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"
#include "runtime/AnimationState.h"
#include "runtime/Constraint.h"
#include "runtime/Skeleton.h"

namespace QX {
namespace {

// Crossfade time in seconds between animations. The landing starts with a mix of 0 instead, so it
// shows at once.
constexpr float kMix = 0.2f;

spTrackEntry* Set(spAnimationState* s, int track, const char* name, bool loop, float mix) {
    return spAnimationState_setAnimationByNameWithMix(s, track, name, loop ? 1 : 0, mix, 1.0f);
}

// Waits behind what the track already holds instead of cutting it off, and loops once it starts.
spTrackEntry* Queue(spAnimationState* s, int track, const char* name, float delay) {
    return spAnimationState_addAnimationByNameWithMix(s, track, name, 1, delay, kMix, 1.0f);
}

// An empty animation counts as holding nothing, so a track that is merely fading out is not
// blended.
bool HoldsAnimation(spAnimationState* s, int track) {
    return !spTrackEntry_isNullOrEmpty(spAnimationState_getCurrent(s, track));
}

}  // namespace

// Keeps a handle, not a pointer, so later calls look the skeleton up again and notice when it is
// gone. A skeleton that failed to initialize disables the controller just like a missing one.
void PlayerSkeletonController::Initialize() {
    Skeleton* found = GetOwner()->GetComponent<Skeleton>();
    if (found != nullptr) {
        skeleton = found->GetHandle();
        disabled = found->DidInitializationFail();
    } else {
        disabled = true;
    }
}

void PlayerSkeletonController::Idle() {
    if (disabled || currentState == static_cast<int>(PlayerAnimStates::IDLE)) return;
    Enter(PlayerAnimStates::IDLE);
}

// Starts the clock that Update uses to detect the landing. The jump animation itself comes from
// ChooseState once the player has left the ground.
void PlayerSkeletonController::Jump() {
    if (disabled) return;
    jumpTimer = 0.0f;
    jumpStarted = true;
}

void PlayerSkeletonController::SetFlip(bool flip) {
    if (disabled) return;
    if (Skeleton* s = skeleton.Get()) s->SetFlip(flip);
}

void PlayerSkeletonController::SetLeftTentacleTarget(glm::vec2 target) {
    if (disabled) return;
    leftTarget = target;
    leftTargetSet = true;
}

void PlayerSkeletonController::SetRightTentacleTarget(glm::vec2 target) {
    if (disabled) return;
    rightTarget = target;
    rightTargetSet = true;
}

// Reads the world position of the bone that the named constraint aims at. If any link is missing
// the result is (0, 0), which a caller cannot tell from a target at the origin.
glm::vec2 PlayerSkeletonController::TentacleTarget(const char* ik) const {
    const Skeleton* s = disabled ? nullptr : skeleton.Get();
    spSkeleton* inner = s != nullptr ? s->GetInternalSkeleton() : nullptr;
    const spIkConstraint* constraint = inner != nullptr ? spSkeleton_findIkConstraint(inner, ik) : nullptr;
    if (constraint == nullptr || constraint->target == nullptr) return {0.0f, 0.0f};
    return {constraint->target->worldX, constraint->target->worldY};
}

glm::vec2 PlayerSkeletonController::GetLeftTentacleTarget() const { return TentacleTarget("IK_LTentacle"); }

glm::vec2 PlayerSkeletonController::GetRightTentacleTarget() const { return TentacleTarget("IK_RTentacle"); }

// Switches at once while animations run, but queues idle, run and jump-up after a landing. The
// state is recorded even when there is no animation state, so the same state is not entered again
// on each frame.
void PlayerSkeletonController::Enter(PlayerAnimStates state) {
    Skeleton* s = skeleton.Get();
    spAnimationState* anim = s != nullptr ? s->GetAnimationState() : nullptr;
    currentState = static_cast<int>(state);
    if (anim == nullptr) return;
    switch (state) {
        case PlayerAnimStates::IDLE:
            if (animationsRunning) {
                // Lets the walk on track 0 finish its current cycle instead of cutting it, while
                // idle fades in above it.
                if (spTrackEntry* playing = spAnimationState_getCurrent(anim, 0)) playing->loop = 0;
                Set(anim, 1, "Idle_f120_Loop", true, kMix);
            } else {
                Queue(anim, 1, "Idle_f120_Loop", 0.1f);
            }
            break;
        case PlayerAnimStates::RUN:
            if (animationsRunning) {
                Set(anim, 0, "Walk_f60_Loop", true, kMix);
                Set(anim, 1, "Run_f30_Loop", true, kMix);
            } else {
                Queue(anim, 0, "Walk_f60_Loop", 0.1f);
                Queue(anim, 1, "Run_f30_Loop", 0.1f);
            }
            break;
        case PlayerAnimStates::JUMPUP:
            if (animationsRunning)
                Set(anim, 1, "Jump_up_f20_Loop", true, kMix);
            else
                Queue(anim, 1, "Jump_up_f20_Loop", 0.0f);
            break;
        case PlayerAnimStates::JUMPFALL: Set(anim, 1, "Jump_Falling_F120_Loop", true, kMix); break;
        case PlayerAnimStates::JUMPLAND:
            // Plays once on its own track; the empty animation queued behind it then fades out and
            // uncovers the tracks below.
            Set(anim, 2, "Jump_f5_Landing", false, 0.0f);
            spAnimationState_addEmptyAnimation(anim, 2, kMix, 0.1f);
            // Makes the next state queue its animation. The return skips the line at the end that
            // would set the flag again.
            animationsRunning = false;
            landingPending = false;
            return;
        case PlayerAnimStates::DASH: Set(anim, 1, "dash_f10_Loop", true, kMix); break;
        case PlayerAnimStates::WALLCLIMB: Set(anim, 1, "Wall_Run_f36_Loop_InProgress", true, kMix); break;
        case PlayerAnimStates::WALLSLIDE: Set(anim, 1, "Wall_Slide_f_Loop_InProgress", true, kMix); break;
        case PlayerAnimStates::JUMPAIR: break;
    }
    animationsRunning = true;
}

// Mixes walk and run by speed. With thresholds 2, 4 and 8, a speed of 1 walks at half rate with no
// run; 3 is a plain walk; 6 gives the run an alpha of 0.5, the walk a rate of 1.5 and the run
// 0.75.
void PlayerSkeletonController::BlendBySpeed(float v) {
    Skeleton* s = skeleton.Get();
    spAnimationState* anim = s != nullptr ? s->GetAnimationState() : nullptr;
    // Both tracks must hold real animations, because the entries are dereferenced below.
    if (anim == nullptr || !HoldsAnimation(anim, 0) || !HoldsAnimation(anim, 1)) return;
    float t = 1.0f, a = 0.0f;
    if (v < walking_lower_threshold) {
        t = v / walking_lower_threshold;
    } else if (v > walking_upper_threshold) {
        // Equal thresholds would divide by zero: past the start the run is full.
        const float span = running_threshold - walking_upper_threshold;
        a = span > 0.0f ? std::min(1.0f, (v - walking_upper_threshold) / span) : 1.0f;
        t = 1.0f + a;
    }
    spAnimationState_getCurrent(anim, 0)->timeScale = t;
    spTrackEntry* run = spAnimationState_getCurrent(anim, 1);
    run->alpha = a;
    run->timeScale = t * 0.5f;
}

// The order of the tests is the priority: landing, dash, latch pull, air, run, idle.
void PlayerSkeletonController::ChooseState() {
    const PlayerController* player = GetOwner()->GetComponent<PlayerController>();
    if (player == nullptr) return;
    const RigidBody* component = GetOwner()->GetComponent<RigidBody>();
    const Phys::RigidBody* body = component != nullptr ? component->GetSimBody() : nullptr;
    const glm::vec2 v = body != nullptr ? body->velocity : glm::vec2(0.0f);
    auto enter = [this](PlayerAnimStates state) {
        // Entering only on a change keeps loops from restarting on each frame.
        if (currentState != static_cast<int>(state)) Enter(state);
    };
    if (landingPending) {
        enter(PlayerAnimStates::JUMPLAND);
    } else if (dash) {
        enter(PlayerAnimStates::DASH);
    } else if (const Latch* latch = player->GetCurrentLatch();
               leftTargetSet && player->IsGroundedDown() && latch != nullptr && !latch->LaunchPast) {
        // Pulled up by a latch that does not launch the player past it.
        if (currentState != static_cast<int>(PlayerAnimStates::JUMPUP)) {
            // Calls Enter directly because the jump clock has to restart along with the animation,
            // so that a later landing is recognised.
            Enter(PlayerAnimStates::JUMPUP);
            jumpTimer = 0.0f;
            jumpStarted = true;
        }
    } else if (!player->IsGroundedDown()) {
        // Falling picks slide or fall by whether anything is touched. Rising waits until the
        // longer ground probe is clear too; until then the previous animation keeps playing.
        if (v.y < 0.0f)
            enter(player->IsGrounded() ? PlayerAnimStates::WALLSLIDE : PlayerAnimStates::JUMPFALL);
        else if (!player->IsGroundedDownLong())
            enter(player->IsGroundedLong() ? PlayerAnimStates::WALLCLIMB : PlayerAnimStates::JUMPUP);
    } else if (std::abs(v.x) > moving_threshold) {
        enter(PlayerAnimStates::RUN);
        BlendBySpeed(std::abs(v.x));
    } else {
        enter(PlayerAnimStates::IDLE);
    }
}

void PlayerSkeletonController::UpdateTentacle(float dt, bool& set, float& mix, float blendTime, glm::vec2 target,
                                              const char* ik, const char* path) {
    // The mix moves by dt / blendTime per call: 0.1 over 0.5 gives steps of 0.2, five frames to
    // full. A blend time of zero or less jumps there in one step.
    const float step = blendTime > 0.0f ? dt / blendTime : 1.0f;
    mix = std::clamp(set ? mix + step : mix - step, 0.0f, 1.0f);
    if (mix > 0.0f) {
        if (Skeleton* s = skeleton.Get()) {
            s->SetIKMixTarget(ik, target.x, target.y, false, false, mix);
            s->SetDelayedUpdateOnPathConstraint(true, path);
        }
        // Uses up the request. Unless the target is set again, the next call lowers the mix, still
        // aiming at the old target, so the tentacle eases back instead of snapping.
        set = false;
    }
}

void PlayerSkeletonController::Update(float dt) {
    if (disabled) return;
    if (jumpStarted) {
        jumpTimer += dt;
        const PlayerController* player = GetOwner()->GetComponent<PlayerController>();
        // Just after take-off the probes may still report ground, so a minimum time has to pass
        // before contact counts as a landing.
        if (jumpTimer >= minimum_jump_animation_time && player != nullptr && player->IsGroundedDown()) {
            jumpStarted = false;
            landingPending = true;
        }
    }
    // Runs after the landing check, so the landing shows in the same frame, and before
    // UpdateTentacle, which clears the leftTargetSet flag that the latch test reads.
    ChooseState();
    Skeleton* s = skeleton.Get();
    spAnimationState* anim = s != nullptr ? s->GetAnimationState() : nullptr;
    if (anim != nullptr && currentState == static_cast<int>(PlayerAnimStates::IDLE)) {
        // Brings the time scale of the current and queued walk entries back towards 1, closing a
        // twentieth of the gap per update: 0.5 becomes 0.525.
        for (spTrackEntry* e = spAnimationState_getCurrent(anim, 0); e != nullptr; e = e->next)
            e->timeScale = 1.0f - 0.95f * (1.0f - e->timeScale);
    }
    UpdateTentacle(dt, leftTargetSet, leftMix, leftTentacleBlendTime, leftTarget, "IK_LTentacle", "PC_LeftTentacle");
    UpdateTentacle(dt, rightTargetSet, rightMix, rightTentacleBlendTime, rightTarget, "IK_RTentacle",
                   "PC_RightTentacle");
}

}  // namespace QX
