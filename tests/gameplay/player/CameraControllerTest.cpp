/*
 * Puts a CameraController through single steps of 1/60 s and checks following, lead, leash, zoom,
 * blends and shakes against worked numbers. Scene makes a player and a camera and runs one frame;
 * a test then dispatches a camera event on the session, moves the player or sets fields, calls
 * Update or runs frames, and reads the controller's fields and its transform. No trigger is
 * touched here: the events are built by hand, so their extents, times and settings stand in the
 * test.
 */
#include "CameraTestSupport.h"

#include <cmath>
#include <functional>
#include <string>

#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/flow/LevelSwitchManager.h"

namespace QX::Testing {
namespace {

class CameraControllerTest : public CameraFixture {
 protected:
  // A player at `at` and a camera at `cameraAt`, after the frame that finds the player.
  CameraController* Scene(glm::vec2 at, glm::vec2 cameraAt) {
    player = MakeObject("Player", at);
    CameraController* c = MakeCamera(cameraAt);
    // This frame may already move the camera, so a test that needs an exact start writes
    // cameraPosition afterwards.
    Frames(1);
    return c;
  }
  glm::vec2 CameraAt(CameraController* c) { return c->cameraTransform->GetWorldTranslation(); }
  // A trigger component that events can name as their source.
  CameraTrigger* MakeTrigger() { return MakeObject("Trigger", {100.0f, 100.0f})->CreateComponent<CameraTrigger>(); }
  Object* player = nullptr;
};

TEST_F(CameraControllerTest, RegistersWithTheSpacesServices) {
  // Storing 9 first proves that the 1.25 read back below was written by the camera's setup.
  space->GetLevelSwitchManager()->SetReloadCameraZoom(9.0f);
  CameraController* c = MakeCamera({0.0f, 0.0f});
  EXPECT_EQ(space->GetGlobalFeedback()->camera, c->GetOwner());
  EXPECT_FLOAT_EQ(space->GetGlobalFeedback()->defaultZoom, 1.25f);
  EXPECT_FLOAT_EQ(space->GetLevelSwitchManager()->GetReloadCameraZoom(), 1.25f);
  EXPECT_FLOAT_EQ(c->GoalZoom, 1.25f);
  EXPECT_FLOAT_EQ(c->zoom, 1.25f);
}

TEST_F(CameraControllerTest, WithoutAPlayerNothingMoves) {
  CameraController* c = MakeCamera({4.0f, 4.0f});
  Frames(10);
  EXPECT_FALSE(c->playerFound);
  EXPECT_EQ(TransformOf(c->GetOwner().Get())->GetWorldTranslation(), glm::vec2(4.0f, 4.0f));
}

TEST_F(CameraControllerTest, TheStepGrowsWithTheSquareOfTheDistanceAndStopsNearTheTarget) {
  CameraController* c = Scene({0.0f, 0.0f}, {2.0f, 0.0f});
  c->cameraPosition = {2.0f, 0.0f};
  c->Update(kStep);
  // The step is 0.3 * distance squared * dt: at distance 2 that is 1.2 / 60 = 0.02, so 2 becomes
  // 1.98.
  EXPECT_NEAR(CameraAt(c).x, 2.0f - 0.3f * 2.0f * 2.0f * kStep, 1e-5f) << "1.2 dt at distance 2";
  c->cameraPosition = {0.05f, 0.0f};
  c->Update(kStep);
  EXPECT_FLOAT_EQ(CameraAt(c).x, 0.05f) << "within 0.1 it stops";
}

TEST_F(CameraControllerTest, AFarTargetIsReachedNotPassed) {
  CameraController* c = Scene({0.0f, 0.0f}, {400.0f, 0.0f});
  // At 400 units the square law alone asks for 0.3 * 160000 / 60 = 800 units in one frame, which
  // would land at -400. The step has to be capped at the distance left.
  for (int i = 0; i < 120; ++i) {
    c->Update(kStep);
    ASSERT_TRUE(std::isfinite(CameraAt(c).x));
    EXPECT_GE(CameraAt(c).x, -0.1f) << "never beyond the target";
  }
  EXPECT_NEAR(CameraAt(c).x, 0.0f, 0.1f);
}

TEST_F(CameraControllerTest, LeadFollowsTheStickFurtherWhileAttacking) {
  CameraController* c = Scene({0.0f, 0.0f}, {0.0f, 0.0f});
  const auto& keys = session->GetKeyControlSettings();
  // Update eases the zoom, so it goes back to 4 before each step to keep the cases comparable.
  c->zoom = 4.0f;
  Hold(keys.RightKey);
  Hold(keys.AttackKey);
  c->Update(kStep);
  EXPECT_EQ(c->lookAheadGoal, glm::vec2(20.0f, 0.0f));
  Input::GetKey(keys.AttackKey)->SetState(Input::Idle);
  c->zoom = 4.0f;
  c->Update(kStep);
  EXPECT_EQ(c->lookAheadGoal, glm::vec2(10.0f, 0.0f));
  Input::GetKey(keys.RightKey)->SetState(Input::Idle);
  c->zoom = 4.0f;
  c->Update(kStep);
  EXPECT_EQ(c->lookAheadGoal, glm::vec2(10.0f, 0.0f)) << "a stick under 0.3 keeps the goal";
}

TEST_F(CameraControllerTest, TheLeashPullsAFarTargetBackAndTheZoomStaysInRange) {
  CameraController* c = Scene({0.0f, 0.0f}, {0.0f, 0.0f});
  Object* anchor = MakeObject("Anchor", {30.0f, 0.0f});
  CameraTriggerEvent hard;
  hard.hardSetTrigger = true;
  hard.newAnchor = TransformOf(anchor)->GetHandle();
  hard.newWeight = 1.0f;
  hard.newZoom = 1.25f;
  hard.targetAxis = tnt::BOTH_AXES;
  session->Dispatch(&hard);
  c->Update(kStep);
  // Weight 1 would put the target on the anchor at 30; the leash stops it at 15 times the zoom, 15
  // * 1.25 = 18.75.
  EXPECT_NEAR(c->target.x, 18.75f, 1e-4f);
  for (int i = 0; i < 600; ++i) {
    // Writing the goal before each Update keeps the pull towards 100 up for all 600 frames.
    c->GoalZoom = 100.0f;
    c->Update(kStep);
    ASSERT_LE(c->zoom, 5.0f);
  }
  for (int i = 0; i < 600; ++i) {
    c->GoalZoom = -100.0f;
    c->Update(kStep);
    ASSERT_GE(c->zoom, 1.0f);
  }
}

TEST_F(CameraControllerTest, APositionBlendSoftensItsEndsAndTurnsOff) {
  CameraController* c = Scene({-5.0f, 0.0f}, {0.0f, 0.0f});
  CameraTriggerEvent crossing(0.0f, 10.0f, tnt::X_AXIS, TransformHandle(), 0.0f, 3.0f, 0.0f, nullptr, tnt::BOTH_AXES);
  session->Dispatch(&crossing);
  // A straight blend would give 0.9 at 9 and be full at 10. This one lags, with 0.8667 at 9 and 1
  // only by 13, so it has to stay active beyond the trigger's end.
  const std::pair<float, float> cases[] = {{5.0f, 0.5f}, {9.0f, 0.8667f}, {11.0f, 0.9667f}, {13.0f, 1.0f}};
  for (auto [x, expected] : cases) {
    TransformOf(player)->SetWorldTranslation({x, 0.0f});
    c->Update(kStep);
    EXPECT_NEAR(c->blend, expected, 1e-4f) << x;
    EXPECT_TRUE(c->triggerActive) << x;
  }
  TransformOf(player)->SetWorldTranslation({14.5f, 0.0f});
  c->Update(kStep);
  EXPECT_FALSE(c->triggerActive);
  EXPECT_NEAR(c->blend, 1.0f, 1e-6f);
  EXPECT_NEAR(c->GoalZoom, 3.0f, 1e-5f) << "that frame still blends";
}

TEST_F(CameraControllerTest, TriggersWithoutExtentOrTimeBlendAtOnce) {
  CameraController* c = Scene({5.0f, 0.0f}, {0.0f, 0.0f});
  // With a time of 0, elapsed over total would divide by zero; the blend has to count as complete
  // instead.
  CameraTriggerEvent instant(0.0f, TransformHandle(), 0.0f, 4.0f, 0.0f, nullptr, tnt::BOTH_AXES);
  session->Dispatch(&instant);
  c->Update(kStep);
  EXPECT_TRUE(std::isfinite(c->blend));
  EXPECT_FLOAT_EQ(c->blend, 1.0f);
  EXPECT_FLOAT_EQ(c->GoalZoom, 4.0f);
  // Begin, end and player are all at 5, so a plain ratio would be 0 / 0 and its NaN would spread
  // to the zoom.
  CameraTriggerEvent flat(5.0f, 5.0f, tnt::X_AXIS, TransformHandle(), 0.0f, 2.0f, 0.0f, MakeTrigger(), tnt::BOTH_AXES);
  session->Dispatch(&flat);
  c->Update(kStep);
  EXPECT_FLOAT_EQ(c->blend, 1.0f);
  EXPECT_FLOAT_EQ(c->GoalZoom, 2.0f);
}

TEST_F(CameraControllerTest, ATimedBlendRunsOverItsTime) {
  CameraController* c = Scene({0.0f, 0.0f}, {0.0f, 0.0f});
  CameraTriggerEvent timed(1.0f, TransformHandle(), 0.0f, 3.25f, 0.0f, nullptr, tnt::BOTH_AXES);
  session->Dispatch(&timed);
  // 30 frames are half the second: 1.25 + 0.5 * (3.25 - 1.25) = 2.25. After 40 more the time is
  // over and the timer has paused.
  Frames(30);
  EXPECT_NEAR(c->blend, 0.5f, 0.02f);
  EXPECT_NEAR(c->GoalZoom, 2.25f, 0.05f);
  Frames(40);
  EXPECT_TRUE(c->blendTimer.IsPaused());
}

TEST_F(CameraControllerTest, AHardSetEventSwitchesEverythingAtOnce) {
  CameraController* c = Scene({0.0f, 0.0f}, {0.0f, 0.0f});
  Object* anchor = MakeObject("Anchor", {0.0f, 4.0f});
  CameraTriggerEvent hard;
  hard.hardSetTrigger = true;
  hard.newAnchor = TransformOf(anchor)->GetHandle();
  hard.newWeight = 0.5f;
  hard.newZoom = 2.0f;
  hard.newTilt = 0.25f;
  hard.targetAxis = tnt::BOTH_AXES;
  session->Dispatch(&hard);
  // One Update suffices. The player is at the origin, so weight 0.5 puts the target halfway to the
  // anchor, at 4 * 0.5 = 2.
  c->Update(kStep);
  EXPECT_FLOAT_EQ(c->weight, 0.5f);
  EXPECT_FLOAT_EQ(c->GoalZoom, 2.0f);
  EXPECT_FLOAT_EQ(c->GoalTilt, 0.25f);
  EXPECT_NEAR(c->target.y, 2.0f, 1e-5f);
}

TEST_F(CameraControllerTest, AResetEventReturnsToTheDefaults) {
  CameraController* c = Scene({0.0f, 0.0f}, {0.0f, 0.0f});
  CameraTriggerEvent crossing(0.0f, 10.0f, tnt::X_AXIS, TransformHandle(), 0.7f, 3.0f, 0.5f, MakeTrigger(),
                              tnt::BOTH_AXES);
  session->Dispatch(&crossing);
  // At 12 the blend is nearly full, so weight, zoom and tilt have left their defaults and the
  // reset has something to undo.
  TransformOf(player)->SetWorldTranslation({12.0f, 0.0f});
  c->Update(kStep);
  CameraTriggerEvent reset(true);
  session->Dispatch(&reset);
  c->Update(kStep);
  EXPECT_FALSE(c->triggerActive);
  EXPECT_FLOAT_EQ(c->weight, 0.0f);
  EXPECT_FLOAT_EQ(c->GoalZoom, c->defaultZoom);
  EXPECT_FLOAT_EQ(c->GoalTilt, c->defaultTilt);
}

TEST_F(CameraControllerTest, ShakesFadeAndZeroStopsThem) {
  CameraController* c = Scene({0.0f, 0.0f}, {0.0f, 0.0f});
  c->Shake(1.0f, 0.5f, 2.0f);
  EXPECT_FLOAT_EQ(c->shakeFrequency, 70.0f);
  c->Update(kStep);
  // Update takes the step off the time left before it computes the offset. The amplitude 0.5 is
  // scaled by the share of time left, 1.9833 / 2 here, which makes the shake fade.
  const float remaining = 2.0f - kStep;
  EXPECT_NEAR(c->shakeOffset.x, (remaining / 2.0f) * std::cos(remaining * 70.0f) * 0.5f, 1e-5f);
  c->Shake(3.0f, 1.0f, 5.0f);
  EXPECT_FLOAT_EQ(c->shakeDuration, 2.0f) << "ignored while more than 0.3 s remain";
  // A stop has to get past the lock, since almost 2 s remain here.
  c->Shake(0.0f, 0.0f, 0.0f);
  EXPECT_EQ(c->shakeOffset, glm::vec2(0.0f));
  EXPECT_FLOAT_EQ(c->shakeDuration, 0.0f);
  c->Shake(1.0f, 0.5f, 0.5f);
  for (int i = 0; i < 40; ++i) c->Update(kStep);
  EXPECT_EQ(c->shakeOffset, glm::vec2(0.0f)) << "over when its time runs out";
}

TEST_F(CameraControllerTest, APlayerGoneKeepsTheLastTarget) {
  CameraController* c = Scene({3.0f, 1.0f}, {0.0f, 0.0f});
  c->Update(kStep);
  const glm::vec2 last = c->target;
  player->Delete();
  // The deletion goes through in this frame, so the Updates below run without a player.
  Frames(1);
  for (int i = 0; i < 30; ++i) c->Update(kStep);
  EXPECT_EQ(c->target, last);
  EXPECT_TRUE(std::isfinite(CameraAt(c).x));
}

TEST_F(CameraControllerTest, DisabledItStandsButStillZooms) {
  CameraController* c = Scene({5.0f, 0.0f}, {0.0f, 0.0f});
  // The player is 5 units away, so an enabled camera would move; the zoom is eased regardless of
  // this switch.
  c->SetDisabledCamera(true);
  const glm::vec2 at = CameraAt(c);
  c->GoalZoom = 3.0f;
  for (int i = 0; i < 30; ++i) c->Update(kStep);
  EXPECT_EQ(CameraAt(c), at);
  EXPECT_GT(c->zoom, 1.25f);
}

// Worked values of the feel's constants: the shake lock (0.3 s), the zoom the
// lead asks for (|off| / 10.5) and the lead's easing gains (10 attacking, 4 not).
TEST_F(CameraControllerTest, TheFeelsConstantsGiveTheirWorkedValues) {
  // Each case runs in a fresh session, so the keys are read from the one in use.
  auto keys = [this] { return session->GetKeyControlSettings(); };
  // Each `measure` gets a controller in a fresh scene at the origin, does its own setup and
  // returns the number compared with `expected`.
  struct Case {
    const char* what;
    std::function<float(CameraController*)> measure;
    float expected;
  };
  const Case cases[] = {
      {"a shake with 0.305 s left ignores another",
       [](CameraController* c) {
         c->Shake(1.0f, 0.5f, 2.0f);
         // Set directly because whole frames would miss 0.305: 101 leave 0.317 and 102 leave 0.3.
         c->shakeRemaining = 0.305f;
         c->Shake(1.0f, 0.5f, 1.0f);
         return c->shakeDuration;
       },
       2.0f},
      {"a shake with 0.295 s left takes another",
       [](CameraController* c) {
         c->Shake(1.0f, 0.5f, 2.0f);
         c->shakeRemaining = 0.295f;
         c->Shake(1.0f, 0.5f, 1.0f);
         return c->shakeDuration;
       },
       1.0f},
      {"a target 10.5 ahead eases the zoom towards one more than its goal",
       [this](CameraController* c) {
         // Weight 0.5 puts the target at 10.5, which adds 10.5 / 10.5 = 1 to the goal of 1.25. The
         // zoom closes that gap of 1 at 1 a second, so one step gives 1.25 + 1 / 60 = 1.2667.
         Object* anchor = MakeObject("Anchor", {21.0f, 0.0f});
         CameraTriggerEvent hard;
         hard.hardSetTrigger = true;
         hard.newAnchor = TransformOf(anchor)->GetHandle();
         hard.newWeight = 0.5f;
         hard.newZoom = 1.25f;
         hard.targetAxis = tnt::BOTH_AXES;
         session->Dispatch(&hard);
         c->zoom = 1.25f;
         c->Update(kStep);
         return c->zoom;
       },
       1.25f + (10.5f / 10.5f) * kStep},
      {"the lead eases at 4 a second while not attacking",
       [&](CameraController* c) {
         Hold(keys().RightKey);
         c->zoom = 4.0f;
         // From 0 towards a goal of 10: 10 * 4 / 60 = 0.667.
         c->Update(kStep);
         return c->lookAhead.x;
       },
       10.0f * kStep * 4.0f},
      {"the lead eases at 10 a second while attacking",
       [&](CameraController* c) {
         Hold(keys().RightKey);
         Hold(keys().AttackKey);
         c->zoom = 4.0f;
         // Attacking doubles the goal and raises the gain: 20 * 10 / 60 = 3.33.
         c->Update(kStep);
         return c->lookAhead.x;
       },
       20.0f * kStep * 10.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // gtest has already called SetUp and will call TearDown after the body, so tearing down first
    // keeps the pairs matched; the opposite order would drop a live session and end with one
    // destroyed twice.
    TearDown();
    SetUp();
    CameraController* c = Scene({0.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_NEAR(k.measure(c), k.expected, 1e-5f);
  }
}

// Below 0 only -1 (the default) is a zoom; anything else once drove the leash
// negative and the camera to NaN for good.
TEST_F(CameraControllerTest, AnUnusableTriggerZoomIsSaidAndTheDefaultTakesItsPlace) {
  CameraController* c = Scene({12.0f, 0.0f}, {0.0f, 0.0f});
  CameraTrigger* bad = MakeTrigger();
  bad->GetOwner()->name = "DeepZoom";
  CameraTriggerEvent crossing(0.0f, 10.0f, tnt::X_AXIS, TransformHandle(), 0.0f, -3.0f, 0.0f, bad, tnt::BOTH_AXES);
  ::testing::internal::CaptureStderr();
  session->Dispatch(&crossing);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("\"DeepZoom\""), std::string::npos) << said;
  EXPECT_NE(said.find("-3"), std::string::npos) << said;
  EXPECT_NE(said.find("1.25"), std::string::npos) << said;
  EXPECT_FLOAT_EQ(c->zoomTo, 1.25f);
  c->Update(kStep);
  // A second blend starts from the first one's zoom, back across from the player.
  Object* other = MakeObject("Trigger2", {0.0f, 100.0f});
  // Another trigger is the source because the controller ignores repeats from its active one.
  CameraTriggerEvent back(0.0f, 10.0f, tnt::X_AXIS, TransformHandle(), 0.0f, 2.0f, 0.0f,
                          other->CreateComponent<CameraTrigger>(), tnt::BOTH_AXES);
  session->Dispatch(&back);
  TransformOf(player)->SetWorldTranslation({0.0f, 0.0f});
  for (int i = 0; i < 120; ++i) {
    c->Update(kStep);
    ASSERT_TRUE(std::isfinite(CameraAt(c).x) && std::isfinite(CameraAt(c).y)) << i;
    ASSERT_TRUE(std::isfinite(c->zoom) && std::isfinite(c->GoalZoom) && std::isfinite(c->target.x)) << i;
  }
  EXPECT_GE(c->GoalZoom, 1.25f);
  // NaN compares false with every number, so a check such as zoom < 0 would let it through; it
  // needs a case of its own.
  const std::pair<float, bool> zooms[] = {{-1.0f, false}, {0.0f, false}, {2.0f, false}, {-0.5f, true}, {NAN, true}};
  for (auto [zoom, complaint] : zooms) {
    CameraTriggerEvent timed(1.0f, TransformHandle(), 0.0f, zoom, 0.0f, nullptr, tnt::BOTH_AXES);
    ::testing::internal::CaptureStderr();
    session->Dispatch(&timed);
    EXPECT_EQ(::testing::internal::GetCapturedStderr().empty(), !complaint) << zoom;
  }
}

// A trigger deleted after use leaves its pool slot to the next trigger made;
// that one's events must not be taken for the old blend's.
TEST_F(CameraControllerTest, ANewTriggerInTheSlotOfADeletedOneIsHeard) {
  CameraController* c = Scene({5.0f, 0.0f}, {0.0f, 0.0f});
  CameraTrigger* first = MakeTrigger();
  CameraTriggerEvent crossing(0.0f, 10.0f, tnt::X_AXIS, TransformHandle(), 0.0f, 3.0f, 0.0f, first, tnt::BOTH_AXES);
  session->Dispatch(&crossing);
  c->Update(kStep);
  first->GetOwner()->Delete();
  // The deletion has to be finished before the pool can hand the slot out again.
  Frames(2);
  CameraTrigger* second = MakeObject("Second", {0.0f, 50.0f})->CreateComponent<CameraTrigger>();
  // `first` points to a destroyed component by now, so only its address is compared. In another
  // slot the two couldn't be confused and the test would prove nothing.
  ASSERT_EQ(second, first) << "the fault needs the slot reused";
  CameraTriggerEvent next(20.0f, 30.0f, tnt::X_AXIS, TransformHandle(), 0.0f, 2.0f, 0.0f, second, tnt::BOTH_AXES);
  session->Dispatch(&next);
  EXPECT_FLOAT_EQ(c->triggerBegin, 20.0f);
  EXPECT_FLOAT_EQ(c->zoomTo, 2.0f);
}

}  // namespace
}  // namespace QX::Testing
