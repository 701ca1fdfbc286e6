// Autoplay: the state machine's state replaces the player's input each update.
#include <cmath>
#include <map>

#include "PlayerTestSupport.h"
#include "core/Random.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/flow/CheatsController.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/PlayerWeapon.h"
#include "qx_gamepad/FakeGamePad.h"

namespace QX::Testing {
namespace {

using ID = AutoplayStateMachine::State_ID;

// Fixture with two ways in: Enter plus UpdateAutoplay steps the autoplay alone, without reading
// keys or running physics, while Frame runs a whole game frame with the given keys down.
class AutoplayTest : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    SetDifficulty("2");
    // A fixed seed makes the draws repeat from run to run, which the tests that count states or
    // spawned buddies rely on.
    SeedRand(7);
  }
  void SetDifficulty(const char* setting) {
    session->GetConfig()["DifficultySetting"] = setting;
    session->SetGeneralSettings();
  }
  AutoplayStateMachine& Machine() { return controller->autoplayMachine; }
  // Puts the machine in `state` with its clock at `elapsed`, coming from Idle.
  void Enter(ID state, float elapsed = 0.0f, ID from = ID::Idle) {
    // The state left behind matters as much as the new one: UpdateAutoplay looks at it to arm the
    // wall jump after a run, clear the movement after Jumping and restore the weapon's size after
    // SpazzingOut.
    Machine().prev_state = from;
    Machine().current_state = state;
    // The id doubles as the index into states, so pass only an id that has a slot there. The
    // state's random value is not redrawn; tests that depend on it set it themselves.
    Machine().states[static_cast<std::size_t>(state)].timer = elapsed;
  }
  // The player standing under the camera that follows it; the camera's controller.
  CameraController* StandingUnderACamera() {
    ObjectPresets::CreateCamera(space->GetHandle(), 0.0f, 0.0f);
    Standing();
    // May be null, so callers assert on the result before they read the speed.
    return controller->GetCamera();
  }
  // Reads the clock of whichever state is current, so after a transition it is no longer the clock
  // that Enter set.
  float Elapsed() { return Machine().states[static_cast<std::size_t>(Machine().current_state)].timer; }
  // Counts objects in the world by name. This is separate from controller->Buddies, the list that
  // decides whether more are spawned.
  int BuddyObjects() { return static_cast<int>(Named(space, "HealthBuddy").size()); }
  Transform* WeaponTransform() { return controller->GetWeapon()->GetOwner()->GetComponent<Transform>(); }
};

TEST_F(AutoplayTest, TurnedOnWithoutAWeaponItMakesOneAtOnce) {
  Standing();
  ASSERT_EQ(Named(space, "PlayerWeapon").size(), 1u);
  Named(space, "PlayerWeapon")[0]->Delete();
  // This frame runs with autoplay still off: the deleted weapon goes, and nothing replaces it.
  Frame({});
  ASSERT_EQ(Named(space, "PlayerWeapon").size(), 0u);
  controller->autoplay = true;
  Frame({});
  ASSERT_NE(controller->GetWeapon(), nullptr);
  ASSERT_EQ(Named(space, "PlayerWeapon").size(), 1u);
  EXPECT_EQ(controller->GetWeapon()->GetOwner().Get(), Named(space, "PlayerWeapon")[0]);
  EXPECT_TRUE(controller->GetWeapon()->autoplay) << "it aims where the autoplay says";
  Frames(3);
  EXPECT_EQ(Named(space, "PlayerWeapon").size(), 1u) << "once";
}

