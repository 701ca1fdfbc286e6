/*
 * Holds the values of a fade-in as plain data: a start colour, a target alpha of 1, a fade time of
 * 1 and a delay that starts unarmed, with isActive off.
 */
#pragma once

#include <glm/vec4.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 58.
class FadeInEffect : public Component, public HandleFuncs<FadeInEffect> {
public:
    static constexpr ComponentType StaticType = ComponentType::FadeInEffect;

    ComponentType component_id = StaticType;
    glm::vec4 initialColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool isActive = false;
    float goalAlpha = 1.0f;
    float fadeTime = 1.0f;
    float fadeDelay = -1.0f;  // -1: not armed
    bool killWhenFadedIn = false;
    bool IsLightFade = false;
};

}  // namespace QX
