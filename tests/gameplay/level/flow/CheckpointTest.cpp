// Checkpoints announce the player's arrival once per touch, light up and make
// the others inactive; level triggers start switches; forced loads replace
// their space.
#include <filesystem>
#include <vector>

#include "../LevelObjectWorld.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/CuePool.h"
#include "core/session/GameSession.h"
#include "gameplay/level/flow/Checkpoint.h"
#include "gameplay/level/flow/ForceLoadLevel.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/level/flow/LevelSwitchTrigger.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "graphics/LightComponent.h"
#include "physics/Phys/PhysicsSimulation.h"

namespace QX::Testing {
namespace {

// Most tests hand a contact to the checkpoint through Touch and then run a frame, which closes
// that frame's touch; one lets the physics report contacts itself. Announcements are collected
// from the space in `announced`, and the lights are found by their object name. LevelFlowTest
// builds on this with level files and a controlled clock, for reloads, switches and forced loads.
// The forced-load tests run whole session frames, because there the space itself is replaced and
// updating it alone would not be enough.
class CheckpointTest : public LevelObjectWorld {
 protected:
  void SetUp() override {
    LevelObjectWorld::SetUp();
    Listen(*space, &announced);
  }
  // The ID and the optional emitter are in place before InitializeObject; the collider is made a
  // ghost after it.
  Checkpoint* MakeCheckpoint(glm::vec2 at, int id, bool emitter = false) {
    Object* o = Make("Checkpoint", at, kCollider, {2.0f, 4.0f});
    auto* c = o->CreateComponent<Checkpoint>();
    c->CheckpointID = id;
    if (emitter) o->CreateComponent<AudioEmitter>();
    o->InitializeObject();
    o->GetComponent<Collider>()->setGhost(true);
    return c;
  }
  // One frame in which the player touches the checkpoint `reports` times.
  void TouchFrame(Checkpoint* c, Object* player, int reports = 1) {
    for (int i = 0; i < reports; ++i) Touch(c->GetOwner().Get(), player);
    Frames(1);
  }
  CueData* Cue(const char* name) { return space->GetSoundSpace()->GetCuePool()->GetCue(name); }
  std::vector<CheckpointCollisionEvent> announced;
};

TEST_F(CheckpointTest, FirstTouchThenReturnAfterLeaving) {
  Object* player = MakePlayer({50.0f, 50.0f});
  Checkpoint* c = MakeCheckpoint({4.0f, 2.0f}, 7, true);
  auto* emitter = c->GetOwner()->GetComponent<AudioEmitter>();
  TouchFrame(c, player);
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].ID, 7);
  EXPECT_EQ(announced[0].SpawnPos, glm::vec2(4.0f, 2.0f));
  EXPECT_TRUE(c->IsActive);
  // The cue tells the two kinds of arrival apart: "Checkpoint" for the first, "CheckpointSame" for
  // coming back to the one already active.
  EXPECT_EQ(emitter->_currentCue, Cue("Checkpoint"));
  TouchFrame(c, player);
  TouchFrame(c, player);
  EXPECT_EQ(announced.size(), 1u) << "a held touch announces once";
  Frames(1);  // left it
  TouchFrame(c, player);
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_EQ(emitter->_currentCue, Cue("CheckpointSame"));
}

TEST_F(CheckpointTest, TwoReportsInAFrameAreOneTouch) {
  Object* player = MakePlayer({50.0f, 50.0f});
  Checkpoint* c = MakeCheckpoint({0.0f, 0.0f}, 1, true);
  TouchFrame(c, player, 2);
  EXPECT_EQ(announced.size(), 1u);
  // A second report taken for a return would have changed the cue to "CheckpointSame".
  EXPECT_EQ(c->GetOwner()->GetComponent<AudioEmitter>()->_currentCue, Cue("Checkpoint"));
  EXPECT_EQ(space->FindObjectsByName("checkpointLight").size(), 1u);
}

