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
#include "core/session/GameSession.h"
#include "graphics/DeferredRenderer.h"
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

// The target's pixels, bottom row first, opaque: the window shows no alpha.
std::vector<std::uint8_t> OpaquePixels(const testing::OffscreenFrame& target) {
  const testing::Frame read = target.Read();
  std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const testing::Rgba c = read.At(x, y);
      const std::size_t i = (std::size_t(y) * kWidth + std::size_t(x)) * 4;
      pixels[i] = std::uint8_t(c.r), pixels[i + 1] = std::uint8_t(c.g), pixels[i + 2] = std::uint8_t(c.b);
      pixels[i + 3] = 255;
    }
  return pixels;
}

// Pixels further than a tolerance in some channel, the mean error per
// channel, and the difference as an image (eight times the error).
struct Difference {
  int outside = 0;
  double mean = 0.0;
  std::vector<std::uint8_t> image;
  void Save() const { testing::Frame(kWidth, kHeight, image).SaveForFailure(); }
};

Difference Compare(const std::vector<std::uint8_t>& pixels, const std::vector<std::uint8_t>& expected, int tolerance) {
  Difference d;
  d.image.assign(pixels.size(), 255);
  long long errorSum = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      const int e = std::abs(int(pixels[i + std::size_t(c)]) - int(expected[i + std::size_t(c)]));
      errorSum += e;
      worst = std::max(worst, e);
      d.image[i + std::size_t(c)] = std::uint8_t(std::min(255, e * 8));
    }
    if (worst > tolerance) ++d.outside;
  }
  d.mean = double(errorSum) / double(kWidth * kHeight * 3);
  return d;
}

template <class Base>
class LevelPlayed : public Base {
 protected:
  void SetUp() override {
    QX_REQUIRE_GL();
    LevelPlayFixture::SetUpPlay();
  }
  void TearDown() override { LevelPlayFixture::TearDownPlay(); }
};
using LevelFrames = LevelPlayed<::testing::TestWithParam<std::string>>;
using LevelFrameSwitches = LevelPlayed<::testing::Test>;

TEST_P(LevelFrames, MatchTheReference) {
  const std::string level = GetParam();
  const fs::path file = fs::path(QX_ASSETS_DIR) / "Levels" / (level + ".json");
  const fs::path scratch = fs::temp_directory_path() / ("quill-level-frames-" + level);
  std::vector<std::uint8_t> pixels;
  bool drawn = false;
  const testing::OffscreenFrame target(kWidth, kHeight);
  ASSERT_TRUE(target.IsComplete());
  // The session draws into whatever framebuffer was bound when it was last told.
  target.Bind();
  FramebufferWrapper::UpdateOldFBO();
  const LevelPlayOutput out = PlayLevel(file, scratch, kFrames, [&](Space&, int index) {
    if (index == kFrames - 1) {
      pixels = OpaquePixels(target);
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

  const Difference d = Compare(pixels, expected, kTolerance);
  const bool match = d.outside <= kWidth * kHeight / 100 && d.mean <= 2.0;
  if (!match) {
    d.Save();
    frame.Save(testing::ScratchFolder() / ("LevelFrames." + level + ".frame.bmp"));
  }
  EXPECT_TRUE(match) << level << ": " << d.outside << " pixels beyond " << kTolerance << ", mean error " << d.mean
                     << "; frame and difference saved in " << testing::ScratchFolder();
}

// With "HD Lights" off a lit level's frame is drawn through the half-size
// targets and still looks like its reference, within a coarser tolerance:
// 98 % of the pixels within 32 a channel and a mean error of at most 2 (the
// edges of sprites and light discs move by up to a pixel, and the bloom is
// blurred at half size). Switched on again, the next frame is the full-size
// frame exactly. The level is played at full size; at its last frame the
// session draws it three more times, switching in between.
TEST_F(LevelFrameSwitches, WithHDLightsOffALitLevelIsDrawnAtHalfSizeNearItsReference) {
  const std::string level = "Test_Climb";
  const fs::path file = fs::path(QX_ASSETS_DIR) / "Levels" / (level + ".json");
  const fs::path scratch = fs::temp_directory_path() / ("quill-level-frames-half-" + level);
  const testing::OffscreenFrame target(kWidth, kHeight);
  ASSERT_TRUE(target.IsComplete());
  target.Bind();
  FramebufferWrapper::UpdateOldFBO();
  std::vector<std::uint8_t> played, half, again;
  int divisor = 0, sceneWidth = 0, sceneHeight = 0;
  const LevelPlayOutput out = PlayLevel(file, scratch, kFrames, [&](Space& space, int index) {
    if (index != kFrames - 1) return true;
    GameSession& session = *space.GetSession();
    const auto drawn = [&](bool lightsHQ) {
      session.GetConfig()["Lights_HQ"] = lightsHQ ? "true" : "false";
      session.SetGeneralSettings();
      session.Render();
      return OpaquePixels(target);
    };
    played = drawn(true);
    half = drawn(false);
    divisor = space.GetRenderer()->LastFrameSceneDivisor();
    sceneWidth = space.GetRenderer()->GetSceneTarget().GetWidth();
    sceneHeight = space.GetRenderer()->GetSceneTarget().GetHeight();
    again = drawn(true);
    return true;
  });
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  FramebufferWrapper::UpdateOldFBO();
  ASSERT_EQ(out.exception, "");
  ASSERT_FALSE(half.empty()) << level << " ended before frame " << kFrames;
  EXPECT_EQ(divisor, 2);
  EXPECT_EQ(sceneWidth, kWidth / 2);
  EXPECT_EQ(sceneHeight, kHeight / 2);
  int w = 0, h = 0;
  const std::vector<std::uint8_t> expected = LoadReference(kReferences / (level + ".png"), w, h);
  ASSERT_EQ(w, kWidth);
  ASSERT_EQ(h, kHeight);
  constexpr int kHalfTolerance = 32;
  const Difference d = Compare(half, expected, kHalfTolerance);
  const bool near = d.outside <= kWidth * kHeight * 2 / 100 && d.mean <= 2.0;
  if (!near) {
    d.Save();
    testing::Frame(kWidth, kHeight, half).Save(testing::ScratchFolder() / "LevelFrames.half.frame.bmp");
  }
  EXPECT_TRUE(near) << d.outside << " pixels beyond " << kHalfTolerance << ", mean error " << d.mean;
  // Not the full frame: the half-size scene shows.
  EXPECT_GT(Compare(half, played, 0).outside, 0);
  EXPECT_EQ(Compare(again, played, 0).outside, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelFrames, ::testing::ValuesIn(ShippedLevelNames()), LevelTestName);

}  // namespace
}  // namespace QX::Testing
