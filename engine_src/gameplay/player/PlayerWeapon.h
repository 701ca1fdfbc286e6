#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 93.
class PlayerWeapon : public Component, public HandleFuncs<PlayerWeapon> {
public:
    static constexpr ComponentType StaticType = ComponentType::PlayerWeapon;

    ComponentType component_id = StaticType;
    int StartType = 0;  // saved and editable; the weapon does not read it
    float charge = 0.0f;  // how far a throw is charged; not saved

    bool IsCharging() const { return charge > 0.25f; }
};

}  // namespace QX