TEST_F(CheckpointTest, OneAnnouncementPerHeldTouchAtTwoSubSteps) {
  // With two sub-steps the physics can report the same contact twice in a frame. Here the contacts
  // come from the simulation, not from Touch.
  Sim().subSteps = 2;
  MakeCheckpoint({0.0f, 0.0f}, 1);
  Object* floor = Place("Floor", {0.0f, -3.0f}, kCollider, {10.0f, 1.0f});
  (void)floor;
  MakePlayer({0.0f, -1.9f});
  // The player stays for 60 frames, so an announcement per frame or per sub-step would show up as
  // far more than one.
  Frames(60);
  EXPECT_EQ(announced.size(), 1u);
}

TEST_F(CheckpointTest, ReachingAnotherMakesThisInactiveAndTheSameIdLightsBoth) {
  Object* player = MakePlayer({50.0f, 50.0f});
  Checkpoint* a = MakeCheckpoint({0.0f, 0.0f}, 1);
  Checkpoint* b = MakeCheckpoint({10.0f, 0.0f}, 2);
  Checkpoint* twin = MakeCheckpoint({20.0f, 0.0f}, 2);
  TouchFrame(a, player);
  TouchFrame(b, player);
  EXPECT_FALSE(a->IsActive);
  EXPECT_TRUE(b->IsActive);
  EXPECT_FALSE(twin->IsActive) << "lit, but only a touch makes it active";
  // One light from `a`, then one each from `b` and `twin`, because reaching ID 2 lights both
  // checkpoints that carry it. The first is still fading, so all three exist.
  EXPECT_EQ(space->FindObjectsByName("checkpointLight").size(), 3u);
  TouchFrame(twin, player);
  // Reaching a checkpoint with the same ID does not make this one inactive, unlike `a`, whose ID
  // differs.
  EXPECT_TRUE(b->IsActive);
  EXPECT_TRUE(twin->IsActive);
}

TEST_F(CheckpointTest, TheLightAtTheCheckpoint) {
  Object* player = MakePlayer({50.0f, 50.0f});
  Checkpoint* c = MakeCheckpoint({3.0f, -1.0f}, 4);
  TouchFrame(c, player);
  std::vector<GameObjHandle> lights = space->FindObjectsByName("checkpointLight");
  ASSERT_EQ(lights.size(), 1u);
  Object* light = lights[0].Get();
  EXPECT_EQ(At(light), glm::vec2(3.0f, -1.0f));
  EXPECT_EQ(ScaleOf(light), glm::vec2(18.0f, 18.0f));
  auto* lamp = light->GetComponent<LightComponent>();
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->GetRadius(), 14.0f);
  EXPECT_EQ(lamp->GetIntensity(), 1200.0f);
  EXPECT_EQ(lamp->GetDepth(), 2);
  EXPECT_EQ(lamp->GetQuadraticvsLinear(), 0.0f);
  auto* fadeIn = light->GetComponent<FadeInEffect>();
  auto* fadeOut = light->GetComponent<FadeOutEffect>();
  ASSERT_NE(fadeIn, nullptr);
  ASSERT_NE(fadeOut, nullptr);
  EXPECT_EQ(fadeIn->fadeTime, 0.3f);
  EXPECT_EQ(fadeIn->goalAlpha, 100.0f);
  EXPECT_TRUE(fadeIn->IsLightFade);
  EXPECT_EQ(fadeOut->fadeTime, 1.5f);
  // The fade-out waits as long as the fade-in takes, 0.3 s, so the light reaches its peak before
  // it dims.
  EXPECT_NEAR(fadeOut->fadeDelay, 0.3f - kStep, 1e-5f);  // counting down since the frame began
  EXPECT_TRUE(fadeOut->killWhenFadedOut);
}

