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
  // ADD_FAILURE marks the test as failed and goes on; gtest's fatal macros can't be used in a
  // function that returns a value.
  ADD_FAILURE() << "no camera saved";
  return {};
}

TEST(CameraHost, TheCameraEasesOntoARestingPlayer) {
  Testing::EngineHost host(std::filesystem::temp_directory_path() / "quill-camera-host");
  ASSERT_TRUE(host.bound) << host.library.LastError();
  host.Start();
  Space* space = host.LoadLevel(QX_FIXTURES_DIR "/camera/CameraFollow.json");
  ASSERT_NE(space, nullptr);
  // Pairs of total frames and expected x. They follow the square law towards 0: 1 / 2.32 = 0.431
  // after 60 frames, two more seconds at 0.3 add 0.6, and 1 / 1.031 = 0.97 after 180.
  const std::pair<int, float> checks[] = {{60, 2.32f}, {120, 0.0f}, {180, 0.966f}};
  int played = 0;
  for (auto [frames, expected] : checks) {
    // The list holds totals, so only the difference to the frames already played is run.
    host.Frames(frames - played);
    played = frames;
    const auto saved = host.dir / ("After" + std::to_string(frames) + ".json");
    host.engine.SaveLevelFromSpace(space, saved.c_str());
    // A save is written by the space's writer thread, which the next save joins.
    host.engine.SaveLevelFromSpace(space, (host.dir / "Join.json").c_str());
    // An expected 0 means that nothing is compared at this point, not that the camera stands at 0.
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

TEST(CameraHost, RunningThroughAZoomTriggerLeavesTheZoomAtItsValuePlusTheLead) {
  Testing::EngineHost host(std::filesystem::temp_directory_path() / "quill-camera-host-trigger");
  ASSERT_TRUE(host.bound) << host.library.LastError();
  // Copied before Start, so the files are in place when the engine comes up.
  std::filesystem::copy(QX_ASSETS_DIR "/physics", host.dir / "assets" / "physics",
                        std::filesystem::copy_options::recursive);
  host.Start();
  Space* space = host.LoadLevel(QX_FIXTURES_DIR "/camera/CameraTriggerRun.json");
  ASSERT_NE(space, nullptr);
  constexpr int kRight = 262;
  host.Frames(10);
  host.engine.key_event(host.editor, kRight, 0, 1, 0);
  host.Frames(120);  // about 40 units: through the trigger at 8 to 12
  host.engine.key_event(host.editor, kRight, 0, 0, 0);
  // Frames without input, in which the run, the blend and the zoom's easing come to rest before
  // the save.
  host.Frames(600);
  const auto saved = host.dir / "Settled.json";
  host.engine.SaveLevelFromSpace(space, saved.c_str());
  host.engine.SaveLevelFromSpace(space, (host.dir / "Join.json").c_str());
  const Json::Value level = Testing::ReadJsonFile(saved);
  float zoom = 0.0f, playerX = 0.0f;
  for (const Json::Value& object : level["objects"]) {
    if (object["name"] == "Camera") zoom = object["Transform"]["localscl"]["x"].asFloat();
    if (object["name"] == "Player") playerX = object["Transform"]["localpos"]["x"].asFloat();
  }
  // Without this check, a player stopped short of the trigger could be mistaken for a wrong zoom.
  EXPECT_GT(playerX, 14.0f) << "the player ran past the trigger";
  // A range is needed because the lead adds to the trigger's zoom: the further the target lies
  // ahead, the higher the zoom.
  EXPECT_GE(zoom, 3.2f);
  EXPECT_LE(zoom, 4.1f);
}

}  // namespace
}  // namespace QX
