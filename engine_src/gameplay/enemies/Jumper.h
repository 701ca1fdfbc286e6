#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"
#include "gameplay/enemies/EnemyDifficulty.h"

namespace QX {

class EnvironmentTriggerEvent;

/// Component type 126: a walking spider, a body sprite on two leg sprites. Its
/// feet find the ground with downward rays; it crouches, leaps towards the
/// player and throws two spears sideways while falling, and goes with its legs
/// when its weak spot dies.
class Jumper : public Component, public HandleFuncs<Jumper> {
public:
    static constexpr ComponentType StaticType = ComponentType::Jumper;

    enum JumpStates : int { NOT_JUMPING = 0, SETUP = 1, CROUCHING = 2, LEAPING = 3, RISING = 4, FALLING = 5, LANDING = 6 };

    static constexpr float kFallCap = -20.0f;
    static constexpr float kSpearSpeed = 26.0f;

    void Update(float dt);
    void OnEnvironmentTrigger(const EnvironmentTriggerEvent* event);

    ComponentType component_id = StaticType;
    bool StartTriggered = false;
    std::string TriggerName;
    float TriggerDistance = 0.0f;
    EnemyDifficulty Difficulty = EnemyDifficulty::GREEN;
    bool MovesHorizontally = false;

    bool started = false;
    bool complained = false;
    float frameTime = 0.0f;
    bool triggered = false;
    Timer spearTimer;
    Timer groundTimer;
    float jumpSpeed = 1.0f;
    TransformHandle ownTransform;
    TransformHandle playerTransform;
    int directionSign = 1;
    std::vector<std::string> groundTags;
    TransformHandle leftLeg;
    TransformHandle rightLeg;
    GameObjHandle weakSpotObject;
    int weakSpotHealth = 3;
    float legAngle = 0.0f;  // radians
    glm::vec2 standingPoint{0.0f, 0.0f};
    float footSpread = 4.0f;
    glm::vec2 leftFoot{0.0f, 0.0f};
    glm::vec2 rightFoot{0.0f, 0.0f};
    float bodyHeightOffset = 0.0f;
    float legLength = 5.0f;
    bool landed = false;
    JumpStates jumpState = NOT_JUMPING;

private:
    bool Start();
    void ProbeGround(glm::vec2 position);
    void PlaceLegs(float dt);
    void RunJump(float dt);
    void ThrowSpears();
};

}  // namespace QX
