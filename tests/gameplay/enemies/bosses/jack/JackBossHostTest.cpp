// The Jack boss played by a host through the engine library: the shipped
// level with its player spawner nine to the left of the boss spawner, 1/60 s
// frames with the session's clock pinned to them, the cheat keys as real key
// events, what happened read from saved levels.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "EngineHost.h"

namespace QX {
namespace {

using Testing::CountSavedObjects;
using Testing::FindSavedObject;

constexpr int kTab = 258, kI = 73, kK = 75, kCtrl = 0x2;
constexpr int kSecond = 60;

class JackBossHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto scratch = std::filesystem::temp_directory_path() / "quill-jack-boss-host";
    host = std::make_unique<Testing::EngineHost>(
        scratch, std::map<std::string, std::string>{{"ASSET_DIR", QX_ASSETS_DIR}, {"MinFps", "60"}});
    ASSERT_TRUE(host->bound) << host->library.LastError();
    Json::Value level = Testing::ReadJsonFile(QX_ASSETS_DIR "/Levels/JackBossLevel.json");
    for (Json::Value& object : level["objects"])
      if (object["name"] == "PlayerSpawner") object["Transform"]["localpos"]["x"] = 54.0;
    const auto file = host->dir / "JackBossNear.json";
    std::ofstream(file) << level;
    host->Start();
    ASSERT_NE(host->editor, nullptr);
    space = host->engine.createSpace(host->session, "GAMEPLAY");
    host->engine.LoadLevelIntoSpace(space, file.c_str());
  }
  void TearDown() override { Testing::CloseAndRemove(host); }

  void Press(int key, int mods = 0) { host->Press(key, mods); }

  Json::Value Saved() { return Testing::SavedLevel(*host, space, "Now.json"); }


  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
};

TEST_F(JackBossHost, EngagedFoughtAndKilledByTheCheatItRollsToTheMiddleSwellsAndBursts) {
  // Engaged at once; the birds come; the fight starts.
  int frames = 0, mostBirds = 0;
  Json::Value level;
  for (; frames < 30 * kSecond; frames += 10) {
    host->PinnedFrames(10);
    level = Saved();
    mostBirds = std::max(mostBirds, CountSavedObjects(level, "SwarmingBird"));
    const Json::Value* head = FindSavedObject(level, "JackHead");
    ASSERT_NE(head, nullptr);
    if ((*head)["JackHead"]["state"].asInt() == 2) break;
  }
  EXPECT_EQ(mostBirds, 30);
  EXPECT_EQ(CountSavedObjects(level, "SwarmingBird"), 0) << "every bird reached the head";
  ASSERT_EQ((*FindSavedObject(level, "JackHead"))["JackHead"]["state"].asInt(), 2) << "no fight after " << frames << " frames";
  host->PinnedFrames(2 * kSecond);

  Press(kTab, kCtrl);
  Press(kI);
  Press(kK);
  float biggest = 0.0f, faintest = 1.0f, boxXWhenSpikesWent = 0.0f;
  int spikesGoneAt = -1, gravityBackAt = -1;
  for (int frame = 0; frame < 20 * kSecond && gravityBackAt < 0; frame += 3) {
    host->PinnedFrames(3);
    level = Saved();
    const Json::Value* box = FindSavedObject(level, "JackBox");
    const Json::Value* player = FindSavedObject(level, "Player");
    ASSERT_NE(player, nullptr);
    if (box != nullptr) {
      biggest = std::max(biggest, (*box)["Transform"]["localscl"]["x"].asFloat());
      faintest = std::min(faintest, (*box)["Sprite"]["tintColor"]["w"].asFloat());
      if (spikesGoneAt < 0 && CountSavedObjects(level, "BoxSpike") == 0) {
        spikesGoneAt = frame + 3;
        boxXWhenSpikesWent = (*box)["Transform"]["localpos"]["x"].asFloat();
      }
    }
    if (spikesGoneAt >= 0 && !(*player)["RigidBody"]["ignore_grav"].asBool()) gravityBackAt = frame + 3;
  }
  ASSERT_GE(spikesGoneAt, 0) << "the box never reached the middle";
  EXPECT_NEAR(boxXWhenSpikesWent, 63.0f, 4.0f);  // the head, which lags the box, crossed the middle
  EXPECT_NEAR(biggest, 23.0f, 0.5f);
  EXPECT_NEAR(faintest, 0.25f, 0.01f);
  ASSERT_GE(gravityBackAt, 0) << "the player's gravity never came back";
  // From the kill in the middle, in frames of 1/60 s.
  const float seconds = static_cast<float>(gravityBackAt - spikesGoneAt) / kSecond;
  EXPECT_GE(seconds, 11.0f);
  EXPECT_LE(seconds, 14.0f);
}

}  // namespace
}  // namespace QX
