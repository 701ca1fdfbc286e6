#pragma once
// One plane of the boss made of two planes: it steers a unit heading toward a
// goal and pushes its body along it, carries two weak spots and a pilot, and
// switches between patterns with its partner (one joins them with a laser).
// Left alone it takes the wreck's pilot, grows a third spot and cycles through
// ramming with spears, dropping its pilots and missile bursts.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"
#include "gameplay/enemies/bosses/planes/AirplanePartner.h"

namespace Phys {
class RigidBody;
}

namespace QX {

/// Component type 99.
class Airplane : public Component, public HandleFuncs<Airplane>,
                 public AirplanePartner {
public:
    static constexpr ComponentType StaticType = ComponentType::Airplane;

    enum FlightPatterns : int { Toward = 0, Circle = 1, None = 2 };
    enum MovementPatterns : int { Idle = 0, PairUp = 1, Charge = 2, MovementPattern_Num = 3 };
    enum PlaneStates : int { BothAlive = 0, CatchingPilot = 1, OnlyPlane = 2 };
    enum OPStates : int { OP_Setup = 0, OP_Idle = 1, OP_DroppingPilots = 2, OP_ShootMissiles = 3, OPStateNum = 4 };

    void Update(float dt);

    ComponentType component_id = StaticType;
    bool IsSetUp = false;
    float FrameTime = 0.0f;
    bool IsSparky = false;
    TransformHandle Partner;
    TransformHandle PlayerTransform;
    TransformHandle OwnTransform;
    Phys::RigidBody* Body = nullptr;
    TransformHandle TopLeftMarker, TopRightMarker, TopMarker;
    bool IsDestroyed = false;
    GameObjHandle Beam1, Beam2;
    std::vector<std::string> HurtTags{"Player"};
    FlightPatterns FlightPattern = Toward;
    TransformHandle Target;
    TransformHandle OffsetPoint;
    glm::vec2 GoalPoint{0.0f, 0.0f};
    MovementPatterns MovementPattern = Idle;
    int PatternEntered = 0;
    Timer SpearTimer;
    Timer RetargetTimer;
    Timer PatternTimer;
    GameObjHandle LeftWeakSpot, RightWeakSpot, ExtraWeakSpot;
    TransformHandle Pilot1, Pilot2;
    bool Pilot2Riding = false;
    bool Pilot1Riding = true;
    OPStates OPState = OP_Setup;
    int OPStep = 0;
    Timer OPTimer;
    PlaneStates PlaneState = BothAlive;
    glm::vec2 Heading{0.0f, 1.0f};
    float BaseSpeed = 16.0f;
    float TurnRate = 2.0f;
    glm::vec2 Pilot1BeamDirection{0.0f, 0.0f};
    glm::vec2 Pilot2BeamDirection{0.0f, 0.0f};

    /// The lone plane's third spot died: its kill and the boss's death went out.
    bool DeathSent = false;
    /// The set-up's missing object, named once while the plane waits.
    std::string Missing;

private:
    /// False while an object the plane needs is missing.
    bool SetUp();
    glm::vec2 Position() const;
    void Steer(float dt);
    void TakeWreck(Airplane& wreck);
    void Die();
    void UpdateMovement(float dt);
    void CastLaser(const GameObjHandle& beam, glm::vec2 from, glm::vec2 direction,
                   const std::vector<std::string>& stopTags);
    TransformHandle RandomMarker() const;
    void ChangeState(OPStates state);
    void UpdateAttacks(float dt);
    void DropPilots(float dt);
    void ThrowSpear();
    void FireMissile();
};

}  // namespace QX
