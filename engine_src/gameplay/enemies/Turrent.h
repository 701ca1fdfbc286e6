#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 134: after an initial delay fires a bullet every
/// `_Frequency` seconds along a fixed angle. (The class name is kept as
/// level files spell it.)
class Turrent : public Component, public HandleFuncs<Turrent> {
public:
    static constexpr ComponentType StaticType = ComponentType::Turrent;

    static constexpr float kSpeedFactor = 1.6f;

    void Initialize() override;
    void Update(float dt);
    void ShootBullet();
    void Destroy() override {}

    ComponentType component_id = StaticType;
    // The level file gives these; zero until then.
    float _Frequency = 0.0f;     // seconds between shots
    float _InitialDelay = 0.0f;  // seconds
    float _AngleOfShot = 0.0f;   // degrees, counter-clockwise from (1, 0)
    float _SpeedOfShot = 0.0f;   // before the factor 1.6

    float shotTimer = 0.0f;
    glm::vec2 shotDirection{1.0f, 0.0f};
    bool started = false;
    bool complained = false;
};

}  // namespace QX
