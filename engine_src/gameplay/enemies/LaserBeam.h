#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/enemies/Beam.h"

namespace QX {

/// Component type 131: casts a hazardous beam along its object's "up" while
/// the player is within `_ActiveDistance`. The beam's objects stay in the
/// space as last drawn when the player leaves the range or the laser goes.
class LaserBeam : public Component, public HandleFuncs<LaserBeam> {
public:
    static constexpr ComponentType StaticType = ComponentType::LaserBeam;

    void Update(float dt);
    void Start();
    void CheckPlayerDistance();
    void ShootBeam();
    void Destroy() {}

    ComponentType component_id = StaticType;
    bool AlwaysActive = false;  // read by nothing
    float _ActiveDistance = 200.0f;
    float _BeamRange = 100.0f;

    bool started = false;
    bool playerInRange = false;
    GameObjHandle player;
    int frameCounter = 0;
    Beam beam;
};

}  // namespace QX
