// Every level with a player plays itself: the session's own frame loop in
// fixed 1/60 s frames, drawn at 320 x 180 on a hidden window, with the player
// on autoplay from a fixed seed. A level fails on an exception, a message
// about a missing asset or a player position that is not finite, and when two
// plays from the same seed end in different places. Levels are found when the
// test runs, so a new level joins by itself.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "LevelPlay.h"
#include "core/Transform.h"
#include "gameplay/level/flow/LevelSwitchManager.h"

namespace QX::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 1200;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A level file whose objects include a player or a player spawner.
bool HasPlayer(const fs::path& path) {
  Json::Value level;
  std::istringstream text(ReadText(path));
  std::string errors;
  if (!Json::parseFromStream(Json::CharReaderBuilder(), text, &level, &errors) || !level.isObject()) return false;
  const Json::Value& objects = level["objects"];
  if (!objects.isArray()) return false;
  for (const Json::Value& object : objects)
    if (object.isObject() && (object["name"] == "Player" || object.isMember("PlayerSpawner"))) return true;
  return false;
}

std::vector<std::string> LevelsWithAPlayer() {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(QX_ASSETS_DIR "/Levels"))
    if (entry.is_regular_file() && entry.path().extension() == ".json" && HasPlayer(entry.path()))
      found.push_back(entry.path().string());
  std::sort(found.begin(), found.end());
  return found;
}

struct Play {
  std::vector<glm::vec2> finalPositions;
  std::string leftFor;   // the level a switch was started to, if any
  std::string problems;  // empty when the play was clean
};

class LevelAutoplay : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    QX_REQUIRE_GL();
    LevelPlayFixture::SetUpPlay();
  }
  void TearDown() override { LevelPlayFixture::TearDownPlay(); }

  // One play of the level in a fresh session.
  Play PlayOnce(const fs::path& level, const fs::path& scratch) {
    Play play;
    std::string started;
    const LevelPlayOutput out = PlayLevel(level, scratch, kFrames, [&](Space& space, int frame) {
      // A play that starts a switch to another level (the intro's to the title) ends there.
      const std::string& now = space.GetLevelSwitchManager()->GetLastLevelLoaded();
      if (frame == 0) started = now;
      const bool leaving = now != started;
      if (leaving) play.leftFor = now;
      for (const GameObjHandle& handle : space.FindObjectsByName("Player")) {
        const Transform* t = handle.Get()->GetComponent<Transform>();
        const glm::vec2 at = t != nullptr ? t->GetWorldTranslation() : glm::vec2(0.0f);
        if (!std::isfinite(at.x) || !std::isfinite(at.y))
          play.problems += "frame " + std::to_string(frame) + ": the player is at (" + std::to_string(at.x) + ", " +
                           std::to_string(at.y) + ")\n";
      }
      if (frame == kFrames - 1 || leaving || !play.problems.empty())
        for (const GameObjHandle& handle : space.FindObjectsByName("Player"))
          if (const Transform* t = handle.Get()->GetComponent<Transform>())
            play.finalPositions.push_back(t->GetWorldTranslation());
      return play.problems.empty() && !leaving;
    });
    if (!out.exception.empty()) play.problems += "exception: " + out.exception + "\n";
    play.problems += out.missing;
    return play;
  }
};

TEST_P(LevelAutoplay, PlaysTwiceToTheSamePlaceWithoutAFault) {
  const fs::path level = GetParam();
  const fs::path scratch = fs::temp_directory_path() / ("quill-level-autoplay-" + level.stem().string());
  const Play first = PlayOnce(level, scratch);
  ASSERT_EQ(first.problems, "") << level;
  ASSERT_FALSE(first.finalPositions.empty()) << level << ": no player after " << kFrames << " frames";
  const Play second = PlayOnce(level, scratch);
  ASSERT_EQ(second.problems, "") << level;
  EXPECT_EQ(second.leftFor, first.leftFor) << level;
  ASSERT_EQ(second.finalPositions.size(), first.finalPositions.size()) << level;
  for (std::size_t i = 0; i < first.finalPositions.size(); ++i)
    EXPECT_EQ(second.finalPositions[i], first.finalPositions[i]) << level << ": player " << i;
}

std::string LevelName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = fs::path(info.param).parent_path().filename().string() + "_" + fs::path(info.param).stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelAutoplay, ::testing::ValuesIn(LevelsWithAPlayer()), LevelName);

// The shipped levels have players; an empty list would pass without playing anything.
TEST(LevelAutoplayLevels, TheShippedLevelsAreFound) {
  int shipped = 0;
  for (const std::string& level : LevelsWithAPlayer())
    if (level.find(QX_ASSETS_DIR) == 0) ++shipped;
  EXPECT_GE(shipped, 2);
}

}  // namespace
}  // namespace QX::Testing
