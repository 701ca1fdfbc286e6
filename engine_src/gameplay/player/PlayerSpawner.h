#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 82: on its first update makes the object "Player" and the
/// object "Camera" at its own position and hands the level's abilities over.
class PlayerSpawner : public Component, public HandleFuncs<PlayerSpawner> {
public:
    static constexpr ComponentType StaticType = ComponentType::PlayerSpawner;

    void Update(float dt);

    bool spawned = false;  // not saved: a reloaded level spawns again
    ComponentType component_id = StaticType;
    bool SpawnWithCheats = false;
    bool HasGrapple = false;
    bool HasWeapon = false;
    bool HasDash = false;
    float InitialCameraZoom = 1.6f;
};

}  // namespace QX
