#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"
#include "gameplay/enemies/EnemyDifficulty.h"

namespace QX {

class EnvironmentTriggerEvent;
class KillYourselfEvent;
class Object;

/// Component type 97: a spiked ball with an eye that rolls at the player. When
/// its rolling direction flips it may stop to charge, spinning with sparks, and
/// leap; at the harder difficulties it throws spears while rolling fast. Once
/// its outer weak spots are dead a core opens; the core's death breaks it.
class Roller : public Component, public HandleFuncs<Roller> {
public:
    static constexpr ComponentType StaticType = ComponentType::Roller;

    static constexpr int kSpikeCount = 5;
    static constexpr float kSpikeDistance = 3.0f;
    static constexpr float kSpeedCap = 60.0f;
    static constexpr float kShootSpeed = 10.0f;   // spears fly only above this speed
    static constexpr float kChargeSpin = 30.0f;    // the charge ends, and the leap starts, at this spin
    static constexpr float kLeapHeight = 40.0f;
    static constexpr int kChargeEmission = 80;
    static constexpr float kSpearSpeed = 23.0f;
    static constexpr const char* kChargeArchetype = "RollerChargeParticles.json";

    void Update(float dt);
    void Destroy() override;
    void OnEnvironmentTrigger(const EnvironmentTriggerEvent* event);
    void OnKillYourself(const KillYourselfEvent* event);

    ComponentType component_id = StaticType;
    bool StartTriggered = false;
    std::string TriggerName;
    float TriggerDistance = 0.0f;
    EnemyDifficulty Difficulty = EnemyDifficulty::GREEN;
    bool Shoots = false;
    float ShootDelay = 1.0f;
    int OuterWeakSpotsHealth = 3;
    float Scale = 2.0f;
    int OuterWeakSpots = 2;

    bool IsSetUp = false;
    bool Triggered = false;
    Timer ShootTimer;
    TransformHandle OwnTransform;
    TransformHandle PlayerTransform;
    float Spin = 0.0f;
    int RollDirection = 1;
    GameObjHandle CoreWeakSpot;
    GameObjHandle RightWeakSpot;
    GameObjHandle LeftWeakSpot;
    GameObjHandle TopWeakSpot;
    GameObjHandle ChargeParticles;
    GameObjHandle Eye;
    bool Charging = false;
    std::vector<TransformHandle> Spikes;
    bool noChargeParticles = false;  // the archetype was missing once: not asked for again

private:
    bool SetUp();
    void ApplyDifficulty();
    void PrepareFracturing();
    void MakeParts();
    void PlaceSpots(glm::vec2 position);
    void ProbeGround(glm::vec2 position, float height);
    bool IsOwnPart(const Object& o) const;
    void StartCharge();
    void ThrowSpear(glm::vec2 position);
    void PlaceSpikes(glm::vec2 position, float rotation);
    void DeleteSpikes();
};

}  // namespace QX
