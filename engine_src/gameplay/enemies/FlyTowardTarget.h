#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 137.
class FlyTowardTarget : public Component, public HandleFuncs<FlyTowardTarget> {
public:
    static constexpr ComponentType StaticType = ComponentType::FlyTowardTarget;

    ComponentType component_id = StaticType;
};

}  // namespace QX
