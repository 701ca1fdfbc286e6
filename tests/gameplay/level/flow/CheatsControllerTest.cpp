// The cheats: keys reach the controller as the window's key callback sends
// them, between frames of 1/60 s.
#include <algorithm>
#include <typeinfo>
#include <vector>

#include "../../../core/levels/LevelTestSupport.h"
#include "../../../support/EventRecorder.h"
#include "core/Events.h"
#include "core/Settings.h"
#include "core/Transform.h"
#include "gameplay/level/flow/CheatsController.h"
#include "gameplay/level/flow/Checkpoint.h"
#include "gameplay/player/Camera.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/HealthBuddies.h"
#include "gameplay/player/PlayerController.h"
#include "graphics/Input.h"
#include "graphics/LightComponent.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "ui/HudPopUpType.h"

namespace QX::Testing {
namespace {

// Keys go in through Input::ApplyKeyAction, and the tests read the result from the player's
// components, the recorded events or the space. Most key effects show at once, but those that
// depend on an update, such as holding invincibility, autoplay, flying movement, building the
// checkpoint list and loading a level, need a Step first. Cheats must be switched on with Ctrl+Tab
// before the other keys count. That switch belongs to one controller, while the flying flag is
// static and outlives a level load.
constexpr int kCtrl = 0x2;
constexpr int kKeyI = 73, kKeyU = 85, kKeyY = 89, kKeyT = 84, kKeyH = 72, kKeyN = 78, kKeyM = 77, kKeyK = 75, kKeyL = 76, kKey1 = 49;

class CheatsTest : public LevelTest {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  void SetUp() override {
    LevelTest::SetUp();
    // The flags are static, so a value left by an earlier test in the process would otherwise leak
    // in; TearDown clears them again for whatever runs next.
    CheatsController::ResetFlags();
    fs::copy(QX_FIXTURES_DIR "/cheats", assets / "Levels", fs::copy_options::recursive);
    Input::InitializeKeyTable(nullptr);
    hud = session->CreateSpace("HUD").Get();
    // Pop-ups are sent to the HUD space, so the listener sits there and not on the gameplay space.
    Listen(*hud, &popUps);
    player = MakeObject("Player", {2.0f, 5.0f});
    player->CreateComponent<PlayerController>();
    player->CreateComponent<RigidBody>();
    player->CreateComponent<Collider>();
    cheats = player->CreateComponent<CheatsController>();
    player->InitializeObject();
  }

  void TearDown() override {
    // Some tests set a key to Held or Pressed directly and never release it. The key table
    // outlives the test, so those states would reach the next one.
    for (Input::Key* key = Input::KeyTableBegin(); key != Input::KeyTableEnd(); ++key) key->SetState(Input::Idle);
    CheatsController::ResetFlags();
    LevelTest::TearDown();
  }

  // The object is returned uninitialised, so the caller can add components before calling
  // InitializeObject.
  Object* MakeObject(const std::string& name, glm::vec2 at) {
    Object* o = space->CreateObject(name).Get();
    o->CreateComponent<Transform>()->SetWorldTranslation(at);
    return o;
  }

  // Sends the press (1) and the release (0) together, with no frame between. A key that an update
  // must find down is set through SetState instead.
  void Press(int key, int mods = 0) {
    Input::ApplyKeyAction(session, key, 1, mods);
    Input::ApplyKeyAction(session, key, 0, mods);
  }

  // This is a toggle: a second call switches the cheats off.
  void CheatsOn() { Press(CheatsController::kTab, kCtrl); }

  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) space->Update(kStep);
  }

  PlayerController* Controller() { return player->GetComponent<PlayerController>(); }
  glm::vec2 PlayerAt() { return player->GetComponent<Transform>()->GetWorldTranslation(); }

  Space* hud = nullptr;
  // This and the pointer below refer to the objects made in SetUp; after a level load they must be
  // looked up again.
  Object* player = nullptr;
  CheatsController* cheats = nullptr;
  std::vector<HudPopUpEvent> popUps;
};

