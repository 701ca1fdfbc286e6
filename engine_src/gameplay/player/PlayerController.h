#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 9.
class PlayerController : public Component, public HandleFuncs<PlayerController> {
public:
    static constexpr ComponentType StaticType = ComponentType::PlayerController;

    ComponentType component_id = StaticType;
    bool grappleEnabled = false;
    bool attackingOn = false;
    float gravity = 5.4f;
    float frictionWithInput = 10.0f;
    float frictionNoInput = 12.0f;
    float acceleration = 240.0f;
    float jumpPower = 32.0f;
    float wallJumpPower = 24.0f;
    float attackSpeed = 55.0f;
    float gotHitTime = 1.5f;
    float maxLatchRange = 35.0f;
    float minLatchRange = 3.5f;
    float grappleForce = 500.0f;
    float staminaUsage = 120.0f;
    float maxStamina = 100.0f;
    float MovementTilt = 0.03f;
    float TiltSpeed = 0.5f;
    float currentTilt = 0.0f;
    float goalTilt = 0.0f;
};

}  // namespace QX
