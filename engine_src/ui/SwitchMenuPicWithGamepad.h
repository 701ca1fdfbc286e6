#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 147.
class SwitchMenuPicWithGamepad : public Component, public HandleFuncs<SwitchMenuPicWithGamepad> {
public:
    static constexpr ComponentType StaticType = ComponentType::SwitchMenuPicWithGamepad;

    ComponentType component_id = StaticType;
};

}  // namespace QX
