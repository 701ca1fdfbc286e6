/*
 * Resolves the component's owner handle afresh on each call and looks up the sprite or light
 * there, so no pointer is kept between calls. Null stands for a vanished owner as well as a
 * missing component. The check is built on the two lookups and reports a failure to stderr.
 */
#include "gameplay/level/effects/OwnerLook.h"

#include <iostream>

#include "core/Object.h"
#include "graphics/LightComponent.h"
#include "graphics/Sprite.h"

namespace QX {

Sprite* OwnerSprite(const Component& c) {
  const Object* owner = c.GetOwner().Get();
  return owner != nullptr ? owner->GetComponent<Sprite>() : nullptr;
}

LightComponent* OwnerLight(const Component& c) {
  const Object* owner = c.GetOwner().Get();
  return owner != nullptr ? owner->GetComponent<LightComponent>() : nullptr;
}

bool OwnerHasLook(const Component& c, bool light, const char* who, const char* what) {
  if (light ? OwnerLight(c) != nullptr : OwnerSprite(c) != nullptr) return true;
  // The owner itself may be gone by now; the message then names it "?".
  const Object* owner = c.GetOwner().Get();
  std::cerr << who << ": object \"" << (owner != nullptr ? owner->name : std::string("?")) << "\" has no "
            << (light ? "LightComponent" : "Sprite") << "; " << what << std::endl;
  return false;
}

}  // namespace QX
