/*
 * Declares its type value and no settings, which is why AddShared rather than Add registers it.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 140.
class HoldCollisionInfo : public Component, public HandleFuncs<HoldCollisionInfo> {
public:
    static constexpr ComponentType StaticType = ComponentType::HoldCollisionInfo;

    ComponentType component_id = StaticType;
};

}  // namespace QX
