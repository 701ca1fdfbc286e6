// The player's animation states, speed blend and tentacle mixes on the shipped rig.
#include <cstring>

#include "PlayerTestSupport.h"
#include "gameplay/player/Latch.h"
#include "runtime/AnimationState.h"

namespace QX::Testing {
namespace {

// Sets the controller's probe flags and the body's velocity by hand, calls Update for one step,
// and reads back the chosen state and what Spine plays on its tracks. Two tests run whole frames
// instead, so the state then comes from the real input and physics. The walk plays on track 0, the
// idle, run and air clips on track 1, and the landing on track 2. SetUp has to build the standing
// player first, because the animation state it keeps is borrowed from that player's Skeleton and
// is good only while the Skeleton lives.
class PlayerSkeletonControllerTest : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    Standing(PlayerParts{.skeleton = true});
    ASSERT_FALSE(animation->disabled);
    state = player->GetComponent<Skeleton>()->GetAnimationState();
  }
  // An empty track gives an empty string, so a comparison fails with a readable message where a
  // null entry would crash.
  const char* On(int track) {
    spTrackEntry* e = spAnimationState_getCurrent(state, track);
    return e != nullptr && e->animation != nullptr ? e->animation->name : "";
  }
  // Counts the playing entry as well as those waiting behind it; an empty track gives 0.
  int Queued(int track) {
    int n = 0;
    for (spTrackEntry* e = spAnimationState_getCurrent(state, track); e != nullptr; e = e->next) ++n;
    return n;
  }
  spAnimationState* state = nullptr;
};

TEST_F(PlayerSkeletonControllerTest, StandingStillIdles) {
  EXPECT_EQ(animation->GetState(), PlayerAnimStates::IDLE);
  EXPECT_STREQ(On(1), "Idle_f120_Loop");
}

TEST_F(PlayerSkeletonControllerTest, TheWalkBlendsIntoTheRunBySpeed) {
  struct Case {
    float speed, walkScale, runAlpha, runScale;
  } cases[] = {{0.25f, 0.5f, 0.0f, 0.25f}, {3.0f, 1.0f, 0.0f, 0.5f}, {10.5f, 1.5f, 0.5f, 0.75f}, {20.0f, 2.0f, 1.0f, 1.0f}};
  // From 3.0 up the walk's time scale is 1 plus the run's alpha, and the run plays at half the
  // walk's scale: at 10.5 that is alpha 0.5, walk 1.5 and run 0.75. Below that the walk slows
  // down, to 0.5 at a speed of 0.25.
  for (const Case& c : cases) {
    body->velocity = {c.speed, 0.0f};
    // Set again for each case because Update reads it; with no frame run, physics leaves the
    // chosen velocity alone.
    controller->grounded = true;
    animation->Update(kStep);
    ASSERT_EQ(animation->GetState(), PlayerAnimStates::RUN) << c.speed;
    spTrackEntry* walk = spAnimationState_getCurrent(state, 0);
    spTrackEntry* run = spAnimationState_getCurrent(state, 1);
    ASSERT_NE(walk, nullptr);
    ASSERT_NE(run, nullptr);
    EXPECT_NEAR(walk->timeScale, c.walkScale, 1e-5f) << c.speed;
    EXPECT_NEAR(run->alpha, c.runAlpha, 1e-5f) << c.speed;
    EXPECT_NEAR(run->timeScale, c.runScale, 1e-5f) << c.speed;
  }
}

TEST_F(PlayerSkeletonControllerTest, EqualRunThresholdsGiveAFullRunPastThemNotADivisionByZero) {
  // With both thresholds at 6 the blend range has zero width, so a plain division by it would be
  // by zero.
  animation->walking_upper_threshold = animation->running_threshold = 6.0f;
  const std::pair<float, float> cases[] = {{7.0f, 1.0f}, {3.0f, 0.0f}};
  for (auto [speed, alpha] : cases) {
    body->velocity = {speed, 0.0f};
    controller->grounded = true;
    animation->Update(kStep);
    // An exact comparison also catches a NaN, which equals nothing.
    EXPECT_EQ(spAnimationState_getCurrent(state, 1)->alpha, alpha) << speed;
    EXPECT_EQ(spAnimationState_getCurrent(state, 0)->timeScale, 1.0f + alpha) << speed;
  }
}

