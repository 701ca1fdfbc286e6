#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 70.
class ConstructionTrigger : public Component, public HandleFuncs<ConstructionTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::ConstructionTrigger;

    ComponentType component_id = StaticType;
};

}  // namespace QX
