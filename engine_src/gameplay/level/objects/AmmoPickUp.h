#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 96: fades in after a delay and, while active, hands
/// ammunition for one weapon to the player, who collects it (the player
/// controller asks GetActiveState, adds the ammunition and calls PickedUp).
class AmmoPickUp : public Component, public HandleFuncs<AmmoPickUp> {
public:
    static constexpr ComponentType StaticType = ComponentType::AmmoPickUp;

    void Update(float dt);
    bool GetActiveState() const { return isActive; }
    /// Taken: it stops giving and goes, unless it refills forever.
    void PickedUp();

    ComponentType component_id = StaticType;
    int weaponType = 0;  // a WeaponType, 0..5
    int amount = 0;
    bool respawn = false;  // stored and saved; not used
    // respawnDelay and isActive come from the level file; zero until then.
    float respawnDelay = 0.0f;  // stored and saved; not used
    bool isActive = false;
    bool refillForever = false;
    float delayTimer = 0.0f;  // seconds before it becomes active

    bool setUp = false;
    bool unknownWeapon = false;
    bool complained = false;
};

}  // namespace QX
