#pragma once
// The crow boss: a snake of BirdNode segments built around the head's object.
// The head steers the lead node, hands the nodes their states through a wave
// that runs down the body, and drives two machines: the phase of the fight
// and the running attack (BirdHeadPhases.cpp, BirdHeadAttacks.cpp).

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"
#include "gameplay/enemies/bosses/crow/BirdNode.h"

namespace Phys {
class RigidBody;
}

namespace QX {

class EnvironmentTriggerEvent;
class KillBossOnCheatsEvent;

/// Component type 13.
class BirdHead : public Component, public HandleFuncs<BirdHead> {
public:
    static constexpr ComponentType StaticType = ComponentType::BirdHead;

    enum Phases : int { PHASE_ONE = 0, PHASE_TWO = 1, PHASE_THREE = 2, PHASE_DEAD = 3 };
    enum AttackStates : int { AS_IDLE = 0, AS_DIG_THEN_SHOOT = 1, AS_SHOOT_SPIKES = 2, AS_CHARGING = 3, AS_NO_STATE = 4 };

    /// Chain entries the set-up builds; the head's own object is the middle one.
    static constexpr int kBodyLength = 37;
    static constexpr int kHeadIndex = 18;

    void Update(float dt);
    void Destroy() override {}
    void OnEnvironmentTrigger(const EnvironmentTriggerEvent* event);
    void OnKillBossOnCheats(const KillBossOnCheatsEvent* event);

    /// The BirdNode of a chain entry; null when the node (or its component) is gone.
    static BirdNode* GetNode(const TransformHandle& node);
    void SetAttackState(AttackStates s);
    void SetPhase(Phases p);
    void StartWingWave(BirdNode::WingStates s);
    void SteerNode(const TransformHandle& node, float x, float y);
    /// Inserts four plain nodes at every twelfth chain index.
    void GrowBody();

    bool IsSetUp() const { return isSetUp; }
    bool IsActive() const { return isActive; }

    ComponentType component_id = StaticType;
    float speed = 0.0f;
    float acceleration = 0.0f;
    float minimumSpeed = 0.0f;

    bool isSetUp = false;
    bool isActive = false;
    float frameTime = 0.0f;
    std::vector<TransformHandle> bodyNodes;
    std::vector<TransformHandle> chain;
    TransformHandle leadNode;
    TransformHandle deathCenter;
    TransformHandle player;
    Timer weakSpotTimer;
    TransformHandle chasingHazard;
    TransformHandle digTarget, digTarget2;
    TransformHandle shootTarget, shootTarget2;
    TransformHandle deathTarget;
    bool secondSetRebuilt = false;
    Phases phase = PHASE_ONE;
    int phaseStep = 0;
    Timer phaseTimer;
    bool deathDone = false;
    float hoverRadius = 20.0f;
    GameObjHandle weakSpot;
    GameObjHandle weakSpot2, weakSpot3;
    TransformHandle weakSpotAnchor;
    bool hardMode = false;
    AttackStates attackState = AS_IDLE;
    int attackStep = 0;
    Timer attackTimer;
    bool endAttackAfterCycle = false;
    bool isReformed = false;
    int spikeCenter = 0;
    std::vector<TransformHandle> spikeNodes;
    int repeatCount = 0;
    std::vector<TransformHandle> hitNodes;
    Timer waveTimer;
    bool waveActive = false;
    BirdNode::WingStates waveState = BirdNode::WS_NUM;
    float deathTimer = 3.0f;
    TransformHandle selfTransform;
    /// What the set-up waits for, said once.
    std::string Missing;

private:
    bool SetUp();
    /// The first object the encounter needs that the level lacks, or empty.
    std::string FindMissing();
    void MakeCovers();
    void MakeLead(const TransformHandle& node);
    void Activate();
    /// A timed camera blend sent to the game session.
    void CameraEvent(const TransformHandle& anchor, float weight, float zoom);
    void PlaceWeakSpot();
    void AdvanceWingWave();
    void RaiseHazard(float dt);
    void ReadTestKeys();
    Phys::RigidBody* LeadBody() const;
    glm::vec2 LeadPosition() const;
    glm::vec2 PlayerPosition() const;
    void SteerLead(glm::vec2 to) { SteerNode(leadNode, to.x, to.y); }
    /// `HasSpikes` on every chain node.
    void SetAllSpikes(bool on);
    /// Spikes up where sin(a i + b T) > c.
    void Ripple(float a, float b, float c);
    void SetNodeStates(std::size_t count, BirdNode::NodeStates state);
    void RebuildTagged(const char* tag);
    void SetLeadPicture(const char* texture, int columns, int rows, unsigned last);
    void PlayOnPlayer(const char* cue);

    // Phases (BirdHeadPhases.cpp).
    void RunPhase();
    void PhaseOne();
    void PhaseTwo();
    void PhaseThree();
    void PhaseDead();
    /// Step 1 of the second and third phases: the dig runs one cycle, then the crow circles.
    void CircleAfterTheDig();
    void WalkWeakSpot(int m);
    /// hitNodes[k], or the node the spot would have visited when the player skipped it.
    TransformHandle HitNode(std::size_t k) const;
    void ReviveSpot(const GameObjHandle& spot);
    bool SpotDead(const GameObjHandle& spot) const;

    // Attacks (BirdHeadAttacks.cpp).
    void RunAttack();
    void Idle();
    void DigThenShoot();
    void ShootSpikes();
    void Charge();
    std::size_t DigDepth() const;
};

}  // namespace QX
