/*
 * Holds a piston's settings beside its running state, such as the delay timer and the direction
 * flag, with no methods to act on them.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 117.
class SewerPiston : public Component, public HandleFuncs<SewerPiston> {
public:
    static constexpr ComponentType StaticType = ComponentType::SewerPiston;

    ComponentType component_id = StaticType;
    float delayTimer = 0.0f;
    glm::vec2 startLocation{0.0f, 0.0f};
    glm::vec2 goalPosition{0.0f, 0.0f};
    bool isMovingUp = false;  // from the level file
    bool StartActive = false;
    // With the defaults both ends lie at the origin and the speed is 0, so a piston needs all
    // three set.
    glm::vec2 EndLocation{0.0f, 0.0f};
    float MoveSpeed = 0.0f;
    std::string ActivatorName;
    float FullyOpenWaitTime = 1.0f;
    float FullyCloseWaitTime = 1.0f;
    std::string StartSFXName;
    float Volume = 1.0f;
};

}  // namespace QX
