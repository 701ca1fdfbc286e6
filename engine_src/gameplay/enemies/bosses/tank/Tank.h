#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"

namespace Phys {
class RigidBody;
}

namespace QX {

/// Component type 98: a ground boss that rolls under the player, throws fans of
/// three bombs and sweeps a short laser. Two weak spots ride at its sides; when
/// both are dead a third opens on it, and when that one dies the tank and its
/// parts are deleted. Before its first hit it may idle with a sweeping laser
/// and timed bombs.
class Tank : public Component, public HandleFuncs<Tank> {
public:
    static constexpr ComponentType StaticType = ComponentType::Tank;

    enum States : int { Idle = 0, Moving = 1, Shooting = 2, Beam = 3 };

    static constexpr float kLaserLength = 20.0f;
    static constexpr float kLaserWidth = 0.5f;
    static constexpr int kLaserDamage = 10;
    static constexpr float kStopDistance = 14.0f;
    static constexpr float kSideSpotOffset = 4.0f;

    void Update(float dt);

    ComponentType component_id = StaticType;
    bool FlipLaser = false;
    float MoveSpeed = 8.0f;
    float FireSpeed = 25.0f;
    float ActivateDistance = 60.0f;
    bool Idle_BehaviorUntilFirstHit = false;
    bool Idle_LaserOn = false;
    glm::vec2 Idle_MinMaxLaserAngleDegrees{0.0f, 0.0f};
    float Idle_LaserMoveSpeed = 1.0f;
    float Idle_LaserPauseTime = 0.5f;
    bool Idle_BombsOn = false;
    glm::vec2 Idle_BombThrowDirection{0.0f, 1.0f};
    float Idle_BombThrowForce = 1.0f;
    float Idle_BombThrowDelay = 1.0f;

    bool IsSetUp = false;
    bool complained = false;  // a missing part was named once
    float FrameTime = 0.0f;
    bool LaserSweepUp = true;
    float LaserAngle = 0.0f;  // degrees
    Timer BombTimer;
    TransformHandle PlayerTransform;
    TransformHandle OwnTransform;
    Phys::RigidBody* Body = nullptr;
    std::vector<std::string> HurtTags{"Player"};
    GameObjHandle TankBeam;
    int MoveDirection = 0;
    States State = Idle;
    int StateStep = 0;
    Timer StateTimer;
    int ShootSign = 0;
    glm::vec2 ShootDirection{0.0f, 0.0f};
    glm::vec2 LaserDirection{0.0f, 0.0f};
    int BeamSign = 1;
    std::vector<std::string> BeamStopTags{"Wall", "Player", "StopBeam"};
    GameObjHandle LeftWeakSpot;
    GameObjHandle RightWeakSpot;
    GameObjHandle UpWeakSpot;

private:
    bool SetUp();
    void ChangeState(States s);
    void SetBeamAlpha(float a);
    void CastLaser(bool hurts);
    void ThrowBomb(glm::vec2 direction, float speed);
    void IdleLaserStep(float dt);
    void IdleBombStep();
    void MovingStep(glm::vec2 toPlayer);
    void ShootingStep(glm::vec2 toPlayer);
    void BeamStep(glm::vec2 toPlayer, float dt);
    void PlaceSpots(glm::vec2 position);
    glm::vec2 Position() const;
};

}  // namespace QX
