/*
 * Holds one flag beside the type value, off by default, so an ordinary elevator needs no setting.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 102.
class ElevatorBody : public Component, public HandleFuncs<ElevatorBody> {
public:
    static constexpr ComponentType StaticType = ComponentType::ElevatorBody;

    ComponentType component_id = StaticType;
    bool IsCreditsElevator = false;
};

}  // namespace QX
