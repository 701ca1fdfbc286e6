#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 133.
class LevelSwitchTrigger : public Component, public HandleFuncs<LevelSwitchTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::LevelSwitchTrigger;

    ComponentType component_id = StaticType;
};

}  // namespace QX
