#pragma once
// What the look effects drive on their owner object: its sprite's tint or its
// light's intensity. An owner may lose either (a skeleton's sub-object deleted,
// a component removed), so every effect reaches them through these checks.

#include "core/Component.h"

namespace QX {

class LightComponent;
class Sprite;

/// The owner's sprite, or null.
Sprite* OwnerSprite(const Component& c);
/// The owner's light, or null.
LightComponent* OwnerLight(const Component& c);

/// True when the owner has the sprite (or, with light, the light) an effect
/// drives; otherwise prints "<who>: object "<name>" has no <Sprite|LightComponent>; <what>".
bool OwnerHasLook(const Component& c, bool light, const char* who, const char* what);

}  // namespace QX
