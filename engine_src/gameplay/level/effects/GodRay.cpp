#include "gameplay/level/effects/GodRay.h"

#include "core/Random.h"
#include "gameplay/level/effects/OwnerLook.h"
#include "graphics/Sprite.h"

namespace QX {

void GodRay::Initialize() {
  if (Sprite* sprite = OwnerSprite(*this)) initialColor = sprite->GetColor();
  FadeRate = RandomRange(minFadeTime, maxFadeTime);
  FadeDelay = RandomRange(minDelay, maxDelay);
}

void GodRay::Update(float dt) {
  if (FadeDelay > 0.0f) {
    FadeDelay -= dt;
    return;
  }
  if (ReadyReRoll) {
    FadeDelay = RandomRange(minDelay, maxDelay);
    FadeRate = RandomRange(minFadeTime, maxFadeTime);
    ReadyReRoll = false;
    return;
  }
  Sprite* sprite = OwnerSprite(*this);
  if (sprite == nullptr) return;  // nothing to fade; the rolls go on
  // A fade of no length (both fade times 0) is over at once: its zero span
  // is never divided by.
  const bool instant = !(FadeRate > 0.0f);
  const float step = instant ? 0.0f : initialColor.a * dt / FadeRate;
  float alpha = sprite->GetColor().a;
  if (ShouldFadeIn) {
    alpha = instant ? initialColor.a : alpha + step;
    if (alpha >= initialColor.a) {
      ShouldFadeIn = false;
      ReadyReRoll = true;
    }
  } else {
    alpha = instant ? 0.0f : alpha - step;
    if (alpha <= 0.0f) {
      ShouldFadeIn = true;
      ReadyReRoll = true;
    }
  }
  sprite->SetTint(glm::vec4(initialColor.r, initialColor.g, initialColor.b, alpha));
}

}  // namespace QX
