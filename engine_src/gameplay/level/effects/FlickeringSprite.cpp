/*
 * Blinks the owner's sprite by switching its alpha between the saved colour's and 0. DrawTimers
 * picks both durations at once; Update runs visibleTimer down first, hides the sprite, then runs
 * blinkTimer down, restores savedColor and draws again.
 */
#include "gameplay/level/effects/FlickeringSprite.h"

#include "core/Random.h"
#include "gameplay/level/effects/OwnerLook.h"
#include "graphics/Sprite.h"

namespace QX {

void FlickeringSprite::Initialize() {
  Sprite* sprite = OwnerSprite(*this);
  // Clearing the flag keeps Update idle until StartFlicker finds a sprite.
  if (sprite == nullptr) {
    startActive = false;
    return;
  }
  savedColor = sprite->GetColor();
  if (startActive) DrawTimers();
}

void FlickeringSprite::DrawTimers() {
  visibleTimer = RandomRange(minFlickerStartTime, maxFlickerStartTime);
  blinkTimer = RandomRange(minFlickerDelay, maxFlickerDelay);
}

void FlickeringSprite::StartFlicker() {
  if (!OwnerHasLook(*this, false, "FlickeringSprite", "the flicker is refused")) return;
  startActive = true;
  DrawTimers();
}

void FlickeringSprite::Update(float dt) {
  if (!startActive) return;
  Sprite* sprite = OwnerSprite(*this);
  if (sprite == nullptr) {
    OwnerHasLook(*this, false, "FlickeringSprite", "the flicker ends");
    startActive = false;
    return;
  }
  if (blinkTimer <= 0.0f) {
    sprite->SetTint(savedColor);
    DrawTimers();
  } else if (visibleTimer <= 0.0f) {
    blinkTimer -= dt;
  } else {
    visibleTimer -= dt;
    // Hidden once, on the update that crosses 0; later updates count only the blink.
    if (visibleTimer <= 0.0f) sprite->SetTint(glm::vec4(savedColor.r, savedColor.g, savedColor.b, 0.0f));
  }
}

}  // namespace QX
