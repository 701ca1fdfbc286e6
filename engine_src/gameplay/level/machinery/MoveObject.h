#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class EnvironmentTriggerEvent;

/// How a moving object reads its legs.
enum class MoveObjectType : unsigned { NO_TYPE = 0, POSITION = 1, AMOUNT = 2 };

/// Component type 63: moves level furniture through a short list of timed
/// legs (world units, seconds) without physics, at once or once a named
/// trigger arrives; doors drive it through SetMovement.
class MoveObject : public Component, public HandleFuncs<MoveObject> {
public:
    static constexpr ComponentType StaticType = ComponentType::MoveObject;

    void Initialize() override;
    /// Registered as the script's Destroy; ends the movement.
    void Destroy() override { CancelMovement(); }
    void Update(float dt);
    void OnEnvironmentTrigger(const EnvironmentTriggerEvent* event);

    /// Empties both lists and stops; the fields' legs are not used again.
    void CancelMovement();
    void PauseMovement() { paused = true; }
    void ResumeMovement() { paused = false; }
    /// Replaces the movement: legs and durations as the fields' are read,
    /// pairs beyond the shorter list dropped; starts the first leg.
    void SetMovement(const std::vector<glm::vec2>& newLegs, const std::vector<float>& newDurations,
                     MoveObjectType type, bool looping, bool reverseLoop);
    /// World units per second.
    glm::vec2 GetVelocity() const { return velocity; }

    ComponentType component_id = StaticType;
    bool Triggered = true;
    bool RequireConstantTrigger = false;  // stored only
    std::string TriggerName;
    float _DelayOnceTriggered = 0.0f;
    int movements_amount = 0;
    glm::vec2 move_1{0.0f, 0.0f};
    glm::vec2 move_2{0.0f, 0.0f};
    glm::vec2 move_3{0.0f, 0.0f};
    glm::vec2 move_4{0.0f, 0.0f};
    glm::vec2 move_5{0.0f, 0.0f};
    float time_1 = 0.0f;
    float time_2 = 0.0f;
    float time_3 = 0.0f;
    float time_4 = 0.0f;
    float time_5 = 0.0f;
    bool m_IsLooping = false;
    bool m_IsReverseLoop = false;
    MoveObjectType m_MovementType = MoveObjectType::NO_TYPE;

    bool setUp = false;
    std::vector<glm::vec2> legs;  // displacements
    std::vector<float> durations;
    std::size_t index = 0;
    float legTimer = 0.0f;
    float delayTimer = 0.0f;
    bool paused = false;
    bool reversing = false;
    glm::vec2 velocity{0.0f, 0.0f};

private:
    void SetUp();
    /// POSITION legs become the displacement from the place before.
    void PositionsToDisplacements();
    void StartLeg();
    /// False when the new leg starts afresh (a wrap, a turn or the end), so the
    /// rest of the frame is not carried into it.
    bool ChangeLeg();
    void Translate(glm::vec2 by);
};

}  // namespace QX
