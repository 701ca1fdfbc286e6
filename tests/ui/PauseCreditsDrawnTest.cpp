// The credits opened from the pause menu over a level, as drawn by the
// session's own loop at 320 x 180: white letters rise above the footer band
// once the roll has run, and none are there when it has just begun.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "DrawnPlay.h"
#include "graphics/Input.h"

namespace QX::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 320, kHeight = 180;
constexpr int kEscape = 256, kDown = 264, kSpace = 32;
// Escape pauses; three Downs reach "Credits" (the fourth button); Space opens it.
constexpr int kPauseAt = 5, kFirstDown = 12, kOpenAt = 24;
// 1 s in: the first line is still below the screen. 7 s in, the first
// three lines (from y -20 at 3 units a second) are between -1 and -7.
constexpr int kRollBegun = kOpenAt + 60, kRolled = kOpenAt + 420;
// Between the screen's middle and the footer band's top (y -8.5), in rows
// from the top; the lines are centred, so the middle half of the width.
constexpr int kAreaTop = 95, kAreaBottom = 145, kAreaLeft = 80, kAreaRight = 240;
// A letter's pixels are light grey to white; the level behind the pause is
// coloured and dark. The three lines light about a hundred at this size.
constexpr int kLight = 100, kGrey = 30;
constexpr int kFewestLetterPixels = 60;

class PauseCreditsDrawn : public ::testing::Test {
 protected:
  void SetUp() override {
    QX_REQUIRE_GL();
    LevelPlayFixture::SetUpPlay();
  }
  void TearDown() override { LevelPlayFixture::TearDownPlay(); }

  static void Tap(int key) {
    Input::ApplyKeyAction(gGameSession, key, 1, 0);
    Input::ApplyKeyAction(gGameSession, key, 0, 0);
  }
  static int LetterPixels(const testing::Frame& frame) {
    return frame.Count([](int x, int y, const testing::Rgba& c) {
      const int fromTop = kHeight - 1 - y;  // GL rows count from the bottom
      const bool inside = x >= kAreaLeft && x < kAreaRight && fromTop >= kAreaTop && fromTop < kAreaBottom;
      const bool white = c.r > kLight && c.g > kLight && c.b > kLight && std::abs(c.r - c.b) < kGrey &&
                         std::abs(c.g - c.b) < kGrey;
      return inside && white;
    });
  }
};

TEST_F(PauseCreditsDrawn, TheLinesRiseIntoViewOverThePausedLevel) {
  std::vector<testing::Frame> frames;
  const LevelPlayOutput out = PlayLevelDrawn(
      fs::path(QX_ASSETS_DIR) / "Levels" / "Test_Room.json", fs::temp_directory_path() / "quill-pause-credits",
      kRolled + 1, kWidth, kHeight,
      [](int index) {
        if (index == kPauseAt) Tap(kEscape);
        for (int k = 0; k < 3; ++k)
          if (index == kFirstDown + 3 * k) Tap(kDown);
        if (index == kOpenAt) Tap(kSpace);
      },
      [](int index) { return index == kRollBegun || index == kRolled; }, frames);
  ASSERT_EQ(out.exception, "");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(LetterPixels(frames[0]), 0) << "letters before the roll reached the screen (frame saved as "
                                        << frames[0].SaveForFailure() << ")";
  EXPECT_GE(LetterPixels(frames[1]), kFewestLetterPixels)
      << "no credit lines drawn 7 s into the roll (frame saved as " << frames[1].SaveForFailure() << ")";
}

}  // namespace
}  // namespace QX::Testing
