#include "gameplay/level/flow/TextPopUp.h"

#include <utility>

#include "core/Object.h"
#include "gameplay/level/flow/SpriteText.h"

namespace QX {
namespace {

SpriteText* TextOf(const Component& c) {
    Object* owner = c.GetOwner().Get();
    return owner != nullptr ? owner->GetComponent<SpriteText>() : nullptr;
}

constexpr float kForever = -1.0f;

}  // namespace

void TextPopUp::Initialize() {
    if (SpriteText* text = TextOf(*this)) text->SetText(TextToShow);
}

void TextPopUp::SetText(std::string text) {
    TextToShow = std::move(text);
    if (SpriteText* shown = TextOf(*this)) shown->SetText(TextToShow);
}

void TextPopUp::ResetEffect(std::string text) {
    HasFadedIn = false;
    Active = true;
    GoalAlpha = 1.0f;
    StartAppearDelay = 0.0f;
    AppearFadeInTime = 1.0f;
    AppearHoldTime = kForever;
    DisapearFadeOutTime = 1.0f;
    TextToShow = std::move(text);
    if (SpriteText* shown = TextOf(*this)) {
        shown->SetText(std::string());
        shown->SetText(TextToShow);
    }
}

void TextPopUp::Update(float dt) {
    SpriteText* text = TextOf(*this);
    if (text == nullptr) return;
    if (!Active) {
        text->SetTextColor(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
        return;
    }
    if (!HasFadedIn) {
        if (StartAppearDelay == kForever) return;
        StartAppearDelay -= dt;
        if (StartAppearDelay > 0.0f) return;
        StartAppearDelay = 0.0f;
        FadeIn(dt);
        return;
    }
    if (AppearHoldTime == kForever) return;
    AppearHoldTime -= dt;
    if (AppearHoldTime > 0.0f) return;
    AppearHoldTime = 0.0f;
    FadeOut(dt);
}

void TextPopUp::FadeIn(float dt) {
    SpriteText* text = TextOf(*this);
    if (text == nullptr) return;
    glm::vec4 colour = text->GetTextColor();
    // A fade of no length is already over (and dt / 0 would be infinite or NaN).
    const float alpha = AppearFadeInTime > 0.0f ? colour.a + dt / AppearFadeInTime * GoalAlpha : GoalAlpha;
    if (alpha >= GoalAlpha) {
        colour.a = GoalAlpha;
        HasFadedIn = true;
    } else {
        colour.a = alpha;
    }
    text->SetTextColor(colour);
}

void TextPopUp::FadeOut(float dt) {
    SpriteText* text = TextOf(*this);
    if (text == nullptr) return;
    glm::vec4 colour = text->GetTextColor();
    const float alpha = DisapearFadeOutTime > 0.0f ? colour.a - dt / DisapearFadeOutTime : 0.0f;
    colour.a = alpha > 0.0f ? alpha : 0.0f;
    text->SetTextColor(colour);
}

}  // namespace QX
