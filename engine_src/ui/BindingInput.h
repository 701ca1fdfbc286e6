#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 27.
class BindingInput : public Component, public HandleFuncs<BindingInput> {
public:
    static constexpr ComponentType StaticType = ComponentType::BindingInput;

    ComponentType component_id = StaticType;
};

}  // namespace QX