TEST_F(PlayerSkeletonControllerTest, ALandingIsDetectedOnlyAfterTheJumpLockTime) {
  animation->Jump();
  controller->grounded = true;
  body->velocity = {0.0f, 0.0f};
  int updates = 0;
  // The limit of 20 updates makes a landing that does not come a failed test, not an endless loop.
  while (!animation->landingPending && updates < 20) {
    animation->Update(kStep);
    ++updates;
    if (animation->GetState() == PlayerAnimStates::JUMPLAND) break;
  }
  // Both sides of the lock time are checked: the updates played reach 0.1 s, and one fewer would
  // not. Six steps of 1/60 s come to 0.1, hence the small allowance for float rounding.
  EXPECT_GE(updates * kStep, 0.1f - 1e-6f);
  EXPECT_LT((updates - 1) * kStep, 0.1f);
  EXPECT_EQ(animation->GetState(), PlayerAnimStates::JUMPLAND);
  EXPECT_STREQ(On(2), "Jump_f5_Landing");
  EXPECT_FALSE(animation->landingPending);
  EXPECT_FALSE(animation->animationsRunning);
}

TEST_F(PlayerSkeletonControllerTest, TheAirStatesFollowTheProbesAndTheVerticalSpeed) {
  struct Case {
    const char* what;
    bool down, side, downLong, sideLong;
    float vy;
    PlayerAnimStates state;
    const char* name;
  } cases[] = {
      {"falling", false, false, false, false, -3.0f, PlayerAnimStates::JUMPFALL, "Jump_Falling_F120_Loop"},
      {"sliding down a wall", false, true, false, true, -3.0f, PlayerAnimStates::WALLSLIDE,
       "Wall_Slide_f_Loop_InProgress"},
      {"rising", false, false, false, false, 5.0f, PlayerAnimStates::JUMPUP, "Jump_up_f20_Loop"},
      {"climbing a wall", false, false, false, true, 5.0f, PlayerAnimStates::WALLCLIMB,
       "Wall_Run_f36_Loop_InProgress"},
  };
  // The short probes decide sliding and the long ones climbing, together with the sign of the
  // vertical speed. The cases run on one controller, so the four flags and the velocity are
  // written each time and nothing carries over.
  for (const Case& c : cases) {
    controller->grounded = c.down;
    controller->wallLeft = c.side;
    controller->groundedLong = c.downLong;
    controller->wallLeftLong = c.sideLong;
    body->velocity = {0.0f, c.vy};
    animation->Update(kStep);
    EXPECT_EQ(animation->GetState(), c.state) << c.what;
    EXPECT_STREQ(On(1), c.name) << c.what;
  }
  // The flags still describe the wall climb of the last case, so this shows the dash taking
  // precedence over it.
  animation->Dash(true);
  animation->Update(kStep);
  EXPECT_EQ(animation->GetState(), PlayerAnimStates::DASH);
  EXPECT_STREQ(On(1), "dash_f10_Loop");
}

TEST_F(PlayerSkeletonControllerTest, OnTheGroundALatchThatDoesNotLaunchPullsThePlayerUp) {
  Object* o = space->CreateObject("Latch").Get();
  o->CreateComponent<Transform>()->SetWorldTranslation({0.0f, 10.0f});
  Latch* latch = o->CreateComponent<Latch>();
  o->InitializeObject();
  controller->currentLatch = o->GetComponent<Transform>()->GetHandle();
  controller->grounded = true;
  body->velocity = {0.0f, 0.0f};
  // The launching latch comes first because it leaves the player idle; the other one ends in
  // JUMPUP with jumpStarted set, which the check after the loop starts from.
  for (bool launchPast : {true, false}) {
    SCOPED_TRACE(launchPast);
    latch->LaunchPast = launchPast;
    animation->jumpStarted = false;
    // Given before each Update, since a target lasts for one update and is then cleared.
    animation->SetLeftTentacleTarget(0.0f, 10.0f);
    animation->Update(kStep);
    EXPECT_EQ(animation->GetState(), launchPast ? PlayerAnimStates::IDLE : PlayerAnimStates::JUMPUP);
    EXPECT_EQ(animation->jumpStarted, !launchPast);
  }
  // Already pulled up: the step does nothing, not even restart the jump timer.
  animation->jumpTimer = 0.05f;
  animation->SetLeftTentacleTarget(0.0f, 10.0f);
  animation->Update(kStep);
  EXPECT_EQ(animation->GetState(), PlayerAnimStates::JUMPUP);
  // The timer has moved on by one step, from 0.05 to 0.067; a restart would have lost the 0.05.
  EXPECT_NEAR(animation->jumpTimer, 0.05f + kStep, 1e-6f);
}

