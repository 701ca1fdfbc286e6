// The final elevator's ride and its two endings, with a real player on a
// frictionless floor, in updates of exactly 1/60 s. The checkers' reports are
// dispatched as their HoldCollisionInfo components send them.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "EventRecorder.h"
#include "PlayerTestSupport.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioSystem.h"
#include "audio/Music.h"
#include "core/Events.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/flow/ElevatorBody.h"
#include "gameplay/level/flow/ElevatorTrigger.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/level/flow/SpriteText.h"
#include "gameplay/level/objects/Tag.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/Latch.h"
#include "graphics/LightComponent.h"

namespace QX::Testing {
namespace {

// Drives an ElevatorBody through its update and its events and checks where the cabin, the player,
// the sounds and the sequence phase end up. A fixture builds the cabin and plays the part of the
// world around it: collision reports and the boss's death are dispatched to the space, and a latch
// is held by setting its flag before an update. Set-up needs an existing player and one update, so
// the tests make both before they report, ride or kill the boss. The ride tests then measure
// distance per update, while the ending tests step from phase to phase and compare waits with a
// frame count worked out separately.
constexpr float kX = ElevatorBody::kFallWalkX;

// Holds one current cabin: MakeCabin overwrites the three pointers at the bottom, and CabinAt and
// UntilPhase read through them, so a cabin must be made before either is called.
class ElevatorWorld : public PlayerWorld {
 protected:
  // The cabin at `at`, with an emitter; not set up until a "Player" exists.
  Object* MakeCabin(glm::vec2 at, bool credits = false) {
    cabinObject = space->CreateObject("ElevatorCabin").Get();
    cabinObject->CreateComponent<Transform>()->SetWorldTranslation(at);
    cabinEmitter = cabinObject->CreateComponent<AudioEmitter>();
    cabin = cabinObject->CreateComponent<ElevatorBody>();
    // Set before InitializeObject, so the cabin already knows which kind it is when it
    // initialises.
    cabin->IsCreditsElevator = credits;
    cabinObject->InitializeObject();
    return cabinObject;
  }
  // An object with only a Transform, initialised.
  Object* MakeChecker(const std::string& name, glm::vec2 at = {0.0f, 0.0f}) {
    Object* o = space->CreateObject(name).Get();
    o->CreateComponent<Transform>()->SetWorldTranslation(at);
    o->InitializeObject();
    return o;
  }
  using PlayerWorld::At;
  // This overload would hide the base's At() without the using-declaration above; the tests call
  // both, At() for the player and this one for other objects.
  static glm::vec2 At(const Object* o) { return o->GetComponent<Transform>()->GetWorldTranslation(); }
  static glm::vec2 ScaleOf(const Object* o) { return o->GetComponent<Transform>()->GetWorldScale(); }
  static int Lines(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character after each hit, so a text that is not there gives 0 and
    // overlapping hits would count separately.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // What a checker's HoldCollisionInfo announces after a physics step.
  void Report(const std::string& checker, std::vector<Object*> touching) {
    // The report goes to the space and carries the checker's name, so a test can send one for a
    // checker it never created. An empty list says that the checker touches nothing.
    HoldCollisionInfoEvent info;
    info.m_OwnerName = checker;
    for (Object* o : touching) info.m_CollidingObjects.push_back(o->GetHandle());
    space->Dispatch(&info);
  }
  // The three reports an ordinary ride needs: the player in the cabin and no stopper above or
  // below. Later reports can change one of them and leave the others standing.
  void PlayerInsideAndShaftClear() {
    Report("ElevatorPlayerChecker", {player});
    Report("ElevatorTopChecker", {});
    Report("ElevatorBottomChecker", {});
  }
  Latch* LatchNamed(const char* name) {
    Object* o = space->GetObjectByName(name).Get();
    return o != nullptr ? o->GetComponent<Latch>() : nullptr;
  }
  // Updates with the player on the grapple of the latch `held` (none: null),
  // as the player's grapple marks it before the latch's update.
  void Ride(int n) {
    for (int k = 0; k < n; ++k) {
      // Marked again before each update. Once `held` is null the loop leaves the flag alone, and
      // the tests expect the cabin to stop in that same update. A name in `held` must belong to an
      // existing latch, so the cabin has to be set up first.
      if (held != nullptr) LatchNamed(held)->OnPlayer = true;
      Frame({});
    }
  }
  const char* held = nullptr;
  glm::vec2 CabinAt() const { return cabinObject->GetComponent<Transform>()->GetWorldTranslation(); }
  void KillTheBoss() {
    BossDeadEvent dead;
    space->Dispatch(&dead);
  }
  CueData* CueNamed(const char* name) { return session->GetSessionSoundSpace()->GetCuePool()->GetCue(name); }
  // Updates until the cabin's phase is `phase`; the updates taken, or -1.
  int UntilPhase(int phase, int limit = 2000) {
    // The phase is looked at after an update, so the smallest result is 1, even if the cabin was
    // already in that phase. Callers assert a result above 0, which turns the -1 of a timeout into
    // a failure.
    for (int k = 1; k <= limit; ++k) {
      Frame({});
      if (cabin->GetPhase() == phase) return k;
    }
    return -1;
  }
  // Updates a wait of these lengths takes: each phase's timer in floats until it passes its length.
  static int WaitFrames(std::initializer_list<float> lengths) {
    // The steps are summed in floats, not divided out, because rounding decides whether a timer
    // needs one step more. 0.5 s is 30 steps, but if their sum comes to 0.5 or just under, the
    // strict comparison asks for a 31st.
    int frames = 0;
    for (float length : lengths) {
      float timer = 0.0f;
      do {
        timer += kStep;
        ++frames;
      } while (!(timer > length));
    }
    return frames;
  }

  Object* cabinObject = nullptr;
  AudioEmitter* cabinEmitter = nullptr;
  ElevatorBody* cabin = nullptr;
};

// --- the ride ---

class ElevatorBodyTest : public ElevatorWorld {};

TEST_F(ElevatorBodyTest, NothingHappensBeforeThePlayerThenTheLatchesFollowTheCabin) {
  MakeFloor();
  MakeCabin({kX, 0.0f});
  Object* top = MakeChecker("ElevatorTopChecker");
  // Several updates without a player, to show that set-up waits for one and does not merely take a
  // few frames.
  Frames(5);
  EXPECT_FALSE(cabin->IsSetUp());
  EXPECT_EQ(space->GetObjectByName("Elevator_UpLatch").Get(), nullptr) << "not even its latches";
  MakePlayer({kX, kStandY});
  Frame({});
  ASSERT_TRUE(cabin->IsSetUp());
  Latch* up = LatchNamed("Elevator_UpLatch");
  Latch* down = LatchNamed("Elevator_DownLatch");
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  EXPECT_TRUE(up->IsStationary);
  EXPECT_FALSE(up->LaunchPast);
  EXPECT_TRUE(down->IsStationary);
  // One more update before the places are compared. The top checker was made at the origin, so
  // finding it 10 above the cabin shows that the cabin moves it.
  Frame({});
  EXPECT_EQ(At(space->GetObjectByName("Elevator_UpLatch").Get()), glm::vec2(kX + 2.5f, 3.5f));
  EXPECT_EQ(At(space->GetObjectByName("Elevator_DownLatch").Get()), glm::vec2(kX - 2.5f, 3.5f));
  EXPECT_EQ(At(top), glm::vec2(kX, 10.0f));
}

TEST_F(ElevatorBodyTest, TheRightLatchRidesUpAQuarterAFrameAndLettingGoStops) {
  Standing();
  body->LockPosition();  // only the ride moves it
  MakeCabin({kX, 0.0f});
  Frame({});
  PlayerInsideAndShaftClear();
  held = "Elevator_UpLatch";
  // The player's own height is the reference, since it differs from the cabin's; the distance
  // travelled is what must match.
  const float y0 = At().y;
  Ride(1);
  EXPECT_EQ(cabin->GetRideDirection(), 1);
  EXPECT_EQ(cabinEmitter->_currentCue, CueNamed("Elevator_DoorsCloseAndStarts.ogg"));
  EXPECT_NEAR(CabinAt().y, 0.25f, 1e-6f);
  // Three more updates after the first: 4 * 0.25 = 1.0.
  Ride(3);
  EXPECT_NEAR(CabinAt().y, 1.0f, 1e-5f);
  EXPECT_NEAR(At().y - y0, 1.0f, 1e-5f) << "the player rides along";
  held = nullptr;
  Ride(1);
  EXPECT_EQ(cabin->GetRideDirection(), 0);
  EXPECT_NEAR(CabinAt().y, 1.0f, 1e-5f) << "stops at once";
  EXPECT_EQ(cabinEmitter->_currentCue, CueNamed("Elevator_DoorsOpen.ogg")) << "after the bell";
  // The left latch rides down.
  held = "Elevator_DownLatch";
  // Two updates down from 1.0 take off 2 * 0.25 and leave 0.5, so the change of direction costs no
  // update.
  Ride(2);
  EXPECT_NEAR(CabinAt().y, 0.5f, 1e-5f);
}

TEST_F(ElevatorBodyTest, ThePlayerOutsideOrAStopperAboveHoldsItAndOnlyUpIsBlocked) {
  Standing();
  body->LockPosition();
  MakeCabin({kX, 0.0f});
  Frame({});
  PlayerInsideAndShaftClear();
  // Replaces the player's report alone. The shaft still counts as clear, so the player's absence
  // is the one thing holding the cabin.
  Report("ElevatorPlayerChecker", {});
  held = "Elevator_UpLatch";
  Ride(3);
  EXPECT_EQ(CabinAt().y, 0.0f) << "without the player inside";
  Object* stopper = MakeChecker("Stopper", {kX, 20.0f});
  // The tag makes this object an obstacle; the player, reported below the cabin at the end of the
  // test, does not block the way.
  stopper->AddTag("ElevatorStopper");
  Report("ElevatorPlayerChecker", {player});
  Report("ElevatorTopChecker", {stopper});
  EXPECT_FALSE(cabin->IsUpClear());
  Ride(3);
  EXPECT_EQ(CabinAt().y, 0.0f) << "blocked above while the latch is held";
  // The up latch is let go for one update before the other is taken. The cabin stays at 0 in it,
  // so the -0.5 below comes from the two updates down.
  held = nullptr;
  Ride(1);
  held = "Elevator_DownLatch";
  Ride(2);
  EXPECT_NEAR(CabinAt().y, -0.5f, 1e-5f) << "down still works";
  Report("ElevatorBottomChecker", {player});
  EXPECT_TRUE(cabin->IsDownClear()) << "only stoppers block";
}

TEST_F(ElevatorBodyTest, TheShaftsEndsClampTheCabinAndThePlayerStopsWithIt) {
  struct Case {
    float start;
    const char* latch;
    // Both starts lie 0.1 from an end, less than one update's 0.25. Unclamped, the first update
    // would reach 134.15 and four would reach 134.9.
    float end;
  } cases[] = {{133.9f, "Elevator_UpLatch", 134.0f}, {-99.9f, "Elevator_DownLatch", -100.0f}};
  MakeFloor();
  MakePlayer({kX, kStandY});
  body->LockPosition();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latch);
    MakeCabin({kX, c.start});
    Frame({});
    PlayerInsideAndShaftClear();
    held = c.latch;
    // Taken anew for each case, because the same player serves both and starts the second where
    // the first left it.
    const float y0 = At().y;
    Ride(4);
    EXPECT_NEAR(CabinAt().y, c.end, 1e-4f);
    EXPECT_NEAR(At().y - y0, c.end - c.start, 1e-4f) << "carried only as far as the cabin";
    held = nullptr;
    // The cabin and its latches go before the next case, so that looking up a latch by name finds
    // the new cabin's and not the old one's.
    for (const char* name : {"Elevator_UpLatch", "Elevator_DownLatch", "ElevatorCabin"})
      space->GetObjectByName(name)->Delete();
    Frame({});
  }
}

TEST_F(ElevatorBodyTest, ACheckpointRecordsTheCabinWhereItIs) {
  Standing();
  MakeCabin({kX, 37.5f});
  Frame({});
  CheckpointCollisionEvent reached;
  // The spawn point is unlike the cabin's place, so the recorded value can't be mistaken for it.
  reached.SpawnPos = {0.0f, 0.0f};
  space->Dispatch(&reached);
  const auto& table = space->GetLevelSwitchManager()->GetObjectPositions();
  ASSERT_EQ(table.count("ElevatorCabin"), 1u);
  EXPECT_EQ(table.at("ElevatorCabin"), glm::vec2(kX, 37.5f));
  // Moved away first, so that the restore has something to undo.
  cabinObject->GetComponent<Transform>()->SetWorldTranslation({kX, -20.0f});
  space->GetLevelSwitchManager()->MoveObjectsIntoPlace();
  EXPECT_EQ(CabinAt(), glm::vec2(kX, 37.5f)) << "a reload puts it back";
}

// --- the endings ---

class ElevatorEndingTest : public ElevatorWorld {
 protected:
  // The fall ends in a quick switch to the splash level, which only starts
  // when that level can be read: a stand-in for it.
  void SetUp() override {
    ElevatorWorld::SetUp();
    fs::create_directories(assets / "Levels");
    std::ofstream(assets / "Levels" / "MarlowSplashLevel.json") << R"({"name": "GAMEPLAY", "objects": []})";
  }
  // The player standing right of the walk target in the cabin, the boss dead.
  void FallReady(float playerX = kX + 3.0f) {
    // The boss is still alive when this returns; the tests call KillTheBoss themselves. The player
    // settles for 30 updates before the cabin exists, and the last update sets the cabin up.
    MakeFloor();
    MakePlayer({playerX, kStandY});
    Frames(30);
    camera = ObjectPresets::CreateCamera(space->GetHandle(), 0.0f, 0.0f).Get();
    MakeCabin({kX, 0.0f});
    Frame({});
  }
  Object* camera = nullptr;
};

TEST_F(ElevatorEndingTest, TheAlarmBlinksEveryPointFourSeconds) {
  FallReady();
  KillTheBoss();
  // Looked up without an update in between, so the light has to be made while the boss's death is
  // being dispatched.
  Object* alarm = space->GetObjectByName("ElevatorBlinkingLight").Get();
  ASSERT_NE(alarm, nullptr);
  EXPECT_EQ(alarm->GetParent(), cabinObject->GetHandle());
  EXPECT_EQ(At(alarm), glm::vec2(kX, 5.0f));
  LightComponent* lamp = alarm->GetComponent<LightComponent>();
  EXPECT_EQ(lamp->GetRadius(), 20.0f);
  if (lamp->GetLight() != nullptr) {  // without a renderer a light keeps no colour
    EXPECT_EQ(lamp->GetColor(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  }
  EXPECT_TRUE(cabinEmitter->loop);
  EXPECT_EQ(cabinEmitter->_currentCue, CueNamed("Alarm"));
  // Bright every 0.4 s, dark between, for as long as it runs.
  std::vector<int> brightAt;
  bool wasBright = false;
  for (int k = 1; k <= 240; ++k) {
    Frame({});
    const bool bright = lamp->GetIntensity() > 90.0f;
    // Counts the changes from dark to bright, so a blink that stays bright for several updates is
    // recorded once.
    if (bright && !wasBright) brightAt.push_back(k);
    wasBright = bright;
  }
  // 240 updates are 4 s, room for about ten blinks of 24 updates; nine allows for the start and
  // for rounding.
  ASSERT_GE(brightAt.size(), 9u);
  // Starts at the third blink, which leaves the gap between the first two unchecked.
  for (std::size_t k = 2; k < brightAt.size(); ++k)
    EXPECT_NEAR(brightAt[k] - brightAt[k - 1], 24, 1) << "0.4 s apart, blink " << k;
  EXPECT_EQ(cabin->GetPhase(), 0) << "waiting for the player inside";
}

TEST_F(ElevatorEndingTest, ThePlayerIsWalkedInSnappedHeldThenTheFallLeavesForTheSplash) {
  FallReady();
  KillTheBoss();
  // The boss's death alone must not start the walk; the phase moves on after the report that the
  // player is inside.
  Frames(10);
  EXPECT_EQ(cabin->GetPhase(), 0);
  Report("ElevatorPlayerChecker", {player});
  Frame({});
  EXPECT_EQ(cabin->GetPhase(), 1);
  EXPECT_FALSE(controller->InputEnabled);
  EXPECT_EQ(camera->GetComponent<CameraController>()->speed, 0.5f);
  // The update that enters phase 1 takes the controls away; the walking input is checked one
  // update later.
  Frame({});
  EXPECT_EQ(controller->moveX, -1.0f) << "right of the target: walked left at full input";
  ASSERT_GT(UntilPhase(2, 600), 0);
  EXPECT_EQ(At().x, kX) << "snapped once within 0.2";
  EXPECT_FALSE(controller->DontClearInput);
  for (int k = 0; k < 30; ++k) {
    Frame({});
    ASSERT_EQ(At().x, kX) << "held";
  }
  // The fall: 0.5 + 0.75 + 0.5 + 0.6 + 2.0 s from its start to the switch.
  ASSERT_GT(UntilPhase(3, 400), 0);
  // Read after the update that entered phase 3, so the next update's drop can be measured alone.
  const float y0 = CabinAt().y;
  Frame({});
  EXPECT_NEAR(CabinAt().y - y0, -(1.0f + 0.2f * kStep), 1e-4f) << "the first update of the fall";
  // Starts at 1 for the update already run above. The limit of 400 ends the loop if the switch
  // never comes.
  int frames = 1;
  while (!space->GetLevelSwitchManager()->GetIsQuickSwitching() && frames < 400) {
    Frame({});
    ++frames;
  }
  EXPECT_EQ(frames, WaitFrames({0.5f, 0.75f, 0.5f, 0.6f, 2.0f}));
  // 4.35 s is 261 steps, and each of the five timers may need one step more, hence the tolerance
  // of five.
  EXPECT_NEAR(frames * kStep, 4.35f, 5 * kStep);
  EXPECT_FALSE(cabin->IsSequenceRunning());
  EXPECT_NE(space->GetObjectByName("LeftElevatorParticles").Get(), nullptr);
  EXPECT_NE(space->GetObjectByName("RightElevatorParticles").Get(), nullptr);
  EXPECT_EQ(cabinEmitter->_currentCue, CueNamed("ElevatorBreak"));
  const float fallen = y0 - CabinAt().y;
  // A drop of 1 that grows by 0.2 * kStep each update comes to 261 + 34191 / 300, about 375, over
  // 261 updates, the middle of this window.
  EXPECT_GT(fallen, 370.0f);
  EXPECT_LT(fallen, 380.0f);
}

TEST_F(ElevatorEndingTest, APlayerLeftOfTheTargetWalksRight) {
  FallReady(kX - 4.0f);
  KillTheBoss();
  Report("ElevatorPlayerChecker", {player});
  // The first update enters the walk and the second sets the input.
  Frames(2);
  EXPECT_EQ(controller->moveX, 1.0f);
  ASSERT_GT(UntilPhase(2, 600), 0);
  EXPECT_EQ(At().x, kX);
}

TEST_F(ElevatorEndingTest, ASecondBossDeathChangesNothing) {
  FallReady();
  KillTheBoss();
  Report("ElevatorPlayerChecker", {player});
  Frames(5);
  // Read, not assumed: what matters is that the second death neither sends the sequence back nor
  // adds another light.
  const int phase = cabin->GetPhase();
  KillTheBoss();
  Frame({});
  EXPECT_EQ(cabin->GetPhase(), phase);
  EXPECT_EQ(space->FindObjectsByName("ElevatorBlinkingLight").size(), 1u);
}

TEST_F(ElevatorEndingTest, TheCreditsRideGlidesWalksRisesAndEndsInTheMainMenu) {
  constexpr glm::vec2 kCabin = ElevatorBody::kCreditsCabin;
  MakeBlock("Floor", {kCabin.x, kCabin.y - 3.5f}, {400.0f, 1.0f});
  MakePlayer({kCabin.x + 1.5f, kCabin.y - 2.85f});
  Frames(30);
  camera = ObjectPresets::CreateCamera(space->GetHandle(), kCabin.x, kCabin.y).Get();
  // Starts 3 left of and 3 below its goal, so the glide has to cover both axes.
  MakeCabin({kCabin.x - 3.0f, kCabin.y - 3.0f}, true);
  ::testing::internal::CaptureStderr();
  // The cabin sets itself up in this update and names the missing placeholders on stderr, so the
  // capture surrounds it.
  Frame({});
  const std::string missing = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(missing.find("\"Credits_MarlowLogo\""), std::string::npos) << "placeholders this test lacks are named";
  // No checker has reported the player here: the credits ride starts on the boss's death alone.
  // The music and the lock on the controls are checked before any update, so both follow from the
  // event itself.
  KillTheBoss();
  EXPECT_EQ(session->GetSessionSoundSpace()->GetMusic()->GetName(), "Wait_For_Me.ogg");
  EXPECT_FALSE(controller->InputEnabled);
  ASSERT_GT(UntilPhase(3, 600), 0);
  EXPECT_NEAR(CabinAt().x, kCabin.x, 0.01f);
  EXPECT_NEAR(CabinAt().y, kCabin.y, 0.01f);
  EXPECT_EQ(camera->GetComponent<CameraController>()->speed, 6.0f);
  Frame({});
  EXPECT_EQ(controller->moveX, -0.5f) << "half input toward the middle";
  ASSERT_GT(UntilPhase(4, 600), 0);
  EXPECT_EQ(At().x, kCabin.x) << "snapped within 0.05";
  while (cabin->GetPhase() == 4) {
    Frame({});
    ASSERT_EQ(At().x, kCabin.x) << "held until the rise";
  }
  ASSERT_EQ(cabin->GetPhase(), 5);
  const float y0 = CabinAt().y;
  // 300 s are 18000 updates, far above the default limit of 2000. The tolerance of 1 unit is worth
  // six updates at 10 / 60 each.
  ASSERT_GT(UntilPhase(6, 20000), 0);
  EXPECT_NEAR(CabinAt().y - y0, 3000.0f, 1.0f) << "10 units a second for 300 s";
  const int menuAfter = WaitFrames({1.2f});
  // Stops one update short of the wait, to show that the menu is not there early; the single
  // update after it must both create the menu and end this space.
  for (int k = 1; k < menuAfter; ++k) Frame({});
  EXPECT_EQ(session->GetSpaceByName("MainMenu").Get(), nullptr);
  ::testing::internal::CaptureStdout();
  Frame({});
  ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(space->IsDead());
  ASSERT_NE(session->GetSpaceByName("MainMenu").Get(), nullptr);
  EXPECT_TRUE(session->GetSpaceByName("MainMenu")->rendererSettings.oldRenderer);
}

TEST_F(ElevatorEndingTest, CreditTextsSitAtTheirPlaceholdersRoleAboveNameBelow) {
  MakeFloor();
  // Two placeholders are made and the rest left out. The logo yields one text and the president
  // two, a role and a name, which gives the three expected below.
  for (auto [name, y] : {std::pair{"Credits_MarlowLogo", 500.0f}, std::pair{"Credits_President", 520.0f}})
    MakeChecker(name, {317.0f, y});
  MakeCabin({317.0f, 450.0f}, true);
  MakePlayer({317.0f, kStandY});
  ::testing::internal::CaptureStderr();
  Frame({});
  const std::string missing = ::testing::internal::GetCapturedStderr();
  std::vector<Object*> texts;
  for (const GameObjHandle& h : space->FindObjectsByName("Credits")) texts.push_back(h.Get());
  ASSERT_EQ(texts.size(), 3u);
  auto textOf = [](Object* o) { return o->GetComponent<SpriteText>()->GetText(); };
  // The texts all share the object name "Credits", so they are told apart by what they say.
  auto find = [&](const std::string& text) -> Object* {
    for (Object* o : texts)
      if (textOf(o) == text) return o;
    return nullptr;
  };
  Object* logo = find("Marlow");
  Object* role = find("President:");
  ASSERT_NE(logo, nullptr);
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(At(logo), glm::vec2(317.0f, 500.0f));
  EXPECT_EQ(ScaleOf(logo), glm::vec2(6.7f, 6.7f));
  // The role sits 1.7 above its placeholder at 520 and the name 1.7 below it, at 518.3.
  EXPECT_EQ(At(role), glm::vec2(317.0f, 521.7f));
  EXPECT_EQ(ScaleOf(role), glm::vec2(2.2f, 2.2f));
  for (Object* o : texts)
    if (o != logo && o != role) {
      EXPECT_EQ(At(o), glm::vec2(317.0f, 518.3f));
    }
  EXPECT_EQ(logo->GetComponent<SpriteText>()->m_Alignment, TextAlignment::CENTER);
  // A missing placeholder is reported once, not once for each text it would have carried.
  EXPECT_EQ(Lines(missing, "\"Credits_Instructors\""), 1) << missing;
  Frames(3);
  EXPECT_EQ(space->GetObjectByName("Elevator_UpLatch").Get(), nullptr) << "the credits cabin has no latches";
}

}  // namespace
}  // namespace QX::Testing
