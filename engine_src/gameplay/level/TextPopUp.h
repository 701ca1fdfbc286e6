/*
 * Text and fade settings kept beside two progress flags, both off at first; the delay, fade-in,
 * hold and fade-out times are separate values, each 1 by default.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 83.
class TextPopUp : public Component, public HandleFuncs<TextPopUp> {
public:
    static constexpr ComponentType StaticType = ComponentType::TextPopUp;

    ComponentType component_id = StaticType;
    bool HasFadedIn = false;
    bool Active = false;
    std::string TextToShow;
    float GoalAlpha = 1.0f;
    float StartAppearDelay = 1.0f;
    float AppearFadeInTime = 1.0f;
    float AppearHoldTime = 1.0f;
    float DisapearFadeOutTime = 1.0f;
};

}  // namespace QX
