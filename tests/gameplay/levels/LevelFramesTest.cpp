// Every shipped level looks as it did: played in the session's own loop at
// 320 x 180 (the level autoplay test's set-up), its frame at three moments is
// compared with a reference in tests/fixtures/level-frames/: 90 frames from
// its start (<level>.png), after 20 s of play (<level>.later.png), and for a
// boss's level one frame into the boss's first attack (<level>.attack.png), so
// a burst that grows or a look that breaks later shows. The later moments draw
// only their last frames; the others are stepped. 99 % of the pixels must be
// within 16 a channel and the mean error at most 2. A miss saves the frame and
// the difference in the test's scratch folder. With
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
#include "core/Transform.h"
#include "core/session/GameSession.h"
#include "gameplay/enemies/bosses/planes/Airplane.h"
#include "gameplay/enemies/bosses/planes/AirplaneSingle.h"
#include "gameplay/enemies/bosses/crow/BirdHead.h"
#include "gameplay/enemies/bosses/jack/JackHead.h"
#include "gameplay/enemies/bosses/tank/Tank.h"
#include "gameplay/player/CameraController.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/FramebufferWrapper.h"

namespace QX::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 320, kHeight = 180;
constexpr int kFrames = 90;
constexpr int kLaterFrames = 20 * 60;
// A boss that has not attacked within this many frames fails its case.
constexpr int kAttackLimit = 90 * 60;
constexpr int kTolerance = 16;
const fs::path kReferences = QX_FIXTURES_DIR "/level-frames";

enum class Moment { Start, Later, FirstAttack };

// Where the player is put in a boss's level when the boss is not met from its
// spawn within the limit (the Jack waits at the final elevator's top).
struct BossLevel {
  const char* level;
  bool placed;
  glm::vec2 at;
};
constexpr BossLevel kBossLevels[] = {
    {"CreditsElevator", false, {}}, {"CrowBossLevel", false, {}}, {"FinalElevator", true, {148.0f, 131.7f}},
    {"JackBossLevel", false, {}},   {"PlaneBossLevel", false, {}}, {"PlanePairLevel", false, {}},
    {"TankBossLevel", false, {}},
};

const BossLevel* BossOf(const std::string& level) {
  for (const BossLevel& boss : kBossLevels)
    if (level == boss.level) return &boss;
  return nullptr;
}

struct Case {
  std::string level;
  Moment moment;
};

std::vector<Case> ShippedCases() {
  std::vector<Case> cases;
  for (const std::string& level : ShippedLevelNames()) {
    cases.push_back({level, Moment::Start});
    cases.push_back({level, Moment::Later});
    if (BossOf(level) != nullptr) cases.push_back({level, Moment::FirstAttack});
  }
  return cases;
}

const char* Suffix(Moment moment) {
  switch (moment) {
    case Moment::Later: return ".later";
    case Moment::FirstAttack: return ".attack";
    case Moment::Start: break;
  }
  return "";
}

// The case as the test's name shows it, rather than its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.level << Suffix(c.moment); }

// Whether the boss component of an object of that name has begun an attack.
template <class C>
bool Attacking(Space& space, const char* name, bool (*attacking)(const C&)) {
  for (const GameObjHandle& handle : space.FindObjectsByName(name))
    if (const C* c = handle.Get() != nullptr ? handle.Get()->GetComponent<C>() : nullptr; c != nullptr && attacking(*c))
      return true;
  return false;
}

bool PairAttacking(const Airplane& c) { return c.MovementPattern != Airplane::Idle || c.OPState > Airplane::OP_Idle; }

