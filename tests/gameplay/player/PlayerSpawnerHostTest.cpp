// A spawner level played by a host through the engine library on each
// difficulty: the player stands in a hive until it is full, then runs into a
// wall of spikes until it dies. What happened is read back from the levels the
// host saves after each 1/60 s frame.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "EngineHost.h"

namespace QX {
namespace {

constexpr int kRight = 262;
constexpr float kFrame = 1.0f / 60.0f;

// One saved frame, boiled down to what the scenario watches.
struct Frame {
  int players = 0, cameras = 0;
  bool prop = false;
  bool stopped = false;  // the player's body ignores gravity: it died
  int following = 0;     // buddies alive, not dying
  int buddies = 0;       // buddy objects, dying ones too
  float defaultZoom = 0.0f, goalZoom = 0.0f;
  bool hiveActive = true;
  glm::vec4 hiveTint{0.0f};
};

Frame Read(const Json::Value& level) {
  Frame f;
  for (const Json::Value& object : level["objects"]) {
    const std::string name = object["name"].asString();
    if (name == "Player" && object.isMember("PlayerController")) {
      ++f.players;
      f.stopped = object["RigidBody"]["ignore_grav"].asBool();
    } else if (name == "Camera" && object.isMember("CameraController")) {
      ++f.cameras;
      f.defaultZoom = object["CameraController"]["defaultZoom"].asFloat();
      f.goalZoom = object["CameraController"]["GoalZoom"].asFloat();
    } else if (name == "Player_Prop") {
      f.prop = true;
    } else if (name == "HealthBuddy") {
      ++f.buddies;
      if (!object["HealthBuddies"]["isDying"].asBool()) ++f.following;
    } else if (name == "Hive") {
      f.hiveActive = object["HealthBuddyHive"]["isActive"].asBool();
      const Json::Value& c = object["Sprite"]["tintColor"];
      f.hiveTint = {c["x"].asFloat(), c["y"].asFloat(), c["z"].asFloat(), c["w"].asFloat()};
    }
  }
  return f;
}

struct Difficulty {
  const char* name;
  const char* setting;  // "DifficultySetting": 0 EXTREME, 1 HARD, 2 NORMAL, 3 EASY
  int buddies;          // what a full hive has given
};
void PrintTo(const Difficulty& d, std::ostream* os) { *os << d.name; }

class PlayerSpawnerHost : public ::testing::TestWithParam<Difficulty> {
 protected:
  void SetUp() override {
    // One folder a test: CTest runs them side by side.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string folder = "quill-player-spawner-host-" + name;
    for (char& c : folder)
      if (c == '/') c = '-';
    const std::map<std::string, std::string> settings{{"DifficultySetting", GetParam().setting}};
    host = std::make_unique<Testing::EngineHost>(std::filesystem::temp_directory_path() / folder, settings);
    ASSERT_TRUE(host->bound) << host->library.LastError();
    namespace fs = std::filesystem;
    for (const char* sub : {"art", "physics", "spine"})
      fs::copy(fs::path(QX_ASSETS_DIR) / sub, host->dir / "assets" / sub, fs::copy_options::recursive);
    host->Start();
    ASSERT_NE(host->editor, nullptr);
    space = host->LoadLevel(QX_FIXTURES_DIR "/player/PlayerHiveSpikes.json");
    ASSERT_NE(space, nullptr);
  }
  void TearDown() override { Testing::CloseAndRemove(host); }

  // Plays n frames, saving the level after each. A save is written by the
  // space's writer thread, which the next save joins: each file is read once
  // the save after it has been asked for.
  std::vector<Frame> Play(int n) {
    std::vector<Frame> frames;
    const std::filesystem::path files[2] = {host->dir / "Frame0.json", host->dir / "Frame1.json"};
    for (int i = 0; i < n; ++i) {
      host->Frames(1);
      host->SaveWatched(space, files[i % 2]);
      if (i > 0) frames.push_back(Read(Testing::ReadJsonFile(files[(i - 1) % 2])));
    }
    host->engine.SaveLevelFromSpace(space, (host->dir / "Join.json").c_str());
    if (n > 0) frames.push_back(Read(Testing::ReadJsonFile(files[(n - 1) % 2])));
    return frames;
  }