// Each state's input, written over sentinel values; kKept marks a field the
// state leaves as the real input had it.
TEST_F(AutoplayTest, EachStateWritesItsInput) {
  // The sentinels differ from all the values the states write (0, 0.2, 1 and -1 for the axes, 0
  // and 1 for the dash), so finding one afterwards proves the field was left alone.
  constexpr float kKept = 0.5f;
  constexpr int kDashKept = 7;
  struct Case {
    ID state;
    // Stands in for the state's random draw. Its parity picks the hook in Grappling: 1 gives
    // grapple, 2 gives tether. An unarmed run jumps on both, as the rows with 2 and 3 show.
    int rnd;
    bool jump;
    int dash;
    float moveX, moveY, grapple, tether;
  };
  const Case cases[] = {
      {ID::Idle, 0, false, kDashKept, 0.0f, 0.0f, 0.0f, 0.0f},
      {ID::Jumping, 0, true, 0, kKept, kKept, 0.0f, 0.0f},
      {ID::RunningRight, 2, true, kDashKept, 1.0f, 0.0f, 0.0f, 0.0f},
      {ID::RunningLeft, 3, true, kDashKept, -1.0f, 0.0f, 0.0f, 0.0f},
      {ID::Grappling, 1, false, 0, 0.2f, 0.0f, 1.0f, 0.0f},
      {ID::Grappling, 2, false, 0, 0.2f, 0.0f, 0.0f, 1.0f},
      {ID::DashingRight, 0, false, 1, 1.0f, 0.0f, 0.0f, 0.0f},
      {ID::DashingLeft, 0, false, 1, -1.0f, 0.0f, 0.0f, 0.0f},
      {ID::SpazzingOut, 0, false, 0, -1.0f, kKept, 0.0f, 0.0f},
      {ID::BeingAwesome, 0, false, kDashKept, kKept, kKept, kKept, kKept},
  };
  Standing();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    Enter(c.state);
    Machine().some_random_per_state_val = c.rnd;
    controller->jumpInput = false;
    controller->dashInput = kDashKept;
    controller->moveX = controller->moveY = controller->grappleInput = controller->tetherInput = kKept;
    // One millisecond from a clock of 0 is far below the shortest duration, 0.2 s, so the machine
    // cannot move on before the input is written.
    controller->UpdateAutoplay(0.001f);
    ASSERT_EQ(Machine().current_state, c.state);
    EXPECT_EQ(controller->jumpInput, c.jump);
    EXPECT_EQ(controller->dashInput, c.dash);
    EXPECT_FLOAT_EQ(controller->moveX, c.moveX);
    EXPECT_FLOAT_EQ(controller->moveY, c.moveY);
    EXPECT_FLOAT_EQ(controller->grappleInput, c.grapple);
    EXPECT_FLOAT_EQ(controller->tetherInput, c.tether);
  }
}

TEST_F(AutoplayTest, TheWeaponAimsAlongTheVelocity) {
  Standing();
  PlayerWeapon* weapon = controller->GetWeapon();
  ASSERT_NE(weapon, nullptr);
  for (ID state : {ID::Idle, ID::Jumping, ID::RunningRight, ID::DashingLeft}) {
    Enter(state);
    // Not a unit vector, so it cannot be mistaken for a computed aim.
    weapon->aimInput = {9.0f, 9.0f};
    // Length 5, so the normalized aim is (3/5, -4/5) = (0.6, -0.8).
    body->velocity = {3.0f, -4.0f};
    controller->UpdateAutoplay(0.001f);
    EXPECT_NEAR(weapon->aimInput.x, 0.6f, 1e-6f) << static_cast<int>(state);
    EXPECT_NEAR(weapon->aimInput.y, -0.8f, 1e-6f) << static_cast<int>(state);
    // A zero velocity has no direction and normalizing it would divide by zero, so the last aim
    // has to stay.
    body->velocity = {0.0f, 0.0f};
    controller->UpdateAutoplay(0.001f);
    EXPECT_NEAR(weapon->aimInput.x, 0.6f, 1e-6f) << "standing still keeps the aim";
  }
  // SpazzingOut is the exception: it overwrites the aim kept from the loop above with zero.
  Enter(ID::SpazzingOut);
  controller->UpdateAutoplay(0.001f);
  EXPECT_EQ(weapon->aimInput, glm::vec2(0.0f, 0.0f));
}

