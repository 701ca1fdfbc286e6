// The cheats played by a host through the engine library: real key events
// through the key export, 1/60 s frames, what happened read from saved levels.
#include <gtest/gtest.h>

#include <string>

#include "EngineHost.h"

namespace QX {
namespace {

// Plays one continuous session against the engine library: keys go in through the exported key
// function, Frame runs one frame and saves the level, and the checks read the saved JSON. The
// steps of the test build on each other, since the cheats switched on early stay on until the
// level changes.
constexpr int kTab = 258, kY = 89, kH = 72, k1 = 49, kCtrl = 0x2;

class CheatsHost : public ::testing::Test {
 protected:
  // The order is fixed: the library must be bound before it is called, the assets must be in place
  // before Start, and the level needs a started editor. A failed assertion here keeps the test
  // body from running.
  void SetUp() override {
    host = std::make_unique<Testing::EngineHost>(std::filesystem::temp_directory_path() / "quill-cheats-host");
    ASSERT_TRUE(host->bound) << host->library.LastError();
    std::filesystem::copy(QX_ASSETS_DIR "/physics", host->dir / "assets" / "physics",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(QX_FIXTURES_DIR "/cheats/Asylum_Sewers.json",
                               host->dir / "assets" / "Levels" / "Asylum_Sewers.json");
    host->Start();
    ASSERT_NE(host->editor, nullptr);
    space = host->LoadLevel(QX_FIXTURES_DIR "/cheats/CheatsHost.json");
    ASSERT_NE(space, nullptr);
    host->Frames(1);
  }

  void Press(int key, int mods = 0) {
    host->engine.key_event(host->editor, key, 0, 1, mods);
    host->engine.key_event(host->editor, key, 0, 0, mods);
  }

  // One frame, then the level as saved.
  Json::Value Frame() {
    host->Frames(1);
    // The counter gives each save its own file name, so no frame is read from an earlier save.
    return Testing::SavedLevel(*host, space, "Frame" + std::to_string(++frame) + ".json");
  }

  static const Json::Value* Find(const Json::Value& level, const std::string& name) {
    return Testing::FindSavedObject(level, name);
  }

  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
  int frame = 0;
};

TEST_F(CheatsHost, CtrlTabThenYHAndOne) {
  Press(kY);
  Json::Value level = Frame();
  ASSERT_NE(Find(level, "Player"), nullptr);
  EXPECT_FALSE((*Find(level, "Player"))["PlayerController"]["attackingOn"].asBool()) << "cheats off: Y ignored";

  Press(kTab, kCtrl);
  Press(kY);
  level = Frame();
  EXPECT_TRUE((*Find(level, "Player"))["PlayerController"]["attackingOn"].asBool());

  Press(kH);
  level = Frame();
  // Looked up after each Frame, because these pointers lead into `level` and assigning the next
  // save to it invalidates them.
  const Json::Value* player = Find(level, "Player");
  const Json::Value* buddy = Find(level, "HealthBuddy");
  ASSERT_NE(buddy, nullptr);
  const Json::Value& at = (*player)["Transform"]["localpos"];
  const Json::Value& buddyAt = (*buddy)["Transform"]["localpos"];
  // Half a unit of slack, as a frame has run between the key and the save.
  EXPECT_NEAR(buddyAt["x"].asFloat(), at["x"].asFloat(), 0.5f);
  EXPECT_NEAR(buddyAt["y"].asFloat(), at["y"].asFloat() + 3.0f, 0.5f);
  for (const char* component : {"Sprite", "Collider", "HealthBuddies", "Feedback", "RigidBody", "LightComponent",
                                "AudioEmitter"})
    EXPECT_TRUE(buddy->isMember(component)) << component;

  Press(k1);
  level = Frame();
  EXPECT_NE(Find(level, "Sewer"), nullptr) << "the level is in by the next frame";
  EXPECT_EQ(Find(level, "HealthBuddy"), nullptr);
  EXPECT_EQ(Find(level, "Floor"), nullptr);
  // The new level's cheats start off.
  Press(kY);
  level = Frame();
  ASSERT_NE(Find(level, "Player"), nullptr);
  EXPECT_FALSE((*Find(level, "Player"))["PlayerController"]["attackingOn"].asBool());
}

}  // namespace
}  // namespace QX
