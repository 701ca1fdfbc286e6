/*
 * Settings for a scripted move: trigger options, a delay, five numbered vectors and times, loop
 * flags and a mode that says how the vectors are read.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// How a moving object reads its legs.
enum class MoveObjectType : unsigned { NO_TYPE = 0, POSITION = 1, AMOUNT = 2 };

/// Component type 63.
class MoveObject : public Component, public HandleFuncs<MoveObject> {
public:
    static constexpr ComponentType StaticType = ComponentType::MoveObject;

    ComponentType component_id = StaticType;
    bool Triggered = true;
    bool RequireConstantTrigger = false;
    std::string TriggerName;
    float _DelayOnceTriggered = 0.0f;
    // The numbered slots below are separate members, not an array, so code that walks them by
    // index must map each number to its member.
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
    // Starts as NO_TYPE, so neither POSITION nor AMOUNT is selected until a value is set.
    MoveObjectType m_MovementType = MoveObjectType::NO_TYPE;
};

}  // namespace QX