TEST_F(AutoplayTest, GrapplingWithoutALatchLastsOneUpdate) {
  Standing();
  Enter(ID::Grappling);
  controller->UpdateAutoplay(0.001f);
  // Without a latch the update pushes the clock past 4 s, well over Grappling's duration. The
  // state itself changes only when the machine next checks that clock.
  EXPECT_GT(Elapsed(), 4.0f);
  controller->UpdateAutoplay(0.001f);
  EXPECT_NE(Machine().current_state, ID::Grappling);
}

TEST_F(AutoplayTest, JumpingKeepsTheRealMovementAndTheNextStateClearsIt) {
  Standing();
  controller->autoplay = true;
  Enter(ID::Jumping);
  // Goes through Frame so that the keys are really read first and autoplay then works on the
  // result.
  Frame({keys.RightKey, keys.UpKey});
  EXPECT_FLOAT_EQ(controller->moveX, 1.0f) << "as read";
  EXPECT_FLOAT_EQ(controller->moveY, 1.0f);
  EXPECT_TRUE(controller->jumpInput);
  // A state that writes no movement of its own, after Jumping.
  Enter(ID::BeingAwesome, 2.5f, ID::Jumping);
  // The same keys are held as before, so the zeros can only come from autoplay clearing what was
  // read. Coming from Idle, BeingAwesome leaves the movement alone, as the table test shows.
  Frame({keys.RightKey, keys.UpKey});
  EXPECT_EQ(controller->moveX, 0.0f);
  EXPECT_EQ(controller->moveY, 0.0f);
}

TEST_F(AutoplayTest, ARunEndingArmsTheWallJumpThatLengthensTheNextRun) {
  MakeBlock("Wall", {1.5f, 5.0f}, {1.0f, 10.0f});
  Standing();
  ASSERT_TRUE(controller->wallRight);
  // Idle with RunningRight as the previous state is how a run that has just ended looks to
  // UpdateAutoplay.
  Enter(ID::Idle, 0.0f, ID::RunningRight);
  controller->UpdateAutoplay(0.001f);
  EXPECT_TRUE(Machine().reset_time_jump) << "the run before ended";

  Enter(ID::RunningRight, 1.0f);
  // With the flag down, a run with this same draw jumps, so the missing jump below is due to the
  // armed flag together with the even value.
  Machine().some_random_per_state_val = 2;
  controller->jumpInput = false;
  controller->UpdateAutoplay(0.001f);
  EXPECT_FALSE(controller->jumpInput) << "even draw: no jump while armed";
  EXPECT_TRUE(Machine().reset_time_jump);

  // An odd draw spends the armed jump: it presses jump, clears the flag and sets the clock from
  // about 1.0 to -0.2. With a duration of 2 s the run then lasts 2.2 s from here.
  Machine().some_random_per_state_val = 1;
  controller->UpdateAutoplay(0.001f);
  EXPECT_TRUE(controller->jumpInput);
  EXPECT_FALSE(Machine().reset_time_jump);
  EXPECT_FLOAT_EQ(Elapsed(), -0.2f) << "0.2 s more of running";
  controller->jumpInput = false;
  controller->UpdateAutoplay(0.001f);
  EXPECT_TRUE(controller->jumpInput) << "disarmed: the run jumps";
}

