#pragma once
// Breakable boxes in a session played in 1/60 s frames, the game clock
// stepping with them, for the break, rebuild and debris components.
#include <string>

#include "../LookEffectsTestSupport.h"
#include "core/Events.h"
#include "gameplay/level/breaking/Fracturing.h"

namespace QX::Testing {

class BreakFixture : public LookFixture {
 protected:
  void SetUp() override {
    LookFixture::SetUp();
    MakeObject("Player", {-50.0f, 0.0f});
  }

  static std::string Texture8x8() { return std::string(QX_FIXTURES_DIR) + "/textures/white_8x8.png"; }

  // A 4 x 2 box with a 2 x 2 grid; not yet initialised.
  Fracturing* Box(glm::vec4 tint = {1.0f, 1.0f, 1.0f, 1.0f}, bool textured = true, glm::vec2 at = {10.0f, 0.0f}) {
    Object* o = MakeObject("Box", at, {4.0f, 2.0f});
    Sprite* sprite = o->CreateComponent<Sprite>();
    if (textured) sprite->SetTextureAbsolutePath(Texture8x8().c_str());
    sprite->SetTint(tint);
    auto* f = o->CreateComponent<Fracturing>();
    f->SetSlices(2, 2);
    return f;
  }

  template <class E = FractureObjectEvent>
  static void Send(Object* to) {
    const E event;
    to->Dispatch(&event);
  }
  static void Break(const Component* c) { Send<FractureObjectEvent>(c->GetOwner().Get()); }
  static void Rebuild(const Component* c) { Send<ConstructObjectEvent>(c->GetOwner().Get()); }

  static glm::vec2 At(const GameObjHandle& h) { return h->GetComponent<Transform>()->GetWorldTranslation(); }
};

}  // namespace QX::Testing
