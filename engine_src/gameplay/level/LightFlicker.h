#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 144.
class LightFlicker : public Component, public HandleFuncs<LightFlicker> {
public:
    static constexpr ComponentType StaticType = ComponentType::LightFlicker;

    ComponentType component_id = StaticType;
};

}  // namespace QX