TEST_F(AutoplayTest, SpazzingOutGrowsTheWeaponAndGivesItsSizeBack) {
  Standing();
  Transform* weapon = WeaponTransform();
  const glm::vec2 size = weapon->GetWorldScale();
  Enter(ID::SpazzingOut);
  controller->UpdateAutoplay(0.01f);
  // The first update only stores the original size in scl; growth starts with the next one.
  EXPECT_EQ(Machine().scl, size);
  EXPECT_FLOAT_EQ(controller->moveX, -1.0f);
  EXPECT_EQ(weapon->GetWorldScale(), size);
  // 20 steps of 0.01 s make 0.2 s. At a quarter per second that is about 5% growth, hence the
  // bounds of 4% and 6% below.
  for (int i = 0; i < 20; ++i) {
    controller->UpdateAutoplay(0.01f);
    EXPECT_LE(std::abs(body->velocity.x), 50.0f);
    EXPECT_LE(std::abs(body->velocity.y), 50.0f);
  }
  EXPECT_GT(weapon->GetWorldScale().x, size.x * 1.04f) << "a quarter of its size a second";
  EXPECT_LT(weapon->GetWorldScale().x, size.x * 1.06f);
  EXPECT_NE(body->velocity.x, body->velocity.y) << "two draws";
  // Leaving is signalled through the previous state. The update after it puts the stored size back
  // and zeroes scl.
  Enter(ID::Idle, 0.0f, ID::SpazzingOut);
  controller->UpdateAutoplay(0.001f);
  EXPECT_EQ(weapon->GetWorldScale(), size);
  EXPECT_EQ(Machine().scl, glm::vec2(0.0f));
}

TEST_F(AutoplayTest, BeingAwesomeDrivesTheAttackKeyWhateverTheRealKeyDoes) {
  CameraController* camera = StandingUnderACamera();
  ASSERT_NE(camera, nullptr);
  // Read before the launch, which multiplies it by four.
  const float speed = camera->speed;
  Input::Key* attack = Input::GetKey(keys.AttackKey);
  ASSERT_NE(attack, nullptr);
  Enter(ID::BeingAwesome);
  // Lowered first so that the refill to the maximum shows.
  controller->stamina = 10.0f;
  controller->UpdateAutoplay(0.01f);
  EXPECT_EQ(body->velocity, glm::vec2(0.0f, 80.0f));
  EXPECT_FLOAT_EQ(camera->speed, speed * 4.0f);
  EXPECT_FLOAT_EQ(controller->stamina, controller->maxStamina);
  // Cleared after the launch, so that a second launch during the loop would show in the velocity
  // check at the end.
  body->velocity = glm::vec2(0.0f);
  std::map<int, int> seen;
  // Steps through the attack timeline: held until 0.8 s, released until 1.75 s, pressed until 1.85
  // s, then released again. The limit of 250 steps, 2.5 s, only guards against a clock that
  // stalls.
  for (int i = 0; i < 250 && Machine().current_state == ID::BeingAwesome; ++i) {
    // The real key goes up and down meanwhile.
    Input::KeyCallback(nullptr, keys.AttackKey, 0, i % 2 == 0 ? 1 : 0, 0);
    controller->UpdateAutoplay(0.01f);
    const float t = Elapsed();
    if (t >= 1.95f) break;
    const int want = t < 0.8f ? Input::Held : t < 1.75f ? Input::Released : t < 1.85f ? Input::Pressed : Input::Released;
    ASSERT_EQ(attack->GetState(), want) << t;
    ++seen[want];
    // The camera speeds up for the same 0.8 s in which the key is held.
    EXPECT_FLOAT_EQ(camera->speed, t < 0.8f ? speed * 4.0f : speed) << t;
  }
  // No press left queued to turn into a held key in the next test.
  Input::KeyCallback(nullptr, keys.AttackKey, 0, 0, 0);
  Input::Update();
  Input::Update();
  EXPECT_EQ(seen.size(), 3u);
  // The press window of 0.1 s holds about ten steps of 0.01 s; nine allows for rounding at its
  // edges.
  EXPECT_GE(seen[Input::Pressed], 9);
  EXPECT_EQ(body->velocity, glm::vec2(0.0f)) << "launched once";
}

