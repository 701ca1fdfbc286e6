// The tank boss's level played by a host through the engine library, with real
// key events, what happened read from saved levels. Spaces step 1/60 s and the
// session's clock (every timer of the fight) is pinned to the same frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "EngineHost.h"

namespace QX {
namespace {

using Testing::CountSavedObjects;
using Testing::FindSavedObject;

constexpr int kTab = 258, kI = 73, kAttack = 90, kCtrl = 0x2;
constexpr int kSecond = 60;

float X(const Json::Value& object) { return object["Transform"]["localpos"]["x"].asFloat(); }
float Y(const Json::Value& object) { return object["Transform"]["localpos"]["y"].asFloat(); }

class TankBossHost : public ::testing::Test {
 protected:
  // The shipped level with the objects `keep` accepts, the player spawner at x `spawnX`.
  template <class Keep>
  void Open(const char* name, float spawnX, Keep keep) {
    // A folder of each test's own: CTest runs them side by side.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    host = std::make_unique<Testing::EngineHost>(
        std::filesystem::temp_directory_path() / ("quill-tank-boss-host-" + test),
        std::map<std::string, std::string>{{"ASSET_DIR", QX_ASSETS_DIR}, {"MinFps", "60"}});
    ASSERT_TRUE(host->bound) << host->library.LastError();
    Json::Value level = Testing::ReadJsonFile(QX_ASSETS_DIR "/Levels/TankBossLevel.json");
    Json::Value kept(Json::arrayValue);
    for (Json::Value& object : level["objects"]) {
      if (object["name"] == "PlayerSpawner") object["Transform"]["localpos"]["x"] = spawnX;
      if (keep(object)) kept.append(object);
    }
    level["objects"] = kept;
    const auto file = host->dir / name;
    std::ofstream(file) << level;
    host->Start();
    ASSERT_NE(host->editor, nullptr);
    space = host->engine.createSpace(host->session, "GAMEPLAY");
    host->engine.LoadLevelIntoSpace(space, file.c_str());
  }
  void TearDown() override { Testing::CloseAndRemove(host); }

