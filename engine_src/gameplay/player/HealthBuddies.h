#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"

namespace QX {

class KillYourselfEvent;
class PickUpEvent;

/// Component type 46: one of the player's hit points. Free it sits and blinks;
/// picked up it follows the player (the first one) or the Transform it was given.
class HealthBuddies : public Component, public HandleFuncs<HealthBuddies> {
public:
    static constexpr ComponentType StaticType = ComponentType::HealthBuddies;

    HealthBuddies();
    /// A picked-up buddy destroyed without dying (a level change) still gives its place back.
    void Destroy() override;

    void Update(float dt);
    bool GetStarted() const { return started; }
    bool IsOnPlayer() const { return onPlayer; }
    void OnPickUp(const PickUpEvent* event);
    void OnKillYourself(const KillYourselfEvent* event);
    void Blink(float dt);
    void Pulse(float dt);

    /// Buddies picked up and not yet gone, over the whole process.
    static int buddyCount;

    ComponentType component_id = StaticType;
    float blinkDelay = 0.0f;
    bool isBlinking = false;
    bool isPulsingDown = true;
    bool isDying = false;
    TransformHandle ownTransform;
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 followOffset{0.0f, 4.5f};
    glm::vec2 target{0.0f, 0.0f};
    TransformHandle followTransform;
    bool started = false;
    bool onPlayer = false;
    Timer pickUpTimer;
    Timer dyingTimer;
    Timer wanderTimer;
    int index = 0;
    float wanderRadiusTarget = 0.0f;
    float wanderSpeedTarget = 0.0f;
    float wanderRadius = 0.0f;
    float wanderSpeed = 0.0f;
    float idleTime = 0.0f;

private:
    void Start();
    bool counted = false;  // holds a place in buddyCount
};

}  // namespace QX
