#pragma once
// The Jack boss: a box that rolls, hops and flips its gravity, with a head on
// a neck of body pieces, a shirt and two spike-shooting hands. The head's
// component finds or makes every piece and runs the whole encounter.

#include <array>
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

class CameraController;
class KillBossOnCheatsEvent;
class PlayerController;
class WeakSpot;

/// Component type 15.
class JackHead : public Component, public HandleFuncs<JackHead> {
public:
    static constexpr ComponentType StaticType = ComponentType::JackHead;

    enum AttackType : int {
        At_OuterShoot = 0,
        At_InnerShoot = 1,
        At_Roll = 2,
        At_Jumping = 3,
        At_ShootDown = 4,
        At_DisruptStage = 5,
    };

    void Update(float dt);
    void OnKillBossOnCheats(const KillBossOnCheatsEvent* event);

    // The attacks and the motions they share (JackHeadAttacks.cpp).
    void StartAttack(AttackType type);
    void Hover(float frequency, float amplitude, float reach, float pulse);
    void Roll();
    void SpinBox(float speed);
    void FireFromHands();
    void Fire(glm::vec2 position, glm::vec2 direction, float speed);
    void UpdateOuterShot();
    void UpdateInnerShot(float dt);
    void UpdateJumping();
    void UpdateSlam(float dt);

    void OnHeadHit();

    ComponentType component_id = StaticType;
    glm::vec2 GravityDirection{0.0f, -1.0f};
    float speed = 40.0f;
    float acceleration = 25.0f;
    float minimumSpeed = 8.0f;
    float groundPosition = 19.25f;
    float leftPosition = 42.0f;
    float rightPosition = 84.0f;
    float dropPositionY = 0.0f;
    float dropPositionX = 0.0f;
    glm::vec2 rubbleMinPosition{0.0f, 0.0f};
    glm::vec2 rubbleMaxPosition{0.0f, 0.0f};
    int state = 2;
    float leftPosition_moving = 0.0f;
    float rightPosition_moving = 0.0f;
    float RightPosition = 0.0f;

    bool IsSetUp = false;
    bool IsEngaged = false;
    float ControlsTimer = 0.0f;
    bool ControlsRestored = false;
    float BaseScale = 1.0f;
    glm::vec2 HeadOffset{0.0f, 0.0f};
    glm::vec2 LeftHandOffset{-1.0f, 0.0f};
    glm::vec2 RightHandOffset{1.0f, 0.0f};
    glm::vec2 HeadOffsetWorld{0.0f, 0.0f};
    glm::vec2 LeftHandOffsetWorld{-1.0f, 0.0f};
    glm::vec2 RightHandOffsetWorld{1.0f, 0.0f};
    glm::vec2 BoxFromHead{0.0f, 0.0f};
    glm::vec2 LeftHandFromHead{0.0f, 0.0f};
    glm::vec2 RightHandFromHead{0.0f, 0.0f};
    glm::vec2 PlayerFromHead{0.0f, 0.0f};
    glm::vec2 PlayerFromHeadLocal{0.0f, 0.0f};
    float GravityStrength = 140.0f;
    int FightStep = 0;
    int FightPhase = 0;
    AttackType Attack = At_Jumping;
    int AttackStep = 0;
    int SweepCount = 0;
    int SlamStep = 0;
    bool AttackEndRequested = false;
    int SlamDirection = 1;
    TransformHandle BoxTransform;
    TransformHandle PlayerTransform;
    TransformHandle LeftHand;
    TransformHandle RightHand;
    std::vector<TransformHandle> Spikes;
    bool FollowX = true;
    bool FollowY = true;
    TransformHandle OwnTransform;
    HandleSys<CameraController>::Handle CameraControl;
    GameObjHandle Box;
    TransformHandle Shirt;
    std::vector<TransformHandle> BodyParts;
    Timer AttackTimer, SlamTimer, FightTimer, HitTimer, ShotTimer;
    float RollSpeed = 4.0f;
    float OuterShotInterval = 1.5f;
    float OuterShotInterval2 = 0.5f;
    float InnerShotInterval = 1.5f;
    bool HitThisFrame = false;
    std::vector<GameObjHandle> Birds;
    GameObjHandle HeadWeakSpot, LeftHandWeakSpot, RightHandWeakSpot;
    std::array<TransformHandle, 2> Beams{};
    // Kept per component rather than shared: a level played twice in one
    // process starts each boss afresh.
    Timer LandingCueTimer;
    glm::vec2 JumpVelocity{0.0f, 0.0f};
    /// The side of the dying roll's middle the head was on last update (0: not yet known).
    int DyingSide = 0;
    /// The set-up's missing object, named once while it waits.
    std::string Missing;

private:
    /// False while an object the encounter needs is missing.
    bool SetUp();
    void TestEngagement();
    void Engage();
    void UpdateBody(float dt);
    void UpdateIntro();
    void UpdateSpikes();
    void UpdateWeakSpots();
    void UpdateFight();
    void UpdateDying();

    Phys::RigidBody* BoxBody() const;
    PlayerController* Player() const;
    float GravityAngle() const;
    glm::vec2 HeadPosition() const;
    glm::vec2 BoxPosition() const;
    void PlayHeadPoolCue(const char* cue);
};

}  // namespace QX
