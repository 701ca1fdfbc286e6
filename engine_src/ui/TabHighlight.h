#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 28.
class TabHighlight : public Component, public HandleFuncs<TabHighlight> {
public:
    static constexpr ComponentType StaticType = ComponentType::TabHighlight;

    ComponentType component_id = StaticType;
};

}  // namespace QX