TEST_F(CheatsTest, OnlyCtrlTabWorksWhileTheCheatsAreOff) {
  Press(kKeyY);
  Press(CheatsController::kTab);
  // Neither Tab alone nor Ctrl with another key opens the cheats.
  Press(kKeyT, kCtrl);
  EXPECT_FALSE(Controller()->attackingOn);
  EXPECT_FALSE(Controller()->grappleEnabled);
  EXPECT_FALSE(cheats->cheatsOn);
  EXPECT_TRUE(popUps.empty());
  CheatsOn();
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(popUps[0].m_Type, HudPopUpType::CHEATS);
  Press(kKeyY);
  Press(kKeyT);
  EXPECT_TRUE(Controller()->attackingOn);
  EXPECT_TRUE(Controller()->grappleEnabled);
  CheatsOn();
  EXPECT_EQ(popUps.back().m_Type, HudPopUpType::HIDE_CHEATS);
  Press(kKeyY);
  // Switching the cheats off keeps the abilities they gave, and the ignored Y leaves this one as
  // it was.
  EXPECT_TRUE(Controller()->attackingOn);
}

TEST_F(CheatsTest, AbilityAndInvincibilityKeys) {
  CheatsOn();
  Press(kKeyU);
  EXPECT_TRUE(Controller()->weaponOn);
  Press(kKeyI);
  EXPECT_TRUE(CheatsController::IsInvincible());
  EXPECT_TRUE(Controller()->GetInvincible());
  // Cleared behind the controller's back, to show that the next update sets it again from the
  // static flag.
  Controller()->SetInvincible(false);
  Step();  // held on every frame while the flag is set
  EXPECT_TRUE(Controller()->GetInvincible());
  // A key with a fixed name: letters take theirs from the keyboard layout, which needs a window system.
  KeyControlSettings keys = session->GetKeyControlSettings();
  keys.AutoplayKey = 290;
  session->ApplyKeySettings(keys);
  const int autoplayKey = session->GetKeyControlSettings().AutoplayKey;
  ASSERT_NE(Input::GetKey(autoplayKey), nullptr);
  ASSERT_NE(Input::GetKey(autoplayKey)->GetCode(), -1);
  // Autoplay is read during the update. Press would have released the key before that update ran.
  Input::GetKey(autoplayKey)->SetState(Input::Pressed);
  Step();
  EXPECT_TRUE(Controller()->autoplay);
}

TEST_F(CheatsTest, KeysSendTheirEvents) {
  std::vector<KillBossOnCheatsEvent> kills;
  std::vector<GotHitEvent> hits;
  Listen(*space, &kills);
  Listen(*player, &hits);
  CheatsOn();
  Press(kKeyK);
  Press(kKeyL);
  // Exactly one: the release that follows the press must not send the event again.
  EXPECT_EQ(kills.size(), 1u);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Damage, 1);
  EXPECT_EQ(hits[0].ContactPoint, glm::vec2(0.0f, 0.0f));
}

TEST_F(CheatsTest, HMakesAHealthBuddyThreeAboveThePlayer) {
  CheatsOn();
  Press(kKeyH);
  Object* buddy = space->GetObjectByName("HealthBuddy").Get();
  ASSERT_NE(buddy, nullptr);
  // The player stands at (2, 5), so three above is (2, 8).
  EXPECT_EQ(buddy->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(2.0f, 8.0f));
  EXPECT_NE(buddy->GetComponent<HealthBuddies>(), nullptr);
  EXPECT_NE(buddy->GetComponent<LightComponent>(), nullptr);
  EXPECT_NE(buddy->GetComponent<Sprite>(), nullptr);
}

