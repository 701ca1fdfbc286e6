#pragma once
// A boss fight in a shipped level, played by the session's own frame loop in
// fixed 1/60 s frames, with a stand-in for a perfect player: the player stays
// invincible where it was put, and every frame the live, active weak spot
// nearest to it takes the weapon's detonation hit. (The autoplay player aims
// at inactive spots too, so it cannot stand in.) The fights of every boss use it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "EngineExports.h"
#include "EventRecorder.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Random.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "core/TagSystem.h"
#include "core/Transform.h"
#include "core/session/CommandLineArgs.h"
#include "core/session/GameSession.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/flow/CheatsController.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/Input.h"

namespace QX::Testing {

/// The weapon's detonation hit.
inline constexpr int kStandInDamage = 4;

/// The stand-in's frame: the player invincible and off autoplay, and the live,
/// active weak spot nearest to it takes the weapon's detonation hit.
inline void StandInHit(GameSession& session, Object* player) {
  if (player == nullptr) return;
  if (auto* controller = player->GetComponent<PlayerController>()) {
    // The timer too: the controller's own update clears the flag when it runs out.
    controller->invincibleTimer = 1.0e6f;
    controller->SetInvincible(true);
    controller->autoplay = false;
  }
  const glm::vec2 at = player->GetComponent<Transform>()->GetWorldTranslation();
  Object* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const GameObjHandle& handle : SessionServices::Tags(session).Get("WeakSpot")) {
    Object* o = handle.Get();
    const WeakSpot* spot = o != nullptr ? o->GetComponent<WeakSpot>() : nullptr;
    const Transform* t = o != nullptr ? o->GetComponent<Transform>() : nullptr;
    if (spot == nullptr || t == nullptr || !spot->Active || spot->IsDead()) continue;
    const float d = glm::distance(t->GetWorldTranslation(), at);
    if (d < best) {
      best = d;
      nearest = o;
    }
  }
  if (nearest == nullptr) return;
  GotHitEvent hit;
  hit.ContactPoint = {0.0f, 0.0f};
  hit.Damage = kStandInDamage;
  nearest->Dispatch(&hit);
}

class BossFight {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  /// A fresh session (no window) with the level loaded in "GAMEPLAY", from a fixed seed.
  BossFight(const std::string& level, const std::filesystem::path& scratch) : scratch_(scratch) {
    CommandLine::nosandbox.value = true;
    Input::InitializeKeyTable(nullptr);
    CheatsController::ResetFlags();
    std::filesystem::remove_all(scratch_);
    std::filesystem::create_directories(scratch_);
    SeedRand(20240);
    gRandomEngine.seed(5489);
    session_ = new GameSession((scratch_ / "config.json").c_str());
    gGameSession = session_;
    session_->GetConfig()["ASSET_DIR"] = QX_ASSETS_DIR;
    session_->GetConfig()["MinFps"] = "60";
    session_->SetGeneralSettings();
    session_->GetResourceManager().setup();
    session_->SetClock(&RunawayClock);
    space_ = session_->CreateSpace("GAMEPLAY").Get();
    space_->LoadLevelFile(level);
    Listen(*space_, &deaths_);
  }

  ~BossFight() {
    for (Input::Key* key = Input::KeyTableBegin(); key != Input::KeyTableEnd(); ++key) key->SetState(Input::Idle);
    CheatsController::ResetFlags();
    gGameSession = nullptr;
    DestroyGameSession(session_);
    std::filesystem::remove_all(scratch_);
  }

  BossFight(const BossFight&) = delete;
  BossFight& operator=(const BossFight&) = delete;

  Space* GetSpace() const { return space_; }
  Object* Player() const { return space_->GetObjectByName("Player").Get(); }
  int Frames() const { return frames_; }
  /// The frame of each BossDeadEvent heard on the space.
  const std::vector<int>& DeathFrames() const { return deathFrames_; }

  /// Frames until a "Player" exists (at most `limit`); false if none came.
  bool UntilPlayer(int limit = 120) {
    for (int i = 0; i < limit && Player() == nullptr; ++i) Frame(false);
    return Player() != nullptr;
  }

  /// Puts the player at `at`, still.
  void PlacePlayer(glm::vec2 at) {
    if (Object* p = Player())
      if (auto* t = p->GetComponent<Transform>()) t->SetWorldTranslation(at);
  }

  /// One frame; with `fight` the stand-in plays it.
  void Frame(bool fight = true) {
    if (fight) HitNearestSpot();
    session_->RunFrame();
    ++frames_;
    while (deathFrames_.size() < deaths_.size()) deathFrames_.push_back(frames_);
  }

 private:
  static std::int64_t RunawayClock() {
    static std::int64_t now = 0;
    return now += 1'000'000'000;
  }

  void HitNearestSpot() { StandInHit(*session_, Player()); }

  std::filesystem::path scratch_;
  GameSession* session_ = nullptr;
  Space* space_ = nullptr;
  std::vector<BossDeadEvent> deaths_;
  std::vector<int> deathFrames_;
  int frames_ = 0;
};

}  // namespace QX::Testing
