// The enemies' test level played by a host through the engine library, in
// 1/60 s frames with the cheats on and the player invincible and standing, then
// dashing left into the spider. What happened is read back from the levels the
// host saves after each frame.
#include <gtest/gtest.h>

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

constexpr int kTab = 258, kInvincible = 73, kLeft = 263, kDash = 88, kCtrl = 0x2;
constexpr float kFrame = 1.0f / 60.0f;

glm::vec2 Vec(const Json::Value& v) { return {v["x"].asFloat(), v["y"].asFloat()}; }

// One saved frame: what the enemies and their shots are doing.
struct Frame {
  glm::vec2 player{0.0f}, spider{0.0f};
  bool spiderLives = false;
  glm::vec2 jumper{0.0f}, jumperVelocity{0.0f};
  std::vector<glm::vec2> bullets, spikes;  // "Bullet" and "BulletSpider" objects
  int beamRate = -1;                       // the laser's beam, laid along its length
  glm::vec2 beamAt{0.0f};
  int latches = 0;
};

Frame Read(const Json::Value& level) {
  Frame f;
  for (const Json::Value& object : level["objects"]) {
    const std::string name = object["name"].asString();
    const glm::vec2 at = Vec(object["Transform"]["localpos"]);
    if (name == "Player" && object.isMember("PlayerController")) {
      f.player = at;
    } else if (name == "Spider" && object.isMember("Spider")) {
      f.spider = at;
      f.spiderLives = true;
    } else if (name == "Jumper") {
      f.jumper = at;
      f.jumperVelocity = Vec(object["RigidBody"]["vel"]);
    } else if (name == "Bullet") {
      f.bullets.push_back(at);
    } else if (name == "BulletSpider") {
      f.spikes.push_back(at);
    } else if (name == "Beam" && object.isMember("ParticleSystemData") &&
               object["ParticleSystemData"]["emissionRate"].asInt() > f.beamRate) {
      // Two objects carry the name: the beam and its glow (100).
      f.beamRate = object["ParticleSystemData"]["emissionRate"].asInt();
      f.beamAt = at;
    } else if (name == "Latch") {
      ++f.latches;
    }
  }
  return f;
}

class EnemiesHost : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<Testing::EngineHost>(std::filesystem::temp_directory_path() / "quill-enemies-host");
    ASSERT_TRUE(host->bound) << host->library.LastError();
    std::filesystem::copy(QX_ASSETS_DIR, host->dir / "assets",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    host->Start();
    ASSERT_NE(host->editor, nullptr);
    space = host->LoadLevel(QX_ASSETS_DIR "/Levels/Test_Enemies.json");
    ASSERT_NE(space, nullptr);
  }
  void TearDown() override { Testing::CloseAndRemove(host); }

  void Press(int key, int mods = 0) {
    host->engine.key_event(host->editor, key, 0, 1, mods);
    host->engine.key_event(host->editor, key, 0, 0, mods);
  }
  void Key(int key, int action) { host->engine.key_event(host->editor, key, 0, action, 0); }

  std::vector<Frame> Play(int n) {
    std::vector<Frame> frames;
    for (const Json::Value& level : host->FramesSaved(space, n)) frames.push_back(Read(level));
    return frames;
  }

  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
};

// New shots: those at a place no shot of the frame before was within a frame's flight of.
std::vector<glm::vec2> Fresh(const std::vector<glm::vec2>& now, const std::vector<glm::vec2>& before) {
  std::vector<glm::vec2> fresh;
  for (const glm::vec2& p : now) {
    bool old = false;
    for (const glm::vec2& q : before) old |= glm::distance(p, q) < 0.5f;
    if (!old) fresh.push_back(p);
  }
  return fresh;
}

