#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 69.
class ApplyFracturedVelocity : public Component, public HandleFuncs<ApplyFracturedVelocity> {
public:
    static constexpr ComponentType StaticType = ComponentType::ApplyFracturedVelocity;

    ComponentType component_id = StaticType;
};

}  // namespace QX
