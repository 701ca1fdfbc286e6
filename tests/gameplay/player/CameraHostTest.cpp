// The camera played by a host through the engine library.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "EngineHost.h"

namespace QX {
namespace {

glm::vec2 CameraPosition(const Json::Value& level) {
  for (const Json::Value& object : level["objects"])
    if (object["name"] == "Camera")
      return {object["Transform"]["localpos"]["x"].asFloat(), object["Transform"]["localpos"]["y"].asFloat()};
  ADD_FAILURE() << "no camera saved";
  return {};
}

TEST(CameraHost, TheCameraEasesOntoARestingPlayer) {
  Testing::EngineHost host(std::filesystem::temp_directory_path() / "quill-camera-host");
  ASSERT_TRUE(host.bound) << host.library.LastError();
  host.Start();
  Space* space = host.LoadLevel(QX_FIXTURES_DIR "/camera/CameraFollow.json");
  ASSERT_NE(space, nullptr);
  const std::pair<int, float> checks[] = {{60, 2.32f}, {120, 0.0f}, {180, 0.966f}};
  int played = 0;
  for (auto [frames, expected] : checks) {
    host.Frames(frames - played);
    played = frames;
    const auto saved = host.dir / ("After" + std::to_string(frames) + ".json");
    host.engine.SaveLevelFromSpace(space, saved.c_str());
    // A save is written by the space's writer thread, which the next save joins.
    host.engine.SaveLevelFromSpace(space, (host.dir / "Join.json").c_str());
    if (expected == 0.0f) continue;
    const Json::Value level = Testing::ReadJsonFile(saved);
    const glm::vec2 at = CameraPosition(level);
    EXPECT_NEAR(at.x, expected, 0.02f) << frames << " frames";
    EXPECT_NEAR(at.y, 0.0f, 1e-5f);
    for (const Json::Value& object : level["objects"]) {
      if (object["name"] == "Camera") {
        EXPECT_FLOAT_EQ(object["Transform"]["localscl"]["x"].asFloat(), 1.25f);
      }
    }
  }
}

}  // namespace
}  // namespace QX
