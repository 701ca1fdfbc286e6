#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"

namespace QX {

class CameraController;
class GotHitEvent;

/// Component type 100: the hit points of a glowing target that the player's
/// attacks damage; drawn by its particles only. It starts once the space has
/// an object named "Camera".
class WeakSpot : public Component, public HandleFuncs<WeakSpot> {
public:
    static constexpr ComponentType StaticType = ComponentType::WeakSpot;

    static constexpr float kHitInterval = 0.3f;

    void Update(float dt);
    void OnGotHit(const GotHitEvent* event);
    bool IsDead() const { return currentHealth <= 0; }
    bool IsDamaged() const { return currentHealth < MaxHealth; }
    /// With fill the current health takes the value too.
    void SetMaxHealth(int value, bool fill);
    int GetCurrentHealth() const { return currentHealth; }

    ComponentType component_id = StaticType;
    int MaxHealth = 1;
    bool IsDeadFlag = false;
    bool Active = true;
    bool Latched = false;

    int currentHealth = 1;
    Timer hitTimer;
    bool started = false;
    float glow = 0.0f;
    HandleSys<CameraController>::Handle camera;
    GameObjHandle otherParticles;

private:
    void Start();
    /// The weapon's charge above 0.25; no weapon is no charge.
    bool WeaponCharging() const;
    void Glow(float s, float t);
};

}  // namespace QX
