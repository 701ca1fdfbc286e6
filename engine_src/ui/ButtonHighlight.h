#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 26.
class ButtonHighlight : public Component, public HandleFuncs<ButtonHighlight> {
public:
    static constexpr ComponentType StaticType = ComponentType::ButtonHighlight;

    ComponentType component_id = StaticType;
};

}  // namespace QX