// Whether a boss of the space has begun an attack.
bool BossAttacking(Space& space) {
  return Attacking<JackHead>(space, "JackHead", [](const JackHead& c) { return c.state == 2 && c.AttackStep != 0; }) ||
         Attacking<Tank>(space, "Tank",
                         [](const Tank& c) { return c.State != Tank::Idle || c.Idle_LaserOn || c.Idle_BombsOn; }) ||
         Attacking<Airplane>(space, "PlaneSparky", PairAttacking) || Attacking<Airplane>(space, "PlaneBoof", PairAttacking) ||
         Attacking<AirplaneSingle>(space, "RatBoss",
                                   [](const AirplaneSingle& c) { return c.OPState > AirplaneSingle::OP_Idle; }) ||
         // The crow's first attack is its orbit, once it has flown up out of sight.
         Attacking<BirdHead>(space, "BirdBoss", [](const BirdHead& c) {
           return c.IsActive() && (c.phase != BirdHead::PHASE_ONE || c.phaseStep >= 2);
         });
}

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
using LevelFrames = LevelPlayed<::testing::TestWithParam<Case>>;
using LevelFrameSwitches = LevelPlayed<::testing::Test>;

TEST_P(LevelFrames, MatchTheReference) {
  const std::string level = GetParam().level;
  const Moment moment = GetParam().moment;
  const std::string name = level + Suffix(moment);
  const fs::path file = fs::path(QX_ASSETS_DIR) / "Levels" / (level + ".json");
  const fs::path scratch = fs::temp_directory_path() / ("quill-level-frames-" + name);
  std::vector<std::uint8_t> pixels;
  bool drawn = false;
  const testing::OffscreenFrame target(kWidth, kHeight);
  ASSERT_TRUE(target.IsComplete());
  // The session draws into whatever framebuffer was bound when it was last told.
  target.Bind();
  FramebufferWrapper::UpdateOldFBO();
  // The frame read: fixed, or (for the attack) the second after the one the attack began in.
  int shot = moment == Moment::Start ? kFrames - 1 : moment == Moment::Later ? kLaterFrames - 1 : -1;
  const BossLevel* boss = BossOf(level);
  bool placed = false;
  LevelPlayOptions options;
  // The start is drawn whole, as its references always were; later moments draw their last two frames.
  if (moment != Moment::Start) options.drawn = [&](int index) { return shot >= 0 && index >= shot - 1; };
  const int frames = moment == Moment::FirstAttack ? kAttackLimit : shot + 1;
  const LevelPlayOutput out = PlayLevel(file, scratch, frames, [&](Space& space, int index) {
    if (moment == Moment::FirstAttack) {
      if (!placed && boss->placed)
        if (Object* player = space.GetObjectByName("Player").Get()) {
          player->GetComponent<Transform>()->SetWorldTranslation(boss->at);
          // The camera with it, as the checkpoint cheat puts it, rather than on its way up the shaft.
          if (Object* camera = space.GetObjectByName("Camera").Get())
            if (auto* controller = camera->GetComponent<CameraController>()) controller->PlaceAt(boss->at);
          placed = true;
        }
      if (shot < 0 && BossAttacking(space)) shot = index + 2;
    }
    if (index != shot) return true;
    pixels = OpaquePixels(target);
    drawn = true;
    return false;
  }, options);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  FramebufferWrapper::UpdateOldFBO();
  ASSERT_EQ(out.exception, "") << name;
  ASSERT_TRUE(drawn) << name << (moment == Moment::FirstAttack ? ": the boss never attacked" : ": the level ended early");
  const testing::Frame frame(kWidth, kHeight, pixels);
  const fs::path reference = kReferences / (name + ".png");

  // The update writes BMPs into the folder named; tools/test.sh makes them the PNG references.
  if (const char* update = std::getenv("QX_UPDATE_LEVEL_FRAMES"); update != nullptr && *update != '\0') {
    const fs::path written = fs::path(update) / (name + ".bmp");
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
    frame.Save(testing::ScratchFolder() / ("LevelFrames." + name + ".frame.bmp"));
  }
  EXPECT_TRUE(match) << name << ": " << d.outside << " pixels beyond " << kTolerance << ", mean error " << d.mean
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

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return LevelTestName(::testing::TestParamInfo<std::string>(info.param.level + Suffix(info.param.moment), info.index));
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelFrames, ::testing::ValuesIn(ShippedCases()), CaseName);

}  // namespace
}  // namespace QX::Testing
