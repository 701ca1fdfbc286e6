#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class EnvironmentTriggerEvent;

/// Component type 115: swaps its object's sprite image when its trigger fires.
class EnvironmentSprite : public Component, public HandleFuncs<EnvironmentSprite> {
public:
    static constexpr ComponentType StaticType = ComponentType::EnvironmentSprite;

    void Initialize() override;
    void OnEnvironmentTrigger(const EnvironmentTriggerEvent* event);

    ComponentType component_id = StaticType;
    std::string ActivatorName;
    std::string NewSprite;
    bool warned = false;  // the missing sprite is named once
};

}  // namespace QX
