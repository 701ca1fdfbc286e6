#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 113.
class ShadowTrigger : public Component, public HandleFuncs<ShadowTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::ShadowTrigger;

    ComponentType component_id = StaticType;
};

}  // namespace QX
