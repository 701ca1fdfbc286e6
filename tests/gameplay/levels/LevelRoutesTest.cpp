// Each route in tests/fixtures/routes/ (one "<level>.keys" file a level) is
// played by its key presses, which reach the game as the window's key
// callback hands a player's on, in fixed 1/60 s frames with no window and
// from the fixed seeds. A route passes when it touches every checkpoint of
// its level in ID order and fires a level exit, and a second play gives the
// same trace. Routes are found when the test runs, so a new file joins by
// itself. QX_ROUTE_TRACE=N prints the player's place every N frames (see the
// routes' README).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "LevelPlay.h"
#include "RouteKeys.h"
#include "core/SessionServices.h"
#include "core/Transform.h"
#include "gameplay/level/flow/Checkpoint.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/level/flow/LevelSwitchTrigger.h"
#include "gameplay/level/machinery/MovingPlatform.h"

namespace QX::Testing {
namespace {

namespace fs = std::filesystem;

const fs::path kRoutes = fs::path(QX_FIXTURES_DIR) / "routes";
// Frames played after the route's last key, and after the exit fired (the
// switch's fade, during which a checkpoint inside the exit may still be touched).
constexpr int kAfterKeys = 10 * 60;
constexpr int kAfterExit = 60;

std::vector<std::string> Routes() {
  std::vector<std::string> found;
  if (fs::is_directory(kRoutes))
    for (const auto& entry : fs::directory_iterator(kRoutes))
      if (entry.is_regular_file() && entry.path().extension() == ".keys") found.push_back(entry.path().string());
  std::sort(found.begin(), found.end());
  return found;
}

// The shipped level a route is named after.
fs::path LevelFile(const std::string& stem) {
  for (const auto& entry : fs::recursive_directory_iterator(QX_ASSETS_DIR "/Levels"))
    if (entry.is_regular_file() && entry.path().stem() == stem && entry.path().extension() == ".json")
      return entry.path();
  return {};
}

struct RoutePlay {
  std::vector<int> touched;  // checkpoint IDs in the order first reached
  std::set<int> checkpoints;  // every checkpoint ID the level showed
  std::string exit;  // "<object> to <level>" of the first level trigger fired
  std::string trace;  // what happened on which frame, and where the player ended
  std::string problems;
  std::string aid;  // the lines QX_ROUTE_TRACE asks for
};

int TraceEvery() {
  const char* every = std::getenv("QX_ROUTE_TRACE");
  return every != nullptr ? std::max(0, std::atoi(every)) : 0;
}

std::string Place(glm::vec2 at) {
  std::ostringstream out;
  out.precision(9);
  out << "(" << at.x << ", " << at.y << ")";
  return out.str();
}

class RoutePlayer {
 public:
  RoutePlayer(const fs::path& level, const std::vector<RouteKey>& keys, const fs::path& scratch)
      : level_(level), keys_(keys), scratch_(scratch) {}

  RoutePlay Play() {
    const LevelPlayOutput out = PlayInSession(scratch_, 60, [this](GameSession& session) {
      session_ = &session;
      SpaceHandle space = session.CreateSpace("GAMEPLAY");
      space.Get()->LoadLevelFile(level_.string());
      Run(space);
    });
    session_ = nullptr;
    if (!out.exception.empty()) play_.problems += "exception: " + out.exception + "\n";
    return play_;
  }

 private:
  void Run(SpaceHandle space) {
    const int lastKeyFrame = keys_.empty() ? 0 : keys_.back().frame;
    const int every = TraceEvery();
    std::size_t next = 0;
    int firedAt = -1;
    for (int frame = 0; frame <= lastKeyFrame + kAfterKeys && (firedAt < 0 || frame <= firedAt + kAfterExit);
         ++frame) {
      for (; next < keys_.size() && keys_[next].frame == frame; ++next) {
        const RouteKey& key = keys_[next];
        Input::ApplyKeyAction(&SessionServices::Events(*session_), key.code, key.press ? 1 : 0, 0);
        if (key.press) held_.insert(key.name);
        else held_.erase(key.name);
      }
      session_->RunFrame();
      Space* s = space.Get();
      if (s == nullptr) {
        if (firedAt >= 0) return;  // the next level came in a space of its own
        play_.problems += "frame " + std::to_string(frame) + ": the level's space is gone\n";
        return;
      }
      // Once the exit's level is read the old level's objects are gone.
      if (firedAt >= 0 && !exitObject_) break;
      Watch(*s, frame);
      if (firedAt < 0 && !play_.exit.empty()) firedAt = frame;
      if (every > 0 && frame % every == 0) Aid(*s, frame);
    }
    Object* player = space.Get() != nullptr ? PlayerOf(*space.Get()) : nullptr;
    play_.trace += "end: player " + (player != nullptr ? Place(PlayerAt(*player)) : std::string("none")) + "\n";
  }

