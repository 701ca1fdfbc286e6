#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 96.
class AmmoPickUp : public Component, public HandleFuncs<AmmoPickUp> {
public:
    static constexpr ComponentType StaticType = ComponentType::AmmoPickUp;

    ComponentType component_id = StaticType;
    int weaponType = 0;
    int amount = 0;
    bool respawn = false;
    // respawnDelay and isActive come from the level file; zero until then.
    float respawnDelay = 0.0f;
    bool isActive = false;
    bool refillForever = false;
    float delayTimer = 0.0f;
};

}  // namespace QX
