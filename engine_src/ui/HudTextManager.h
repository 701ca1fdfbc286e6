#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 119.
class HudTextManager : public Component, public HandleFuncs<HudTextManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::HudTextManager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