  void Key(int key, int action) { host->engine.key_event(host->editor, key, 0, action, 0); }

  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
};

// The frames (counted from `start`) at which fewer buddies follow, each with how many fewer.
std::vector<std::pair<int, int>> Falls(const std::vector<Frame>& frames, int start) {
  std::vector<std::pair<int, int>> falls;
  for (int i = 1; i < static_cast<int>(frames.size()); ++i) {
    const int fewer = frames[i - 1].following - frames[i].following;
    if (fewer > 0) falls.emplace_back(start + i, fewer);
  }
  return falls;
}

TEST_P(PlayerSpawnerHost, TheHiveFillsTheSpikesTakeOneBuddyAHitAndTheDeathPoseFollows) {
  const Difficulty& d = GetParam();
  // Standing where it was spawned, in the hive: a buddy every 0.25 s until full.
  const std::vector<Frame> stand = Play(150);
  const Frame& first = stand.front();
  ASSERT_EQ(first.players, 1) << "the spawner's first update makes the player";
  ASSERT_EQ(first.cameras, 1) << "and the camera";
  EXPECT_FLOAT_EQ(first.defaultZoom, 2.0f) << "its InitialCameraZoom";
  EXPECT_FLOAT_EQ(first.goalZoom, 2.0f);
  const Frame& full = stand.back();
  EXPECT_EQ(full.following, d.buddies);
  EXPECT_EQ(full.buddies, d.buddies) << "the hive made no buddy beyond the player's maximum";
  EXPECT_FALSE(full.hiveActive);
  EXPECT_FLOAT_EQ(full.hiveTint.r, 0.7f) << "a full hive turns grey";
  EXPECT_FLOAT_EQ(full.hiveTint.g, 0.7f);
  EXPECT_FLOAT_EQ(full.hiveTint.b, 0.7f);
  EXPECT_FLOAT_EQ(full.hiveTint.a, 1.0f);
  if (d.buddies == 0) {
    EXPECT_FALSE(first.hiveActive) << "with no health to give it is grey from the start";
  }

  // Running right into the spikes and staying against them.
  Key(kRight, 1);
  const int start = static_cast<int>(stand.size());
  const std::vector<Frame> run = Play(110 * (d.buddies + 1) + 100);
  int killed = -1, pose = -1;
  for (int i = 0; i < static_cast<int>(run.size()); ++i) {
    if (killed < 0 && run[i].stopped) killed = start + i;
    if (pose < 0 && run[i].prop) pose = start + i;
  }
  ASSERT_GE(killed, 0) << "the hit without a buddy kills";
  ASSERT_GE(pose, 0) << "the death pose shows";
  std::vector<std::pair<int, int>> hits = Falls(run, start);
  ASSERT_EQ(static_cast<int>(hits.size()), d.buddies);
  for (const auto& [frame, lost] : hits) EXPECT_EQ(lost, 1) << "one buddy a hit, frame " << frame;
  EXPECT_EQ(run[killed - start].following, 0);
  // Each hit makes the player invincible for 1.5 s; a hit that costs a buddy
  // also stutters the game 0.3 s nearly to a halt first.
  hits.emplace_back(killed, 0);
  for (std::size_t i = 1; i < hits.size(); ++i) {
    const int gap = hits[i].first - hits[i - 1].first;
    EXPECT_GE(gap, 90) << "never two hits within 1.5 s";
    EXPECT_LE(gap, 90 + 18 + 2) << "held against the spikes it is hit again as soon as it can be";
  }
  // The pose comes when the third death stage ends: 0.3 + 0.5 + 0.5 s.
  EXPECT_NEAR(pose - killed, 78, 1);
  if (d.buddies > 0) {
    const int lastBuddy = hits[hits.size() - 2].first;
    EXPECT_NEAR((pose - lastBuddy) * kFrame, 0.3f + 1.5f + 1.3f, 3 * kFrame) << "from the hit that took the last buddy";
  }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, PlayerSpawnerHost,
                         ::testing::Values(Difficulty{"Easy", "3", 7}, Difficulty{"Normal", "2", 3},
                                           Difficulty{"Extreme", "0", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QX
