/*
 * Holds one flag beside the type value; KillOnTrigger starts true, so a trigger that should not
 * kill has to turn it off.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 114.
class EnvironmentTrigger : public Component, public HandleFuncs<EnvironmentTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::EnvironmentTrigger;

    ComponentType component_id = StaticType;
    bool KillOnTrigger = true;
};

}  // namespace QX
