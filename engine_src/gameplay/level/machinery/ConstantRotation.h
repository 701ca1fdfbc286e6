#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 44: spins its object at a constant rate.
class ConstantRotation : public Component, public HandleFuncs<ConstantRotation> {
public:
    static constexpr ComponentType StaticType = ComponentType::ConstantRotation;

    void Update(float dt);

    ComponentType component_id = StaticType;
    float rotationSpeed = 0.0f;  // radians per second
};

}  // namespace QX
