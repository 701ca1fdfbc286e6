#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 106.
class HealthBuddyHive : public Component, public HandleFuncs<HealthBuddyHive> {
public:
    static constexpr ComponentType StaticType = ComponentType::HealthBuddyHive;

    ComponentType component_id = StaticType;
    float spawnDelayTimer = 0.0f;
    bool isActive = false;  // recomputed every update
    bool isPulsingDown = true;
    int HealthBuddyCount = 0;
    float SpawnSpeed = 0.0f;
};

}  // namespace QX
