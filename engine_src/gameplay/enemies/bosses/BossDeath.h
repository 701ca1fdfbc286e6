#pragma once
// A boss's death played as a table of timed steps: each step runs one update
// on entry, its per-update actions until its length has passed, and one update
// on exit. The player is held (no input, no gravity, invincible) until the
// last step, then BossDeadEvent goes out on the space.

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class BirdHead;
class GlobalFeedback;
class KillYourselfEvent;
class PlayerSpawnedEvent;
class Transform;

/// Which boss a death sequence belongs to.
enum class BossType : unsigned { DOCTOR = 0, PLANE = 1, SNAKE = 2 };

/// Component type 125.
class BossDeath : public Component, public HandleFuncs<BossDeath> {
public:
    static constexpr ComponentType StaticType = ComponentType::BossDeath;

    enum DeathState : int { ENTER = 0, DURING = 1, EXIT = 2 };

    /// One row of a sequence's table; an empty action does nothing. `timeUp`
    /// runs in the update whose per-update actions end the step.
    struct DeathStep {
        float length = 0.0f;
        void (*enter)(BossDeath&) = nullptr;
        void (*during)(BossDeath&, float dt) = nullptr;
        void (*timeUp)(BossDeath&) = nullptr;
        void (*exit)(BossDeath&) = nullptr;
    };
    struct Sequence {
        const DeathStep* steps = nullptr;
        int count = 0;
        /// Runs every update of the sequence before its step; may be empty.
        void (*beforeStep)(BossDeath&, float dt) = nullptr;
        /// Runs once the last step is passed, before DeathSequenceDone; may be empty.
        void (*end)(BossDeath&) = nullptr;
    };
    /// The table of a boss type; an empty one for a stored number that names none.
    static Sequence SequenceOf(BossType type);

    void Initialize() override;
    /// A sequence cut short gives the player back its controls (no event).
    void Destroy() override;
    void Update(float dt);
    void OnPlayerSpawn(const PlayerSpawnedEvent* event);
    void OnDeathEvent(const KillYourselfEvent* event);
    void DeathSequenceDone();

    // Shared by the tables.
    /// The "BossParticles" cloud at `at`, `height` by `width`, as every sequence makes it.
    void MakeSmoke(glm::vec2 at, float height, float width);
    void HideSmoke();
    void RemoveSmoke();
    /// Sets the cue on the owner's emitter (and plays it).
    void SetEmitterCue(const char* cue, bool play);
    void SetScatter(bool on);
    /// Plays a cue of the space's cue pool on its sound space.
    void PlayPoolCue(const char* cue);
    void ScaleAlpha(float k);
    /// The owner's sprite z-layer minus one (0 without a sprite).
    int BelowLayer() const;
    glm::vec2 OwnerPosition() const;
    /// The HUD's BOSS_DEFEATED pop-up.
    void AnnounceWin();
    /// The closing zoom back to 2 over a second.
    void ZoomBack();
    /// The slow motion after the burst.
    void SlowDown();
    /// The space's camera feedback, or null.
    GlobalFeedback* SpaceFeedback() const;
    /// The owner's transform, or null.
    Transform* OwnTransform() const;
    /// The end of a swelling: the owner four times as opaque, the cloud hidden.
    void StopSwelling();
    /// The cloud removed and the owner's `Fracturing` (if any) set to burst into
    /// 15 slices that fly up and fade, then the burst itself.
    void Burst();

    ComponentType component_id = StaticType;
    BossType m_DeathType = BossType::DOCTOR;

    bool IsDying = false;
    DeathState StepState = ENTER;
    int Step = 0;
    glm::vec2 OrbitCenter{0.0f, 0.0f};
    bool Orbiting = false;
    int NodeIndex = 0;
    float OrbitAngle = 0.0f;
    int OrbitMode = 0;
    float OrbitSpeed = 1.0f;
    float OrbitRadius = 35.0f;
    GameObjHandle SmokeObject;
    GameObjHandle PlayerObject;
    /// SNAKE: the owner's crow.
    HandleSys<BirdHead>::Handle Crow;
    float StepLength = 0.0f;
    float StepElapsed = 0.0f;
    float TickInterval = 0.0f;
    float NextTick = 0.0f;

private:
    /// Holds (or frees) the player: input, gravity and invincibility.
    void HoldPlayer(bool hold);
};

}  // namespace QX
