// The level switch manager's three sequences, stepped one space update at a
// time in frames of 1/60 s, with a "HUD" space recording the pop-ups it gets.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <typeinfo>
#include <vector>

#include "../../../core/levels/LevelTestSupport.h"
#include "EventRecorder.h"
#include "core/EventFunctors.h"
#include "core/Events.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/GrappleSwitch.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/Sprite.h"
#include "ui/HudPopUpType.h"

namespace QX::Testing {
namespace {

class PopUpRecorder final : public EventFunctors::FunctorBase {
 public:
  explicit PopUpRecorder(std::vector<int>* into) : seen(into) { type = HudPopUpEvent::StaticType; }
  void Invoke(const EventBase* event) override { seen->push_back(static_cast<const HudPopUpEvent*>(event)->m_Type); }
  const std::type_info& EventClass() const override { return typeid(HudPopUpEvent); }

 private:
  std::vector<int>* seen;
};

class LevelSwitchManagerTest : public LevelTest {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  void SetUp() override {
    LevelTest::SetUp();
    fs::copy(QX_FIXTURES_DIR "/levelswitch", assets / "Levels", fs::copy_options::recursive);
    hud = session->CreateSpace("HUD").Get();
    hud->AddFunctor(new PopUpRecorder(&popUps));
    manager = space->GetLevelSwitchManager();
  }

  // One update of the space; what it printed is kept.
  void Step(int n = 1) {
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < n; ++i) space->Update(kStep);
    complaints = ::testing::internal::GetCapturedStderr();
  }

  // The fade sprite's alpha; -1 while there is none.
  float FadeAlpha() {
    Object* o = space->GetGlobalFeedback()->GetFadeSprite().Get();
    return o != nullptr ? o->GetComponent<Sprite>()->GetColor().a : -1.0f;
  }

  PlayerController* Player() {
    Object* o = space->GetObjectByName("Player").Get();
    return o != nullptr ? o->GetComponent<PlayerController>() : nullptr;
  }

  glm::vec2 At(const std::string& name) {
    Object* o = space->GetObjectByName(name).Get();
    return o != nullptr ? o->GetComponent<Transform>()->GetWorldTranslation() : glm::vec2(-1000.0f);
  }

