#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 53.
class FlickeringSprite : public Component, public HandleFuncs<FlickeringSprite> {
public:
    static constexpr ComponentType StaticType = ComponentType::FlickeringSprite;

    ComponentType component_id = StaticType;
    bool startActive = false;
    float minFlickerDelay = 0.0f;
    float maxFlickerDelay = 0.0f;
    float minFlickerStartTime = 0.0f;
    float maxFlickerStartTime = 0.0f;
};

}  // namespace QX
