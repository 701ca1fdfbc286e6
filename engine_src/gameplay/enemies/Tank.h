#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 98.
class Tank : public Component, public HandleFuncs<Tank> {
public:
    static constexpr ComponentType StaticType = ComponentType::Tank;

    ComponentType component_id = StaticType;
};

}  // namespace QX
