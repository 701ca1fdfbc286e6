// The crow boss played by a host through the engine library: the shipped
// level, 1/60 s frames with the session's clock pinned to them, the cheat keys
// as real key events, what happened read from the levels it saves (a save
// keeps an archetype instance's name and place only, so the crow is watched
// through its nodes' records over frames).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "EngineHost.h"

namespace QX {
namespace {

using Testing::CountSavedObjects;
using Testing::FindSavedObject;

constexpr int kTab = 258, kI = 73, kK = 75, kN = 78, kCtrl = 0x2;
constexpr int kSecond = 60;

class CrowBossHost : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<Testing::EngineHost>(
        std::filesystem::temp_directory_path() / "quill-crow-boss-host",
        std::map<std::string, std::string>{{"ASSET_DIR", QX_ASSETS_DIR}, {"MinFps", "60"}});
    ASSERT_TRUE(host->bound) << host->library.LastError();
    host->Start();
    ASSERT_NE(host->editor, nullptr);
    space = host->engine.createSpace(host->session, "GAMEPLAY");
    host->engine.LoadLevelIntoSpace(space, QX_ASSETS_DIR "/Levels/CrowBossLevel.json");
  }
  void TearDown() override { Testing::CloseAndRemove(host); }

  void Press(int key, int mods = 0) { host->Press(key, mods); }
  Json::Value Saved() { return Testing::SavedLevel(*host, space, "Now.json"); }

  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
};

// The crow's lead node (the head's picture, scaled 17 by 13), or null.
const Json::Value* Lead(const Json::Value& level) {
  for (const Json::Value& object : level["objects"])
    if (object["name"] == "BirdNode" && object["Transform"]["localscl"]["x"].asFloat() == 17.0f) return &object;
  return nullptr;
}

float Speed(const Json::Value& object) {
  const Json::Value& v = object["RigidBody"]["vel"];
  return std::hypot(v["x"].asFloat(), v["y"].asFloat());
}

// Whether each spiked node's spikes are out, in the order the nodes set up:
// the head's own node (18) first, then the made nodes; every third node has
// spikes. A spike is out when its collider is at the node, not out of reach.
constexpr int kSpikedNodes[] = {18, 0, 3, 6, 9, 12, 15, 21, 24, 27, 30, 33, 36};
std::vector<bool> SpikesOut(const Json::Value& level) {
  std::vector<bool> out;
  for (const Json::Value& object : level["objects"])
    if (object["name"] == "Spike" && object.isMember("Collider"))
      out.push_back(object["Collider"]["tl_offs"]["x"].asFloat() < 9000.0f);
  std::vector<bool> byNode;
  for (std::size_t pair = 0; pair + 1 < out.size(); pair += 2) {
    EXPECT_EQ(out[pair], out[pair + 1]) << "a node's two spikes go together";
    byNode.push_back(out[pair]);
  }
  return byNode;
}

// The circling's ripple at game time T: node k's spikes out where sin(0.5 k + 2 T) > 0.5.
std::vector<bool> Ripple(float T) {
  std::vector<bool> out;
  for (int k : kSpikedNodes) out.push_back(std::sin(0.5f * static_cast<float>(k) + 2.0f * T) > 0.5f);
  return out;
}

struct Speeds {
  float least = 1e9f, most = 0.0f;
  void Add(float v) {
    least = std::min(least, v);
    most = std::max(most, v);
  }
};

