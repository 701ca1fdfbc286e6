/*
 * Gives the component class its type value, as a static constant and as the starting value of each
 * instance's component_id.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 127.
class ControllerRumble : public Component, public HandleFuncs<ControllerRumble> {
public:
    static constexpr ComponentType StaticType = ComponentType::ControllerRumble;

    ComponentType component_id = StaticType;
};

}  // namespace QX
