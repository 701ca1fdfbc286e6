#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 120.
class DSPField : public Component, public HandleFuncs<DSPField> {
public:
    static constexpr ComponentType StaticType = ComponentType::DSPField;

    ComponentType component_id = StaticType;
};

}  // namespace QX
