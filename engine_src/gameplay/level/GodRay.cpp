/*
 * Fades the owner's sprite between zero and the alpha it had at Initialize, with a random wait
 * between fades. Initialize has to run first, since Update divides by the FadeRate it rolls.
 */
#include "gameplay/level/GodRay.h"

#include "core/Random.h"
#include "gameplay/level/OwnerLook.h"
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
  // FadeRate is the time of a full fade: with alpha 0.8, FadeRate 2 and dt 0.5 the step is 0.2, so
  // four updates cover it.
  const float step = initialColor.a * dt / FadeRate;
  float alpha = sprite->GetColor().a;
  if (ShouldFadeIn) {
    alpha += step;
    if (alpha >= initialColor.a) {
      ShouldFadeIn = false;
      ReadyReRoll = true;
    }
  } else {
    alpha -= step;
    if (alpha <= 0.0f) {
      ShouldFadeIn = true;
      ReadyReRoll = true;
    }
  }
  sprite->SetTint(glm::vec4(initialColor.r, initialColor.g, initialColor.b, alpha));
}

}  // namespace QX
