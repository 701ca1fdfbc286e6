// The player played by a host through the engine library: a level with a
// frictionless floor, keys given through the key export, 1/60 s frames, and
// what happened read back from saved levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "EngineHost.h"

namespace QX {
namespace {

constexpr int kRight = 262, kJump = 32, kDash = 88, kAttack = 90;

struct Sample {
  glm::vec2 at, velocity;
  glm::vec2 weapon{0.0f};  // the weapon's place, where the level has one
};

class PlayerHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder a test: CTest runs them side by side.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    host = std::make_unique<Testing::EngineHost>(std::filesystem::temp_directory_path() / ("quill-player-host-" + name));
    ASSERT_TRUE(host->bound) << host->library.LastError();
    std::filesystem::copy(QX_ASSETS_DIR "/physics", host->dir / "assets" / "physics",
                          std::filesystem::copy_options::recursive);
    host->Start();
    ASSERT_NE(host->editor, nullptr);
    space = host->LoadLevel(std::string(QX_FIXTURES_DIR "/player/") + Level());
    ASSERT_NE(space, nullptr);
  }

  virtual const char* Level() const { return "PlayerRun.json"; }

  void Key(int key, int action) { host->engine.key_event(host->editor, key, 0, action, 0); }

  // Plays n frames, saving the level after each; the player's place and velocity per frame.
  std::vector<Sample> Play(int n) {
    std::vector<std::filesystem::path> saved;
    for (int i = 0; i < n; ++i) {
      host->Frames(1);
      saved.push_back(host->dir / ("Frame" + std::to_string(++frame) + ".json"));
      host->SaveWatched(space, saved.back());
    }
    // A save is written by the space's writer thread, which the next save joins.
    host->engine.SaveLevelFromSpace(space, (host->dir / "Join.json").c_str());
    std::vector<Sample> samples;
    for (const auto& path : saved) {
      const Json::Value level = Testing::ReadJsonFile(path);
      Sample sample{};
      bool found = false;
      for (const Json::Value& object : level["objects"]) {
        const Json::Value& p = object["Transform"]["localpos"];
        if (object["name"] == "PlayerWeapon") sample.weapon = {p["x"].asFloat(), p["y"].asFloat()};
        if (object["name"] != "Player") continue;
        const Json::Value& v = object["RigidBody"]["vel"];
        sample.at = {p["x"].asFloat(), p["y"].asFloat()};
        sample.velocity = {v["x"].asFloat(), v["y"].asFloat()};
        found = true;
      }
      if (found) samples.push_back(sample);
    }
    EXPECT_EQ(samples.size(), saved.size());
    return samples;
  }

  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
  int frame = 0;
};

TEST_F(PlayerHost, RestsRunsJumpsAndDashes) {
  const std::vector<Sample> rest = Play(30);
  EXPECT_NEAR(rest.back().at.y, 0.15f, 0.05f) << "it rests on the floor";
  EXPECT_NEAR(rest.back().velocity.x, 0.0f, 1e-6f);
  const float restY = rest.back().at.y;

  Key(kRight, 1);
  const std::vector<Sample> run = Play(60);
  EXPECT_NEAR(run.back().velocity.x, 22.67f, 0.01f) << "(v + 4) 0.85 for 60 frames";
  Key(kRight, 0);
  Play(90);

  Key(kJump, 1);
  std::vector<Sample> jump = Play(1);
  Key(kJump, 0);
  const std::vector<Sample> rise = Play(150);
  float apex = jump.back().at.y;
  for (const Sample& s : rise) apex = std::max(apex, s.at.y);
  EXPECT_FLOAT_EQ(jump.back().velocity.y, 32.0f);
  EXPECT_NEAR(apex - restY, 10.08f, 0.03f);
  EXPECT_NEAR(rise.back().at.y, restY, 0.05f) << "landed";

  const float before = rise.back().at.x;
  Key(kDash, 1);
  Play(1);
  Key(kDash, 0);
  const std::vector<Sample> dash = Play(30);
  int fast = 0, last = -1;
  for (int i = 0; i < static_cast<int>(dash.size()); ++i) {
    if (std::abs(dash[i].velocity.x - 55.0f) < 1e-4f) {
      ++fast;
      last = i;
    }
  }
  EXPECT_EQ(fast, 20) << "a tapped dash holds 55 u/s for 20 frames, the way the run aimed";
  // Each frame's step uses the velocity the frame before set.
  ASSERT_GE(last, 0);
  EXPECT_NEAR(dash[last + 1].at.x - before, 20 * 55.0f / 60.0f, 0.05f) << "18.33 units";
}

TEST_F(PlayerHost, KeysWithoutARecordOrAnEditorChangeNothing) {
  host->engine.key_event(nullptr, kRight, 0, 1, 0);
  host->engine.key_event(host->editor, -1, 0, 1, 0);
  host->engine.key_event(host->editor, 9999, 0, 1, 0);
  const std::vector<Sample> after = Play(30);
  EXPECT_NEAR(after.back().velocity.x, 0.0f, 1e-6f);
}

// The same floor with a player spawner that hands the player its weapon.
class PlayerWeaponHost : public PlayerHost {
 protected:
  const char* Level() const override { return "PlayerWeapon.json"; }
};

TEST_F(PlayerWeaponHost, ATappedAttackThrowsTheWeaponItsRangeAndItFloatsBesideThePlayerAgain) {
  const std::vector<Sample> rest = Play(60);
  const glm::vec2 idle = rest.back().weapon - rest.back().at;
  EXPECT_NEAR(idle.x, 4.5f, 1e-3f) << "the idle weapon floats beside the player";
  EXPECT_NEAR(idle.y, 3.0f, 1e-3f);

  Key(kAttack, 1);
  Play(1);
  Key(kAttack, 0);
  const std::vector<Sample> thrown = Play(240);
  float farthest = 0.0f;
  for (const Sample& s : thrown) farthest = std::max(farthest, glm::length(s.weapon - s.at));
  EXPECT_GT(farthest, 26.5f) << "thrown its range";
  EXPECT_LE(farthest, 28.5f);
  const glm::vec2 back = thrown.back().weapon - thrown.back().at;
  EXPECT_NEAR(back.x, 4.5f, 1e-3f) << "caught and floating beside the player again";
  EXPECT_NEAR(back.y, 3.0f, 1e-3f);
}

}  // namespace
}  // namespace QX
