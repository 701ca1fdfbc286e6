#pragma once
// Steps the menu components share: showing by alpha, sending to objects and
// spaces, asking for a sound.
#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/Handle.h"
#include "ui/UiTypes.h"

namespace QX {

class GameSession;
class Object;
class Space;
class Transform;

namespace UiCommon {

/// The alpha of the object's Sprite tint and of its SpriteText colour, each where present.
void SetAlpha(Object* object, float alpha);
/// A connected object's rule: its SpriteText when it has one, else its Sprite.
void SetTextOrSpriteAlpha(Object* object, float alpha);
/// The alpha of the Sprite tint, else of the SpriteText colour; -1 with neither.
float AlphaOf(Object* object);

/// The owner's space, or null once it is gone.
Space* SpaceOf(const Component& component);
/// The session of the component's space, or null.
GameSession* SessionOf(const Component& component);
Transform* TransformOf(Object* object);
Transform* TransformOf(const GameObjHandle& object);
/// World position of the object; (0, 0) without a Transform.
glm::vec2 WorldPosition(const GameObjHandle& object);
/// Moves the object in the world; nothing without a Transform. A child is
/// placed through its local translation from the parent's world matrix (the
/// transform's own world setter reads a child's value in scaled units).
void MoveTo(const GameObjHandle& object, glm::vec2 world);
void MoveTo(Object* object, glm::vec2 world);
/// The same for the world scale (a child's is its local times the parent's local).
void ScaleTo(Object* object, glm::vec2 world);

/// The live space of that name (a destroyed one waiting to be culled is none).
Space* LiveSpace(GameSession& session, const std::string& name);

/// Sends UISoundEvent {type} on the component's space.
void PlaySound(const Component& component, UI_SoundType type);

/// Sends the event to the object; nothing for a dead handle.
template <class E>
void SendTo(const GameObjHandle& object, const E& event);

}  // namespace UiCommon
}  // namespace QX

#include "core/Object.h"

namespace QX::UiCommon {
template <class E>
void SendTo(const GameObjHandle& object, const E& event) {
  if (Object* o = object.Get()) o->Dispatch(&event);
}
}  // namespace QX::UiCommon
