// Test_Climb played by hand at 30 and 60 frames a second: the player runs
// right against the shaft's inner wall (one unit wide) for two seconds, then
// dashes into it. A dash covers more than the player's width in one step at
// these rates, and must still end on the near side.
#include <gtest/gtest.h>

#include <set>

#include "LevelPlay.h"
#include "core/Transform.h"
#include "core/session/GameSession.h"
#include "gameplay/player/PlayerController.h"

namespace QX::Testing {
namespace {

constexpr float kWallLeft = -8.0f;  // "ShaftWall" spans x -8 to -7

class DashWallLevel : public ::testing::TestWithParam<int>, public LevelPlayFixture {
 protected:
  void SetUp() override { SetUpPlay(); }
  void TearDown() override { TearDownPlay(); }
};

TEST_P(DashWallLevel, TheDashNeverPassesTheShaftWall) {
  const int fps = GetParam();
  constexpr int kRight = 262, kDash = 88;  // the default bindings
  std::set<int> held;
  const auto press = [&](const std::set<int>& down) {
    for (int key : held)
      if (!down.count(key)) Input::KeyCallback(nullptr, key, 0, 0, 0);
    for (int key : down)
      if (!held.count(key)) Input::KeyCallback(nullptr, key, 0, 1, 0);
    held = down;
  };
  float furthest = -1000.0f;
  bool dashed = false;
  const int settle = fps, run = 2 * fps, dash = fps;
  const LevelPlayOutput out = PlayLevel(
      QX_ASSETS_DIR "/Levels/Test_Climb.json", ::testing::TempDir() + "dash-wall-" + std::to_string(fps),
      settle + run + dash + fps,
      [&](Space& space, int frame) {
        GameObjHandle player = space.GetObjectByName("Player");
        if (!player) return true;
        auto* controller = player->GetComponent<PlayerController>();
        dashed = dashed || (controller != nullptr && controller->attacking);
        furthest = std::max(furthest, player->GetComponent<Transform>()->GetWorldTranslation().x);
        if (frame < settle) press({});
        else if (frame < settle + run) press({kRight});
        else if (frame < settle + run + dash) press({kRight, kDash});
        else press({});
        return true;
      },
      LevelPlayOptions{fps, false});
  EXPECT_EQ(out.exception, "");
  EXPECT_TRUE(dashed);
  EXPECT_LT(furthest, kWallLeft) << out.printed;
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, DashWallLevel, ::testing::Values(30, 60));

}  // namespace
}  // namespace QX::Testing
