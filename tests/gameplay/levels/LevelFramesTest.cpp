// Every shipped level looks as it did: played 90 frames from its start in the
// session's own loop at 320 x 180 (the level autoplay test's set-up), its frame
// is compared with tests/fixtures/level-frames/<level>.png. 99 % of the pixels
// must be within 16 a channel and the mean error at most 2. A miss saves the
// frame and the difference in the test's scratch folder. With
// QX_UPDATE_LEVEL_FRAMES=<folder> the frames are written there instead, which
// `bash tools/test.sh --update-level-frames` turns into the references.
#include <gtest/gtest.h>

#include <SOIL/SOIL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "LevelPlay.h"
#include "OffscreenFrame.h"
#include "graphics/FramebufferWrapper.h"

namespace QX::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 320, kHeight = 180;
constexpr int kFrames = 90;
constexpr int kTolerance = 16;
const fs::path kReferences = QX_FIXTURES_DIR "/level-frames";

// An image's pixels bottom row first, as GL reads them; empty if unreadable.
std::vector<std::uint8_t> LoadReference(const fs::path& path, int& w, int& h) {
  int channels = 0;
  unsigned char* data = SOIL_load_image(path.c_str(), &w, &h, &channels, SOIL_LOAD_RGBA);
  if (data == nullptr) return {};
  std::vector<std::uint8_t> rows(std::size_t(w) * std::size_t(h) * 4);
  const std::size_t row = std::size_t(w) * 4;
  for (int y = 0; y < h; ++y) std::copy_n(data + std::size_t(h - 1 - y) * row, row, rows.begin() + std::ptrdiff_t(y * row));
  SOIL_free_image_data(data);
  return rows;
}

// Written beside and renamed into place, so a frame is never half-written.
bool SaveFrame(const testing::Frame& frame, const fs::path& path) {
  fs::create_directories(path.parent_path());
  const fs::path partial = path.string() + ".partial";
  if (!frame.Save(partial)) return false;
  std::error_code failed;
  fs::rename(partial, path, failed);
  return !failed;
}

class LevelFrames : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    QX_REQUIRE_GL();
    LevelPlayFixture::SetUpPlay();
  }
  void TearDown() override { LevelPlayFixture::TearDownPlay(); }
};

TEST_P(LevelFrames, MatchTheReference) {
  const std::string level = GetParam();
  const fs::path file = fs::path(QX_ASSETS_DIR) / "Levels" / (level + ".json");
  const fs::path scratch = fs::temp_directory_path() / ("quill-level-frames-" + level);
  std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4);
  bool drawn = false;
  const testing::OffscreenFrame target(kWidth, kHeight);
  ASSERT_TRUE(target.IsComplete());
  // The session draws into whatever framebuffer was bound when it was last told.
  target.Bind();
  FramebufferWrapper::UpdateOldFBO();
  const LevelPlayOutput out = PlayLevel(file, scratch, kFrames, [&](Space&, int index) {
    if (index == kFrames - 1) {
      const testing::Frame read = target.Read();
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          const testing::Rgba c = read.At(x, y);
          const std::size_t i = (std::size_t(y) * kWidth + std::size_t(x)) * 4;
          pixels[i] = std::uint8_t(c.r), pixels[i + 1] = std::uint8_t(c.g), pixels[i + 2] = std::uint8_t(c.b);
          pixels[i + 3] = 255;  // the window shows no alpha
        }
      drawn = true;
    }
    return true;
  });
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  FramebufferWrapper::UpdateOldFBO();
  ASSERT_EQ(out.exception, "") << level;
  ASSERT_TRUE(drawn) << level << " ended before frame " << kFrames;
  const testing::Frame frame(kWidth, kHeight, pixels);
  const fs::path reference = kReferences / (level + ".png");

  // The update writes BMPs into the folder named; tools/test.sh makes them the PNG references.
  if (const char* update = std::getenv("QX_UPDATE_LEVEL_FRAMES"); update != nullptr && *update != '\0') {
    const fs::path written = fs::path(update) / (level + ".bmp");
    ASSERT_TRUE(SaveFrame(frame, written)) << "cannot write " << written;
    return;
  }
  int w = 0, h = 0;
  const std::vector<std::uint8_t> expected = LoadReference(reference, w, h);
  ASSERT_FALSE(expected.empty()) << "no reference " << reference << " (bash tools/test.sh --update-level-frames)";
  ASSERT_EQ(w, kWidth);
  ASSERT_EQ(h, kHeight);
  const testing::Frame wanted(w, h, expected);
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < expected.size() && colours.size() < 2; i += 4)
    colours.insert(std::uint32_t(expected[i]) << 16 | std::uint32_t(expected[i + 1]) << 8 | expected[i + 2]);
  ASSERT_GE(colours.size(), 2u) << reference << " is one flat colour: it shows nothing to compare";

  std::vector<std::uint8_t> difference(pixels.size(), 255);
  long long errorSum = 0;
  int outside = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      const int d = std::abs(int(pixels[i + std::size_t(c)]) - int(expected[i + std::size_t(c)]));
      errorSum += d;
      worst = std::max(worst, d);
      difference[i + std::size_t(c)] = std::uint8_t(std::min(255, d * 8));
    }
    if (worst > kTolerance) ++outside;
  }
  const double mean = double(errorSum) / double(kWidth * kHeight * 3);
  const bool match = outside <= kWidth * kHeight / 100 && mean <= 2.0;
  if (!match) {
    testing::Frame(kWidth, kHeight, difference).SaveForFailure();
    frame.Save(testing::ScratchFolder() / ("LevelFrames." + level + ".frame.bmp"));
  }
  EXPECT_TRUE(match) << level << ": " << outside << " pixels beyond " << kTolerance << ", mean error " << mean
                     << "; frame and difference saved in " << testing::ScratchFolder();
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelFrames, ::testing::ValuesIn(ShippedLevelNames()), LevelTestName);

}  // namespace
}  // namespace QX::Testing