TEST_F(PlayerSkeletonControllerTest, IdleEntersOnlyOnAChange) {
  controller->LockControls = true;
  const int queued = Queued(1);
  spTrackEntry* playing = spAnimationState_getCurrent(state, 1);
  Frames(30);
  EXPECT_EQ(Queued(1), queued) << "nothing queued frame after frame";
  // The same entry pointer means the clip was left playing, since setting an animation again puts
  // a new entry on the track.
  EXPECT_EQ(spAnimationState_getCurrent(state, 1), playing) << "not restarted";
  EXPECT_EQ(animation->GetState(), PlayerAnimStates::IDLE);
}

TEST_F(PlayerSkeletonControllerTest, ATargetSetForOneFrameMixesInAndBackOut) {
  animation->SetLeftTentacleTarget(3.0f, 4.0f);
  animation->Update(kStep);
  // The mix moves by 1/60 over 0.1 s, so one update brings it to 0.167.
  EXPECT_NEAR(animation->leftMix, kStep / 0.1f, 1e-6f);
  EXPECT_FALSE(animation->leftTargetSet);
  EXPECT_EQ(animation->rightMix, 0.0f);
  int frames = 0;
  // With no new target the mix falls at the rate it rose, so the single step up takes a single
  // step down. The limit of 100 keeps a mix that stays up from hanging the test.
  while (animation->leftMix > 0.0f && frames < 100) {
    animation->Update(kStep);
    ++frames;
  }
  EXPECT_EQ(frames, 1) << "one step back down";
  const glm::vec2 tip = animation->GetLeftTentacleTarget();
  EXPECT_TRUE(tip.x != 0.0f || tip.y != 0.0f);
}

TEST_F(PlayerSkeletonControllerTest, ARigThatFailedToLoadDisablesAllButTheDashFlag) {
  Object* o = space->CreateObject("Broken").Get();
  o->CreateComponent<Transform>();
  ::testing::internal::CaptureStderr();
  o->CreateComponent<Skeleton>("Missing_Rig.atlas", "Missing_Rig.json", "", 0.0015f);
  auto* broken = o->CreateComponent<PlayerSkeletonController>();
  o->InitializeObject();
  // The capture ends before the checks, so their own messages reach stderr and the load error can
  // be searched for the file name.
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Missing_Rig.atlas"), std::string::npos) << said;
  EXPECT_TRUE(broken->disabled);
  broken->SetLeftTentacleTarget(1.0f, 1.0f);
  broken->Jump();
  broken->Dash(true);
  // Update has to return without a usable rig, and the -1 below shows that it entered no state.
  broken->Update(kStep);
  EXPECT_FALSE(broken->leftTargetSet);
  EXPECT_FALSE(broken->jumpStarted);
  // The dash flag is still recorded, unlike the jump and the tentacle target, which are dropped.
  EXPECT_TRUE(broken->dash);
  EXPECT_EQ(broken->GetLeftTentacleTarget(), glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(broken->currentState, -1);
}

TEST_F(PlayerSkeletonControllerTest, RunningWithTheKeysPlaysTheRunAndFlips) {
  // Goes the whole way from key to input, physics, probes and animation, with no field set by
  // hand.
  Frames(30, {keys.LeftKey});
  EXPECT_EQ(animation->GetState(), PlayerAnimStates::RUN);
  EXPECT_STREQ(On(0), "Walk_f60_Loop");
  EXPECT_STREQ(On(1), "Run_f30_Loop");
  EXPECT_EQ(player->GetComponent<Skeleton>()->GetFlip(), -1);
  Frame({keys.JumpKey});
  // Eight frames after the jump the player is still rising fast, well before the apex, so the
  // state is JUMPUP and not the fall.
  Frames(8);
  EXPECT_EQ(animation->GetState(), PlayerAnimStates::JUMPUP);
}

}  // namespace
}  // namespace QX::Testing
