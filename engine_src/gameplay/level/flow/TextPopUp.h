#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 83: fades its object's SpriteText in after a delay, holds
/// it and fades it out. -1 in StartAppearDelay or AppearHoldTime waits for good.
class TextPopUp : public Component, public HandleFuncs<TextPopUp> {
public:
    static constexpr ComponentType StaticType = ComponentType::TextPopUp;

    void Initialize() override;
    void Update(float dt);
    void SetText(std::string text);
    /// Shows `text` fading in over a second at once, held until StartFadeOut.
    void ResetEffect(std::string text);
    void StartFadeOut() { AppearHoldTime = 0.0f; }
    void FadeIn(float dt);
    void FadeOut(float dt);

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
