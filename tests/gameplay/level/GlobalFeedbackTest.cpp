// The screen feedback's camera and time effects, driven by hand with the
// scaled and unscaled steps of 1/60 s frames.
#include <cmath>

#include "../player/CameraTestSupport.h"
#include "gameplay/level/GlobalFeedback.h"

namespace QX::Testing {
namespace {

// Effects are set going through the feedback object and stepped with Tick, then read back from
// three places: the feedback's own state, the space's time scale and the camera controller. Since
// Tick updates nothing but the feedback, the expected values follow from a count of 1/60 s steps.
// The rumble test runs whole session frames instead.
class GlobalFeedbackTest : public CameraFixture {
 protected:
  // The base set-up has to come first, as the space used here comes from it. The camera is made at
  // the origin before any test body runs, so every test begins with a controller present.
  void SetUp() override {
    CameraFixture::SetUp();
    controller = MakeCamera({0.0f, 0.0f});
    feedback = space->GetGlobalFeedback();
  }

  // Reads the time scale afresh for each step, so a scale changed by one update shapes the scaled
  // step of the next. The second argument stays at 1/60 s whatever the scale.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) feedback->Update(kStep * space->timeScale, kStep);
  }

  CameraController* controller = nullptr;
  GlobalFeedback* feedback = nullptr;
};

TEST_F(GlobalFeedbackTest, ACameraInTheLevelFileStillGivesTheDefaults) {
  // The controller registered before any update, so Start never ran.
  EXPECT_TRUE(feedback->IsStarted());
  EXPECT_FLOAT_EQ(feedback->GetDefaultTimeScale(), 1.0f);
  feedback->CancelTimeEffects();
  EXPECT_FLOAT_EQ(space->timeScale, 1.0f);
}

// A stutter of 0.1 s lasts six frames of 1/60 s: after five it still runs, after seven it is over.
// The slow motion beneath reports itself as not slowing meanwhile, and takes over again
// afterwards. The time scale is read one update after that.
TEST_F(GlobalFeedbackTest, StutterInsideSlowMotionResumesIt) {
  feedback->SlowTime(0.5f, 10.0f, 100.0f);
  Tick();
  EXPECT_FLOAT_EQ(space->timeScale, 0.5f);
  feedback->StutterOnce(0.1f);
  EXPECT_FLOAT_EQ(space->timeScale, GlobalFeedback::kStutterTimeScale);
  EXPECT_FALSE(feedback->IsSlowing());
  Tick(5);
  EXPECT_TRUE(feedback->IsStuttering());  // real seconds, not slowed ones
  Tick(2);
  EXPECT_FALSE(feedback->IsStuttering());
  EXPECT_TRUE(feedback->IsSlowing());
  Tick();
  EXPECT_FLOAT_EQ(space->timeScale, 0.5f);
}

// At a time scale of zero the scaled step is zero too, so an effect counting scaled time would
// never finish. The frame cap turns such a hang into a failed expectation.
TEST_F(GlobalFeedbackTest, SlowTimeToZeroComesBack) {
  feedback->SlowTime(0.0f, 0.1f, 1.0f);
  int frames = 0;
  while (feedback->IsSlowing() && frames < 100000) {
    Tick();
    ++frames;
  }
  EXPECT_FALSE(feedback->IsSlowing());
  EXPECT_FLOAT_EQ(space->timeScale, 1.0f);
}

// The goal of 3.0 set beforehand must not be the starting point; the zoom sets out from 1.25.
// Halfway through the second the ease is 1 - cos(pi/4), about 0.293, which gives a goal near 1.47.
TEST_F(GlobalFeedbackTest, ZoomStartsFromTheDefaultZoom) {
  controller->GoalZoom = 3.0f;
  feedback->ZoomCamera(1.0f, 2.0f);
  Tick(30);
  EXPECT_NEAR(controller->GoalZoom, 1.25f + 0.75f * (1.0f - std::cos(0.5f * 3.1415927f * 0.5f)), 1e-3f);
  // This makes 61 steps for a one-second zoom, the extra one leaving room for rounding in the
  // summed steps.
  Tick(31);
  EXPECT_FALSE(feedback->IsZooming());
  EXPECT_FLOAT_EQ(controller->GoalZoom, 2.0f);
}

TEST_F(GlobalFeedbackTest, ZeroLengthsJumpToTheEnd) {
  feedback->ZoomCamera(0.0f, 2.0f);
  feedback->FocusCamera({4.0f, 0.0f}, 0.0f, 0.0f);
  Tick();
  EXPECT_FLOAT_EQ(controller->GoalZoom, 2.0f);
  EXPECT_FALSE(feedback->IsZooming());
  EXPECT_EQ(TransformOf(controller->GetOwner().Get())->GetWorldTranslation(), glm::vec2(4.0f, 0.0f));
  Tick(3);
  EXPECT_FALSE(feedback->IsFocusing());
  EXPECT_FALSE(controller->disabled);
}

// The peak is tracked so that the loop can't pass with a motor that never ran; the final zero
// alone would not show that.
TEST_F(GlobalFeedbackTest, RumbleEndsAtZeroAndRefusesNonFiniteValues) {
  auto& rumble = session->GetRumbleManager();
  feedback->RumbleController(1.0f, 0.2f);
  int frames = 0;
  float peak = 0.0f;
  while (feedback->IsRumbling() && frames < 10000) {
    session->RunFrame();
    peak = std::max(peak, rumble.getLeftMotorMult());
    ++frames;
  }
  EXPECT_FALSE(feedback->IsRumbling());
  EXPECT_GT(peak, 0.5f);
  EXPECT_EQ(rumble.getLeftMotorMult(), 0.0f);

  ::testing::internal::CaptureStderr();
  feedback->RumbleController(std::nanf(""), 1.0f);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("finite"), std::string::npos);
  EXPECT_FALSE(feedback->IsRumbling());
  feedback->RumbleController(1.0f, 0.0f);
  session->RunFrame();
  EXPECT_FALSE(feedback->IsRumbling());
  EXPECT_EQ(rumble.getLeftMotorMult(), 0.0f);
}

