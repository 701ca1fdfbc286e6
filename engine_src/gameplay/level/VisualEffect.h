/*
 * Adds nothing to the component base but its type id, so there is no setting here to tune.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 91.
class VisualEffect : public Component, public HandleFuncs<VisualEffect> {
public:
    static constexpr ComponentType StaticType = ComponentType::VisualEffect;

    ComponentType component_id = StaticType;
};

}  // namespace QX
