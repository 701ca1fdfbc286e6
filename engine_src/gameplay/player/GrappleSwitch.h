#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CheckpointCollisionEvent;

/// Component type 128: a lever the player pulls by hanging on its latch. Once
/// turned past its swing it switches on for good and tells `_TargetName`.
class GrappleSwitch : public Component, public HandleFuncs<GrappleSwitch> {
public:
    static constexpr ComponentType StaticType = ComponentType::GrappleSwitch;

    void Initialize() override;
    void OnCheckPointCollision(const CheckpointCollisionEvent* event);
    void PerformSwitch(bool isSetup);
    void Start();
    void Update(float dt);

    ComponentType component_id = StaticType;
    float leverSwing = 0.6981317f;  // 40 degrees
    std::string _TargetName;
    std::string _SpaceTarget;
    GameObjHandle handleObject;
    GameObjHandle lightObject;
    GameObjHandle latchObject;
    GameObjHandle jointObject;
    GameObjHandle targetObject;
    GameObjHandle particlesObject;
    bool rumbling = false;
    float rumbleTime = 0.0f;
    float restAngle = 0.0f;
    bool started = false;
    bool isOn = false;

private:
    /// A restore asked for before the lever and its target exist; Start sends it.
    bool restorePending = false;
};

}  // namespace QX
