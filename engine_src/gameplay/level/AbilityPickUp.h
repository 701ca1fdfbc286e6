/*
 * Ties a component class to its type value, as a constant usable without an object and as a field
 * in each instance.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 73.
class AbilityPickUp : public Component, public HandleFuncs<AbilityPickUp> {
public:
    static constexpr ComponentType StaticType = ComponentType::AbilityPickUp;

    ComponentType component_id = StaticType;
};

}  // namespace QX
