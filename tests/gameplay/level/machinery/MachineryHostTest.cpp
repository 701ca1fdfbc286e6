// Level machinery played by a host through the engine library, in frames of
// 1/60 s with the session's clock pinned to them, watched through the level
// the host saves after every frame: a lift
// set off by the player's touch, a shuttle carrying a crate, a piston smashing
// its rubble, a forced walk and a woken shadow.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "EngineHost.h"

namespace QX {
namespace {

// Where the watched objects are after a frame, and whether the rubble shows.
struct Frame {
  std::map<std::string, glm::vec2> at;
  bool rubbleShown = true;
  float playerVx = 0.0f;
};

class MachineryHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One play serves every test: the machines run side by side in one level.
    host = std::make_unique<Testing::EngineHost>(
        std::filesystem::temp_directory_path() / ("quill-machinery-host-" + std::to_string(::getpid())),
        std::map<std::string, std::string>{{"MinFps", "60"}});
    ASSERT_TRUE(host->bound) << host->library.LastError();
    namespace fs = std::filesystem;
    for (const char* sub : {"art", "physics", "spine", "sound"})
      fs::copy(fs::path(QX_ASSETS_DIR) / sub, host->dir / "assets" / sub, fs::copy_options::recursive);
    host->Start();
    Space* space = host->LoadLevel(QX_FIXTURES_DIR "/machinery/Machinery.json");
    ASSERT_NE(space, nullptr);
    const std::filesystem::path files[2] = {host->dir / "Frame0.json", host->dir / "Frame1.json"};
    constexpr int kFrames = 420;
    // A save is written by the space's writer thread, which the next save
    // joins: each file is read once the save after it has been asked for.
    for (int i = 0; i < kFrames; ++i) {
      host->PinnedFrames(1);
      host->SaveWatched(space, files[i % 2]);
      if (i > 0) frames.push_back(Read(Testing::ReadJsonFile(files[(i - 1) % 2])));
    }
    host->engine.SaveLevelFromSpace(space, (host->dir / "Join.json").c_str());
    frames.push_back(Read(Testing::ReadJsonFile(files[(kFrames - 1) % 2])));
  }
  static void TearDownTestSuite() { Testing::CloseAndRemove(host); }
  void SetUp() override { ASSERT_EQ(frames.size(), 420u); }

  static Frame Read(const Json::Value& level) {
    Frame f;
    for (const Json::Value& object : level["objects"]) {
      const std::string name = object["name"].asString();
      f.at[name] = {object["Transform"]["localpos"]["x"].asFloat(), object["Transform"]["localpos"]["y"].asFloat()};
      if (name == "Rubble") f.rubbleShown = object["Sprite"]["visible"].asBool();
      if (name == "Player") f.playerVx = object["RigidBody"]["vel"]["x"].asFloat();
    }
    return f;
  }
  // The first frame (1-based) at which the object has moved from where it began.
  static int FirstMove(const std::string& name) {
    for (std::size_t i = 1; i < frames.size(); ++i)
      if (glm::distance(frames[i].at[name], frames[0].at[name]) > 1e-4f) return static_cast<int>(i) + 1;
    return -1;
  }
  static glm::vec2 At(int frame, const std::string& name) { return frames.at(frame - 1).at.at(name); }

  static std::unique_ptr<Testing::EngineHost> host;
  static std::vector<Frame> frames;  // frames[i]: after frame i + 1
};

std::unique_ptr<Testing::EngineHost> MachineryHost::host;
std::vector<Frame> MachineryHost::frames;

TEST_F(MachineryHost, ATriggerUnderThePlayerSetsOffTheLiftHalfASecondLaterOnItsThreeLegs) {
  ASSERT_TRUE(frames[0].at.count("LiftCall")) << "in the level until touched";
  int touched = -1;
  for (std::size_t i = 0; i < frames.size() && touched < 0; ++i)
    if (!frames[i].at.count("LiftCall")) touched = static_cast<int>(i) + 1;
  ASSERT_GT(touched, 0) << "the trigger deleted itself";
  const int start = FirstMove("Lift");
  // Deleted in the frame of the touch; the lift counts 0.5 s from its next update.
  EXPECT_NEAR(start - touched, 30, 2);
  const glm::vec2 from = At(start - 1, "Lift");
  const glm::vec2 corners[] = {{1, 0}, {1, 1}, {0, 1}};
  for (int leg = 0; leg < 3; ++leg) {
    const glm::vec2 at = At(start - 1 + 60 * (leg + 1), "Lift") - from;
    EXPECT_NEAR(at.x, corners[leg].x, 0.02f) << "leg " << leg;
    EXPECT_NEAR(at.y, corners[leg].y, 0.02f) << "leg " << leg;
  }
  EXPECT_EQ(At(start + 200, "Lift"), At(start + 190, "Lift")) << "then it rests";
}

