#pragma once
// A scratch session with the shipped art, physics and player rig, a player
// built as the game builds it on a frictionless floor, and frames of exactly
// 1/60 s driven by scripted keys through the key callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerSkeletonController.h"
#include "graphics/Input.h"
#include "graphics/LightComponent.h"
#include "graphics/Skeleton.h"
#include "physics/Phys/Body.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX::Testing {

// What the test player carries beyond the usual.
struct PlayerParts {
  bool skeleton = false;
  bool playerTag = true;
  const char* name = "Player";
};

class PlayerWorld : public LevelTest {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;
  // The player's origin when its ellipse (radius 1.25, 1.1 up) rests on y = 0.
  static constexpr float kStandY = 0.15f;

  void SetUp() override {
    LevelTest::SetUp();
    fs::copy(QX_ASSETS_DIR "/spine", assets / "spine", fs::copy_options::recursive);
    Input::InitializeKeyTable(nullptr);
    keys = session->GetKeyControlSettings();
  }

  void TearDown() override {
    for (Input::Key* key = Input::KeyTableBegin(); key != Input::KeyTableEnd(); ++key) key->SetState(Input::Idle);
    Input::Update();
    Input::Update();
    LevelTest::TearDown();
  }

  using Parts = PlayerParts;

  // The player as the game's preset builds it: no sprite; an ellipse 1.2 x 2.5
  // lifted 1.1, the frictionless "player.json" body, the tag "Player".
  Object* MakePlayer(glm::vec2 at, Parts parts = Parts{}) {
    Object* o = space->CreateObject(parts.name).Get();
    o->CreateComponent<Transform>()->SetWorldTranslation(at);
    controller = o->CreateComponent<PlayerController>();
    Collider* collider = o->CreateComponent<Collider>();
    if (parts.playerTag) o->AddTag("Player");
    if (parts.skeleton) o->CreateComponent<Skeleton>("Skeleton_Player.atlas", "Skeleton_Player.json", "", 0.0015f);
    animation = o->CreateComponent<PlayerSkeletonController>();
    emitter = o->CreateComponent<AudioEmitter>();
    light = o->CreateComponent<LightComponent>();
    RigidBody* rigid = o->CreateComponent<RigidBody>();
    o->InitializeObject();
    collider->vpropSetScaleOff({1.2f, 2.5f});
    collider->vpropSetTlateOff({0.0f, 1.1f});
    collider->setEllipse(true);
    rigid->set_physics_material("player.json");
    body = rigid->GetSimBody();
    player = o;
    return o;
  }

  // A fixed box whose top is at `top`; its material has no friction either.
  Object* MakeBlock(const std::string& name, glm::vec2 centre, glm::vec2 size) {
    Object* o = space->CreateObject(name).Get();
    Transform* t = o->CreateComponent<Transform>();
    t->SetWorldTranslation(centre);
    t->SetLocalScale(size);
    RigidBody* rigid = o->CreateComponent<RigidBody>();
    o->CreateComponent<Collider>();
    o->InitializeObject();
    rigid->vpropSetBodyMode(1);
    rigid->vpropSetPositionallyLocked(true);
    rigid->set_physics_material("player.json");
    return o;
  }
  Object* MakeFloor(const std::string& name = "Floor", float top = 0.0f) {
    return MakeBlock(name, {0.0f, top - 0.5f}, {400.0f, 1.0f});
  }

  // A player standing still on the floor after it settled.
  void Standing(Parts parts = Parts{}) {
    MakeFloor();
    MakePlayer({0.0f, kStandY}, parts);
    Frames(30);
  }

  // One frame as the main loop runs it: the key callback for what changed,
  // the key records' update, the space's update.
  void Frame(const std::set<int>& down, float dt = kStep) {
    for (int key : held)
      if (!down.count(key)) Input::KeyCallback(nullptr, key, 0, 0, 0);
    for (int key : down)
      if (!held.count(key)) Input::KeyCallback(nullptr, key, 0, 1, 0);
    held = down;
    Input::Update();
    space->Update(dt);
  }
  void Frames(int n, const std::set<int>& down = {}, float dt = kStep) {
    for (int i = 0; i < n; ++i) Frame(down, dt);
  }

  glm::vec2 At() const { return player->GetComponent<Transform>()->GetWorldTranslation(); }
  glm::vec2 V() const { return body->velocity; }
  CueData* Cue(const char* name) { return session->GetSessionSoundSpace()->GetCuePool()->GetCue(name); }

  KeyControlSettings keys;
  std::set<int> held;
  Object* player = nullptr;
  PlayerController* controller = nullptr;
  PlayerSkeletonController* animation = nullptr;
  AudioEmitter* emitter = nullptr;
  LightComponent* light = nullptr;
  Phys::RigidBody* body = nullptr;
};

}  // namespace QX::Testing