// The wait of 0.3 s and the fade of 1.5 s end 108 frames after the touch. With the touch frame
// counted, the checks fall at frames 101 and 113, one on each side.
TEST_F(CheckpointTest, TheLightFadesInAndIsGoneAboutTwoSecondsLater) {
  Object* player = MakePlayer({50.0f, 50.0f});
  Checkpoint* c = MakeCheckpoint({0.0f, 0.0f}, 4);
  TouchFrame(c, player);
  ASSERT_EQ(space->FindObjectsByName("checkpointLight").size(), 1u);
  Frames(100);  // 1.7 s
  EXPECT_EQ(space->FindObjectsByName("checkpointLight").size(), 1u);
  Frames(12);  // 1.8 s, and the update that destroys it
  EXPECT_TRUE(space->FindObjectsByName("checkpointLight").empty());
}

TEST_F(CheckpointTest, OnlyThePlayerCounts) {
  MakePlayer({50.0f, 50.0f});
  Checkpoint* c = MakeCheckpoint({0.0f, 0.0f}, 1);
  Object* crate = Place("Crate", {0.0f, 0.0f}, 0);
  TouchFrame(c, crate);
  EXPECT_TRUE(announced.empty());
  // The crate must not even start a touch, or the player's next arrival would look like one
  // already held.
  EXPECT_FALSE(c->touchedLastFrame);
}

class LevelFlowTest : public CheckpointTest {
 protected:
  void SetUp() override {
    CheckpointTest::SetUp();
    fs::copy(QX_FIXTURES_DIR "/levelswitch", assets / "Levels", fs::copy_options::recursive);
    // The session reads a counter instead of real time, so its frames do not depend on how fast
    // the machine is.
    session->SetClock(&ReadClock);
    // With this setting a session frame counts as 1/60 s, which the frame counts in the delay
    // tests rely on. It is written before SetGeneralSettings is called.
    session->GetConfig()["MinFps"] = "60";
    session->SetGeneralSettings();
  }
  static std::int64_t ReadClock() {
    // Static, so the time goes on rising from one test to the next and never jumps back.
    static std::int64_t now = 0;
    now += 1000000;
    return now;
  }
  LevelSwitchManager* Manager() { return space->GetLevelSwitchManager(); }
  ForceLoadLevel* MakeForceLoad(float delay, const std::string& level) {
    Object* o = Make("Loader", {0.0f, 0.0f}, 0);
    auto* f = o->CreateComponent<ForceLoadLevel>();
    f->Delay = delay;
    f->LevelName = level;
    o->InitializeObject();
    return f;
  }
  // A copy of the pointers, so a result can be compared after the session's own list has changed.
  // A space that has been replaced may only be compared, not used.
  std::vector<Space*> Spaces() { return {session->GetAllSpaces().begin(), session->GetAllSpaces().end()}; }
};

using CheckpointReloadTest = LevelFlowTest;

TEST_F(CheckpointReloadTest, NothingDuringAReloadAndTheNextTouchIsAnArrival) {
  Load(space, "Checkpoints.json");
  Object* player = MakePlayer({50.0f, 50.0f});
  Checkpoint* c = MakeCheckpoint({0.0f, 0.0f}, 9);
  Manager()->ReloadLevel({0.0f, 0.0f}, 0);
  ASSERT_TRUE(Manager()->GetIsReloading());
  // No frame has run since ReloadLevel, so the reload is still in progress when the contact
  // arrives.
  Touch(c->GetOwner().Get(), player);
  EXPECT_TRUE(announced.empty());
  // The touch is dropped, not stored: had it been remembered, the next one would pass for a held
  // touch and announce nothing.
  EXPECT_FALSE(c->touchedThisFrame);
}

using LevelSwitchTriggerTest = LevelFlowTest;

