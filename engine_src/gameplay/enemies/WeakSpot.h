#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 100.
class WeakSpot : public Component, public HandleFuncs<WeakSpot> {
public:
    static constexpr ComponentType StaticType = ComponentType::WeakSpot;

    ComponentType component_id = StaticType;
};

}  // namespace QX
