#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 107.
class ArrowButtonLogic : public Component, public HandleFuncs<ArrowButtonLogic> {
public:
    static constexpr ComponentType StaticType = ComponentType::ArrowButtonLogic;

    ComponentType component_id = StaticType;
};

}  // namespace QX
