/*
 * Plain data for a flicker component: a rate, a starting state and two trigger names, each keeping
 * its default until something overwrites it.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 144.
class LightFlicker : public Component, public HandleFuncs<LightFlicker> {
public:
    static constexpr ComponentType StaticType = ComponentType::LightFlicker;

    ComponentType component_id = StaticType;
    float flickerRate = 1.0f;
    bool startOff = false;
    std::string TriggerTurnOn;
    std::string TriggerTurnOff;
};

}  // namespace QX
