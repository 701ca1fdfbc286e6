#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 109.
class BreakableObject : public Component, public HandleFuncs<BreakableObject> {
public:
    static constexpr ComponentType StaticType = ComponentType::BreakableObject;

    ComponentType component_id = StaticType;
};

}  // namespace QX