TEST_F(AutoplayTest, BeingAwesomeAimsAtTheNearestLiveWeakSpotAndLetsItGo) {
  Standing();
  auto spot = [&](const char* name, glm::vec2 at, bool dead) {
    Object* o = space->CreateObject(name).Get();
    o->CreateComponent<Transform>()->SetWorldTranslation(at);
    auto* w = o->CreateComponent<WeakSpot>();
    o->InitializeObject();
    if (dead) w->SetMaxHealth(0, true);
    return o;
  };
  // The dead spot is the closest of the three, so choosing by distance alone would pick it. Of the
  // live ones, 6 units up beats 12 to the left.
  spot("Dead", {1.0f, 0.0f}, true);
  Object* near = spot("Near", {0.0f, 6.0f}, false);
  spot("Far", {-12.0f, 0.0f}, false);
  Enter(ID::BeingAwesome);
  controller->UpdateAutoplay(0.01f);
  EXPECT_EQ(Machine().tgt.Get(), near->GetComponent<Transform>());
  // The player is at rest here, so this direction cannot come from the velocity rule. At() is
  // still the position the update used, as no frame has run since.
  const glm::vec2 toward = glm::normalize(glm::vec2(0.0f, 6.0f) - At());
  EXPECT_NEAR(controller->GetWeapon()->aimInput.x, toward.x, 1e-5f);
  EXPECT_NEAR(controller->GetWeapon()->aimInput.y, toward.y, 1e-5f);
  near->Delete();
  // Autoplay is off during these frames, so tgt becomes null because its object is gone and not
  // because a new search found nothing.
  Frames(2);
  EXPECT_EQ(Machine().tgt.Get(), nullptr);
  controller->UpdateAutoplay(0.01f);  // nothing to aim at any more
}

// The machine draws BeingAwesome by itself, in frames: the state's clock
// starts at 0 on that first update, and the launch runs there.
TEST_F(AutoplayTest, TheMachinesOwnLaunchJumpsAndGivesTheCameraItsSpeedBack) {
  // The walls keep the player in the level while the machine plays on its own for what may be
  // thousands of frames.
  MakeBlock("LeftWall", {-20.0f, 10.0f}, {1.0f, 20.0f});
  MakeBlock("RightWall", {20.0f, 10.0f}, {1.0f, 20.0f});
  CameraController* camera = StandingUnderACamera();
  ASSERT_NE(camera, nullptr);
  const float speed = camera->speed;
  // At zero the check for four times the speed would pass without any change.
  ASSERT_GT(speed, 0.0f);
  controller->autoplay = true;
  int frames = 0;
  // Drawing the state is a matter of chance, so the wait is capped at 18000 frames, five minutes
  // at 60 a second.
  while (Machine().current_state != ID::BeingAwesome && frames < 60 * 300) {
    Frame({});
    ++frames;
  }
  ASSERT_EQ(Machine().current_state, ID::BeingAwesome) << "never drawn";
  EXPECT_NE(Machine().prev_state, ID::BeingAwesome);
  // The launch sets 80, but a whole frame also runs the physics, so some loss is allowed for.
  EXPECT_GT(V().y, 70.0f) << "launched upward";
  EXPECT_FLOAT_EQ(Machine().cam_speed, speed);
  EXPECT_FLOAT_EQ(camera->speed, speed * 4.0f);
  // The frame count carries on from the first loop, which leaves at least 600 more frames for the
  // state to end.
  while (Machine().current_state == ID::BeingAwesome && frames < 60 * 310) {
    Frame({});
    ++frames;
    if (Machine().current_state == ID::BeingAwesome && Elapsed() >= 0.8f) {
      ASSERT_FLOAT_EQ(camera->speed, speed) << Elapsed();
    }
  }
  EXPECT_NE(Machine().current_state, ID::BeingAwesome);
  EXPECT_FLOAT_EQ(camera->speed, speed) << "after the state";
}

TEST_F(AutoplayTest, SwitchedOffInTheLaunchTheCameraGetsItsSpeedBack) {
  CameraController* camera = StandingUnderACamera();
  ASSERT_NE(camera, nullptr);
  const float speed = camera->speed;
  // Uses the setter and not the bare flag, because switching off through it is what hands the
  // camera speed back.
  controller->SetAutoplay(true);
  Enter(ID::BeingAwesome);
  controller->UpdateAutoplay(kStep);
  ASSERT_FLOAT_EQ(camera->speed, speed * 4.0f);
  // The launch is cut short well before 0.8 s, when the state would have restored the speed
  // itself.
  controller->SetAutoplay(false);
  EXPECT_FLOAT_EQ(camera->speed, speed);
}

