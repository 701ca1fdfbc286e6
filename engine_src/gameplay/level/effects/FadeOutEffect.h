#pragma once

#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 59: lowers the owner's sprite alpha or light intensity to a
/// goal once, eased, after a delay; armed while the delay is not -1.
class FadeOutEffect : public Component, public HandleFuncs<FadeOutEffect> {
public:
    static constexpr ComponentType StaticType = ComponentType::FadeOutEffect;

    void Initialize() override;
    void Update(float dt);
    /// Refused, with a message, while the owner lacks the sprite or light it would drive.
    void StartFadeOut(float delay, float time, float goal, bool killWhenDone);
    void CancelFade() { fadeDelay = -1.0f; }
    bool IsArmed() const { return fadeDelay != -1.0f; }

    ComponentType component_id = StaticType;
    glm::vec4 initialColor{0.0f, 0.0f, 0.0f, 0.0f};
    float goalAlpha = 0.0f;
    float fadeTime = 1.0f;
    float fadeDelay = -1.0f;  // -1: not armed
    bool killWhenFadedOut = false;
    bool IsLightFade = false;
    bool FirstFadeFrame = false;
    float m_Timer = 0.0f;
    float m_InitIntensity = 0.0f;

private:
    void Complete();
};

}  // namespace QX
