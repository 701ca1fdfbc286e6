#pragma once
// The crow boss in a session with the shipped assets: a "Player" with a
// controller (its body ignores gravity), a "Camera", the arena's named marks
// at the shipped level's places, and the boss made from "BirdBoss.json".
#include <string>

#include "../../EnemyTestSupport.h"
#include "core/Tnt.h"
#include "gameplay/HandleLookups.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/bosses/crow/BirdHead.h"
#include "gameplay/enemies/bosses/crow/BirdNode.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/player/PlayerController.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX::Testing {

struct Mark {
  const char* name;
  glm::vec2 at;
};
inline constexpr Mark kCrowMarks[] = {
    {"ChasingHazard", {0.0f, -210.0f}},     {"Crow_Target_Dig", {-40.0f, -3.0f}}, {"Crow_Target_Shoot", {40.0f, 6.0f}},
    {"Crow_Target_Dig2", {40.0f, -3.0f}},   {"Crow_Target_Shoot2", {-40.0f, 6.0f}}, {"Death_Target", {0.0f, 25.0f}},
    {"DeathCenter", {0.0f, 45.0f}},         {"PlayerSafeSpot", {-95.0f, 0.2f}},
};

class CrowFixture : public EnemyFixture {
 protected:
  static constexpr glm::vec2 kBoss{10.0f, 8.0f};

  void SetUp() override {
    EnemyFixture::SetUp();
    UseShippedAssets();
    session->SetGeneralSettings();
    MakeCamera({0.0f, 10.0f});
    player->CreateComponent<Collider>()->setGhost(true);
    player->CreateComponent<RigidBody>();
    controller = player->CreateComponent<PlayerController>();
    player->InitializeObject();
    player->GetComponent<RigidBody>()->vpropSetIgnoreGravity(true);
    controller->invincibleTimer = 1e9f;  // spikes and bullets never end a test
    PlacePlayer({-400.0f, 0.0f});  // far: the boss stays asleep until a test brings the player close
    for (const Mark& mark : kCrowMarks) MakeObject(mark.name, mark.at)->InitializeObject();
  }

  /// The boss from its archetype at `at`, set up (one frame) but, with the player far, asleep.
  BirdHead* MakeCrow(glm::vec2 at = kBoss) {
    GameObjHandle o = space->InstantiateArchetypeByName("BirdBoss.json", at);
    crow = ComponentOf<BirdHead>(o);
    Frames(1);
    return crow;
  }

  /// Set up and awake (the player 20 to its left).
  BirdHead* AwakeCrow() {
    MakeCrow();
    PlacePlayer(kBoss + glm::vec2(-20.0f, 0.0f));
    Frames(1);
    return crow;
  }

  void PlacePlayer(glm::vec2 at) { TransformOf(player)->SetWorldTranslation(at); }
  BirdNode* Node(std::size_t i) const { return BirdHead::GetNode(crow->chain[i]); }
  glm::vec2 NodeAt(std::size_t i) const { return PositionOf(crow->chain[i]); }
  Phys::RigidBody* BodyOf(const TransformHandle& t) const {
    auto* body = ComponentOf<RigidBody>(t);
    return body != nullptr ? body->GetSimBody() : nullptr;
  }
  int Count(const std::string& name) const { return static_cast<int>(space->FindObjectsByName(name).size()); }
  static WeakSpot* Spot(const GameObjHandle& h) { return ComponentOf<WeakSpot>(h); }
  void KillSpot(const GameObjHandle& h) {
    Spot(h)->SetMaxHealth(1, true);
    Spot(h)->currentHealth = 0;
  }
  void Trigger(const char* name) {
    EnvironmentTriggerEvent event;
    event.triggerName = name;
    space->Dispatch(&event);
  }

  PlayerController* controller = nullptr;
  BirdHead* crow = nullptr;
};

}  // namespace QX::Testing
