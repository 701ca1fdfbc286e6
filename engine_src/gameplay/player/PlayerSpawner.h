#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 82.
class PlayerSpawner : public Component, public HandleFuncs<PlayerSpawner> {
public:
    static constexpr ComponentType StaticType = ComponentType::PlayerSpawner;

    ComponentType component_id = StaticType;
    bool SpawnWithCheats = false;
    bool HasGrapple = false;
    bool HasWeapon = false;
    bool HasDash = false;
    float InitialCameraZoom = 1.6f;
};

}  // namespace QX
