#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 20.
class TabCanvas : public Component, public HandleFuncs<TabCanvas> {
public:
    static constexpr ComponentType StaticType = ComponentType::TabCanvas;

    ComponentType component_id = StaticType;
};

}  // namespace QX
