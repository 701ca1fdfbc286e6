// CastBeam's sprite step (core/Tnt.h), kept with the sprite it changes.
#include "core/Object.h"
#include "core/Tnt.h"
#include "graphics/Sprite.h"

namespace QX::tnt::detail {

// The setters re-file the sprite with the renderer.
void RaiseBeamSprite(Object& beamOwner) {
  if (Sprite* sprite = beamOwner.GetComponent<Sprite>()) {
    sprite->vprop_SetTransparencySorted(true);
    sprite->SetZlayer(3);
  }
}

}  // namespace QX::tnt::detail