// A cancel with no focus running must leave the camera at (2, 2). One during a focus puts it back
// where the focus began, again (2, 2) and not the origin it was made at, and enables the
// controller again.
TEST_F(GlobalFeedbackTest, CancelsUndoOnlyARunningFocus) {
  Transform* t = TransformOf(controller->GetOwner().Get());
  t->SetWorldTranslation({2.0f, 2.0f});
  feedback->CancelAllEffects();
  EXPECT_EQ(t->GetWorldTranslation(), glm::vec2(2.0f, 2.0f));
  feedback->FocusCamera({10.0f, 0.0f}, 1.0f, 1.0f);
  Tick(10);
  EXPECT_TRUE(controller->disabled);
  feedback->CancelFocusCamera();
  EXPECT_EQ(t->GetWorldTranslation(), glm::vec2(2.0f, 2.0f));
  EXPECT_FALSE(controller->disabled);
  EXPECT_FALSE(feedback->IsFocusing());
}

TEST_F(GlobalFeedbackTest, VignetteFocusEasesAndZeroLengthsJump) {
  feedback->ChangeVinyetting({0.0f, 0.0f});
  feedback->FocusVinyetting({1.0f, 0.5f}, 1.0f);
  Tick(30);
  const float e = 1.0f - std::cos(0.5f * 3.1415927f * 0.5f);
  EXPECT_NEAR(feedback->GetVignette().x, e, 1e-3f);
  EXPECT_NEAR(feedback->GetVignette().y, 0.5f * e, 1e-3f);
  feedback->FocusVinyetting({0.2f, 0.1f}, 0.0f);
  Tick();
  EXPECT_EQ(feedback->GetVignette(), glm::vec2(0.2f, 0.1f));
  // The hold of 0.05 s is three frames and the move time is zero, so the first target shows after
  // one step and the second within the next five.
  feedback->VinyetteInAndOut({0.9f, 0.9f}, 0.05f, {0.3f, 0.3f}, 0.0f);
  Tick();
  EXPECT_EQ(feedback->GetVignette(), glm::vec2(0.9f, 0.9f));
  Tick(5);
  EXPECT_EQ(feedback->GetVignette(), glm::vec2(0.3f, 0.3f));
}

TEST_F(GlobalFeedbackTest, InAndOutHoldsThenMovesToTheSecondTarget) {
  feedback->ChangeVinyetting({0.0f, 0.0f});
  feedback->VinyetteInAndOut({1.0f, 0.0f}, 0.5f, {0.5f, 0.0f}, 1.0f);
  Tick(31);  // the first leg is half the move time, and ends exactly on the target
  EXPECT_EQ(feedback->GetVignette(), glm::vec2(1.0f, 0.0f));
  // The hold of 0.5 s is 30 steps after a first leg of 30, so step 58 still lies inside it. The 36
  // steps that follow reach step 94, past the nominal end at 90.
  Tick(27);  // held
  EXPECT_EQ(feedback->GetVignette(), glm::vec2(1.0f, 0.0f));
  Tick(36);
  EXPECT_NEAR(feedback->GetVignette().x, 0.5f, 0.02f);
}

TEST_F(GlobalFeedbackTest, ChromaticShakeFadesUnlessItKeepsItsStrength) {
  struct Case {
    bool keeps;
    float expected;
  };
  // After one step of a one-second shake the fading strength is 2 × (1 - 1/60), about 1.967, while
  // the kept one is still 2. The second case starts while the first shake is running and must
  // replace it.
  for (Case c : {Case{false, 2.0f * (1.0f - kStep)}, Case{true, 2.0f}}) {
    feedback->ShakeChromatic(2.0f, 1.0f, c.keeps);
    Tick();
    const glm::vec2* offsets = feedback->GetChromaticOffsets();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::hypot(offsets[i].x, offsets[i].y), c.expected, 1e-4f) << c.keeps;
    // Three directions a third of a turn apart add up to nothing.
    EXPECT_NEAR(offsets[0].x + offsets[1].x + offsets[2].x, 0.0f, 1e-4f);
  }
  feedback->ShakeChromatic(2.0f, 0.0f);
  Tick();
  EXPECT_FALSE(feedback->IsChromaticShaking());
  EXPECT_EQ(feedback->GetChromaticOffsets()[0], glm::vec2(0.0f, 0.0f));
}

TEST_F(GlobalFeedbackTest, CancelAllRestoresTheVignetteAndClearsTheChromatic) {
  feedback->PulseVinyette({0.2f, 0.2f}, 0.1f, 5.0f);
  feedback->ShakeChromatic(1.0f, 5.0f, true);
  Tick(20);
  feedback->CancelAllEffects();
  EXPECT_EQ(feedback->GetVignette(), feedback->GetDefaultVignette());
  EXPECT_EQ(feedback->GetChromaticOffsets()[2], glm::vec2(0.0f, 0.0f));
  EXPECT_FALSE(feedback->IsChromaticShaking());
  // Further steps show that the cancelled pulse is really gone and does not write over the
  // restored default.
  Tick(10);
  EXPECT_EQ(feedback->GetVignette(), feedback->GetDefaultVignette());
}

}  // namespace
}  // namespace QX::Testing
