/*
 * Adds a type value to the target names inherited from TriggerTargetNames, whose members the
 * shared record layout points at.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/level/TriggerTargetNames.h"

namespace QX {

/// Component type 68.
class FracturingTrigger : public Component, public HandleFuncs<FracturingTrigger>,
                          public TriggerTargetNames {
public:
    static constexpr ComponentType StaticType = ComponentType::FracturingTrigger;

    ComponentType component_id = StaticType;
};

}  // namespace QX
