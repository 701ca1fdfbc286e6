// The main menu as drawn by the session's own loop at 320 x 180: the letters
// of the selected button are brighter than those of the others, and Down
// moves the brightness to the next button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DrawnPlay.h"
#include "graphics/Input.h"

namespace QX::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 320, kHeight = 180;
// The five buttons' rows, top first: 16 pixels apart from the middle of the
// frame down; their letters start right of the selection triangle.
constexpr int kRows = 5, kFirstRowFromTop = 90, kRowStep = 16, kHalfRow = 5, kLettersFrom = 22, kLettersTo = 120;
// A selected letter is drawn at alpha 1, the others at 0.5: on the dark
// backdrop at least this much brighter, in the brightest channel sum / 3.
constexpr int kBrighter = 40;

class MenuFlowDrawn : public ::testing::Test {
 protected:
  void SetUp() override {
    QX_REQUIRE_GL();
    LevelPlayFixture::SetUpPlay();
  }
  void TearDown() override { LevelPlayFixture::TearDownPlay(); }

  // The brightest pixel of the letters' columns in the band around a row (counted from the top).
  static int Peak(const testing::Frame& frame, int fromTop) {
    const int middle = kHeight - 1 - fromTop;  // GL rows count from the bottom
    int peak = 0;
    for (int y = middle - kHalfRow; y <= middle + kHalfRow; ++y)
      for (int x = kLettersFrom; x < kLettersTo; ++x) {
        const testing::Rgba c = frame.At(x, y);
        peak = std::max(peak, (c.r + c.g + c.b) / 3);
      }
    return peak;
  }
  static std::vector<int> RowPeaks(const testing::Frame& frame) {
    std::vector<int> peaks;
    for (int row = 0; row < kRows; ++row) peaks.push_back(Peak(frame, kFirstRowFromTop + row * kRowStep));
    return peaks;
  }
};

TEST_F(MenuFlowDrawn, TheSelectedButtonsLettersAreTheBrightest) {
  std::vector<testing::Frame> frames;
  const int kFirstRead = 89, kDown = 90, kSecondRead = 110;
  const LevelPlayOutput out = PlayLevelDrawn(
      fs::path(QX_ASSETS_DIR) / "Levels" / "MainMenu.json", fs::temp_directory_path() / "quill-menu-drawn", kSecondRead + 1,
      kWidth, kHeight,
      [&](int index) {
        if (index == kDown) {
          Input::ApplyKeyAction(gGameSession, 264, 1, 0);
          Input::ApplyKeyAction(gGameSession, 264, 0, 0);
        }
      },
      [&](int index) { return index == kFirstRead || index == kSecondRead; }, frames);
  ASSERT_EQ(out.exception, "");
  ASSERT_EQ(frames.size(), 2u);
  for (int selected = 0; selected < 2; ++selected) {
    const std::vector<int> peaks = RowPeaks(frames[std::size_t(selected)]);
    bool brightest = true;
    for (int row = 0; row < kRows; ++row)
      if (row != selected && peaks[std::size_t(row)] + kBrighter > peaks[std::size_t(selected)]) brightest = false;
    std::string seen;
    for (int p : peaks) seen += std::to_string(p) + " ";
    EXPECT_TRUE(brightest) << "button " << selected << " selected; the rows' brightest letters: " << seen
                           << "(frame saved as " << frames[std::size_t(selected)].SaveForFailure() << ")";
    // The others are dimmed, not hidden: brighter than the empty band above the buttons.
    const int empty = Peak(frames[std::size_t(selected)], kFirstRowFromTop - 20);
    for (int row = 0; row < kRows; ++row) EXPECT_GT(peaks[std::size_t(row)], empty + 20) << "row " << row << " shows no letters";
  }
}

}  // namespace
}  // namespace QX::Testing
