#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 101.
class ElevatorTrigger : public Component, public HandleFuncs<ElevatorTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::ElevatorTrigger;

    ComponentType component_id = StaticType;
};

}  // namespace QX
