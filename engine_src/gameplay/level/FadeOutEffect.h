/*
 * Holds the values of a fade-out as plain data; the target alpha starts at 0 where FadeInEffect
 * has 1, and there is no isActive flag, so fadeDelay alone shows arming.
 */
#pragma once

#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 59.
class FadeOutEffect : public Component, public HandleFuncs<FadeOutEffect> {
public:
    static constexpr ComponentType StaticType = ComponentType::FadeOutEffect;

    ComponentType component_id = StaticType;
    glm::vec4 initialColor{0.0f, 0.0f, 0.0f, 0.0f};
    float goalAlpha = 0.0f;
    float fadeTime = 1.0f;
    float fadeDelay = -1.0f;  // -1: not armed
    bool killWhenFadedOut = false;
    bool IsLightFade = false;
};

}  // namespace QX