TEST_F(CheatsTest, NWalksTheCheckpointsInIdOrder) {
  // Created in the order 3, 1, 2, so a walk in creation order would fail the expected positions
  // below.
  for (auto [id, x] : {std::pair{3, 30.0f}, {1, 10.0f}, {2, 20.0f}})
    MakeObject("Checkpoint", {x, 0.0f})->CreateComponent<Checkpoint>()->CheckpointID = id;
  MakeObject("Checkpoint", {99.0f, 0.0f});  // no Checkpoint component: left out
  Object* camera = MakeObject("Camera", {0.0f, 0.0f});
  camera->CreateComponent<Camera>();
  auto* controller = camera->CreateComponent<CameraController>();
  camera->InitializeObject();
  CheatsOn();
  Press(kKeyN);  // the list is built by the first update with the cheats on
  EXPECT_EQ(PlayerAt(), glm::vec2(2.0f, 5.0f));
  Step();
  ASSERT_EQ(cheats->checkpointList.size(), 3u);
  // The first jump lands on ID 2, the second on 3, then the walk wraps round to 1 and reaches 2
  // again.
  const float expected[] = {20.0f, 30.0f, 10.0f, 20.0f};
  for (float x : expected) {
    Press(kKeyN);
    EXPECT_EQ(PlayerAt(), glm::vec2(x, 0.0f));
    // No frame runs after the key, so the camera must jump in the handler itself. Its target and
    // its own position move too; a stale one would pull it back from the old place.
    EXPECT_EQ(camera->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(x, 0.0f));
    EXPECT_EQ(controller->target, glm::vec2(x, 0.0f));
    EXPECT_EQ(controller->cameraPosition, glm::vec2(x, 0.0f)) << "it eases on from there";
    EXPECT_FLOAT_EQ(controller->defaultZoom, 1.0f);
  }
}

TEST_F(CheatsTest, FlyingLastsAcrossLevelsAndMovesWithTheKeys) {
  CheatsOn();
  Press(kKeyM);
  EXPECT_TRUE(CheatsController::IsFlying());
  EXPECT_TRUE(player->GetComponent<RigidBody>()->vpropGetIgnoreGravity());
  Load(space, "Asylum_Sewers.json");
  // The load replaced the player, so the fixture's pointer is renewed before PlayerAt uses it.
  player = space->GetObjectByName("Player").Get();
  ASSERT_NE(player, nullptr);
  auto* next = player->GetComponent<CheatsController>();
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->cheatsOn);
  EXPECT_TRUE(CheatsController::IsFlying());
  // The new controller starts with its cheats off, and the M below is ignored unless they are on.
  Press(CheatsController::kTab, kCtrl);
  const KeyControlSettings& keys = session->GetKeyControlSettings();
  Input::GetKey(keys.RightKey)->SetState(Input::Held);
  Input::GetKey(keys.UpKey)->SetState(Input::Held);
  const glm::vec2 from = PlayerAt();
  Step(2);
  // Two frames move one unit on each axis, so flying covers half a unit a frame in each direction
  // held.
  EXPECT_EQ(PlayerAt() - from, glm::vec2(1.0f, 1.0f));
  Press(kKeyM);
  EXPECT_FALSE(CheatsController::IsFlying());
}

TEST_F(CheatsTest, ALevelKeyLoadsByTheNextFrameAndLeavesNothingOfTheOldLevel) {
  MakeObject("OldThing", {0.0f, 0.0f});
  CheatsOn();
  Press(kKey1);
  // Queued: the handler's own object is still there while the key is handled.
  EXPECT_EQ(space->GetPendingLevel(), "Asylum_Sewers.json");
  Step();
  EXPECT_EQ(space->GetObjectByName("OldThing").Get(), nullptr);
  ASSERT_NE(space->GetObjectByName("Sewer").Get(), nullptr);
  Object* fresh = space->GetObjectByName("Player").Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->GetComponent<CheatsController>()->cheatsOn);
  // One player, the level's own: the one made in SetUp went with the old level.
  EXPECT_EQ(space->FindObjectsByName("Player").size(), 1u);
}

}  // namespace
}  // namespace QX::Testing