TEST_F(CrowBossHost, CirclesDigsAndDivesAtItsSpeedsAndAFreshCrowsDeathHoldsThePlayer) {
  host->PinnedFrames(kSecond);
  Json::Value level = Saved();
  ASSERT_EQ(level["archetype_instances"].size(), 1u);
  EXPECT_EQ(level["archetype_instances"][0]["archetypename"], "BirdBoss");
  EXPECT_EQ(CountSavedObjects(level, "BirdNode"), 36) << "and the head's own node: 37";
  EXPECT_EQ(CountSavedObjects(level, "Jump_LeftLeg_Beam") + CountSavedObjects(level, "Jump_RightLeg_Beam"), 74);
  ASSERT_NE(Lead(level), nullptr);
  Press(kTab, kCtrl);
  Press(kI);

  // Risen within 6 s (at up to 70), then circling: 50 at most, 30 at least,
  // with just the spikes of the ripple out (the game's time is the frames':
  // the nodes show the head's choice of this frame or of the one before).
  host->PinnedFrames(6 * kSecond);
  int played = 7 * kSecond;
  Speeds circling;
  std::set<std::vector<bool>> ripples;
  for (int frame = 0; frame < 6 * kSecond; frame += 10) {
    host->PinnedFrames(10);
    played += 10;
    level = Saved();
    const Json::Value* lead = Lead(level);
    ASSERT_NE(lead, nullptr);
    circling.Add(Speed(*lead));
    const std::vector<bool> out = SpikesOut(level);
    ASSERT_EQ(out.size(), std::size(kSpikedNodes)) << "26 spikes";
    const float T = static_cast<float>(played) / kSecond;
    EXPECT_TRUE(out == Ripple(T) || out == Ripple(T - 1.0f / kSecond)) << "frame " << played;
    ripples.insert(out);
  }
  EXPECT_GE(ripples.size(), 3u) << "the ripple moves along the body";
  EXPECT_GE(circling.least, 29.9f);
  EXPECT_LE(circling.most, 50.01f);
  EXPECT_GT(circling.most, 45.0f) << "it flies near its top speed";

  // To the second checkpoint, inside phase two's trigger: the dig at 30.
  Press(kN);
  Speeds dig;
  for (int frame = 0; frame < 2 * kSecond; frame += 6) {
    host->PinnedFrames(6);
    if (const Json::Value* lead = Lead(level = Saved())) dig.Add(Speed(*lead));
  }
  EXPECT_GE(dig.least, 29.5f);
  EXPECT_LE(dig.most, 31.0f) << "30, and what its acceleration adds in one step";

  // The third checkpoint: phase three, at 50 with a least speed of only 10.
  Press(kN);
  Speeds three;
  for (int frame = 0; frame < 3 * kSecond; frame += 6) {
    host->PinnedFrames(6);
    if (const Json::Value* lead = Lead(level = Saved())) three.Add(Speed(*lead));
  }
  EXPECT_LE(three.most, 50.01f);
  EXPECT_LT(three.least, 29.0f) << "slower than circling allows";

  // The cheat kill: the dive at up to 420, then a fresh crow at "Death_Target" (0, 25).
  Press(kK);
  Speeds dive;
  int freshAt = -1;
  for (int frame = 0; frame < 200 && freshAt < 0;) {
    const int step = frame < 100 ? 4 : 1;
    host->PinnedFrames(step);
    frame += step;
    level = Saved();
    if (const Json::Value* lead = Lead(level)) dive.Add(Speed(*lead));
    for (const Json::Value& instance : level["archetype_instances"]) {
      const Json::Value& p = instance["tsp"]["localpos"];
      if (glm::distance(glm::vec2(p["x"].asFloat(), p["y"].asFloat()), glm::vec2(0.0f, 25.0f)) < 0.01f) freshAt = frame;
    }
  }
  EXPECT_GT(dive.most, 260.0f);
  EXPECT_LE(dive.most, 420.01f);
  ASSERT_GT(freshAt, 0) << "no fresh crow";
  EXPECT_LE(freshAt, 121);

  // Its death holds the player (no gravity) for about 1930 frames.
  int heldFor = -1;
  for (int frame = 0; frame < 40 * kSecond && heldFor < 0; frame += 30) {
    host->PinnedFrames(30);
    level = Saved();
    const Json::Value* player = FindSavedObject(level, "Player");
    ASSERT_NE(player, nullptr);
    if (!(*player)["RigidBody"]["ignore_grav"].asBool()) heldFor = frame + 30;
  }
  EXPECT_GE(heldFor, 1920);
  EXPECT_LE(heldFor, 1950);
}

}  // namespace
}  // namespace QX
