// The screen feedback's camera and time effects, driven by hand with the
// scaled and unscaled steps of 1/60 s frames.
#include <cmath>

#include "../player/CameraTestSupport.h"
#include "gameplay/level/GlobalFeedback.h"

namespace QX::Testing {
namespace {

class GlobalFeedbackTest : public CameraFixture {
 protected:
  void SetUp() override {
    CameraFixture::SetUp();
    controller = MakeCamera({0.0f, 0.0f});
    feedback = space->GetGlobalFeedback();
  }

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

TEST_F(GlobalFeedbackTest, ZoomStartsFromTheDefaultZoom) {
  controller->GoalZoom = 3.0f;
  feedback->ZoomCamera(1.0f, 2.0f);
  Tick(30);
  EXPECT_NEAR(controller->GoalZoom, 1.25f + 0.75f * (1.0f - std::cos(0.5f * 3.1415927f * 0.5f)), 1e-3f);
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

}  // namespace
}  // namespace QX::Testing