TEST_F(EnemiesHost, EveryEnemyAttacksAStandingInvinciblePlayerAndADashKillsTheSpider) {
  // The cheats once the spawner has made the player.
  std::vector<Frame> frames = Play(2);
  Press(kTab, kCtrl);
  Press(kInvincible);
  for (const Frame& f : Play(298)) frames.push_back(f);
  // The spider's, the shooter's and the jumper's cadences run on the session's
  // clock, which a host advances by the time its frames really take: it plays
  // on until each has acted.
  auto acted = [&] {
    int spikes = 0, shots = 0;
    bool leapt = false;
    for (std::size_t i = 1; i < frames.size(); ++i) {
      spikes += static_cast<int>(Fresh(frames[i].spikes, frames[i - 1].spikes).size());
      for (const glm::vec2& shot : Fresh(frames[i].bullets, frames[i - 1].bullets))
        shots += glm::distance(shot, glm::vec2(22.0f, 12.0f)) < 1e-4f;
      leapt |= frames[i].jumperVelocity.y > 20.0f;
    }
    return spikes >= 1 && shots >= 2 && leapt;
  };
  while (frames.size() < 1200 && !acted())
    for (const Frame& f : Play(60)) frames.push_back(f);
  const glm::vec2 anchor(-14.0f, 2.5f), turret(28.0f, 2.5f), shooter(22.0f, 12.0f);

  std::vector<int> turretShots;
  int spiderShots = 0, shooterShots = 0;
  bool leapt = false;
  for (std::size_t i = 1; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    const Frame& before = frames[i - 1];
    ASSERT_TRUE(f.spiderLives) << "frame " << i + 1;
    // High in the air, after a leap, its fall is held at 20 u/s (less a frame's
    // gravity); within reach of its legs their pull adds to it.
    if (f.jumper.y > 9.0f) {
      EXPECT_GE(f.jumperVelocity.y, -20.0f - 65.0f * kFrame) << "frame " << i + 1;
    }
    leapt |= f.jumperVelocity.y > 20.0f;
    for (const glm::vec2& shot : Fresh(f.bullets, before.bullets)) {
      if (glm::distance(shot, turret) < 1e-4f) {
        turretShots.push_back(static_cast<int>(i));  // frames counted from 0
      } else if (glm::distance(shot, shooter) < 1e-4f) {
        ++shooterShots;
        // The next frame: 5 units a second towards where the player stood.
        if (i + 1 < frames.size()) {
          const std::vector<glm::vec2> later = Fresh(frames[i + 1].bullets, {});
          float best = 1e9f;
          glm::vec2 next{0.0f};
          for (const glm::vec2& p : later)
            if (glm::distance(p, shot) < best) best = glm::distance(p, shot), next = p;
          EXPECT_NEAR(glm::distance(next, shot), 5.0f * kFrame, 1e-3f);
          EXPECT_GT(glm::dot(glm::normalize(next - shot), glm::normalize(f.player - shot)), 0.99f);
        }
      }
    }
    for (const glm::vec2& spike : Fresh(f.spikes, before.spikes)) {
      ++spiderShots;
      EXPECT_LT(glm::distance(spike, f.spider), 1e-3f);
      if (i + 1 < frames.size()) {
        float best = 1e9f;
        glm::vec2 next{0.0f};
        for (const glm::vec2& p : frames[i + 1].spikes)
          if (glm::distance(p, spike) < best) best = glm::distance(p, spike), next = p;
        EXPECT_NEAR(glm::distance(next, spike), 16.0f * kFrame, 1e-3f);
        EXPECT_GT(glm::dot(glm::normalize(next - spike), glm::normalize(f.player - spike)), 0.99f);
      }
    }
  }
  // The sway, exactly, against the space's clock (a float sum of its 1/60 s
  // frame times). It waits at its anchor until the player is made; its first
  // swaying frame finds how many frames the clock had run.
  std::vector<float> clock{0.0f};
  for (int i = 0; i < 1300; ++i) clock.push_back(clock.back() + kFrame);
  auto sway = [&](float t) { return anchor + glm::vec2(std::sin(2.0f * t + 1.0f), 2.0f * std::sin(4.0f * t)); };
  std::size_t first = 0;
  while (first < 5 && frames[first].spider == anchor) ++first;
  ASSERT_LT(first, 5u) << "it sways within the first frames";
  std::size_t reading = 0;
  while (reading < 10 && sway(clock[reading]) != frames[first].spider) ++reading;
  ASSERT_LT(reading, 10u) << "its first swaying place is the sway at none of the first clock readings";
  for (std::size_t i = first; i < frames.size(); ++i) {
    ASSERT_EQ(frames[i].spider, sway(clock[reading + i - first])) << "frame " << i + 1;
    EXPECT_LE(std::abs(frames[i].spider.x - anchor.x), 1.0f);
    EXPECT_LE(std::abs(frames[i].spider.y - anchor.y), 2.0f);
  }
  ASSERT_GE(turretShots.size(), 3u);
  EXPECT_EQ(std::vector<int>(turretShots.begin(), turretShots.begin() + 3), (std::vector<int>{61, 152, 243}));
  for (int shot : {61, 152, 243}) {
    ASSERT_LT(static_cast<std::size_t>(shot) + 1, frames.size());
    const std::vector<glm::vec2> next = Fresh(frames[shot + 1].bullets, {});
    bool found = false;
    for (const glm::vec2& p : next) found |= glm::distance(p, turret - glm::vec2(16.0f * kFrame, 0.0f)) < 1e-3f;
    EXPECT_TRUE(found) << "shot of frame " << shot << " flies 16 u/s along (-1, 0)";
  }
  EXPECT_GE(spiderShots, 1);
  EXPECT_GE(shooterShots, 2);
  EXPECT_TRUE(leapt);
  // The laser's beam burns down to the floor, 18 units: 400 particles a unit.
  EXPECT_EQ(frames.back().beamRate, 7200);
  EXPECT_NEAR(frames.back().beamAt.x, 6.0f, 1e-3f);
  EXPECT_NEAR(frames.back().beamAt.y, 9.0f, 1e-3f);

  // A dash left into the spider kills it: one latch, no spike after.
  // Its sway takes it above the player's head; the dash starts as it comes down.
  for (int i = 0; i < 120; ++i) {
    const Frame now = Play(1).back();
    if (now.spider.y < anchor.y && now.spider.y < frames.back().spider.y) break;
    frames.push_back(now);
  }
  Key(kLeft, 1);
  Play(2);
  Key(kDash, 1);
  Play(1);
  Key(kDash, 0);
  const std::vector<Frame> dash = Play(40);
  Key(kLeft, 0);

  const std::vector<Frame> after = Play(240);
  EXPECT_EQ(after.back().latches, 1);
  std::vector<glm::vec2> last = dash.back().spikes;
  for (const Frame& f : after) {
    EXPECT_TRUE(Fresh(f.spikes, last).empty()) << "no spike from a dead spider";
    last = f.spikes;
  }
}

}  // namespace
}  // namespace QX
