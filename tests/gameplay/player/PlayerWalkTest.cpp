// Walking the player from code: one step feeds a pure horizontal input, probes
// the ground and moves once, in 1/60 s frames on a frictionless floor.
#include "PlayerTestSupport.h"
#include "gameplay/player/PlayerWalk.h"

namespace QX::Testing {
namespace {

class PlayerWalkTest : public PlayerWorld {
 protected:
  // Keeps the controller's own update from reading the keys or clearing moveX, which leaves
  // WalkPlayer as the sole source of movement until DontClearInput is switched off again.
  void TakeInputAway() {
    controller->InputEnabled = false;
    controller->DontClearInput = true;
  }
};

TEST_F(PlayerWalkTest, AStepClearsEveryOtherInputAndMovesOnce) {
  Standing();
  TakeInputAway();
  // Every input starts away from zero and grounded starts false, so the values checked below can
  // only come from the step itself.
  controller->jumpInput = true;
  controller->dashInput = 1;
  controller->moveY = -1.0f;
  controller->grappleInput = controller->tetherInput = 0.5f;
  controller->grounded = false;
  const float v0 = V().x;
  tnt::WalkPlayer(*controller, 1.0f);
  EXPECT_EQ(controller->moveX, 1.0f);
  EXPECT_FALSE(controller->jumpInput);
  EXPECT_EQ(controller->dashInput, 0);
  EXPECT_EQ(controller->moveY, 0.0f);
  EXPECT_EQ(controller->grappleInput, 0.0f);
  EXPECT_EQ(controller->tetherInput, 0.0f);
  EXPECT_TRUE(controller->grounded) << "the short probes ran";
  const float dt = controller->lastDt;
  // One move adds acceleration times dt and then scales the sum by 1 - dt * friction. A second
  // move in the same step would apply both again and miss this value. No frame runs in between, so
  // the physics has not touched the velocity.
  EXPECT_NEAR(V().x, (v0 + controller->acceleration * dt) * (1.0f - dt * controller->frictionWithInput), 1e-4f);
}

class PlayerWalkInputTest : public PlayerWalkTest, public ::testing::WithParamInterface<float> {};

TEST_P(PlayerWalkInputTest, WalkedFramesCarryThePlayerAndZeroStopsIt) {
  const float input = GetParam();
  // Folds both directions into one check: for input -0.5 a shift of -6 counts as 6.
  const float side = input > 0.0f ? 1.0f : -1.0f;
  Standing();
  TakeInputAway();
  const float x0 = At().x;
  // The step comes before the frame because it only sets the velocity; the space's update then
  // carries the body.
  for (int n = 0; n < 60; ++n) {
    tnt::WalkPlayer(*controller, input);
    Frame({});
  }
  EXPECT_GT(side * (At().x - x0), 5.0f) << "a second of walking";
  EXPECT_EQ(controller->moveX, input) << "the held input survives the controller's own update";
  controller->DontClearInput = false;
  tnt::WalkPlayer(*controller, 0.0f);
  Frames(60);
  EXPECT_NEAR(V().x, 0.0f, 0.05f) << "a zero step and the cleared input brake it";
}

INSTANTIATE_TEST_SUITE_P(Inputs, PlayerWalkInputTest, ::testing::Values(1.0f, -1.0f, -0.5f));

TEST_F(PlayerWalkTest, AStepProbesTheGroundWithoutALandingSound) {
  Standing();
  TakeInputAway();
  controller->grounded = false;
  // With the cue emptied, a cue found afterwards must come from the step. Falling at 20 with
  // grounded false makes this step a landing.
  emitter->SetCurrentCue(nullptr);
  body->velocity = {0.0f, -20.0f};
  tnt::WalkPlayer(*controller, 1.0f);
  EXPECT_TRUE(controller->grounded);
  EXPECT_EQ(emitter->_currentCue, nullptr) << "a walk step lands silently";
  body->LockPosition();
  player->GetComponent<Transform>()->SetWorldTranslation({0.0f, 20.0f});
  // The step before left grounded true, so this one has to clear it, not merely leave it alone.
  tnt::WalkPlayer(*controller, 1.0f);
  EXPECT_FALSE(controller->grounded) << "high above the floor";
}

}  // namespace
}  // namespace QX::Testing
