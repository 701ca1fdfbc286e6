// Pause played by a host through the engine library: real key events through
// the key export, 1/60 s frames, the player read from saved levels.
#include <gtest/gtest.h>

#include <string>

#include "EngineHost.h"

namespace QX {
namespace {

constexpr int kRight = 262, kLeft = 263, kEscape = 256;

class PauseHost : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<Testing::EngineHost>(std::filesystem::temp_directory_path() / "quill-pause-host");
    ASSERT_TRUE(host->bound) << host->library.LastError();
    std::filesystem::copy(QX_ASSETS_DIR "/physics", host->dir / "assets" / "physics",
                          std::filesystem::copy_options::recursive);
    host->Start();
    ASSERT_NE(host->editor, nullptr);
    space = host->LoadLevel(QX_ASSETS_DIR "/Levels/Asylum_Intro.json");
    ASSERT_NE(space, nullptr);
  }
  float PlayerX() {
    const Json::Value level = host->Saved(space);
    const Json::Value* player = Testing::FindSavedObject(level, "Player");
    return player != nullptr ? (*player)["Transform"]["localpos"]["x"].asFloat() : -1000.0f;
  }
  void Tap(int key) {
    host->engine.key_event(host->editor, key, 0, 1, 0);
    host->engine.key_event(host->editor, key, 0, 0, 0);
  }
  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
  int frame = 0;
  void To(int f) {
    host->Frames(f - frame);
    frame = f;
  }
};

TEST_F(PauseHost, EscapeFreezesTheLevelAndEscapeAgainResumesIt) {
  host->engine.key_event(host->editor, kRight, 0, 1, 0);  // held from the start
  To(90);
  Tap(kEscape);
  To(95);
  const float frozen = PlayerX();
  ASSERT_GT(frozen, -1000.0f) << "no player";
  To(145);
  EXPECT_FLOAT_EQ(PlayerX(), frozen);
  To(150);
  Tap(kEscape);
  // Running again: the player answers the keys (turned round, as it stands at the crates by now).
  host->engine.key_event(host->editor, kRight, 0, 0, 0);
  host->engine.key_event(host->editor, kLeft, 0, 1, 0);
  To(170);
  EXPECT_LT(PlayerX(), frozen - 1.0f);
}

}  // namespace
}  // namespace QX