TEST_F(AutoplayTest, WithoutBuddiesItSpawnsOneToFourEachUpdate) {
  Standing();
  std::map<int, int> counts;
  // Spawned buddies do not enter controller->Buddies here since no frames run, so the list stays
  // empty and each update spawns again. Sixty rounds give all four counts a chance to turn up.
  for (int i = 0; i < 60; ++i) {
    const int before = BuddyObjects();
    controller->UpdateAutoplay(kStep);
    const int made = BuddyObjects() - before;
    EXPECT_GE(made, 1);
    EXPECT_LE(made, 4);
    ++counts[made];
  }
  EXPECT_EQ(counts.size(), 4u) << "every count from 1 to 4";
  const glm::vec2 at = Named(space, "HealthBuddy").back()->GetComponent<Transform>()->GetWorldTranslation();
  EXPECT_NEAR(glm::distance(at, At()), 0.0f, 1.0f) << "at the player";
  // Puts one buddy into the list by hand; a list that is not empty stops the spawning.
  controller->Buddies.push_back(Named(space, "HealthBuddy")[0]->GetHandle());
  const int before = BuddyObjects();
  controller->UpdateAutoplay(kStep);
  EXPECT_EQ(BuddyObjects(), before) << "one buddy is enough";
}

TEST_F(AutoplayTest, OnExtremeNoBuddyIsSpawnedSinceNoneCouldBeCollected) {
  SetDifficulty("0");
  Standing();
  // On the fixture's usual difficulty a hundred updates would make at least a hundred buddies.
  for (int i = 0; i < 100; ++i) controller->UpdateAutoplay(kStep);
  EXPECT_EQ(BuddyObjects(), 0);
}

TEST_F(AutoplayTest, PlaysOnItsOwnInFrames) {
  MakeBlock("LeftWall", {-20.0f, 10.0f}, {1.0f, 20.0f});
  MakeBlock("RightWall", {20.0f, 10.0f}, {1.0f, 20.0f});
  Standing();
  controller->attackingOn = true;
  controller->autoplay = true;
  std::map<int, int> states;
  float spread = 0.0f;
  for (int i = 0; i < 240; ++i) {
    Frame({});
    ++states[static_cast<int>(Machine().current_state)];
    // Stops at the first frame with a NaN or infinite position, since such a value would spoil
    // those after it.
    ASSERT_TRUE(std::isfinite(At().x) && std::isfinite(At().y)) << i;
    // Keeps the farthest distance from x = 0, so a player that runs out and comes back still
    // counts as having moved.
    spread = std::max(spread, std::abs(At().x));
  }
  EXPECT_GE(states.size(), 5u);
  EXPECT_GT(spread, 2.0f) << "it moved";
  EXPECT_GE(BuddyObjects(), 1);
}

// Adds a fake gamepad and the cheats to the autoplay fixture. The cheat flags are static state
// that outlives a test, so they are reset both before and after.
class AutoplayCheatsTest : public AutoplayTest {
 protected:
  void SetUp() override {
    AutoplayTest::SetUp();
    CheatsController::ResetFlags();
    pad.Connect(0);
  }
  void TearDown() override {
    CheatsController::ResetFlags();
    AutoplayTest::TearDown();
  }
  // The player standing, a cheats controller switched on, and an autoplay key with a fixed name:
  // letters take theirs from the keyboard layout, which needs a window system.
  void StandingWithCheatsOn() {
    keys.AutoplayKey = 290;
    // Applied before the player and the cheats controller are set up, so that both start with the
    // changed key.
    session->ApplyKeySettings(keys);
    Standing();
    Object* host = space->CreateObject("CheatHost").Get();
    host->CreateComponent<CheatsController>()->cheatsOn = true;
    host->InitializeObject();
  }
  GamePad::FakeGamePad pad;
};

