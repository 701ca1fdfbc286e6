// Fades and a fracture played by a host through the engine library, in fixed
// 1/60 s frames, watched through saved levels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineHost.h"

namespace QX {
namespace {

class EffectsHost : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder a test: CTest runs them side by side.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    host = std::make_unique<Testing::EngineHost>(std::filesystem::temp_directory_path() / ("quill-effects-host-" + name));
    ASSERT_TRUE(host->bound) << host->library.LastError();
    std::filesystem::create_directories(host->dir / "assets" / "art");
    std::filesystem::copy_file(QX_FIXTURES_DIR "/textures/white_8x8.png", host->dir / "assets" / "art" / "white_8x8.png");
    host->Start();
    space = host->LoadLevel(QX_FIXTURES_DIR "/effects/Effects.json");
    ASSERT_NE(space, nullptr);
  }

  // The level as saved now.
  Json::Value Saved() {
    const auto file = host->dir / "Now.json";
    host->SaveWatched(space, file);
    // A save is written by the space's writer thread, which the next save joins.
    host->engine.SaveLevelFromSpace(space, (host->dir / "Join.json").c_str());
    return Testing::ReadJsonFile(file);
  }

  static std::vector<Json::Value> Named(const Json::Value& level, const char* name) {
    std::vector<Json::Value> found;
    for (const Json::Value& object : level["objects"])
      if (object["name"] == name) found.push_back(object);
    return found;
  }

  static float Alpha(const Json::Value& object) { return object["Sprite"]["tintColor"]["w"].asFloat(); }

  std::unique_ptr<Testing::EngineHost> host;
  Space* space = nullptr;
};

TEST_F(EffectsHost, ACrateBreaksFadesAndGoesAndSpritesFadeInAndOut) {
  host->Frames(2);  // the fracture waits for a frame with "Player", then breaks
  Json::Value level = Saved();
  std::vector<Json::Value> pieces = Named(level, "DestuctableObject");
  ASSERT_EQ(pieces.size(), 4u);
  const float where[4][2] = {{9.0f, -0.5f}, {11.0f, -0.5f}, {9.0f, 0.5f}, {11.0f, 0.5f}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(pieces[k]["Transform"]["localpos"]["x"].asFloat(), where[k][0], 1e-3f) << k;
    EXPECT_NEAR(pieces[k]["Transform"]["localpos"]["y"].asFloat(), where[k][1], 1e-3f) << k;
    EXPECT_FLOAT_EQ(pieces[k]["Transform"]["localscl"]["x"].asFloat(), 2.0f);
    EXPECT_FLOAT_EQ(pieces[k]["Transform"]["localscl"]["y"].asFloat(), 1.0f);
  }
  host->Frames(58);  // 1 s into the level
  level = Saved();
  EXPECT_NEAR(Alpha(Named(level, "FadingIn").at(0)), 0.5f, 0.02f);
  EXPECT_NEAR(Alpha(Named(level, "FadingOut").at(0)), std::cos(3.1415927f / 4.0f), 0.02f);
  host->Frames(2);  // 1 s after the break
  level = Saved();
  for (const Json::Value& piece : Named(level, "DestuctableObject"))
    EXPECT_NEAR(Alpha(piece), std::cos(3.1415927f / 4.0f), 0.02f);
  host->Frames(36);  // 1.6 s after the break
  level = Saved();
  EXPECT_TRUE(Named(level, "DestuctableObject").empty());
  EXPECT_TRUE(Named(level, "Crate").empty());
  host->Frames(24);  // 2 s into the level
  level = Saved();
  EXPECT_FLOAT_EQ(Alpha(Named(level, "FadingIn").at(0)), 1.0f);
  EXPECT_TRUE(Named(level, "FadingOut").empty());
}

// The totem's weak point appears once there is a player: a ghost "WeakSpot" of
// the size asked for at the totem's offset, its particles (made once there is
// a "Camera") with it.
TEST_F(EffectsHost, AGenericWeakPointPutsItsSpotAtItsOffset) {
  host->Frames(3);
  const Json::Value level = Saved();
  const std::vector<Json::Value> spots = Named(level, "WeakSpot");
  ASSERT_EQ(spots.size(), 1u);
  const Json::Value& spot = spots[0];
  EXPECT_FLOAT_EQ(spot["Transform"]["localscl"]["x"].asFloat(), 3.0f);
  EXPECT_FLOAT_EQ(spot["Transform"]["localscl"]["y"].asFloat(), 3.0f);
  EXPECT_NEAR(spot["Transform"]["localpos"]["x"].asFloat(), 21.0f, 1e-4f);
  EXPECT_NEAR(spot["Transform"]["localpos"]["y"].asFloat(), 2.0f, 1e-4f);
  EXPECT_TRUE(spot["Collider"]["ghost"].asBool());
  ASSERT_TRUE(spot.isMember("WeakSpot"));
  const std::vector<Json::Value> particles = Named(level, "OtherParticles");
  ASSERT_EQ(particles.size(), 1u);
  EXPECT_NEAR(particles[0]["Transform"]["localpos"]["x"].asFloat(), 21.0f, 1e-4f);
  EXPECT_NEAR(particles[0]["Transform"]["localpos"]["y"].asFloat(), 2.0f, 1e-4f);
}

}  // namespace
}  // namespace QX