  static Object* PlayerOf(Space& space) { return space.GetObjectByName("Player").Get(); }
  static glm::vec2 PlayerAt(Object& player) { return player.GetComponent<Transform>()->GetWorldTranslation(); }

  // After each frame: checkpoints newly reached, the first trigger fired, the player's deaths.
  void Watch(Space& space, int frame) {
    space.GetObjectManager().ForEachOccupant([&](Object* object) {
      if (const Checkpoint* checkpoint = object->GetComponent<Checkpoint>()) {
        play_.checkpoints.insert(checkpoint->CheckpointID);
        if (checkpoint->IsActive && reached_.insert(checkpoint->CheckpointID).second) {
          play_.touched.push_back(checkpoint->CheckpointID);
          play_.trace += "frame " + std::to_string(frame) + ": checkpoint " + std::to_string(checkpoint->CheckpointID) +
                         "\n";
        }
      }
      if (const LevelSwitchTrigger* trigger = object->GetComponent<LevelSwitchTrigger>())
        if (trigger->fired && play_.exit.empty()) {
          play_.exit = object->name + " to " + trigger->_LoadLevelName;
          exitObject_ = object->GetHandle();
          play_.trace += "frame " + std::to_string(frame) + ": exit " + play_.exit + "\n";
        }
    });
    if (Object* player = PlayerOf(space))
      if (auto* controller = player->GetComponent<PlayerController>()) {
        if (controller->dead && !wasDead_) {
          play_.trace += "frame " + std::to_string(frame) + ": died at " + Place(PlayerAt(*player)) + "\n";
          if (TraceEvery() > 0) play_.aid += "frame " + std::to_string(frame) + ": died near" + Near(space, *player) + "\n";
        }
        if (controller->GetHealth() < health_ && TraceEvery() > 0)
          play_.aid += "frame " + std::to_string(frame) + ": hurt near" + Near(space, *player) + "\n";
        health_ = controller->GetHealth();
        wasDead_ = controller->dead;
      }
  }

  // The named objects within a few units of the player, for the aid's death lines.
  static std::string Near(Space& space, Object& player) {
    std::set<std::string> names;
    space.GetObjectManager().ForEachOccupant([&](Object* object) {
      const Transform* t = object->GetComponent<Transform>();
      if (object != &player && t != nullptr && object->name.rfind("SPINE_SUBOBJ_", 0) != 0 &&
          glm::distance(t->GetWorldTranslation(), PlayerAt(player)) < 4.0f)
        names.insert(object->name);
    });
    std::string text;
    for (const std::string& name : names) text += " " + name;
    return text;
  }

  void Aid(Space& space, int frame) {
    std::ostringstream line;
    line << "frame " << frame << ":";
    Object* player = PlayerOf(space);
    if (player == nullptr) {
      line << " no player";
    } else {
      const glm::vec2 at = PlayerAt(*player);
      line.setf(std::ios::fixed);
      line.precision(2);
      line << " at (" << at.x << ", " << at.y << ")";
      if (const auto* controller = player->GetComponent<PlayerController>())
        line << (controller->IsGroundedDown() ? " grounded" : controller->IsGrounded() ? " on a wall" : " in the air")
             << ", " << controller->GetHealth() << " buddies";
    }
    line << "; keys";
    for (const std::string& key : held_) line << " " << key;
    line << "; checkpoints";
    for (int id : play_.touched) line << " " << id;
    // Where the moving platforms are, to time a ride.
    space.GetObjectManager().ForEachOccupant([&](Object* object) {
      if (object->GetComponent<MovingPlatform>() != nullptr)
        if (const Transform* t = object->GetComponent<Transform>())
          line << "; " << object->name << " at (" << t->GetWorldTranslation().x << ", " << t->GetWorldTranslation().y
               << ")";
    });
    play_.aid += line.str() + "\n";
  }

