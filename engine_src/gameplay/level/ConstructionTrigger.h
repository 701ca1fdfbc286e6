/*
 * Adds a type value to the target names inherited from TriggerTargetNames; FracturingTrigger has
 * the same shape, and one record layout serves both.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/level/TriggerTargetNames.h"

namespace QX {

/// Component type 70.
class ConstructionTrigger : public Component, public HandleFuncs<ConstructionTrigger>,
                          public TriggerTargetNames {
public:
    static constexpr ComponentType StaticType = ComponentType::ConstructionTrigger;

    ComponentType component_id = StaticType;
};

}  // namespace QX
