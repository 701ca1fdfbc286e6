#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 25.
class CanvasSwitchAnimation : public Component, public HandleFuncs<CanvasSwitchAnimation> {
public:
    static constexpr ComponentType StaticType = ComponentType::CanvasSwitchAnimation;

    ComponentType component_id = StaticType;
};

}  // namespace QX
