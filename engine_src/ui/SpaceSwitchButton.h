#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 72.
class SpaceSwitchButton : public Component, public HandleFuncs<SpaceSwitchButton> {
public:
    static constexpr ComponentType StaticType = ComponentType::SpaceSwitchButton;

    ComponentType component_id = StaticType;
};

}  // namespace QX
