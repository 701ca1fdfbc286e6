#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 137.
class FlyTowardTarget : public Component, public HandleFuncs<FlyTowardTarget> {
public:
    static constexpr ComponentType StaticType = ComponentType::FlyTowardTarget;

    ComponentType component_id = StaticType;
    std::string TargetName = "Player";
    float MinimumSpeed = 4.0f;
    float MaximumSpeed = 20.0f;
    float acceleration = 20.0f;
};

}  // namespace QX
