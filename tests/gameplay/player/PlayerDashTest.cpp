// The dash and the stamina pool it burns, in 1/60 s frames.
#include <cmath>

#include "PlayerTestSupport.h"

namespace QX::Testing {
namespace {

class PlayerDashTest : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    Standing();
    controller->attackingOn = true;
  }
  // Frames until the dash is over, counting those that moved at the dash speed.
  int DashFrames(bool hold) {
    int fast = 0;
    // This frame only starts the dash; the speed shows from the next one, so it is not counted.
    Frame({keys.DashKey});
    EXPECT_TRUE(controller->attacking);
    for (int i = 0; i < 200 && controller->attacking; ++i) {
      Frame(hold ? std::set<int>{keys.DashKey} : std::set<int>{});
      // Checked again after the frame, so the one on which the dash ends is left out; the speed
      // has to match exactly.
      if (controller->attacking) fast += std::abs(V().x) == controller->attackSpeed;
    }
    return fast;
  }
};
class PlayerStaminaTest : public PlayerDashTest {};

TEST_F(PlayerDashTest, ATappedDashHoldsTheDashSpeedUntilFortyPointsAreSpent) {
  const float start = At().x;
  const PlayerController t;
  const float perUpdate = t.staminaUsage * kStep;  // 2 points
  // 40 points at 2 an update are 20 updates; rounding guards against a quotient a hair below 20,
  // which a cast alone would cut to 19.
  const int updates = static_cast<int>(std::lround(40.0f / perUpdate));
  EXPECT_EQ(DashFrames(false), updates);
  EXPECT_EQ(updates, 20);
  // The first dash goes left, so start minus end is positive: 20 updates at 55 / 60 units are
  // 18.33.
  EXPECT_NEAR(start - At().x, updates * t.attackSpeed * kStep, 0.05f) << "18.33 units";
  EXPECT_NEAR(start - At().x, 18.33f, 0.05f);
  EXPECT_NEAR(controller->stamina, 60.0f, 1e-3f);
  EXPECT_FALSE(controller->staminaReady);
}

TEST_F(PlayerDashTest, TheFirstDashGoesLeftThenTheAimSteersIt) {
  Frame({keys.DashKey});
  EXPECT_EQ(controller->dashDirection, glm::vec2(-1.0f, 0.0f)) << "never aimed: (-99, -99)";
  Frame({keys.DashKey});
  EXPECT_FLOAT_EQ(V().x, -55.0f);
  EXPECT_FLOAT_EQ(V().y, 0.0f);
  EXPECT_TRUE(controller->GetInvincible());
  // After the refill a dash aimed right goes right.
  Frames(120);
  // 120 frames cover the 20 of the tapped dash and the 26 or so of its refill.
  ASSERT_TRUE(controller->staminaReady);
  Frame({keys.RightKey});
  Frame({keys.RightKey, keys.DashKey});
  Frame({keys.RightKey, keys.DashKey});
  EXPECT_EQ(controller->dashDirection, glm::vec2(1.0f, 0.0f));
  EXPECT_FLOAT_EQ(V().x, 55.0f);
}

TEST_F(PlayerDashTest, AHeldDashLastsThePoolAndPulsesOnceWhenDry) {
  int pulses = 0;
  bool wasActive = false;
  Frame({keys.DashKey});
  int fast = 0;
  for (int i = 0; i < 200 && controller->attacking; ++i) {
    Frame({keys.DashKey});
    fast += controller->attacking && std::abs(V().x) == 55.0f;
    // Counts a pulse only on the frame it begins, and only the red one for an empty pool; the
    // white one marks a finished refill.
    if (controller->active && !wasActive && controller->staminaLight.then.colour == glm::vec4(1.0f, 0.0f, 0.0f, 0.8f))
      ++pulses;
    wasActive = controller->active;
  }
  EXPECT_EQ(fast, 50) << "100 points at 2 an update";
  EXPECT_EQ(pulses, 1);
  EXPECT_EQ(controller->stamina, 0.0f);
}

