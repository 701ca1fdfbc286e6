#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 24.
class CanvasSwitchButton : public Component, public HandleFuncs<CanvasSwitchButton> {
public:
    static constexpr ComponentType StaticType = ComponentType::CanvasSwitchButton;

    ComponentType component_id = StaticType;
};

}  // namespace QX
