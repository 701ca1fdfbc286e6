/*
 * Settings for a wheel as plain data: it starts inactive with a rotation speed of 0, so activation
 * alone gives it no turn without a speed.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 116.
class SewerWaterWheel : public Component, public HandleFuncs<SewerWaterWheel> {
public:
    static constexpr ComponentType StaticType = ComponentType::SewerWaterWheel;

    ComponentType component_id = StaticType;
    bool StartActive = false;
    float RotationSpeed = 0.0f;
    std::string ActivatorName;
    std::string SFXName;
    float Volume = 1.0f;
};

}  // namespace QX
