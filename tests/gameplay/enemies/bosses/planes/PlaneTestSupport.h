#pragma once
// The plane bosses in a session without assets: a "Player" (a bare tagged
// object unless a test gives it more), a "Camera" and the arena's markers.
#include <cmath>
#include <string>
#include <vector>

#include "../../EnemyTestSupport.h"
#include "core/Timer.h"
#include "gameplay/enemies/WeakSpot.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX::Testing {

class PlaneFixture : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    MakeCamera({0.0f, 0.0f});
    TransformOf(player)->SetWorldTranslation({0.0f, -40.0f});
  }

  // A flying body: a ghost collider the rays meet, no gravity.
  Object* Flyer(const std::string& name, glm::vec2 at, glm::vec2 scale = {6.0f, 3.0f}) {
    Object* o = MakeObject(name, at, scale);
    o->CreateComponent<Collider>()->setGhost(true);
    o->CreateComponent<RigidBody>();
    return o;
  }

  void Marker(const std::string& name, glm::vec2 at) { MakeObject(name, at)->InitializeObject(); }
  void PlacePlayer(glm::vec2 at) { TransformOf(player)->SetWorldTranslation(at); }
  static glm::vec2 At(const Object* o) { return o->GetComponent<Transform>()->GetWorldTranslation(); }
  static glm::vec2 At(const GameObjHandle& h) { return At(h.Get()); }
  static glm::vec2 At(const TransformHandle& t) { return t.Get()->GetWorldTranslation(); }
  static WeakSpot* Spot(const GameObjHandle& h) { return h.Get()->GetComponent<WeakSpot>(); }
  static void KillSpot(const GameObjHandle& h) { Spot(h)->currentHealth = 0; }
  static float Alpha(const GameObjHandle& h) { return h.Get()->GetComponent<Sprite>()->GetColor().a; }
  std::size_t Count(const std::string& name) { return space->FindObjectsByName(name).size(); }

  // Frames until `done` holds (at most `limit`); the count taken.
  template <class F>
  int FramesUntil(F done, int limit = 3600) {
    int n = 0;
    while (!done() && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }

  // Name counts printed to standard error while `run` ran.
  template <class F>
  static std::size_t TimesNamed(const std::string& what, F run) {
    ::testing::internal::CaptureStderr();
    run();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    std::size_t count = 0;
    for (std::size_t at = printed.find(what); at != std::string::npos; at = printed.find(what, at + 1)) ++count;
    return count;
  }
};

}  // namespace QX::Testing
