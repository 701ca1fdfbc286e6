// Breakable props played by a host through the engine library: the player
// dashes through a crate placeholder and into a crumbling wall, keys given
// through the key export, 1/60 s frames, what happened read from saved levels.
// A host's game clock follows the wall clock (the editor's playing update), so
// the rebuild, timed on that clock, is waited for by what the saves show.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "EngineHost.h"

namespace QX {
namespace {

constexpr int kRight = 262, kLeft = 263, kDash = 88;

class BreakablesHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    host = std::make_unique<Testing::EngineHost>(std::filesystem::temp_directory_path() /
                                                 ("quill-breakables-host-" + name));
    ASSERT_TRUE(host->bound) << host->library.LastError();
    namespace fs = std::filesystem;
    for (const char* folder : {"art", "materials"})
      fs::copy(fs::path(QX_ASSETS_DIR) / folder, host->dir / "assets" / folder, fs::copy_options::recursive);
    fs::copy(QX_ASSETS_DIR "/physics", host->dir / "assets" / "physics", fs::copy_options::recursive);
    host->Start();
    ASSERT_NE(host->editor, nullptr);
    space = host->LoadLevel(QX_FIXTURES_DIR "/breakables/DashBreakables.json");
    ASSERT_NE(space, nullptr);
  }
  void TearDown() override { Testing::CloseAndRemove(host); }

  void Key(int key, int action) { host->engine.key_event(host->editor, key, 0, action, 0); }

  Json::Value Now() { return host->Saved(space); }
  static std::vector<Json::Value> Named(const Json::Value& level, const std::string& name) {
    std::vector<Json::Value> found;
    for (const Json::Value& object : level["objects"])
      if (object["name"] == name) found.push_back(object);
    return found;
  }
  static glm::vec2 Vec(const Json::Value& v) { return {v["x"].asFloat(), v["y"].asFloat()}; }
  static glm::vec2 Place(const Json::Value& object) { return Vec(object["Transform"]["localpos"]); }
  static int Pieces(const Json::Value& level, glm::vec2 scale) {
    int n = 0;
    for (const Json::Value& piece : Named(level, "DestuctableObject"))
      n += std::abs(Vec(piece["Transform"]["localscl"]).x - scale.x) < 1e-4f &&
           std::abs(Vec(piece["Transform"]["localscl"]).y - scale.y) < 1e-4f;
    return n;
  }
  float PlayerX() { return Place(Named(Now(), "Player").at(0)).x; }

  // A dash to the right from a standstill.
  void Dash() {
    Key(kRight, 1);
    host->Frames(1);
    Key(kDash, 1);
    host->Frames(1);
    Key(kDash, 0);
    Key(kRight, 0);
    host->Frames(40);
  }
  // Runs with `key` held until the player's x passes `x`, then stands still.
  void RunTo(int key, float x) {
    Key(key, 1);
    for (int i = 0; i < 600 && (key == kLeft ? PlayerX() > x : PlayerX() < x); ++i) host->Frames(2);
    Key(key, 0);
    host->Frames(60);
  }
  // Frames until `done` holds, looking every 30 frames; false after `limit` frames.
  template <class Done>
  bool PlayUntil(Done done, int limit) {
    for (int played = 0; played < limit; played += 30) {
      if (done(Now())) return true;
      host->Frames(30);
    }
    return done(Now());
  }

  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
};

TEST_F(BreakablesHost, TheDashBreaksTheCrateItGathersBackAndTheWallCrumbles) {
  host->Frames(30);
  Json::Value level = Now();
  ASSERT_EQ(Named(level, "CratePlaceholder").size(), 0u) << "the placeholder made its prop and went";
  ASSERT_EQ(Named(level, "Breakable").size(), 1u);
  EXPECT_EQ(Place(Named(level, "Breakable")[0]), glm::vec2(8.0f, 1.0f));

  Dash();
  level = Now();
  EXPECT_GT(Place(Named(level, "Breakable").at(0)).y, 1.0e6f) << "moved away while broken";
  EXPECT_EQ(Pieces(level, {0.4f, 0.4f}), 25);

  // A wall-clock bound only, far beyond the 2 s wait and the playback at 0.4.
  auto whole = [](const Json::Value& now) {
    const std::vector<Json::Value> prop = Named(now, "Breakable");
    return prop.size() == 1 && Place(prop[0]) == glm::vec2(8.0f, 1.0f) && Pieces(now, {0.4f, 0.4f}) == 0;
  };
  ASSERT_TRUE(PlayUntil(whole, 400000)) << "gathered back where it stood";

  RunTo(kLeft, 0.0f);
  Dash();
  level = Now();
  EXPECT_EQ(Pieces(level, {0.4f, 0.4f}), 25) << "it breaks again";

  RunTo(kRight, 28.0f);
  Dash();
  level = Now();
  ASSERT_EQ(Named(level, "Wall").size(), 1u);
  EXPECT_EQ(Pieces(level, {0.5f, 1.0f}), 8) << "the struck wall's rubble";
  // Its fade runs on the frames' steps: struck some 10 to 35 frames ago, it
  // goes in the frame 2 s after the strike.
  host->Frames(80);
  EXPECT_EQ(Named(Now(), "Wall").size(), 1u);
  host->Frames(45);
  level = Now();
  EXPECT_TRUE(Named(level, "Wall").empty());
  EXPECT_EQ(Pieces(level, {0.5f, 1.0f}), 0) << "gone with its rubble";
}

}  // namespace
}  // namespace QX
