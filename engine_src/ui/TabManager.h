#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 19.
class TabManager : public Component, public HandleFuncs<TabManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::TabManager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
