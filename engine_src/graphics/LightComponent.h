#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 8.
class LightComponent : public Component, public HandleFuncs<LightComponent> {
public:
    static constexpr ComponentType StaticType = ComponentType::LightComponent;

    ComponentType component_id = StaticType;
};

}  // namespace QX
