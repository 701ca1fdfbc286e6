#pragma once
// Objects with a sprite or a light in a session played in 1/60 s frames, for
// the effects that animate an object's look.
#include <glm/vec4.hpp>

#include "../player/CameraTestSupport.h"
#include "graphics/LightComponent.h"
#include "graphics/Sprite.h"

namespace QX::Testing {

class LookFixture : public CameraFixture {
 protected:
  // An initialised object with a sprite of the given tint and component T.
  template <class T>
  T* SpriteWith(const std::string& name, glm::vec4 tint) {
    Object* o = MakeObject(name, {0.0f, 0.0f});
    o->CreateComponent<Sprite>()->SetTint(tint);
    T* c = o->CreateComponent<T>();
    o->InitializeObject();
    return c;
  }

  // An initialised object with a light of the given intensity and component T.
  template <class T>
  T* LightWith(const std::string& name, float intensity) {
    Object* o = MakeObject(name, {0.0f, 0.0f});
    o->CreateComponent<LightComponent>()->SetIntensity(intensity);
    T* c = o->CreateComponent<T>();
    o->InitializeObject();
    return c;
  }

  // An initialised object with only a Transform and component T.
  template <class T>
  T* BareWith(const std::string& name) {
    Object* o = MakeObject(name, {0.0f, 0.0f});
    T* c = o->CreateComponent<T>();
    o->InitializeObject();
    return c;
  }

  static Sprite* SpriteOf(const Component* c) { return c->GetOwner()->GetComponent<Sprite>(); }
  static LightComponent* LightOf(const Component* c) { return c->GetOwner()->GetComponent<LightComponent>(); }
  static float Alpha(const Component* c) { return SpriteOf(c)->GetColor().a; }
};

}  // namespace QX::Testing
