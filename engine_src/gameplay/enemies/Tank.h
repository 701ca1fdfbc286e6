/*
 * Holds the settings of one enemy as plain data with defaults and declares no methods of its own,
 * so whoever reads the fields gives them their effect.
 */
#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 98.
class Tank : public Component, public HandleFuncs<Tank> {
public:
    static constexpr ComponentType StaticType = ComponentType::Tank;

    ComponentType component_id = StaticType;
    bool FlipLaser = false;
    float MoveSpeed = 8.0f;
    float FireSpeed = 25.0f;
    float ActivateDistance = 60.0f;
    bool Idle_BehaviorUntilFirstHit = false;
    bool Idle_LaserOn = false;
    // Both values start equal, so by default the range spans no angle.
    glm::vec2 Idle_MinMaxLaserAngleDegrees{0.0f, 0.0f};
    float Idle_LaserMoveSpeed = 1.0f;
    float Idle_LaserPauseTime = 0.5f;
    bool Idle_BombsOn = false;
    glm::vec2 Idle_BombThrowDirection{0.0f, 1.0f};
    float Idle_BombThrowForce = 1.0f;
    float Idle_BombThrowDelay = 1.0f;
};

}  // namespace QX
