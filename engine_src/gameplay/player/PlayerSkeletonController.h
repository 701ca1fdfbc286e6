#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class Skeleton;

/// The player's animation states.
enum class PlayerAnimStates : int {
    IDLE = 0,
    RUN = 1,
    JUMPUP = 2,
    JUMPAIR = 3,  // never entered
    JUMPFALL = 4,
    JUMPLAND = 5,
    DASH = 6,
    WALLCLIMB = 7,
    WALLSLIDE = 8,
};

/// Component type 36: plays the player's animations from its ground probes and
/// velocity, blends walking into running by speed and steers the tentacles.
class PlayerSkeletonController : public Component, public HandleFuncs<PlayerSkeletonController> {
public:
    static constexpr ComponentType StaticType = ComponentType::PlayerSkeletonController;

    void Initialize() override;
    void Update(float dt);

    /// Enters IDLE unless it is the current state already.
    void Idle();
    void Jump();
    void Dash(bool on) { dash = on; }
    void SetFlip(bool flip);
    void SetLeftTentacleTarget(float x, float y) { SetLeftTentacleTarget(glm::vec2(x, y)); }
    void SetLeftTentacleTarget(glm::vec2 target);
    void SetRightTentacleTarget(float x, float y) { SetRightTentacleTarget(glm::vec2(x, y)); }
    void SetRightTentacleTarget(glm::vec2 target);
    glm::vec2 GetLeftTentacleTarget() const;
    glm::vec2 GetRightTentacleTarget() const;
    PlayerAnimStates GetState() const { return static_cast<PlayerAnimStates>(currentState); }

    ComponentType component_id = StaticType;
    float leftTentacleBlendTime = 0.1f;  // not in the record
    float rightTentacleBlendTime = 0.1f;  // not in the record
    float moving_threshold = 0.001f;
    float walking_lower_threshold = 0.5f;
    float walking_upper_threshold = 6.0f;
    float running_threshold = 15.0f;
    float jump_velocity_fall_threshold = 10.0f;  // nothing reads it
    float minimum_jump_animation_time = 0.1f;
    HandleSys<Skeleton>::Handle skeleton;
    glm::vec2 leftTarget{0.0f};
    glm::vec2 rightTarget{0.0f};
    float leftMix = 0.0f;
    float rightMix = 0.0f;
    bool leftTargetSet = false;
    bool rightTargetSet = false;
    bool jumpStarted = false;
    bool landingPending = false;
    float jumpTimer = 0.0f;
    bool animationsRunning = false;
    bool dash = false;
    bool disabled = false;
    int currentState = -1;

private:
    void Enter(PlayerAnimStates state);
    void ChooseState();
    void BlendBySpeed(float speed);
    void UpdateTentacle(float dt, bool& set, float& mix, float blendTime, glm::vec2 target, const char* ik,
                        const char* path);
    glm::vec2 TentacleTarget(const char* ik) const;
};

}  // namespace QX
