// A player's quit ends the process even when the shutdown after it does not
// end: the settings and level saves are kept first.
#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "EngineExports.h"
#include "SessionTestSupport.h"
#include "core/session/GameSession.h"
#include "core/session/QuitWatchdog.h"

namespace QX {
namespace {

using namespace std::chrono_literals;
using Testing::ScratchDir;

TEST(QuitWatchdog, ActsPastItsLimitAndNeverWhenDestroyedBefore) {
  std::promise<void> acted;
  {
    QuitWatchdog watchdog(1ms, [&] { acted.set_value(); });
    acted.get_future().wait();  // never returns if the watchdog does not act
  }
  bool actedLate = false;
  { QuitWatchdog watchdog(1h, [&] { actedLate = true; }); }  // destroyed at once: returns at once
  EXPECT_FALSE(actedLate);
}

// A shutdown that never ends, as taking apart a level far too big would.
class EndlessShutdownSession final : public GameSession {
 public:
  using GameSession::GameSession;
  ~EndlessShutdownSession() override {
    for (;;) std::this_thread::sleep_for(1h);
  }
};

std::string SavedDifficulty(const std::filesystem::path& config) {
  Json::Value saved;
  std::istringstream text(Testing::ReadText(config));
  if (!Json::parseFromStream(Json::CharReaderBuilder(), text, &saved, nullptr)) return "unreadable";
  for (const Json::Value& entry : saved["game_settings"])
    if (entry["KEY"].asString() == "DifficultySetting") return entry["VAL"].asString();
  return "missing";
}

TEST(SessionQuit, AQuitEndsTheProcessWithinTheLimitEvenIfTheShutdownNeverEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto config = ScratchDir() / "config.json";
  auto run = [&] {
    GameSession* session = new EndlessShutdownSession(config.c_str());
    session->GetConfig()["DifficultySetting"] = "2";
    session->QuitGame();
    DestroyGameSession(session);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0),
              "The game's shutdown took longer than 5 s after the quit: the game ends without finishing it");
  EXPECT_EQ(SavedDifficulty(config), "2") << "the settings are written before the shutdown";
}

TEST(SessionQuit, AQuickShutdownAfterAQuitReturnsAndWritesTheSettings) {
  const auto config = ScratchDir() / "config.json";
  GameSession* session = CreateGameSession(config.c_str());
  session->GetConfig()["DifficultySetting"] = "1";
  session->QuitGame();
  DestroyGameSession(session);
  EXPECT_EQ(SavedDifficulty(config), "1");
  gQuitGame = false;
}

}  // namespace
}  // namespace QX
