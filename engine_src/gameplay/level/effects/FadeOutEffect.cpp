/*
 * Eases the owner's sprite alpha or light intensity down to goalAlpha. fadeDelay is both the
 * countdown and the armed flag: StartFadeOut sets it, Update runs it down to 0 and then advances
 * m_Timer, and Complete puts it back to -1 unless the owner is deleted.
 */
#include "gameplay/level/effects/FadeOutEffect.h"

#include "core/Object.h"
#include "core/Tnt.h"
#include "gameplay/level/effects/OwnerLook.h"
#include "graphics/LightComponent.h"
#include "graphics/Sprite.h"

namespace QX {

void FadeOutEffect::Initialize() {
  if (IsLightFade) {
    if (LightComponent* light = OwnerLight(*this)) m_InitIntensity = light->GetIntensity();
  } else if (Sprite* sprite = OwnerSprite(*this)) {
    initialColor = sprite->GetColor();
  }
}

void FadeOutEffect::StartFadeOut(float delay, float time, float goal, bool killWhenDone) {
  if (!OwnerHasLook(*this, IsLightFade, "FadeOutEffect", "the fade is refused")) return;
  fadeDelay = delay;
  fadeTime = time;
  goalAlpha = goal;
  killWhenFadedOut = killWhenDone;
  m_Timer = 0.0f;
}

void FadeOutEffect::Complete() {
  if (killWhenFadedOut)
    GetOwner()->Delete();
  else
    fadeDelay = -1.0f;
}

void FadeOutEffect::Update(float dt) {
  if (fadeDelay == -1.0f) return;
  Sprite* sprite = IsLightFade ? nullptr : OwnerSprite(*this);
  LightComponent* light = IsLightFade ? OwnerLight(*this) : nullptr;
  if (sprite == nullptr && light == nullptr) {
    OwnerHasLook(*this, IsLightFade, "FadeOutEffect", "the fade ends");
    fadeDelay = -1.0f;
    return;
  }
  fadeDelay -= dt;
  if (fadeDelay > 0.0f) return;
  // Read after the first delay has run out, so a tint or intensity set during that wait is where
  // the fade begins.
  if (!FirstFadeFrame) {
    m_InitIntensity = light != nullptr ? light->GetIntensity() : sprite->GetColor().a;
    FirstFadeFrame = true;
  }
  // Keeps the armed flag off -1 while the fade runs.
  fadeDelay = 0.0f;
  m_Timer += dt;
  const float value = tnt::Ease(m_Timer / fadeTime) * (goalAlpha - m_InitIntensity) + m_InitIntensity;
  if (light != nullptr) {
    light->SetIntensity(value);
    if (value > goalAlpha) return;
    light->SetIntensity(goalAlpha);
  } else {
    glm::vec4 tint = sprite->GetColor();
    tint.a = value;
    sprite->SetTint(tint);
    if (value > goalAlpha) return;
    // The last tint takes red, green and blue from initialColor, while the steps before it keep
    // the sprite's own.
    sprite->SetTint(glm::vec4(initialColor.r, initialColor.g, initialColor.b, goalAlpha));
  }
  Complete();
}

}  // namespace QX
