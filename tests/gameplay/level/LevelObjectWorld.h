#pragma once
// A physics world of a scratch session for the level objects: a "Player" with
// a PlayerController, contacts dispatched by hand or by the physics step, and
// updates of exactly 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentWorld.h"
#include "EventRecorder.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/player/PlayerController.h"

namespace QX::Testing {

class LevelObjectWorld : public ComponentWorld {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  // The object the level objects wait for.
  Object* MakePlayer(glm::vec2 at = {0.0f, 0.0f}) {
    Object* o = Make("Player", at, kBoth);
    o->CreateComponent<PlayerController>();
    o->InitializeObject();
    o->AddTag("Player");
    return o;
  }

  // A contact of `other` reported to `receiver`, as the physics step reports it.
  static void Touch(Object* receiver, Object* other, glm::vec2 point = {0.0f, 0.0f}) {
    CollisionEvent contact;
    contact.other_object = other->GetHandle();
    contact.collision_point = point;
    receiver->Dispatch(&contact);
  }

  // Space updates, keeping what they printed.
  void Steps(int n) {
    ::testing::internal::CaptureStderr();
    Frames(n);
    complaints += ::testing::internal::GetCapturedStderr();
  }

  static Transform* TransformOf(Object* o) { return o->GetComponent<Transform>(); }
  static glm::vec2 ScaleOf(Object* o) { return o->GetComponent<Transform>()->GetWorldScale(); }

  // Counts the lines of `text` that contain `what`.
  static int Lines(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

}  // namespace QX::Testing
