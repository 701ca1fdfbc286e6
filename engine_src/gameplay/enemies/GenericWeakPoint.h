#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 138.
class GenericWeakPoint : public Component, public HandleFuncs<GenericWeakPoint> {
public:
    static constexpr ComponentType StaticType = ComponentType::GenericWeakPoint;

    ComponentType component_id = StaticType;
};

}  // namespace QX