// The order of the steps matters. The cases that must not fire come first, while no switch runs;
// then the door starts one, and only after that can the second door show that it is blocked.
TEST_F(LevelSwitchTriggerTest, FiresOnceAndNeverDuringASwitch) {
  Object* player = MakePlayer({50.0f, 50.0f});
  auto make = [&](const std::string& level) {
    Object* o = Make("Door", {0.0f, 0.0f}, kCollider);
    auto* t = o->CreateComponent<LevelSwitchTrigger>();
    t->_LoadLevelName = level;
    t->_NextSpawnLocationName = "Arrival";
    o->InitializeObject();
    return t;
  };
  LevelSwitchTrigger* spawnPoint = make("");
  Touch(spawnPoint->GetOwner().Get(), player);
  EXPECT_FALSE(spawnPoint->fired) << "a spawn point never loads \"\"";
  EXPECT_FALSE(Manager()->GetIsSwitchintg());

  LevelSwitchTrigger* door = make("Checkpoints.json");
  // The crate touches the door before the player does, since a door that has fired could no longer
  // show that the crate is ignored.
  Object* crate = Place("Crate", {0.0f, 0.0f}, 0);
  Touch(door->GetOwner().Get(), crate);
  EXPECT_FALSE(door->fired);
  Touch(door->GetOwner().Get(), player);
  EXPECT_TRUE(door->fired);
  EXPECT_TRUE(Manager()->GetIsSwitchintg());

  LevelSwitchTrigger* second = make("Checkpoints.json");
  Touch(second->GetOwner().Get(), player);
  // The second door has the same valid level name as the first, so the running switch is what
  // holds it back.
  EXPECT_FALSE(second->fired) << "a switch runs";
  EXPECT_EQ(door->GetLockTime(), 1.5f);
  door->_SpawnLocation = {2.0f, 3.0f};
  EXPECT_EQ(door->GetSpawnLocation(), glm::vec2(2.0f, 3.0f));
}

using ForceLoadLevelTest = LevelFlowTest;

TEST_F(ForceLoadLevelTest, MinusOneNeverLoads) {
  MakeForceLoad(-1.0f, "Checkpoints.json");
  // 120 frames are 2 s: a negative delay taken as already over would have loaded on the first of
  // them.
  for (int i = 0; i < 120; ++i) session->RunFrame();
  EXPECT_EQ(Spaces(), std::vector<Space*>{space});
  EXPECT_FALSE(space->IsDead());
}

TEST_F(ForceLoadLevelTest, ZeroLoadsAtOnceIntoAFreshSpaceThatJoinsAfterTheFrame) {
  MakeForceLoad(0.0f, "Checkpoints.json");
  std::vector<std::size_t> seen;
  session->RunFrame();
  std::vector<Space*> now = Spaces();
  ASSERT_EQ(now.size(), 1u);
  // The old pointer is compared only by address here, as the space behind it no longer exists.
  EXPECT_NE(now[0], space) << "the old space is gone";
  EXPECT_EQ(now[0]->GetName(), "GAMEPLAY");
  EXPECT_TRUE(now[0]->GetObjectByName("Player")) << "its level is read by the end of the frame";
}

TEST_F(ForceLoadLevelTest, CountsDownItsDelay) {
  MakeForceLoad(0.5f, "Checkpoints.json");
  // 28 frames are 0.467 s, just short of the delay; four more make 0.533 s, just past it. The gap
  // leaves room for rounding and for the frame in which the spaces change over.
  for (int i = 0; i < 28; ++i) session->RunFrame();
  EXPECT_EQ(Spaces(), std::vector<Space*>{space});
  for (int i = 0; i < 4; ++i) session->RunFrame();
  ASSERT_EQ(Spaces().size(), 1u);
  EXPECT_NE(Spaces()[0], space);
}

TEST_F(ForceLoadLevelTest, AnUnreadableLevelIsNamedAndTheLevelStays) {
  MakeForceLoad(0.0f, "NoSuchLevel.json");
  Object* keep = Place("Keep", {0.0f, 0.0f}, 0);
  ::testing::internal::CaptureStderr();
  session->RunFrame();
  // The second frame shows that the failed load is not tried and reported again: the message must
  // appear exactly once.
  session->RunFrame();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Lines(said, "ForceLoadLevel on \"Loader\": level \"NoSuchLevel.json\" cannot be read"), 1) << said;
  EXPECT_EQ(Spaces(), std::vector<Space*>{space});
  // The level is found unreadable before anything is torn down, so the old space keeps its
  // objects.
  EXPECT_TRUE(keep->GetHandle());
}

}  // namespace
}  // namespace QX::Testing
