/*
 * Raises one value, the owner's sprite alpha or its light's intensity, until it reaches goalAlpha.
 * StartFadeIn sets isActive; Update then counts fadeDelay down, takes one step per call and hands
 * over to Complete at the goal. IsLightFade decides which of the two is driven, and it is looked
 * up again on each active update, so an owner that has lost it ends the fade.
 */
#include "gameplay/level/effects/FadeInEffect.h"

#include "core/Object.h"
#include "core/Tnt.h"
#include "gameplay/level/effects/OwnerLook.h"
#include "graphics/LightComponent.h"
#include "graphics/Sprite.h"

namespace QX {

void FadeInEffect::Initialize() {
  if (IsLightFade) {
    if (LightComponent* light = OwnerLight(*this)) m_InitIntensity = light->GetIntensity();
  } else if (Sprite* sprite = OwnerSprite(*this)) {
    initialColor = sprite->GetColor();
  }
}

void FadeInEffect::StartFadeIn(float delay, float time, float goal, bool killWhenDone) {
  if (!OwnerHasLook(*this, IsLightFade, "FadeInEffect", "the fade is refused")) return;
  fadeDelay = delay;
  fadeTime = time;
  goalAlpha = goal;
  killWhenFadedIn = killWhenDone;
  isActive = true;
  m_Timer = 0.0f;
}

void FadeInEffect::StartFadeIn() {
  if (!OwnerHasLook(*this, IsLightFade, "FadeInEffect", "the fade is refused")) return;
  isActive = true;
  m_Timer = 0.0f;
}

void FadeInEffect::Complete() {
  if (killWhenFadedIn)
    GetOwner()->Delete();
  else
    isActive = false;
}

void FadeInEffect::Update(float dt) {
  if (!isActive || fadeDelay == -1.0f) return;
  Sprite* sprite = IsLightFade ? nullptr : OwnerSprite(*this);
  LightComponent* light = IsLightFade ? OwnerLight(*this) : nullptr;
  if (sprite == nullptr && light == nullptr) {
    OwnerHasLook(*this, IsLightFade, "FadeInEffect", "the fade ends");
    isActive = false;
    return;
  }
  if (!FirstFadeFrame) {
    if (light != nullptr) m_InitIntensity = light->GetIntensity();
    FirstFadeFrame = true;
  }
  fadeDelay -= dt;
  const float now = light != nullptr ? light->GetIntensity() : sprite->GetColor().a;
  if (fadeDelay > 0.0f || now >= goalAlpha) return;
  // Held at 0 because a countdown that went on could land on exactly -1, which reads as not armed.
  fadeDelay = 0.0f;
  if (light != nullptr) {
    m_Timer += dt;
    const float value = tnt::Ease(m_Timer / fadeTime) * (goalAlpha - m_InitIntensity) + m_InitIntensity;
    if (value < goalAlpha) {
      light->SetIntensity(value);
      return;
    }
    light->SetIntensity(goalAlpha);
  } else {
    // The sprite's fade-in is a straight line in alpha.
    const float alpha = now + dt / fadeTime;
    // With fadeTime 0.5, an update of 0.02 adds 0.04. The slope ignores the goal, so going from 0
    // to a goal of 0.5 takes half of fadeTime.
    if (alpha < goalAlpha) {
      sprite->SetTint(glm::vec4(initialColor.r, initialColor.g, initialColor.b, alpha));
      return;
    }
    sprite->SetTint(glm::vec4(initialColor.r, initialColor.g, initialColor.b, goalAlpha));
  }
  Complete();
}

}  // namespace QX
