#pragma once
// The Jack boss built by its spawner on a floor in a session without assets:
// a "Player" with a controller (its body ignores gravity) and a "Camera".
#include "../../EnemyTestSupport.h"
#include "gameplay/enemies/bosses/jack/BossSpawner.h"
#include "gameplay/enemies/bosses/jack/JackHead.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/player/PlayerController.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX::Testing {

class JackFixture : public EnemyFixture {
 protected:
  static constexpr glm::vec2 kSpawner{63.0f, 154.0f};

  void SetUp() override {
    EnemyFixture::SetUp();
    // The shipped textures: the box and the birds break along their sizes.
    session->GetConfig()["ASSET_DIR"] = QX_ASSETS_DIR;
    session->SetGeneralSettings();
    session->GetResourceManager().setup();
    camera = MakeCamera({63.0f, 160.0f});
    player->CreateComponent<Collider>()->setGhost(true);
    player->CreateComponent<RigidBody>();
    controller = player->CreateComponent<PlayerController>();
    player->InitializeObject();
    player->GetComponent<RigidBody>()->vpropSetIgnoreGravity(true);
    Object* floor = MakeObject("Floor", {200.0f, 145.0f}, {600.0f, 10.0f});
    floor->CreateComponent<Collider>();
    floor->CreateComponent<RigidBody>();
    floor->InitializeObject();
    floor->GetComponent<RigidBody>()->vpropSetBodyMode(1);
  }

  // The spawner's boss, built and set up (not engaged: the player is far away).
  JackHead* Spawn() {
    Object* o = MakeObject("BossSpawner", kSpawner);
    auto* spawner = o->CreateComponent<BossSpawner>();
    spawner->groundPosition = 150.0f;
    spawner->leftPosition = 42.0f;
    spawner->rightPosition = 84.0f;
    o->InitializeObject();
    Frames(3);  // built; the head finds the player; the head sets up
    jack = Head()->GetComponent<JackHead>();
    return jack;
  }

  // Spawned and engaged by a player nine to its left.
  JackHead* Engaged() {
    Spawn();
    PlacePlayer({54.0f, 151.0f});
    Frames(1);
    return jack;
  }

  Object* Head() { return space->GetObjectByName("JackHead").Get(); }
  Object* Box() { return space->GetObjectByName("JackBox").Get(); }
  void PlacePlayer(glm::vec2 at) { TransformOf(player)->SetWorldTranslation(at); }
  static WeakSpot* Spot(const GameObjHandle& h) { return h.Get()->GetComponent<WeakSpot>(); }
  static glm::vec2 At(Object* o) { return o->GetComponent<Transform>()->GetWorldTranslation(); }

  CameraController* camera = nullptr;
  PlayerController* controller = nullptr;
  JackHead* jack = nullptr;
};

}  // namespace QX::Testing
