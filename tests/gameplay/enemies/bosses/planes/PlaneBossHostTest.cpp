// The plane bosses played by a host through the engine library: the shipped
// levels, 1/60 s frames with the session's clock pinned to them, the cheat
// keys as real key events, what happened read from saved levels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "EngineHost.h"

namespace QX {
namespace {

using Testing::CountSavedObjects;
using Testing::FindSavedObject;

constexpr int kTab = 258, kI = 73, kK = 75, kCtrl = 0x2;
constexpr int kSecond = 60;
constexpr float kPi = 3.14159265358979f;

class PlaneBossHost : public ::testing::Test {
 protected:
  // The scratch folder is named after the level, so two tests stay apart only while they open
  // different levels.
  void Open(const char* levelName) {
    // One folder per test: CTest runs them side by side.
    const auto scratch = std::filesystem::temp_directory_path() /
                         (std::string("quill-plane-boss-host-") + levelName);
    host = std::make_unique<Testing::EngineHost>(
        scratch, std::map<std::string, std::string>{{"ASSET_DIR", QX_ASSETS_DIR}, {"MinFps", "60"}});
    ASSERT_TRUE(host->bound) << host->library.LastError();
    host->Start();
    ASSERT_NE(host->editor, nullptr);
    space = host->engine.createSpace(host->session, "GAMEPLAY");
    host->engine.LoadLevelIntoSpace(space, (std::string(QX_ASSETS_DIR "/Levels/") + levelName).c_str());
  }
  void TearDown() override {
    // TearDown also runs after a fatal failure, and host stays null if Open never got as far as
    // making it.
    if (host) Testing::CloseAndRemove(host);
  }

  void Press(int key, int mods = 0) { host->Press(key, mods); }

  // A snapshot: frames played later do not change it, so each check over time needs a fresh call.
  Json::Value Saved() { return Testing::SavedLevel(*host, space, "Now.json"); }
  static glm::vec2 At(const Json::Value& object) {
    const Json::Value& p = object["Transform"]["localpos"];
    return {p["x"].asFloat(), p["y"].asFloat()};
  }

  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
};

TEST_F(PlaneBossHost, TheSinglePlaneStartsNearThePlayerAndTheCheatKillPlaysItsDeath) {
  Open("PlaneBossLevel.json");
  host->PinnedFrames(kSecond);
  Json::Value level = Saved();
  const Json::Value* ent = FindSavedObject(level, "RatBossEnt");
  ASSERT_NE(ent, nullptr);
  EXPECT_TRUE((*ent)["Sprite"]["visible"].asBool()) << "the fight did not start";
  EXPECT_EQ(CountSavedObjects(level, "PLANE_WeakSpot"), 5);
  EXPECT_EQ(CountSavedObjects(level, "PlaneArm"), 80);
  EXPECT_EQ(CountSavedObjects(level, "RodentSpike"), 4);
  // Copied out as a vector because the loop below replaces level, and ent points into the old one.
  const glm::vec2 safeSpot = At(*FindSavedObject(level, "PlayerSafeSpot"));

  Press(kTab, kCtrl);
  Press(kI);
  Press(kK);
  float biggest = 0.0f, top = 0.0f;
  int gravityBackAt = -1;
  bool onSafeSpot = false;
  // One sample every 3 frames, 0.05 s, for at most 25 s; the loop ends early at the first sample
  // that sets gravityBackAt.
  for (int frame = 0; frame < 25 * kSecond && gravityBackAt < 0; frame += 3) {
    host->PinnedFrames(3);
    level = Saved();
    const Json::Value* body = FindSavedObject(level, "RatBoss");
    const Json::Value* player = FindSavedObject(level, "Player");
    ASSERT_NE(player, nullptr);
    // The body may be missing from a sample, so the largest scale seen so far is kept.
    if (body != nullptr) biggest = std::max(biggest, (*body)["Transform"]["localscl"]["x"].asFloat());
    if (glm::distance(At(*player), safeSpot) < 0.01f) onSafeSpot = true;
    // The first second is skipped: a player still under gravity in the first sample would
    // otherwise end the loop at 3 frames, 0.05 s. The 3 is added because this pass has already
    // played its frames, so a return seen at frame 897 counts as 900, or 15 s.
    if (frame > kSecond && !(*player)["RigidBody"]["ignore_grav"].asBool()) gravityBackAt = frame + 3;
    // Overwritten on each pass, so the check below sees the angle at the last sample, not a peak.
    top = (*FindSavedObject(level, "Airplane_Top"))["Transform"]["rotation"].asFloat();
  }
  EXPECT_NEAR(biggest, 55.0f, 1.5f);
  EXPECT_TRUE(onSafeSpot);
  EXPECT_NEAR(top, kPi / 2.0f, 0.01f);
  // Fatal, since -1 would go on to be turned into a time.
  ASSERT_GE(gravityBackAt, 0) << "the player's gravity never came back";
  const float seconds = static_cast<float>(gravityBackAt) / kSecond;
  EXPECT_GE(seconds, 14.5f);
  EXPECT_LE(seconds, 18.0f);
}

TEST_F(PlaneBossHost, ThePairFliesWithFourBeamsTwoPilotsAndSpotsFourFromTheirPlanes) {
  Open("PlanePairLevel.json");
  host->PinnedFrames(kSecond);
  const Json::Value level = Saved();
  EXPECT_EQ(CountSavedObjects(level, "Airplane_Beam"), 4);
  EXPECT_EQ(CountSavedObjects(level, "Pilot"), 2);
  std::vector<glm::vec2> spots;
  for (const Json::Value& object : level["objects"])
    if (object["name"] == "Tank_LeftWeakSpot" || object["name"] == "Tank_RightWeakSpot") spots.push_back(At(object));
  ASSERT_EQ(spots.size(), 4u);
  for (const char* name : {"PlaneSparky", "PlaneBoof"}) {
    const glm::vec2 plane = At(*FindSavedObject(level, name));
    int near = 0;
    // Spots of both planes share the same two names, so distance tells whose they are: 3.97 from a
    // plane counts as its own, 4.1 does not.
    for (const glm::vec2& spot : spots) near += std::abs(glm::distance(spot, plane) - 4.0f) < 0.05f ? 1 : 0;
    EXPECT_EQ(near, 2) << name;
  }
}

}  // namespace
}  // namespace QX
