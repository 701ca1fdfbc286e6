#pragma once

#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 53: the owner's sprite stays visible for a random while,
/// vanishes for a random blink, and repeats.
class FlickeringSprite : public Component, public HandleFuncs<FlickeringSprite> {
public:
    static constexpr ComponentType StaticType = ComponentType::FlickeringSprite;

    void Initialize() override;
    void Update(float dt);
    /// Refused, with a message, while the owner has no sprite.
    void StartFlicker();
    /// The sprite keeps whatever colour it has.
    void StopFlicker() { startActive = false; }

    ComponentType component_id = StaticType;
    bool startActive = true;
    float minFlickerDelay = 0.125f;
    float maxFlickerDelay = 0.165f;
    float minFlickerStartTime = 1.0f;
    float maxFlickerStartTime = 2.0f;
    glm::vec4 savedColor{1.0f, 1.0f, 1.0f, 1.0f};
    float visibleTimer = 0.0f;
    float blinkTimer = 0.0f;

private:
    void DrawTimers();
};

}  // namespace QX
