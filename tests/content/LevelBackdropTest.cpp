// Wherever the camera can look from a shipped level's road, the level's art is
// behind it: from the player's spawn and every checkpoint, the view the camera
// has there walking (the spawn's zoom widened by the walk's lead, the lead
// itself either way) lies within the level's backdrop sprites, those drawn
// behind the play (z layer below 0) and opaque. A plain clear colour seen past
// the art fails, with the first place it shows. And where the autoplayed
// player goes in a closed test room over 20 s, it stays inside the room's
// solid geometry and the camera's view stays on the art.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../gameplay/levels/LevelPlay.h"
#include "JsonText.h"
#include "core/Transform.h"

namespace QX {
namespace {

namespace fs = std::filesystem;

// The view at zoom 1 on a 16:9 screen: 1920 x 1080 pixels at 64 a unit.
constexpr float kViewWidth = 1920.0f / 64.0f, kViewHeight = 1080.0f / 64.0f;

struct Box {
  float x0, y0, x1, y1;
  bool Holds(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

float X(const Json::Value& object) { return object["Transform"]["localpos"]["x"].asFloat(); }
float Y(const Json::Value& object) { return object["Transform"]["localpos"]["y"].asFloat(); }

Box BoxOf(const Json::Value& object) {
  const Json::Value& t = object["Transform"];
  const float hw = std::abs(t["localscl"]["x"].asFloat()) / 2, hh = std::abs(t["localscl"]["y"].asFloat()) / 2;
  return {X(object) - hw, Y(object) - hh, X(object) + hw, Y(object) + hh};
}

// The level's backdrop: its opaque, unrotated sprites behind the play.
std::vector<Box> ArtOf(const Json::Value& level) {
  std::vector<Box> art;
  for (const Json::Value& object : level["objects"])
    if (const Json::Value& s = object["Sprite"]; s.isObject() && s["zlayer"].asInt() < 0 && s["visible"].asBool() &&
                                                  s["tintColor"]["w"].asFloat() >= 0.99f &&
                                                  object["Transform"]["rotation"].asFloat() == 0.0f)
      art.push_back(BoxOf(object));
  return art;
}

// The first place, a unit apart, of the view centred at (x, y) with those
// half sizes that no art lies behind, as "(x, y)"; empty when all of it has art.
std::string FirstPlacePastTheArt(const std::vector<Box>& art, float x, float y, float hx, float hy) {
  for (float dy = -hy; dy <= hy; dy += 1.0f)
    for (float dx = -hx; dx <= hx; dx += 1.0f) {
      const float px = x + dx, py = y + dy;
      if (std::none_of(art.begin(), art.end(), [&](const Box& b) { return b.Holds(px, py); })) {
        std::ostringstream bare;
        bare << "(" << px << ", " << py << ")";
        return bare.str();
      }
    }
  return "";
}

Json::Value ReadLevel(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Testing::Parse({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

std::vector<std::string> LevelsWithASpawn() {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(fs::path(QX_ASSETS_DIR) / "Levels")) {
    if (entry.path().extension() != ".json") continue;
    const Json::Value level = ReadLevel(entry.path());
    for (const Json::Value& object : level["objects"])
      if (object.isMember("PlayerSpawner")) {
        found.push_back(entry.path().stem().string());
        break;
      }
  }
  std::sort(found.begin(), found.end());
  return found;
}

struct Place {
  std::string what;
  float x, y;
};

class LevelBackdrop : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelBackdrop, CoversTheViewFromTheSpawnAndEveryCheckpoint) {
  const Json::Value level = ReadLevel(fs::path(QX_ASSETS_DIR) / "Levels" / (GetParam() + ".json"));
  const std::vector<Box> art = ArtOf(level);
  std::vector<Place> places;
  float zoom = 1.6f;
  for (const Json::Value& object : level["objects"]) {
    if (object.isMember("PlayerSpawner")) {
      places.push_back({"the spawn", X(object), Y(object)});
      zoom = object["PlayerSpawner"]["InitialCameraZoom"].asFloat();
    }
    if (object.isMember("Checkpoint"))
      places.push_back(
          {"checkpoint " + std::to_string(object["Checkpoint"]["CheckpointID"].asInt()), X(object), Y(object)});
  }
  ASSERT_FALSE(places.empty());
  // A walk leads the camera by 5 sqrt(zoom) and widens the zoom by the lead / 10.5.
  const float lead = 5.0f * std::sqrt(zoom);
  const float walking = zoom + lead / 10.5f;
  const float hx = kViewWidth * walking / 2 + lead, hy = kViewHeight * walking / 2;
  for (const Place& place : places)
    EXPECT_EQ(FirstPlacePastTheArt(art, place.x, place.y, hx, hy), "")
        << GetParam() << ": from " << place.what << " at (" << place.x << ", " << place.y
        << ") the camera sees past the art at";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelBackdrop, ::testing::ValuesIn(LevelsWithASpawn()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The box round a level's solid geometry: its static colliders that are no ghosts.
Box SolidBounds(const Json::Value& level) {
  Box bounds{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Json::Value& object : level["objects"])
    if (object.isMember("Collider") && !object["Collider"]["ghost"].asBool() &&
        object["RigidBody"]["mode"].asInt() == 1) {
      const Box b = BoxOf(object);
      bounds = {std::min(bounds.x0, b.x0), std::min(bounds.y0, b.y0), std::max(bounds.x1, b.x1),
                std::max(bounds.y1, b.y1)};
    }
  return bounds;
}

class RoomPlayed : public ::testing::TestWithParam<std::string>, public Testing::LevelPlayFixture {
 protected:
  void SetUp() override {
    QX_REQUIRE_GL();
    SetUpPlay();
  }
  void TearDown() override { TearDownPlay(); }
};

// A player who climbs a wall with nothing above it goes over into the void
// beside the room, and the camera follows it past the art.
TEST_P(RoomPlayed, KeepsTheAutoplayedPlayerInsideAndTheViewOnTheArt) {
  const fs::path file = fs::path(QX_ASSETS_DIR) / "Levels" / (GetParam() + ".json");
  const Json::Value level = ReadLevel(file);
  const std::vector<Box> art = ArtOf(level);
  const Box room = SolidBounds(level);
  std::string outside, pastTheArt;
  int played = 0;
  Testing::LevelPlayOptions options;
  options.drawn = [](int) { return false; };
  const Testing::LevelPlayOutput out = Testing::PlayLevel(
      file, fs::temp_directory_path() / ("quill-room-played-" + GetParam()), 20 * 60,
      [&](Space& space, int frame) {
        played = frame + 1;
        const Object* player = space.GetObjectByName("Player").Get();
        const Object* camera = space.GetObjectByName("Camera").Get();
        if (player == nullptr || camera == nullptr) return true;
        const glm::vec2 p = player->GetComponent<Transform>()->GetWorldTranslation();
        if (outside.empty() && !room.Holds(p.x, p.y))
          outside = "frame " + std::to_string(frame) + ": (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        const Transform* view = camera->GetComponent<Transform>();
        const glm::vec2 c = view->GetWorldTranslation(), zoom = view->GetWorldScale();
        if (pastTheArt.empty()) {
          const float hx = kViewWidth * std::abs(zoom.x) / 2, hy = kViewHeight * std::abs(zoom.y) / 2;
          const std::string bare = FirstPlacePastTheArt(art, c.x, c.y, hx, hy);
          if (!bare.empty()) pastTheArt = "frame " + std::to_string(frame) + ": " + bare;
        }
        return true;
      },
      options);
  ASSERT_EQ(out.exception, "");
  EXPECT_EQ(outside, "") << GetParam() << ": the player left the room (" << room.x0 << ", " << room.y0 << ") - ("
                         << room.x1 << ", " << room.y1 << ") at";
  EXPECT_EQ(pastTheArt, "") << GetParam() << ": the camera saw past the art at";
  EXPECT_EQ(played, 20 * 60) << GetParam() << ": the play ended early";
}

INSTANTIATE_TEST_SUITE_P(Shipped, RoomPlayed,
                         ::testing::Values("Test_Room", "Test_Climb", "Test_Breakables", "Test_Enemies",
                                           "Test_Checkpoint", "Asylum_Intro"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace QX
