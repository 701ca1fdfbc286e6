#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 46.
class HealthBuddies : public Component, public HandleFuncs<HealthBuddies> {
public:
    static constexpr ComponentType StaticType = ComponentType::HealthBuddies;

    ComponentType component_id = StaticType;
    float blinkDelay = 0.0f;
    bool isBlinking = false;
    bool isPulsingDown = true;
    bool isDying = false;
};

}  // namespace QX
