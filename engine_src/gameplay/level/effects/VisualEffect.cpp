#include "gameplay/level/effects/VisualEffect.h"

#include "core/Object.h"
#include "graphics/SpriteAnimation.h"

namespace QX {

void VisualEffect::Update(float) {
  Object* owner = GetOwner().Get();
  const SpriteAnimation* animation = owner != nullptr ? owner->GetComponent<SpriteAnimation>() : nullptr;
  // Without an animation there is nothing to wait for.
  if (animation != nullptr && animation->IsDonePlaying()) owner->Delete();
}

}  // namespace QX
