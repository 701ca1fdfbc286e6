#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 137: steers its object's body towards a target with a
/// wobbling aim point, between a lowest and a highest speed.
class FlyTowardTarget : public Component, public HandleFuncs<FlyTowardTarget> {
public:
    static constexpr ComponentType StaticType = ComponentType::FlyTowardTarget;

    void Update(float dt);
    void SetTarget(TransformHandle target) { this->target = std::move(target); }
    TransformHandle GetTarget() const { return target; }

    ComponentType component_id = StaticType;
    std::string TargetName = "Player";
    float MinimumSpeed = 4.0f;
    float MaximumSpeed = 20.0f;
    float acceleration = 20.0f;
    float targetVarianceOffset_x = 0.0f;
    float targetVarianceOffset_y = 0.0f;
    float targetVarianceSpeed_x = 0.0f;  // radians per second
    float targetVarianceSpeed_y = 0.0f;
    float targetVarianceMagnitude_x = 0.0f;  // world units
    float targetVarianceMagnitude_y = 0.0f;

    bool started = false;
    bool complained = false;
    TransformHandle ownTransform;
    TransformHandle target;
    glm::vec2 aimOffset{0.0f, 0.0f};
};

}  // namespace QX
