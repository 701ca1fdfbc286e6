// Wherever the camera can look from a shipped level's road, the level's art is
// behind it: from the player's spawn and every checkpoint, the view the camera
// has there walking (the spawn's zoom widened by the walk's lead, the lead
// itself either way) lies within the level's backdrop sprites, those drawn
// behind the play (z layer below 0) and opaque. A plain clear colour seen past
// the art fails, with the first place it shows.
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

#include "JsonText.h"

namespace QX {
namespace {

namespace fs = std::filesystem;

// The view at zoom 1 on a 16:9 screen: 1920 x 1080 pixels at 64 a unit.
constexpr float kViewWidth = 1920.0f / 64.0f, kViewHeight = 1080.0f / 64.0f;

struct Box {
  float x0, y0, x1, y1;
  bool Holds(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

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
  std::vector<Box> art;
  std::vector<Place> places;
  float zoom = 1.6f;
  for (const Json::Value& object : level["objects"]) {
    const Json::Value& t = object["Transform"];
    const float x = t["localpos"]["x"].asFloat(), y = t["localpos"]["y"].asFloat();
    if (const Json::Value& s = object["Sprite"]; s.isObject() && s["zlayer"].asInt() < 0 && s["visible"].asBool() &&
                                                  s["tintColor"]["w"].asFloat() >= 0.99f &&
                                                  t["rotation"].asFloat() == 0.0f) {
      const float hw = std::abs(t["localscl"]["x"].asFloat()) / 2, hh = std::abs(t["localscl"]["y"].asFloat()) / 2;
      art.push_back({x - hw, y - hh, x + hw, y + hh});
    }
    if (object.isMember("PlayerSpawner")) {
      places.push_back({"the spawn", x, y});
      zoom = object["PlayerSpawner"]["InitialCameraZoom"].asFloat();
    }
    if (object.isMember("Checkpoint"))
      places.push_back({"checkpoint " + std::to_string(object["Checkpoint"]["CheckpointID"].asInt()), x, y});
  }
  ASSERT_FALSE(places.empty());
  // A walk leads the camera by 5 sqrt(zoom) and widens the zoom by the lead / 10.5.
  const float lead = 5.0f * std::sqrt(zoom);
  const float walking = zoom + lead / 10.5f;
  const float hx = kViewWidth * walking / 2 + lead, hy = kViewHeight * walking / 2;
  for (const Place& place : places) {
    std::ostringstream bare;
    for (float dy = -hy; dy <= hy && bare.str().empty(); dy += 1.0f)
      for (float dx = -hx; dx <= hx; dx += 1.0f) {
        const float px = place.x + dx, py = place.y + dy;
        if (std::none_of(art.begin(), art.end(), [&](const Box& b) { return b.Holds(px, py); })) {
          bare << "(" << px << ", " << py << ")";
          break;
        }
      }
    EXPECT_EQ(bare.str(), "") << GetParam() << ": from " << place.what << " at (" << place.x << ", " << place.y
                              << ") the camera sees past the art at";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelBackdrop, ::testing::ValuesIn(LevelsWithASpawn()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace QX