TEST_F(PlayerDashTest, WithoutTheAbilityTheDashKeyDoesNothing) {
  controller->attackingOn = false;
  Frames(5, {keys.DashKey});
  EXPECT_FALSE(controller->attacking);
  EXPECT_FLOAT_EQ(controller->stamina, 100.0f);
  EXPECT_NEAR(V().x, 0.0f, 1e-6f);
}

TEST_F(PlayerDashTest, ARedirectedDashGoesTheGivenWay) {
  const std::pair<Direction, glm::vec2> cases[] = {{Direction::UP, {0, 1}},
                                                    {Direction::DOWN, {0, -1}},
                                                    {Direction::LEFT, {-1, 0}},
                                                    {Direction::RIGHT, {1, 0}}};
  for (auto [way, expected] : cases) {
    // UpdateDash is called directly, so each row first puts back what the row before used up: a
    // dash under way, the pool and its readiness.
    controller->attacking = false;
    controller->staminaReady = true;
    controller->stamina = 100.0f;
    controller->RedirectedDash = true;
    controller->RedirectedDashDirection = way;
    controller->dashInput = 1;
    controller->UpdateDash();
    EXPECT_EQ(controller->dashDirection, expected) << static_cast<int>(way);
  }
}

TEST_F(PlayerStaminaTest, TheRefillTakesASecondFromEmptyAndReadsMinusOne) {
  DashFrames(false);
  ASSERT_NEAR(controller->stamina, 60.0f, 1e-3f);
  int refilling = 0;
  // GetStamina gives -1 for as long as the pool refills, so the loop ends on the first frame it
  // reads a real value.
  while (controller->GetStamina() == -1.0f && refilling < 200) {
    Frame({});
    ++refilling;
  }
  // 40 points at 100 a second: 24 updates exactly; in floats the 24th sum
  // lands a hair under 100, so one more adds, and the next finds it full.
  int adds = 0;
  // Repeats the pool's own float sum, so that the expected count carries the same rounding: 25
  // adds instead of the exact 24.
  for (float s = 60.0f; !(s >= 100.0f); s += 100.0f * kStep) ++adds;
  EXPECT_EQ(adds, 25);
  EXPECT_EQ(refilling, adds + 1);
  EXPECT_EQ(std::lround(40.0f / (100.0f * kStep)), 24);
  EXPECT_FLOAT_EQ(controller->GetStamina(), 100.0f);
  EXPECT_TRUE(controller->active) << "the refilled pulse";
  EXPECT_EQ(controller->staminaLight.then.colour, glm::vec4(1.0f));
  EXPECT_EQ(light->GetIntensity(), 0.0f);
}

TEST_F(PlayerStaminaTest, DrainingWorksOnlyOnAReadyPool) {
  EXPECT_TRUE(controller->DrainStamina(30.0f));
  EXPECT_FLOAT_EQ(controller->stamina, 70.0f);
  // Asking for more than the 70 left still succeeds and empties the pool; success depends on it
  // being ready, not on it covering the cost.
  EXPECT_TRUE(controller->DrainStamina(500.0f));
  EXPECT_FLOAT_EQ(controller->stamina, 0.0f) << "clamped";
  EXPECT_FALSE(controller->DrainStamina(1.0f)) << "empty";
  controller->stamina = 50.0f;
  controller->StopDrainingStamina();
  EXPECT_FALSE(controller->DrainStamina(1.0f)) << "refilling";
  EXPECT_FLOAT_EQ(controller->stamina, 50.0f);
  EXPECT_EQ(controller->GetStamina(), -1.0f);
}

