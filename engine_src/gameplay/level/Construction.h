#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 62.
class Construction : public Component, public HandleFuncs<Construction> {
public:
    static constexpr ComponentType StaticType = ComponentType::Construction;

    ComponentType component_id = StaticType;
};

}  // namespace QX
