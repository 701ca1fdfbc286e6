#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 136.
class ForceWalkTrigger : public Component, public HandleFuncs<ForceWalkTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::ForceWalkTrigger;

    ComponentType component_id = StaticType;
};

}  // namespace QX
