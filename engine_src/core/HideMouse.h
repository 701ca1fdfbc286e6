#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 90.
class HideMouse : public Component, public HandleFuncs<HideMouse> {
public:
    static constexpr ComponentType StaticType = ComponentType::HideMouse;

    ComponentType component_id = StaticType;

    /// Listed in the update table; there is nothing to do per frame.
    void Update(float) {}
};

}  // namespace QX
