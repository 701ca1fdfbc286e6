/*
 * Declares a component with a type value and no settings; its record is added without a field
 * layout.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 145.
class KillAfterTime : public Component, public HandleFuncs<KillAfterTime> {
public:
    static constexpr ComponentType StaticType = ComponentType::KillAfterTime;

    ComponentType component_id = StaticType;
};

}  // namespace QX