  void Frames(int n) { host->PinnedFrames(n); }
  void Press(int key, int mods = 0) { host->Press(key, mods); }
  // A tap: held for one frame.
  void Tap(int key) {
    host->engine.key_event(host->editor, key, 0, 1, 0);
    Frames(1);
    host->engine.key_event(host->editor, key, 0, 0, 0);
  }
  Json::Value Saved() { return host->Saved(space); }
  // A dead spot's collider is moved out of reach (its record keeps no health).
  static bool Dead(const Json::Value& level, const char* spot) {
    const Json::Value* o = FindSavedObject(level, spot);
    return o != nullptr && (*o)["Collider"]["tl_offs"]["x"].asFloat() > 9000.0f;
  }

  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
};

TEST_F(TankBossHost, TheTankLeavesItsIdleAtTheFirstHitRollsUpAttacksAndFallsToTheThrownWeapon) {
  // Without the rollers and their lever; the player 20 left of the tank.
  ASSERT_NO_FATAL_FAILURE(Open("TankOnly.json", 40.0f, [](const Json::Value& o) {
    const std::string name = o["name"].asString();
    return name.rfind("Roller", 0) != 0;
  }));
  Frames(kSecond);
  Press(kTab, kCtrl);
  Press(kI);
  Json::Value level = Saved();
  ASSERT_NE(FindSavedObject(level, "Tank"), nullptr);
  const float idleX = X(*FindSavedObject(level, "Tank"));
  int firstHitAt = -1, attackAt = -1, goneAt = -1, lastTap = -1000;
  bool upSeen = false;
  float closest = 1e9f, parkedGap = 0.0f;
  std::vector<std::string> deaths;  // the spots, in the order they died
  for (int frame = 0; frame < 30 * kSecond && goneAt < 0; frame += 10) {
    // The attack tapped every 1.5 s. Three throws would end it before its 3 s roll is over, so after the
    // first hit the taps wait for its first attack.
    if (frame - lastTap >= 90 && (firstHitAt < 0 || attackAt >= 0)) {
      lastTap = frame;
      Tap(kAttack);
      Frames(9);
    } else {
      Frames(10);
    }
    level = Saved();
    const Json::Value* tank = FindSavedObject(level, "Tank");
    const Json::Value* player = FindSavedObject(level, "Player");
    ASSERT_NE(player, nullptr);
    if (tank == nullptr) {
      if (CountSavedObjects(level, "Tank_LeftWeakSpot") + CountSavedObjects(level, "Tank_RightWeakSpot") + CountSavedObjects(level, "Tank_UpWeakSpot") +
              CountSavedObjects(level, "Tank_Beam") == 0)
        goneAt = frame + 10;
      continue;
    }
    for (const char* spot : {"Tank_LeftWeakSpot", "Tank_RightWeakSpot"})
      if (Dead(level, spot) && std::find(deaths.begin(), deaths.end(), spot) == deaths.end()) deaths.push_back(spot);
    upSeen = upSeen || FindSavedObject(level, "Tank_UpWeakSpot") != nullptr;
    if (firstHitAt < 0) {
      if (!deaths.empty()) firstHitAt = frame + 10;
      else EXPECT_NEAR(X(*tank), idleX, 0.05f) << "it left its idle before a hit, frame " << frame;
      continue;
    }
    const float gap = std::abs(X(*tank) - X(*player));
    closest = std::min(closest, gap);
    if (std::abs(gap - 14.0f) < 0.5f) parkedGap = gap;
    // A bomb fresh from the tank (its idle bombs are thrown before the hit), or the laser shown.
    bool attacking = false;
    for (const Json::Value& o : level["objects"])
      if (o["name"] == "Bomb" && frame > firstHitAt + 20 && std::abs(X(o) - X(*tank)) < 5.0f) attacking = true;
    if (const Json::Value* beam = FindSavedObject(level, "Tank_Beam"); beam != nullptr && (*beam)["Sprite"]["tintColor"]["w"].asFloat() > 0.0f)
      attacking = true;
    if (attacking && attackAt < 0) attackAt = frame + 10;
  }
  ASSERT_GE(firstHitAt, 0) << "the thrown weapon never hit a side spot";
  ASSERT_EQ(deaths.size(), 2u);
  EXPECT_EQ(deaths[0], "Tank_LeftWeakSpot") << "the near side first";
  EXPECT_EQ(deaths[1], "Tank_RightWeakSpot");
  EXPECT_TRUE(upSeen) << "the top spot never opened";
  EXPECT_NEAR(parkedGap, 14.0f, 0.5f) << "it rolled up and parked 14 away";
  EXPECT_GE(closest, 13.0f);
  EXPECT_GT(attackAt, firstHitAt) << "neither a bomb fan nor the laser";
  ASSERT_GE(goneAt, 0) << "the tank or a part of it is still there";
  EXPECT_LE(goneAt, 30 * kSecond);
}

TEST_F(TankBossHost, AGreenRollerSetOffBesideThePlayerWatchesItWithFiveSpikesAtThreeAndOnlyItsCore) {
  // The green roller alone (no tank), the player 10 left of it, inside its trigger distance.
  ASSERT_NO_FATAL_FAILURE(Open("GreenOnly.json", 110.0f, [](const Json::Value& o) {
    const std::string name = o["name"].asString();
    return name.rfind("Roller", 0) != 0 ? name.rfind("Tank", 0) != 0 : name.rfind("RollerGreen", 0) == 0;
  }));
  Frames(kSecond);
  Press(kTab, kCtrl);
  Press(kI);
  float fastest = 0.0f;
  int seen = 0;
  for (int frame = 0; frame < 8 * kSecond; frame += 10) {
    Frames(10);
    const Json::Value level = Saved();
    const Json::Value* roller = FindSavedObject(level, "RollerGreen");
    ASSERT_NE(roller, nullptr);
    fastest = std::max(fastest, std::abs((*roller)["RigidBody"]["vel"]["x"].asFloat()));
    const Json::Value* eye = FindSavedObject(level, "RollerEye");
    if (eye == nullptr) continue;  // not set up yet
    ++seen;
    EXPECT_NEAR(X(*eye), X(*roller), 1e-3f);
    EXPECT_NEAR(Y(*eye), Y(*roller), 1e-3f);
    int spikes = 0;
    for (const Json::Value& o : level["objects"])
      if (o["name"] == "roller_spike") {
        ++spikes;
        EXPECT_NEAR(std::hypot(X(o) - X(*roller), Y(o) - Y(*roller)), 3.0f, 1e-2f);
      }
    EXPECT_EQ(spikes, 5);
    EXPECT_EQ(CountSavedObjects(level, "RollerWeakSpot"), 1) << "the core alone";
  }
  EXPECT_GT(seen, 30);
  EXPECT_GT(fastest, 5.0f) << "it never rolled";
  EXPECT_LE(fastest, 60.0f);
}

}  // namespace
}  // namespace QX