  Space* hud = nullptr;
  LevelSwitchManager* manager = nullptr;
  std::vector<int> popUps;
};

TEST_F(LevelSwitchManagerTest, LoadingAFileNamesTheLastLevelLoaded) {
  Load(space, "Checkpoints.json");
  EXPECT_EQ(manager->GetLastLevelLoaded(), "Checkpoints.json");
}

TEST_F(LevelSwitchManagerTest, ReloadRunsItsStagesAndRestoresTheCheckpoint) {
  Load(space, "Checkpoints.json");
  manager->AddObjectPositionToReload("Box", {5.0f, 6.0f});
  manager->AddObjectPositionToReload("Gone", {1.0f, 1.0f});
  manager->SetReloadCameraZoom(2.0f);
  space->GetObjectByName("Box").Get()->GetComponent<Transform>()->SetWorldTranslation({-9.0f, 0.0f});
  space->GetGlobalFeedback()->RecreateFadeSprite(0.0f);  // as an earlier switch left it
  manager->ReloadLevel({3.0f, 4.0f}, 0);
  EXPECT_EQ(popUps, (std::vector<int>{HIDE_EVERYTHING, LOADING}));

  Step();  // stage 0 asks for the load, which waits for the next update
  EXPECT_EQ(manager->GetReloadStage(), 1);
  EXPECT_EQ(space->GetPendingLevel(), "Checkpoints.json");
  EXPECT_EQ(FadeAlpha(), 1.0f) << "black while the level loads";
  Step();  // the load is in place before stage 1 runs
  EXPECT_EQ(manager->GetReloadStage(), 2);
  EXPECT_EQ(At("Box"), glm::vec2(1.0f, 1.0f));
  EXPECT_EQ(space->clearColor, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  // The loaded level's fade sprite is clear; the closed vignette hides the view instead.
  EXPECT_EQ(FadeAlpha(), 0.0f);
  EXPECT_EQ(space->GetGlobalFeedback()->GetVignette(), glm::vec2(0.0001f, 0.0f));
  Step();
  EXPECT_EQ(manager->GetReloadStage(), 3);
  EXPECT_EQ(At("Player"), glm::vec2(3.0f, 4.0f));
  EXPECT_EQ(At("Box"), glm::vec2(5.0f, 6.0f));
  EXPECT_EQ(At("Camera"), glm::vec2(3.0f, 4.0f));
  EXPECT_EQ(popUps.back(), HIDE_LOADING);

  // The player is held 1.3 s after the objects are in place.
  Step(77);
  EXPECT_TRUE(manager->GetIsReloading());
  Step(2);
  EXPECT_FALSE(manager->GetIsReloading());
}

// The reloaded level's camera starts at the checkpoint, eased position and
// all, and at the zoom the checkpoint recorded, not at the level's own.
TEST_F(LevelSwitchManagerTest, AReloadedCameraStartsAtTheCheckpointAndItsRecordedZoom) {
  Object* made = space->CreateObject("Player").Get();
  made->CreateComponent<Transform>();
  made->InitializeObject();
  ObjectPresets::CreateCamera(space->GetHandle(), 0.0f, 0.0f);
  Save(space, assets / "Levels" / "CameraReload.json");
  Load(space, "CameraReload.json");
  auto camera = [&] { return space->GetObjectByName("Camera")->GetComponent<CameraController>(); };
  Step(2);
  camera()->defaultZoom = 2.0f;
  CheckpointCollisionEvent reached;
  reached.SpawnPos = {60.0f, 0.0f};
  space->Dispatch(&reached);
  ASSERT_FLOAT_EQ(manager->GetReloadCameraZoom(), 2.0f);
  manager->ReloadLevel({60.0f, 0.0f}, 0);
  for (int i = 0; i < 10 && manager->GetReloadStage() < 3; ++i) Step();
  ASSERT_EQ(manager->GetReloadStage(), 3);
  // The frame of the move has run the camera's update too.
  EXPECT_EQ(At("Player"), glm::vec2(60.0f, 0.0f));
  EXPECT_EQ(At("Camera"), glm::vec2(60.0f, 0.0f));
  EXPECT_EQ(camera()->cameraPosition, glm::vec2(60.0f, 0.0f));
  EXPECT_FLOAT_EQ(camera()->defaultZoom, 2.0f);
  EXPECT_FLOAT_EQ(camera()->GoalZoom, 2.0f);
  EXPECT_NEAR(camera()->zoom, 2.0f, 1e-5f);
  Step(60);
  EXPECT_NEAR(At("Camera").x, 60.0f, 0.1f);
  EXPECT_NEAR(camera()->zoom, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(manager->GetReloadCameraZoom(), 2.0f) << "a later reload comes back there too";
}

TEST_F(LevelSwitchManagerTest, ReloadPutsBackTheSwitchesAndTheAbilitiesAndHoldsTheInput) {
  struct Case {
    int buddies;
    bool abilities;
  };
  for (Case c : {Case{0, false}, Case{3, true}}) {
    Load(space, "Reload.json");
    manager->AddSwitchStateToReload("Lever", c.abilities);
    manager->AddSwitchStateToReload("Gone", true);
    manager->UpdatePlayerReloadInfo(c.abilities, c.abilities, c.abilities);
    manager->IsRespawn = true;  // as the death sequence sets it: the new player keeps the flags
    manager->ReloadLevel({2.0f, 2.0f}, c.buddies);
    Step(2);  // loaded; the lever and the player start
    std::vector<SwitchChangeEvent> changes;
    Listen(*space->GetObjectByName("Door").Get(), &changes);
    Step();
    ASSERT_EQ(manager->GetReloadStage(), 3);
    GrappleSwitch* lever = space->GetObjectByName("Lever").Get()->GetComponent<GrappleSwitch>();
    EXPECT_EQ(lever->isOn, c.abilities);
    ASSERT_EQ(changes.size(), 1u) << c.buddies;
    EXPECT_EQ(changes[0].NewState, c.abilities);
    EXPECT_TRUE(changes[0].IsSetup);
    PlayerController* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->respawnPosition, glm::vec2(2.0f, 2.0f));
    EXPECT_EQ(player->respawnHealth, c.buddies);
    EXPECT_EQ(space->FindObjectsByName("HealthBuddy").size(), std::size_t(c.buddies)) << "all in the same frame";
    EXPECT_EQ(player->weaponOn, c.abilities);
    EXPECT_EQ(player->attackingOn, c.abilities);
    EXPECT_EQ(player->grappleEnabled, c.abilities);
    // Input stays off 1.3 s after the objects are in place.
    EXPECT_FALSE(player->InputEnabled);
    Step(77);
    EXPECT_FALSE(player->InputEnabled);
    Step(2);
    EXPECT_TRUE(player->InputEnabled);
    EXPECT_FALSE(manager->GetIsReloading());
  }
}

TEST_F(LevelSwitchManagerTest, ReloadWaitsForAPlayerThatArrivesLate) {
  Load(space, "NoPlayer.json");
  manager->ReloadLevel({2.0f, 2.0f}, 3);
  Step(10);
  EXPECT_EQ(manager->GetReloadStage(), 2);
  Object* late = space->CreateObject("Player").Get();
  late->CreateComponent<Transform>();
  Step();
  EXPECT_EQ(manager->GetReloadStage(), 3);
  EXPECT_EQ(At("Player"), glm::vec2(2.0f, 2.0f));
}

TEST_F(LevelSwitchManagerTest, ReloadWithoutAPlayerOpensTheViewAfterFiveSeconds) {
  Load(space, "NoPlayer.json");
  manager->IsRespawn = true;
  manager->ReloadLevel({0.0f, 0.0f}, 0);
  Step(2 + 299);
  EXPECT_TRUE(manager->GetIsReloading());
  Step(2);
  EXPECT_FALSE(manager->GetIsReloading());
  EXPECT_FALSE(manager->IsRespawn);
  EXPECT_NE(complaints.find("NoPlayer.json"), std::string::npos) << complaints;
  EXPECT_EQ(popUps.back(), HIDE_LOADING);
}

TEST_F(LevelSwitchManagerTest, RecordedStatesBelongToTheirLevel) {
  Load(space, "Checkpoints.json");
  manager->AddObjectPositionToReload("Box", {5.0f, 6.0f});
  manager->AddSwitchStateToReload("Lever", true);
  Load(space, "Checkpoints.json");  // the same level again keeps them
  EXPECT_EQ(manager->GetObjectPositions().size(), 1u);
  Load(space, "NoPlayer.json");
  EXPECT_TRUE(manager->GetObjectPositions().empty());
  EXPECT_TRUE(manager->GetSwitchStates().empty());
  EXPECT_NE(At("Box"), glm::vec2(5.0f, 6.0f));
}

TEST_F(LevelSwitchManagerTest, FullSwitchPlacesThePlayerAndShowsTheTitleCardEachFrame) {
  Load(space, "Checkpoints.json");
  manager->LoadLevel("Asylum_Sewers.json", "Entry");
  EXPECT_TRUE(manager->GetIsSwitchintg());
  Step();  // stage 0
  int fading = 0;
  while (manager->GetSwitchStage() == 1 && fading < 200) {
    Step();
    ++fading;
    if (fading == 45) {
      EXPECT_NEAR(FadeAlpha(), 0.5f, 0.02f) << "half way to black";
    }
  }
  EXPECT_NEAR(fading, 91, 1);  // past 1.5 s
  EXPECT_EQ(FadeAlpha(), 1.0f);
  EXPECT_EQ(manager->GetSwitchStage(), 2);
  EXPECT_EQ(popUps, (std::vector<int>{HIDE_EVERYTHING, LOADING}));
  Step();  // stage 2 asks for the load
  Step();  // loaded; stage 3 passes its 0.004 s at once
  EXPECT_EQ(manager->GetSwitchStage(), 4);
  EXPECT_EQ(At("Player"), glm::vec2(7.0f, 1.0f));
  EXPECT_EQ(FadeAlpha(), 1.0f) << "the new level's fade sprite starts black";
  Step();
  EXPECT_EQ(popUps.back(), HIDE_LOADING);
  // The fade opens from the camera's place.
  EXPECT_EQ(space->GetGlobalFeedback()->GetFadeSprite().Get()->GetComponent<Transform>()->GetWorldTranslation(),
            At("Camera"));
  // The spawn point locks for 0.5 s: the card goes out every frame until then.
  int frames = 0;
  while (manager->GetIsSwitchintg() && frames < 100) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 31, 1);
  const auto cards = std::count(popUps.begin(), popUps.end(), static_cast<int>(LEVEL_SEWERS));
  EXPECT_EQ(cards, frames);
  EXPECT_NEAR(FadeAlpha(), std::cos(frames / 90.0f * 3.1415927f * 0.5f), 0.03f) << "fading out over 1.5 s";
  Step(70);
  EXPECT_EQ(FadeAlpha(), 0.0f);
}

TEST_F(LevelSwitchManagerTest, FullSwitchHoldsThePlayersInputUntilTheLockEnds) {
  Load(space, "Reload.json");
  Step();
  ASSERT_NE(Player(), nullptr);
  EXPECT_TRUE(Player()->InputEnabled);
  manager->LoadLevel("Reload.json", "NoSuchSpawnPoint");
  Step();
  EXPECT_FALSE(Player()->InputEnabled) << "off while the screen fades";
  while (manager->GetSwitchStage() < 5) Step();
  // The new level's player: off for the 1.5 s of the last stage, then back.
  int frames = 0;
  while (manager->GetIsSwitchintg() && frames < 200) {
    Step();
    ++frames;
    if (manager->GetIsSwitchintg()) {
      EXPECT_FALSE(Player()->InputEnabled) << frames;
    }
  }
  EXPECT_NEAR(frames, 91, 1);
  EXPECT_TRUE(Player()->InputEnabled);
}

TEST_F(LevelSwitchManagerTest, SwitchToTheMainMenuDestroysTheHud) {
  Load(space, "Checkpoints.json");
  manager->LoadLevel("MainMenu.json", "Nowhere");
  Step(1 + 91);
  EXPECT_TRUE(hud->IsDead());
  EXPECT_EQ(popUps, (std::vector<int>{HIDE_EVERYTHING, LOADING}));
  int frames = 0;
  while (manager->GetIsSwitchintg() && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_FALSE(manager->GetIsSwitchintg());
  EXPECT_EQ(popUps.size(), 2u);
  // No spawn point: the player stays where the file put it, locked 1.5 s.
  EXPECT_EQ(At("Player"), glm::vec2(2.0f, 2.0f));
  EXPECT_GE(frames, 2 + 90);
}

TEST_F(LevelSwitchManagerTest, QuickSwitchTakesFourUpdates) {
  Load(space, "Checkpoints.json");
  manager->QuickLoadLevel("NoPlayer.json");
  Step(2);
  EXPECT_EQ(space->GetPendingLevel(), "NoPlayer.json");
  Step();
  EXPECT_TRUE(manager->GetIsQuickSwitching());
  EXPECT_EQ(At("Player"), glm::vec2(-1000.0f));
  EXPECT_EQ(FadeAlpha(), 1.0f) << "behind a black screen";
  Step();
  EXPECT_FALSE(manager->GetIsQuickSwitching());
  // Nothing else opens the view: the fall's splash level stayed black for its 4 s.
  EXPECT_EQ(FadeAlpha(), 0.0f) << "the new level shows at once, without a fade";
  EXPECT_EQ(popUps, (std::vector<int>{HIDE_EVERYTHING, BLACK_SCREEN, HIDE_BLACK_SCREEN}));
  EXPECT_EQ(manager->GetLastLevelLoaded(), "NoPlayer.json");
}

// Both switches empty the space before they load: to a level that cannot be
// read neither starts, and the level plays on.
TEST_F(LevelSwitchManagerTest, ASwitchToALevelThatCannotBeReadLeavesTheLevelPlaying) {
  std::ofstream(assets / "Levels" / "Broken.json") << "{\"objects\": [";
  for (const bool quick : {false, true}) {
    for (const char* missing : {"NoSuchLevel.json", "Broken.json"}) {
      SCOPED_TRACE(std::string(missing) + (quick ? " quick" : " full"));
      Load(space, "Checkpoints.json");
      Step();
      popUps.clear();
      ::testing::internal::CaptureStderr();
      if (quick)
        manager->QuickLoadLevel(missing);
      else
        manager->LoadLevel(missing, "Entry");
      const std::string said = ::testing::internal::GetCapturedStderr();
      EXPECT_NE(said.find(missing), std::string::npos) << said;
      EXPECT_NE(said.find("plays on"), std::string::npos) << said;
      Step(240);
      EXPECT_FALSE(manager->GetIsSwitchintg());
      EXPECT_FALSE(manager->GetIsQuickSwitching());
      EXPECT_NE(space->GetObjectByName("Player").Get(), nullptr);
      EXPECT_NE(space->GetObjectByName("Camera").Get(), nullptr);
      EXPECT_TRUE(popUps.empty());
      EXPECT_EQ(manager->GetLastLevelLoaded(), "Checkpoints.json");
    }
  }
}

TEST_F(LevelSwitchManagerTest, AReloadTakesOverARunningSwitch) {
  Load(space, "Checkpoints.json");
  manager->LoadLevel("Asylum_Sewers.json", "Entry");
  Step(5);
  manager->ReloadLevel({1.0f, 2.0f}, 0);
  Step(3 + 80);
  EXPECT_FALSE(manager->GetIsReloading());
  EXPECT_FALSE(manager->GetIsSwitchintg());
  EXPECT_EQ(manager->GetSwitchStage(), 1);  // abandoned where it was
}

TEST_F(LevelSwitchManagerTest, APausedSpaceHoldsItsSequences) {
  Load(space, "Checkpoints.json");
  manager->QuickLoadLevel("NoPlayer.json");
  space->Pause();
  Step(5);
  EXPECT_EQ(manager->GetQuickStage(), 0);
  space->Unpause();
  Step();
  EXPECT_EQ(manager->GetQuickStage(), 1);
}

}  // namespace
}  // namespace QX::Testing
