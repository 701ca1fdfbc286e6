#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 117.
class SewerPiston : public Component, public HandleFuncs<SewerPiston> {
public:
    static constexpr ComponentType StaticType = ComponentType::SewerPiston;

    ComponentType component_id = StaticType;
};

}  // namespace QX
