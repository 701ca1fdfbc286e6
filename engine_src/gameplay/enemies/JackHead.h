/*
 * A plain data holder: public speed, position and rubble fields with defaults and a state number
 * that starts at 2, with no update or other method declared on the class itself.
 */
#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 15.
class JackHead : public Component, public HandleFuncs<JackHead> {
public:
    static constexpr ComponentType StaticType = ComponentType::JackHead;

    ComponentType component_id = StaticType;
    float speed = 40.0f;
    float acceleration = 25.0f;
    float minimumSpeed = 8.0f;
    float groundPosition = 19.25f;
    float leftPosition = 42.0f;
    float rightPosition = 84.0f;
    float dropPositionY = 0.0f;
    float dropPositionX = 0.0f;
    glm::vec2 rubbleMinPosition{0.0f, 0.0f};
    glm::vec2 rubbleMaxPosition{0.0f, 0.0f};
    int state = 2;
};

}  // namespace QX
