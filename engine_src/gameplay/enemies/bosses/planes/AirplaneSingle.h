#pragma once
// The single plane: a big flying body held by four wall-running corners in an
// arena that turns a quarter turn between phases. Knocking all four corners off
// opens the body's weak spot; three such phases, with an angry phase after the
// first two, end in its death sequence. Meanwhile it idles, charges with fans
// of spears, fires missile bursts and, later, sweeps a laser.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"
#include "gameplay/enemies/bosses/planes/AirplanePartner.h"
#include "gameplay/enemies/bosses/planes/AirplaneSingleCorner.h"
#include "gameplay/enemies/Beam.h"

namespace Phys {
class RigidBody;
}

namespace QX {

class KillBossOnCheatsEvent;

/// Component type 124.
class AirplaneSingle : public Component, public HandleFuncs<AirplaneSingle>,
                       public AirplanePartner {
public:
    static constexpr ComponentType StaticType = ComponentType::AirplaneSingle;

    using Corner = AirplaneSingleCorner;

    enum FlightPatterns : int { Toward = 0, Circle = 1, None = 2 };
    enum ArmType : int { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    enum OPStates : int { OP_Setup = 0, OP_Idle = 1, OP_Charging = 2, OP_ShootMissiles = 3, OP_Laser = 4, OPStateNum = 5 };
    enum Phases : int {
        PHASE_HORISONTAL = 0,
        PHASE_ANGRY_1 = 1,
        PHASE_VERTICAL = 2,
        PHASE_ANGRY_2 = 3,
        PHASE_SPINNING = 4,
        PHASE_DEAD = 5,
    };

    void Update(float dt);
    void OnCheatsKill(const KillBossOnCheatsEvent* event);
    /// Destroys the corner records; the objects they made stay.
    void Destroy() override;

    /// The number of corners off their walls.
    int FallenCorners() const;

    ComponentType component_id = StaticType;
    bool IsSetUp = false;
    bool IsActive = false;
    float FrameTime = 0.0f;
    bool DeathSent = false;
    TransformHandle PlayerTransform;
    GameObjHandle BossEntity;
    TransformHandle OwnTransform;
    Phys::RigidBody* Body = nullptr;
    TransformHandle LeftWall, RightWall;
    TransformHandle TopMarker;
    TransformHandle DeathCenter;
    Beam BossBeam;
    FlightPatterns FlightPattern = Toward;
    TransformHandle Target;
    TransformHandle OffsetPoint;
    glm::vec2 GoalPoint{0.0f, 0.0f};
    Timer RetargetTimer;
    GameObjHandle MainWeakSpot;
    std::vector<Corner> Corners;
    OPStates LastAttack = OP_Setup;
    OPStates OPState = OP_Setup;
    int OPStep = 0;
    Timer OPTimer;
    Timer SpearTimer;
    int SpearCount = 0;
    glm::vec2 Heading{0.0f, 1.0f};
    float BaseSpeed = 25.0f;
    float TurnRate = 2.0f;
    glm::vec2 LaserDirection{0.0f, 0.0f};
    int AttackLevel = 0;
    float IdleTime = 3.0f;
    bool LaserUnlocked = false;
    bool FallenOrbit = false;
    Phases Phase = PHASE_HORISONTAL;
    int PhaseStep = 0;
    Timer PhaseTimer;
    float ArmPhase = 0.0f;

    /// The set-up's missing object, named once while the boss waits.
    std::string Missing;

    /// The body's scale, sheet and frame grid: 0 idle, 1 attack, 2 laser.
    void SetLook(int look);

private:
    /// False while an object the boss needs is missing.
    bool SetUp();
    void StartFight();
    glm::vec2 Position() const;
    void Steer(float dt);
    void ChangeState(OPStates state);
    void UpdateAttacks(float dt);
    void UpdatePhase(float dt);
    void ChooseAttack();
    void ThrowSpear();
    void FireMissile();
    void PlaySonicBoom();
    bool AllCornersFallen() const;
    void ReviveCorners();
    void OpenMainSpot(bool active);
    /// Step 3 of a main phase: the open spot rides the body; its death moves on to `next`.
    void WatchMainSpot(Phases next);
    void TurnArena(float dt);
    /// Sets the turn to exactly `angle` once it has reached it; true then.
    bool TurnedTo(float angle);
    void Shake(float duration);
    void BounceOffWalls(bool on);
    void NextPhase(Phases phase);
    /// Step 0 of a phase: idle first, with these settings (an attack level of 0 keeps it).
    void EnterPhase(float idleTime, bool laser, int attackLevel);
    /// Step 1 of a turning main phase: the turn, the player bouncing, until `angle`;
    /// then the corners stand again and the spot closes. True in that update.
    bool TurnForNextRound(float angle, float dt);
    /// All four corners down: the body's spot opens (step 3).
    void OpenWhenAllFallen();
};

}  // namespace QX
