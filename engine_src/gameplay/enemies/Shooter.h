#pragma once

#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Timer.h"

namespace QX {

/// Component type 47: fires a bullet at the object named `targetTag` at a
/// fixed interval, or along `direction` while there is none.
class Shooter : public Component, public HandleFuncs<Shooter> {
public:
    static constexpr ComponentType StaticType = ComponentType::Shooter;

    Shooter() = default;
    Shooter(std::string target, float speed, float delay, float variance)
        : shootDelay(delay), shootDelayVariance(variance), bulletSpeed(speed), targetTag(std::move(target)) {}

    void Update(float dt);
    void Start();

    ComponentType component_id = StaticType;
    float shootDelay = 1.0f;  // seconds
    float shootDelayVariance = 0.0f;
    float bulletSpeed = 5.0f;
    glm::vec2 direction{1.0f, 0.0f};
    std::string targetTag = "Player";

    bool started = false;
    TransformHandle ownTransform;
    TransformHandle target;
    Timer shotTimer;

private:
    void FindTarget();
};

}  // namespace QX