TEST_F(AutoplayCheatsTest, PadButtonsOneAndThreeSpawnABuddyEachFrameWhileHeld) {
  Standing();
  Object* host = space->CreateObject("CheatHost").Get();
  auto* cheats = host->CreateComponent<CheatsController>();
  host->InitializeObject();
  // Pad 0, buttons 1 and 3, both down. They stay down through the next frames, so switching the
  // cheats on is the only change between the two counts.
  pad.SetButton(0, 1, 1);
  pad.SetButton(0, 3, 1);
  Frames(2);
  EXPECT_EQ(BuddyObjects(), 0) << "cheats off";
  cheats->cheatsOn = true;
  // Three frames with both held give three buddies: the cheat acts on the held state, not on the
  // moment of pressing.
  Frames(3);
  EXPECT_EQ(BuddyObjects(), 3);
  // Button 1 is still down, so one button alone must not spawn.
  pad.SetButton(0, 3, 0);
  Frames(2);
  EXPECT_EQ(BuddyObjects(), 3) << "both buttons";
}

TEST_F(AutoplayCheatsTest, TheAutoplayKeyTurnsTheWeaponsAutoplayWithThePlayers) {
  StandingWithCheatsOn();
  Frame({keys.AutoplayKey});
  EXPECT_TRUE(controller->autoplay);
  EXPECT_TRUE(controller->GetWeapon()->autoplay);
  // The key has to come up in between; otherwise the next frame would be a continued hold and not
  // a second press.
  Frame({});
  Frame({keys.AutoplayKey});
  EXPECT_FALSE(controller->autoplay);
  EXPECT_FALSE(controller->GetWeapon()->autoplay);
}

// Switched off by its key, autoplay lets go of the attack key its launch holds
// or presses; a key the player holds stays held.
TEST_F(AutoplayCheatsTest, SwitchedOffItLetsGoOfTheAttackKeyItsLaunchHeld) {
  struct Case {
    const char* what;
    ID state;
    // 0.4 s lies in the launch's hold, which ends at 0.8 s, and 1.76 s in its press, from 1.75 to
    // 1.85 s. One more frame stays within either window.
    float elapsed;
    bool realKeyDown;
    bool downAfter;
  };
  const Case cases[] = {
      {"held by the launch", ID::BeingAwesome, 0.4f, false, false},
      {"pressed by the launch", ID::BeingAwesome, 1.76f, false, false},
      {"held by the player while running", ID::RunningRight, 0.1f, true, true},
  };
  StandingWithCheatsOn();
  Input::Key* attack = Input::GetKey(keys.AttackKey);
  ASSERT_NE(attack, nullptr);
  for (const Case& c : cases) {
    std::set<int> down;
    if (c.realKeyDown) down.insert(keys.AttackKey);
    // A frame without the autoplay key, so that the next one is a fresh press. It also lets the
    // player's own key go down before autoplay starts.
    Frame(down);
    down.insert(keys.AutoplayKey);
    Frame(down);
    ASSERT_TRUE(controller->autoplay) << c.what;
    down.erase(keys.AutoplayKey);
    // Placed after the frame that turns autoplay on, so that the chosen state replaces whatever
    // that frame left in the machine.
    Enter(c.state, c.elapsed);
    Frame(down);
    ASSERT_TRUE(attack->IsDown()) << c.what << ": the key is down before autoplay goes off";
    down.insert(keys.AutoplayKey);
    Frame(down);
    ASSERT_FALSE(controller->autoplay) << c.what;
    down.erase(keys.AutoplayKey);
    // The player's real keys stay as they were during these frames, so the attack key must come up
    // unless the player is holding it.
    Frames(3, down);
    EXPECT_EQ(attack->IsDown(), c.downAfter) << c.what;
    // Releases everything, so the next case starts with the keys up and autoplay off.
    Frames(2);
  }
}

}  // namespace
}  // namespace QX::Testing
