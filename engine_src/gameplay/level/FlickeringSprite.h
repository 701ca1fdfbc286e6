/*
 * Settings for a flicker as min and max pairs, 0.125 to 0.165 for the delay and 1 to 2 for the
 * start time; the class does not enforce their order.
 */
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
    bool startActive = true;
    float minFlickerDelay = 0.125f;
    float maxFlickerDelay = 0.165f;
    float minFlickerStartTime = 1.0f;
    float maxFlickerStartTime = 2.0f;
};

}  // namespace QX
