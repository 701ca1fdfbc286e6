#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 141.
class BirdSwarm : public Component, public HandleFuncs<BirdSwarm> {
public:
    static constexpr ComponentType StaticType = ComponentType::BirdSwarm;

    ComponentType component_id = StaticType;
};

}  // namespace QX
