// Level objects played by a host through the engine library, in frames of 1/60 s,
// watched through the levels the host saves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "EngineHost.h"

namespace QX {
namespace {

class LevelObjectsHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this test alone: the tests of this suite run side by side.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    host = std::make_unique<Testing::EngineHost>(std::filesystem::temp_directory_path() /
                                                 ("quill-level-objects-host-" + std::to_string(::getpid()) + "-" + name));
    ASSERT_TRUE(host->bound) << host->library.LastError();
    namespace fs = std::filesystem;
    fs::copy(QX_ASSETS_DIR "/art", host->dir / "assets" / "art", fs::copy_options::recursive);
    fs::copy(QX_ASSETS_DIR "/physics", host->dir / "assets" / "physics", fs::copy_options::recursive);
    host->Start();
    space = host->LoadLevel(QX_FIXTURES_DIR "/levelobjects/LevelObjects.json");
    ASSERT_NE(space, nullptr);
  }
  void TearDown() override { Testing::CloseAndRemove(host); }
  // Plays up to `frame` frames in all, then returns the space as saved.
  Json::Value At(int frame) {
    host->Frames(frame - played);
    played = frame;
    return host->Saved(space);
  }
  static std::vector<Json::Value> Named(const Json::Value& level, const std::string& name) {
    std::vector<Json::Value> found;
    for (const Json::Value& object : level["objects"])
      if (object["name"] == name) found.push_back(object);
    return found;
  }
  static glm::vec2 Place(const Json::Value& object) {
    return {object["Transform"]["localpos"]["x"].asFloat(), object["Transform"]["localpos"]["y"].asFloat()};
  }

  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
  int played = 0;
};

TEST_F(LevelObjectsHost, APlayerFallingThroughTwoCheckpointsLightsEachOnce) {
  std::map<int, int> lightsAt;  // y of a light -> frames it was seen
  std::map<int, int> firstSeen, lastSeen;
  for (int frame = 5; frame <= 300; frame += 5) {
    const Json::Value level = At(frame);
    const std::vector<Json::Value> lights = Named(level, "checkpointLight");
    std::map<int, int> now;  // y -> lights there in this frame
    for (const Json::Value& light : lights) {
      EXPECT_FLOAT_EQ(light["Transform"]["localscl"]["x"].asFloat(), 18.0f);
      const int y = static_cast<int>(std::lround(Place(light).y));
      if (!firstSeen.count(y)) firstSeen[y] = frame;
      lastSeen[y] = frame;
      ++lightsAt[y];
      EXPECT_EQ(++now[y], 1) << "one light at y " << y << " in frame " << frame;
    }
  }
  ASSERT_EQ(lightsAt.size(), 2u) << "one light at each checkpoint";
  for (int y : {4, 0}) {
    ASSERT_EQ(firstSeen.count(y), 1u) << y;
    // Each light lives 1.8 s: seen over at most 110 frames, sampled every 5.
    EXPECT_NEAR(lastSeen[y] - firstSeen[y], 105, 5) << y;
  }
  EXPECT_LT(firstSeen[4], firstSeen[0]) << "A is passed first";
  const Json::Value level = At(300);
  EXPECT_FALSE(Named(level, "CheckpointA").at(0)["Checkpoint"]["IsActive"].asBool());
  EXPECT_TRUE(Named(level, "CheckpointB").at(0)["Checkpoint"]["IsActive"].asBool());
}

TEST_F(LevelObjectsHost, TimedObjectsGoAndComeOnTime) {
  Json::Value level = At(58);
  EXPECT_EQ(Named(level, "Puff").size(), 1u);
  EXPECT_FALSE(Named(level, "Ammo").at(0)["AmmoPickUp"]["isActive"].asBool());
  level = At(62);
  EXPECT_TRUE(Named(level, "Puff").empty()) << "a level's KillAfterTime lasts 1 s";
  EXPECT_TRUE(Named(level, "Ammo").at(0)["AmmoPickUp"]["isActive"].asBool());
  EXPECT_LT(Named(level, "Ammo").at(0)["Sprite"]["tintColor"]["w"].asFloat(), 0.1f);
  level = At(88);
  EXPECT_LT(Named(level, "Ammo").at(0)["Sprite"]["tintColor"]["w"].asFloat(), 1.0f);
  level = At(93);
  EXPECT_FLOAT_EQ(Named(level, "Ammo").at(0)["Sprite"]["tintColor"]["w"].asFloat(), 1.0f);
  level = At(630);
  EXPECT_EQ(Named(level, "Trail").size(), 1u) << "10 s and 1.2 times its trail's 0.5 s";
  level = At(640);
  EXPECT_TRUE(Named(level, "Trail").empty());
}

// The spikes (1, 1) at (-40, 0), far from the player: columns at x 0, 0.75 and 1.5
// of the grid, whose origin is (-40.5, -0.5); column i risen (i mod 10)/10 + 1 s
// after the set-up frame; each node y + sin(8 t + 0.5 i) x 0.5 above the origin.
TEST_F(LevelObjectsHost, SpikeGridsRiseAndWave) {
  const glm::vec2 origin(-40.5f, -0.5f);
  struct Sample {
    int frame;
    float risen[3];  // columns 0, 1, 2
  };
  for (const Sample& s : {Sample{1, {1.0f / 60, 0.0f, 0.0f}}, Sample{30, {0.5f, 0.4f, 0.3f}},
                          Sample{60, {1.0f, 0.9f, 0.8f}}, Sample{66, {1.0f, 1.0f, 0.9f}},
                          Sample{90, {1.0f, 1.0f, 1.0f}}}) {
    SCOPED_TRACE("frame " + std::to_string(s.frame));
    const Json::Value level = At(s.frame);
    std::map<float, std::vector<float>> columns;  // x in the grid -> the nodes' heights above the origin
    for (const Json::Value& node : Named(level, "Spike")) {
      const glm::vec2 p = Place(node) - origin;
      columns[std::round(p.x * 100.0f) / 100.0f].push_back(p.y);
    }
    ASSERT_EQ(columns.size(), 3u);
    const float xs[3] = {0.0f, 0.75f, 1.5f};
    const float t = static_cast<float>(s.frame) / 60.0f;
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(columns.count(xs[i]), 1u) << xs[i];
      std::vector<float>& ys = columns[xs[i]];
      ASSERT_EQ(ys.size(), i == 1 ? 2u : 4u);
      const float size = i == 1 ? 1.0f : 0.5f;
      const float wave = std::sin(8.0f * t + 0.5f * static_cast<float>(i)) * 0.5f;
      std::sort(ys.begin(), ys.end());
      for (std::size_t n = 0; n < ys.size(); ++n)
        EXPECT_NEAR(ys[n], s.risen[i] * (static_cast<float>(n) * size + wave), 2e-3f) << "column " << i << " node " << n;
    }
  }
}

}  // namespace
}  // namespace QX