TEST_F(PlayerStaminaTest, APartlyUsedReadyPoolStaysWhereItIs) {
  controller->DrainStamina(30.0f);
  // A second is far more than the 18 frames needed for 30 points, so an unwanted refill would
  // show.
  Frames(60);
  EXPECT_FLOAT_EQ(controller->GetStamina(), 70.0f);
  EXPECT_NEAR(light->GetIntensity(), 70.0f / 3.0f + 2.0f, 1e-4f);
  EXPECT_NEAR(light->GetRadius(), 95.0f, 1e-4f);
}

TEST_F(PlayerStaminaTest, APulseRisesHoldsAndSettles) {
  light->SetIntensity(4.0f);
  light->SetRadius(30.0f);
  controller->stamina = 0.0f;
  // 5 before and 0 now look like a pool that has just run dry, which sets off the pulse; the
  // light's current 4 and 30 become its starting point.
  controller->previousStamina = 5.0f;
  controller->StaminaUpdate(0.0f);
  ASSERT_TRUE(controller->active);
  EXPECT_EQ(controller->staminaLight.start.intensity, 4.0f);
  // The rise takes 0.125 s. Halfway f is about 0.293, so the intensity is 4 + 6 * 0.293 = 5.76 and
  // the radius about 314.
  controller->StaminaUsableEffect(0.0625f);  // half of the rise: 1 - cos(pi/4)
  const float f = 1.0f - std::cos(0.5f * 1.5707964f);
  EXPECT_NEAR(light->GetIntensity(), 4.0f + (10.0f - 4.0f) * f, 1e-4f);
  EXPECT_NEAR(light->GetRadius(), 30.0f + (1000.0f - 30.0f) * f, 1e-2f);
  // 0.0625 + 0.07 passes the 0.125 s of the rise, so the hold begins at the full 10.
  controller->StaminaUsableEffect(0.07f);
  EXPECT_EQ(controller->staminaLight.phase, 1);
  EXPECT_EQ(light->GetIntensity(), 10.0f);
  controller->StaminaUsableEffect(0.06f);
  EXPECT_EQ(controller->staminaLight.phase, 2);
  controller->StaminaUsableEffect(0.13f);
  EXPECT_FALSE(controller->active);
  EXPECT_EQ(light->GetIntensity(), 2.0f);
  EXPECT_EQ(light->GetRadius(), 25.0f);
}

}  // namespace
}  // namespace QX::Testing

namespace QX::Testing {
namespace {

// Dashing at a pillar one unit wide from a little way off: the dash covers
// 0.9 to 1.8 units a step at these frame rates, more than the player is wide,
// and must still stop at the pillar.
class PlayerDashWallTest : public PlayerWorld, public ::testing::WithParamInterface<int> {};

TEST_P(PlayerDashWallTest, TheDashStopsAtAPillarAtAnyFrameRate) {
  const int fps = GetParam();
  const float dt = 1.0f / static_cast<float>(fps);
  const float pillarLeft = 2.5f, playerHalfWidth = 0.6f;
  MakeFloor();
  MakeBlock("Pillar", {3.0f, 3.0f}, {1.0f, 6.0f});
  // Starts 0.3 short of contact, at x 1.6, less than one dash step even at 60 frames a second.
  MakePlayer({pillarLeft - playerHalfWidth - 0.3f, kStandY});
  controller->attackingOn = true;
  Frames(fps / 2, {}, dt);
  bool dashed = false;
  for (int i = 0; i < fps; ++i) {
    Frame({keys.RightKey, keys.DashKey}, dt);
    // Without this the test would pass for a player that never dashed at all.
    dashed = dashed || controller->attacking;
    // Checked on every frame: at most 0.3 past contact at 1.9, so that slipping into or through
    // the pillar shows at once.
    ASSERT_LT(At().x, pillarLeft - playerHalfWidth + 0.3f) << "frame " << i << " of the dash";
  }
  EXPECT_TRUE(dashed);
  Frames(fps, {}, dt);
  EXPECT_LT(At().x, pillarLeft);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, PlayerDashWallTest, ::testing::Values(30, 60));

}  // namespace
}  // namespace QX::Testing
