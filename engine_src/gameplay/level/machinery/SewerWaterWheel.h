#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class EnvironmentTriggerEvent;

/// Component type 116: turns a wheel and starts its sound when its trigger fires.
class SewerWaterWheel : public Component, public HandleFuncs<SewerWaterWheel> {
public:
    static constexpr ComponentType StaticType = ComponentType::SewerWaterWheel;

    void Initialize() override;
    void OnEnvironmentTrigger(const EnvironmentTriggerEvent* event);
    void Update(float dt);

    ComponentType component_id = StaticType;
    bool StartActive = false;
    float RotationSpeed = 0.0f;  // radians per second
    std::string ActivatorName;
    std::string SFXName;
    float Volume = 1.0f;
};

}  // namespace QX
