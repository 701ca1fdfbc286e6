/*
 * Sets up a world on top of CameraFixture in which tests build a player and buddies, send pick-ups
 * by hand and step time. Set-up points the resource manager at the preset art and clears the
 * shared buddy count; MakePlayer then fills the pointers that later calls lean on.
 */
#pragma once
// A session with the preset art, a bare "Player" (Transform, controller, body)
// and buddies or hives made from their presets, in frames of 1/60 s.
#include "CameraTestSupport.h"
#include "core/Events.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/player/HealthBuddies.h"
#include "gameplay/player/HealthBuddyHive.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/LightComponent.h"
#include "graphics/Sprite.h"
#include "physics/RigidBody.h"

namespace QX::Testing {

class BuddyWorld : public CameraFixture {
 protected:
  void SetUp() override {
    CameraFixture::SetUp();
    session->GetConfig()["ASSET_DIR"] = QX_FIXTURES_DIR "/presets";
    session->GetResourceManager().setup();
    // Static, so a count left by an earlier test would otherwise shift this one's indices.
    HealthBuddies::buddyCount = 0;
  }

  Object* MakePlayer(glm::vec2 at) {
    Object* o = MakeObject("Player", at);
    controller = o->CreateComponent<PlayerController>();
    o->InitializeObject();
    player = o;
    return o;
  }

  HealthBuddies* MakeBuddy(glm::vec2 at, glm::vec2 scale = {1.5f, 1.5f}) {
    Object* o = ObjectPresets::CreatePresetObject(ObjectPresets::_HealthBuddy, space->GetHandle(), "HealthBuddy", at.x,
                                                  at.y, scale.x, scale.y)
                    .Get();
    return o->GetComponent<HealthBuddies>();
  }

  static void PickUp(HealthBuddies* buddy, Object* by) {
    PickUpEvent event;
    // The event carries the handle of the player's Transform, not of its object.
    event.player = by->GetComponent<Transform>()->GetHandle();
    buddy->GetOwner()->Dispatch(&event);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) session->RunFrame();
  }

  // Null until MakePlayer runs; some tests rely on that to see what waits for a player.
  Object* player = nullptr;
  PlayerController* controller = nullptr;
};

}  // namespace QX::Testing
