#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class BossDeadEvent;
class CheckpointCollisionEvent;
class ElevatorMoveEvent;
class HoldCollisionInfoEvent;
class PlayerController;

/// Component type 102: the cabin of the last levels. The player rides it by
/// grappling its latches (right up, left down) while three checkers report
/// whether the player is inside and the shaft is clear. The boss's death
/// starts an ending: the fall back to the splash level or, with
/// `IsCreditsElevator`, the ride up past the credits to the main menu.
/// The ordinary ride is here, the endings in ElevatorEnding.cpp.
class ElevatorBody : public Component, public HandleFuncs<ElevatorBody> {
public:
    static constexpr ComponentType StaticType = ComponentType::ElevatorBody;

    /// Where the player is walked in the fall and in the credits ride.
    static constexpr float kFallWalkX = 126.6915f;
    static constexpr glm::vec2 kCreditsCabin{317.1862f, 450.8346f};
    static constexpr float kLowestY = -100.0f, kHighestY = 134.0f;

    void Initialize() override;
    void Update(float dt);
    void OnCheckPointCollision(const CheckpointCollisionEvent* event);
    void OnHoldCollisionInfo(const HoldCollisionInfoEvent* event);
    void OnBossDead(const BossDeadEvent* event);
    /// Kept for scripts; no engine event reaches it.
    void ChangeElevatorDesination(const ElevatorMoveEvent*) {}

    bool IsSetUp() const { return setUp; }
    bool IsSequenceRunning() const { return sequenceRunning; }
    int GetPhase() const { return phase; }
    bool IsPlayerInside() const { return playerInside; }
    bool IsUpClear() const { return upClear; }
    bool IsDownClear() const { return downClear; }
    int GetRideDirection() const { return direction; }

    ComponentType component_id = StaticType;
    bool IsCreditsElevator = false;

    /// The cabin shaking about a rest position in bursts of 0.2 s.
    struct Jitter {
        float duration = 0.0f, elapsed = 0.0f, burstInterval = 0.0f, nextBurst = 0.0f;
        float magnitude = 0.0f;
        bool active = false;
        float burstTimer = 0.0f;
        int axis = 0;  // 0 horizontal, 1 vertical, 2 both
        TransformHandle cabin;
        glm::vec2 rest{0.0f, 0.0f};
    };

private:
    void SetUp();
    void Ride(float dt);
    void StartJitter(float interval, float magnitude, float duration, int axis);
    void JitterStep(float dt);
    glm::vec2 CabinAt() const;
    void MoveCabinAndPlayer(glm::vec2 by);
    PlayerController* Controller() const;
    /// One walk step of the ending toward `targetX`, `speed` the input's size;
    /// true once the player was snapped there.
    bool WalkTo(float targetX, float speed, float within);
    /// Keeps the player at x (its own y) between the snap and the ride, where
    /// what is left of the walk would carry it off the cabin's middle.
    void HoldPlayerAt(float x);
    void TakePlayerInput();
    // The endings (ElevatorEnding.cpp).
    void StartAlarm();
    void BlinkAlarm(float dt);
    void FallStep(float dt);
    void BreakLoose();
    void CreditsStep(float dt);
    void PlaceCredits();
    void CreditText(const std::string& text, float size, glm::vec2 at);
    /// The placeholder's world position; a missing one is named and skipped.
    bool PlaceholderAt(const char* name, glm::vec2& at);
    void NextPhase(int next, float duration);
    /// A named object the ending needs; a missing one is named once.
    Object* Needed(const char* name);

    bool setUp = false;
    glm::vec2 cabinPosition{0.0f, 0.0f};
    float rideSpeed = 0.0f;
    GameObjHandle upLatch, downLatch;
    GameObjHandle playerChecker, topChecker, bottomChecker;
    bool upClear = false, downClear = false, playerInside = false;
    bool moving = false;
    int direction = 0;
    GameObjHandle player;
    Jitter jitter;

    bool sequenceRunning = false;
    bool ended = false;  // an ending ran to its end: the cabin stays out of ordinary mode
    int phase = 0;
    float phaseTimer = 0.0f, phaseDuration = 0.0f;
    bool verticalMotion = false;
    float fallTime = 0.0f;
    GameObjHandle alarmLight;
    float blinkTimer = 0.0f, blinkPeriod = 0.0f;
    int walkDirection = 0;
    std::string missingNamed;  // names already reported missing, each in quotes
};

}  // namespace QX
