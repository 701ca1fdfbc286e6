#pragma once

#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 58: raises the owner's sprite alpha (in a straight line) or
/// light intensity (eased) to a goal once, after a delay.
class FadeInEffect : public Component, public HandleFuncs<FadeInEffect> {
public:
    static constexpr ComponentType StaticType = ComponentType::FadeInEffect;

    void Initialize() override;
    void Update(float dt);
    /// Refused, with a message, while the owner lacks the sprite or light it would drive.
    void StartFadeIn(float delay, float time, float goal, bool killWhenDone);
    /// Runs the stored fade; one whose delay is still -1 stays idle.
    void StartFadeIn();
    void CancelFade() { isActive = false; }

    ComponentType component_id = StaticType;
    glm::vec4 initialColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool isActive = false;
    float goalAlpha = 1.0f;
    float fadeTime = 1.0f;
    float fadeDelay = -1.0f;  // -1: not armed
    bool killWhenFadedIn = false;
    bool IsLightFade = false;
    float m_Timer = 0.0f;
    float m_InitIntensity = 0.0f;
    bool FirstFadeFrame = false;

private:
    void Complete();
};

}  // namespace QX