  fs::path level_;
  const std::vector<RouteKey>& keys_;
  fs::path scratch_;
  GameSession* session_ = nullptr;
  RoutePlay play_;
  std::set<int> reached_;
  std::set<std::string> held_;
  GameObjHandle exitObject_;
  bool wasDead_ = false;
  int health_ = 0;
};

class LevelRoutes : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { LevelPlayFixture::SetUpPlay(); }
  void TearDown() override { LevelPlayFixture::TearDownPlay(); }
};

TEST_P(LevelRoutes, TouchesEveryCheckpointInOrderAndFiresTheExitTwiceAlike) {
  const fs::path route = GetParam();
  const std::string stem = route.stem().string();
  const fs::path level = LevelFile(stem);
  ASSERT_FALSE(level.empty()) << route << ": no shipped level is named " << stem;
  std::vector<RouteKey> keys;
  try {
    keys = ReadRouteKeysFile(route);
  } catch (const RouteKeysError& e) {
    FAIL() << e.what();
  }
  const fs::path scratch = fs::temp_directory_path() / ("quill-route-" + stem);
  const RoutePlay first = RoutePlayer(level, keys, scratch).Play();
  std::cout << first.aid << first.trace;
  ASSERT_EQ(first.problems, "");
  const std::vector<int> all(first.checkpoints.begin(), first.checkpoints.end());
  EXPECT_FALSE(all.empty()) << stem << " has no checkpoint";
  EXPECT_EQ(first.touched, all) << "the checkpoints reached, in order, against every checkpoint of " << stem;
  EXPECT_NE(first.exit, "") << "no level exit fired";
  const RoutePlay second = RoutePlayer(level, keys, scratch).Play();
  ASSERT_EQ(second.problems, "");
  EXPECT_EQ(second.trace, first.trace) << "the second play differs";
}

std::string RouteName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = fs::path(info.param).stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Routes, LevelRoutes, ::testing::ValuesIn(Routes()), RouteName);

// --- the route files' lines ---

TEST(RouteKeysFile, ReadsFramesActionsAndKeyNames) {
  const std::vector<RouteKey> keys = ReadRouteKeys(
      "# a comment\n\n0 press RIGHT\n30 press SPACE\r\n30 release SPACE\n45 press X\n90 release RIGHT\n"
      "90 release X\n91 press LEFT_SHIFT\n92 release LEFT_SHIFT\n93 press 7\n",
      "r.keys");
  ASSERT_EQ(keys.size(), 9u);
  const std::vector<std::tuple<int, bool, int>> expected = {{0, true, 262},   {30, true, 32},  {30, false, 32},
                                                            {45, true, 88},   {90, false, 262}, {90, false, 88},
                                                            {91, true, 340},  {92, false, 340}, {93, true, 55}};
  for (std::size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(std::make_tuple(keys[i].frame, keys[i].press, keys[i].code), expected[i]) << "line of key " << i;
}

TEST(RouteKeysFile, ABadLineNamesTheFileTheLineAndTheReason) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0 press RIGHT\nten press SPACE\n", "r.keys:2: the frame is not a whole number from 0"},
      {"-3 press SPACE\n", "r.keys:1: the frame is not a whole number from 0"},
      {"4x press SPACE\n", "r.keys:1: the frame is not a whole number from 0"},
      {"0 hold SPACE\n", "r.keys:1: the action is neither press nor release"},
      {"0 press\n", "r.keys:1: a line is \"F press|release KEY\""},
      {"0 press SPACE now\n", "r.keys:1: a line is \"F press|release KEY\""},
      {"0 press JUMP\n", "r.keys:1: no key is named JUMP"},
      {"0 press x\n", "r.keys:1: no key is named x"},
      {"10 press X\n5 release X\n", "r.keys:2: the frame is before the line above's 10"},
      {"0 press X\n1 press X\n", "r.keys:2: X is pressed while it is down"},
      {"# up\n3 release UP\n", "r.keys:2: UP is released while it is up"},
  };
  for (const auto& [text, reason] : cases) {
    try {
      ReadRouteKeys(text, "r.keys");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const RouteKeysError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, reason.size()), reason) << text;
    }
  }
}

// The routes' folder holds routes; an empty list would pass without playing anything.
TEST(RouteKeysFile, TheRoutesAreFound) { EXPECT_FALSE(Routes().empty()); }

}  // namespace
}  // namespace QX::Testing
