#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 129.
class SwitchDoor : public Component, public HandleFuncs<SwitchDoor> {
public:
    static constexpr ComponentType StaticType = ComponentType::SwitchDoor;

    ComponentType component_id = StaticType;
};

}  // namespace QX
