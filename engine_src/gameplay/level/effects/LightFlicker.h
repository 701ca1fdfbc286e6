#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"

namespace QX {

class EnvironmentTriggerEvent;

/// Component type 144: the owner's light toggles between full and dim at
/// random intervals; level triggers switch it on (its TriggerTurnOn) or off
/// (any other trigger).
class LightFlicker : public Component, public HandleFuncs<LightFlicker> {
public:
    static constexpr ComponentType StaticType = ComponentType::LightFlicker;

    void Initialize() override;
    void Start();
    void Update(float dt);
    void OnEnvironmentTrigger(const EnvironmentTriggerEvent* event);

    ComponentType component_id = StaticType;
    float flickerRate = 1.0f;
    bool startOff = false;
    std::string TriggerTurnOn;
    std::string TriggerTurnOff;  // kept and saved; nothing reads it

    bool started = false;
    bool lit = true;
    bool enabled = true;
    Timer timer;
    float nextToggle = 0.0f;
    float baseIntensity = 0.0f;
    float currentRate = 0.0f;
};

}  // namespace QX
