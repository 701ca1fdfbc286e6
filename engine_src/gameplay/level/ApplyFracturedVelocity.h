/*
 * Plain data: an int type, a two-value range that starts at zero and m_GravMull at 1, each listed
 * by name in the component's record layout.
 */
#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 69.
class ApplyFracturedVelocity : public Component, public HandleFuncs<ApplyFracturedVelocity> {
public:
    static constexpr ComponentType StaticType = ComponentType::ApplyFracturedVelocity;

    ComponentType component_id = StaticType;
    int m_VelType = 0;
    glm::vec2 m_VelRange{0.0f, 0.0f};
    float m_GravMull = 1.0f;
};

}  // namespace QX
