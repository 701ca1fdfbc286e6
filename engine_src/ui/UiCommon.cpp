/*
 * Helpers that the menu components call to reach their space and session, fade and place objects,
 * and ask for sounds. Lookups go from component to owner to space to session, and a missing link
 * yields null instead of a failure. The setters do nothing for a null object or a missing
 * component.
 */
#include "ui/UiCommon.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "physics/Phys/Geometry.h"
#include "physics/Phys/PhysTransform.h"
#include "gameplay/level/flow/SpriteText.h"
#include "graphics/Sprite.h"

namespace QX::UiCommon {

void SetAlpha(Object* object, float alpha) {
  if (object == nullptr) return;
  if (Sprite* sprite = object->GetComponent<Sprite>()) {
    // Reads the whole tint and changes only its alpha, so the colour is kept.
    glm::vec4 tint = sprite->GetColor();
    tint.a = alpha;
    sprite->SetTint(tint);
  }
  if (SpriteText* text = object->GetComponent<SpriteText>()) {
    glm::vec4 colour = text->GetTextColor();
    colour.a = alpha;
    text->SetTextColor(colour);
  }
}

void SetTextOrSpriteAlpha(Object* object, float alpha) {
  if (object == nullptr) return;
  if (SpriteText* text = object->GetComponent<SpriteText>()) {
    glm::vec4 colour = text->GetTextColor();
    colour.a = alpha;
    text->SetTextColor(colour);
  } else if (Sprite* sprite = object->GetComponent<Sprite>()) {
    glm::vec4 tint = sprite->GetColor();
    tint.a = alpha;
    sprite->SetTint(tint);
  }
}

// Looks at the Sprite first, while SetTextOrSpriteAlpha prefers the text. On an object with both,
// this does not read back what that function set.
float AlphaOf(Object* object) {
  if (object == nullptr) return -1.0f;
  if (Sprite* sprite = object->GetComponent<Sprite>()) return sprite->GetColor().a;
  if (SpriteText* text = object->GetComponent<SpriteText>()) return text->GetTextColor().a;
  return -1.0f;
}

Space* SpaceOf(const Component& component) {
  Object* owner = component.GetOwner().Get();
  return owner != nullptr ? owner->GetSpace().Get() : nullptr;
}

GameSession* SessionOf(const Component& component) {
  Space* space = SpaceOf(component);
  return space != nullptr ? space->GetSession() : nullptr;
}

Transform* TransformOf(Object* object) { return object != nullptr ? object->GetComponent<Transform>() : nullptr; }
Transform* TransformOf(const GameObjHandle& object) { return TransformOf(object.Get()); }

glm::vec2 WorldPosition(const GameObjHandle& object) {
  Transform* t = TransformOf(object);
  return t != nullptr ? t->GetWorldTranslation() : glm::vec2(0.0f);
}

void MoveTo(Object* object, glm::vec2 world) {
  Transform* t = TransformOf(object);
  if (t == nullptr) return;
  Transform* parent = TransformOf(object->GetParent());
  // Without a parent on both the object and the simulation transform, local and world are the same
  // space and the world setter fits.
  if (parent == nullptr || t->GetSimTransform()->GetParent() == nullptr) {
    t->SetWorldTranslation(world);
    return;
  }
  // The inverse matrix takes the world point into the parent's space. With an unrotated parent at
  // (10, 0) and scale 2, world (14, 0) becomes local (2, 0).
  t->SetLocalTranslation(Phys::TransformPoint(Phys::AffineInverse(parent->GetSimTransform()->GetWorldMatrix()), world));
}

void MoveTo(const GameObjHandle& object, glm::vec2 world) { MoveTo(object.Get(), world); }

void ScaleTo(Object* object, glm::vec2 world) {
  Transform* t = TransformOf(object);
  if (t == nullptr) return;
  Transform* parent = TransformOf(object->GetParent());
  const glm::vec2 parentScale = parent != nullptr ? parent->GetLocalScale() : glm::vec2(1.0f);
  // A parent scale of zero on either axis would divide by zero below, so the world setter is used
  // instead.
  if (parent == nullptr || parentScale.x == 0.0f || parentScale.y == 0.0f) {
    t->SetWorldScale(world);
    return;
  }
  // World (4, 6) under a parent scale of (2, 3) gives local (2, 2).
  t->SetLocalScale(world / parentScale);
}

Space* LiveSpace(GameSession& session, const std::string& name) {
  for (Space* space : SessionServices::AllSpaces(session))
    if (space->GetName() == name && !space->IsDead()) return space;
  return nullptr;
}

void PlaySound(const Component& component, UI_SoundType type) {
  if (Space* space = SpaceOf(component)) {
    // The event lives on the stack, so it is valid only during the dispatch.
    UISoundEvent sound;
    sound.m_sType = type;
    space->Dispatch(&sound);
  }
}

}  // namespace QX::UiCommon