TEST_F(MachineryHost, TheShuttleCarriesItsCrateThereAndBack) {
  const float offset = At(30, "Crate").x - At(30, "Shuttle").x;
  float farthest = -1e9f, nearest = 1e9f;
  for (int frame = 30; frame <= 400; ++frame) {
    farthest = std::max(farthest, At(frame, "Shuttle").x);
    nearest = std::min(nearest, At(frame, "Shuttle").x);
    EXPECT_NEAR(At(frame, "Crate").x - At(frame, "Shuttle").x, offset, 0.3f) << "frame " << frame;
    EXPECT_GT(At(frame, "Crate").y, At(frame, "Shuttle").y) << "on it, frame " << frame;
  }
  EXPECT_NEAR(farthest, -34.0f, 0.1f) << "6 right";
  EXPECT_NEAR(nearest, -40.0f, 0.1f) << "and back";
}

TEST_F(MachineryHost, APistonClosesByAFifthEveryFourFramesAndSmashesItsRubble) {
  // MoveSpeed 3: 1/20 of the distance left each frame, so 0.95 of it stays.
  for (int frame = 2; frame < 30; ++frame) {
    const float before = 12.5f - At(frame, "Piston").y;
    const float after = 12.5f - At(frame + 1, "Piston").y;
    EXPECT_NEAR(after / before, 0.95f, 1e-3f) << "frame " << frame;
  }
  int smashed = -1;
  for (std::size_t i = 0; i < frames.size() && smashed < 0; ++i)
    if (!frames[i].rubbleShown) smashed = static_cast<int>(i) + 1;
  ASSERT_GT(smashed, 0) << "the head reached its block";
  EXPECT_LT(At(smashed, "Piston").y, 14.0f) << "touching the block's top at 13";
}

TEST_F(MachineryHost, EachSlamBreaksTheRubbleAndItIsWholeAgainBeforeTheNext) {
  std::vector<int> breaks, rebuilds;
  for (std::size_t i = 1; i < frames.size(); ++i)
    if (frames[i].rubbleShown != frames[i - 1].rubbleShown)
      (frames[i].rubbleShown ? rebuilds : breaks).push_back(static_cast<int>(i) + 1);
  ASSERT_GE(breaks.size(), 3u) << "a slam every two seconds";
  ASSERT_GE(rebuilds.size(), breaks.size() - 1);
  for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
    EXPECT_GT(rebuilds[k], breaks[k]);
    EXPECT_LT(rebuilds[k], breaks[k + 1]) << "whole again before the next slam";
  }
}

TEST_F(MachineryHost, ThePlayerIsWalkedRightForASecond) {
  // No key is held: it runs right from its touch until the walk ends and the
  // ground's friction brakes it.
  int from = -1, to = -1;
  for (std::size_t i = 1; i < frames.size(); ++i) {
    if (from < 0 && frames[i].playerVx > 0.5f) from = static_cast<int>(i) + 1;
    if (from > 0 && to < 0 && frames[i].playerVx < frames[i - 1].playerVx - 0.5f) to = static_cast<int>(i) + 1;
  }
  ASSERT_GT(from, 0) << "walked";
  ASSERT_GT(to, 0) << "and let go";
  EXPECT_NEAR(to - from, 60, 2) << "after 1 s";
  EXPECT_GT(At(to, "Player").x - At(from, "Player").x, 5.0f) << "to the right";
  for (int frame = from + 1; frame < to; ++frame) EXPECT_GE(At(frame, "Player").x, At(frame - 1, "Player").x) << frame;
  EXPECT_LT(frames[to + 60].playerVx, 0.5f) << "then it stops";
}

TEST_F(MachineryHost, AWokenShadowTravelsItsTwoNodes) {
  int atA = -1, atB = -1;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const glm::vec2 at = frames[i].at["Shadow"];
    if (atA < 0 && glm::distance(at, glm::vec2(34, 12)) < 0.11f) atA = static_cast<int>(i) + 1;
    if (atA > 0 && atB < 0 && glm::distance(at, glm::vec2(38, 10)) < 0.11f) atB = static_cast<int>(i) + 1;
  }
  ASSERT_GT(atA, 0) << "it reaches the first node";
  ASSERT_GT(atB, atA) << "then the second";
  EXPECT_LT(glm::distance(frames.back().at["Shadow"], glm::vec2(38, 10)), 1.5f) << "and drifts there";
}

}  // namespace
}  // namespace QX
