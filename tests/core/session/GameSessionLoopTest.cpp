/*
 * Drives a game session frame by frame and checks its timing, focus handling, quit paths, space
 * lookup and Lua set-up. The fixture replaces the session's clock with FakeClock, which advances
 * at each reading, and collects the LogicUpdateEvents that the frames send. Key presses go in
 * through Input and take effect in the next RunFrame. gQuitGame is a global, so tests that set it
 * clear it again. The last test runs a failing game loop in a child process and reads back the
 * settings it saved.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <sstream>
#include <typeinfo>

#include "SessionTestSupport.h"
#include "core/Events.h"
#include "core/Object.h"
#include "ui/UI_Manager.h"
#include "core/session/GameSession.h"
#include "core/Space.h"
#include "EngineExports.h"
#include "core/EventFunctors.h"
#include "core/Handle.h"
#include "core/Object.h"

namespace QX {
namespace {

using Testing::FakeClock;
using Testing::Listen;
using Testing::ScratchDir;

// One millisecond in clock units; the clock counts nanoseconds.
constexpr std::int64_t kMs = 1000000;

class SessionLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<Testing::TestSession>((ScratchDir() / "config.json").c_str());
    // The fake clock is static and keeps its values between tests, so both are set again before
    // the session first reads it.
    FakeClock::now = 0;
    FakeClock::step = kMs;
    (*session)->SetClock(&FakeClock::Read);
    Listen(**session, &logic);
  }

  std::unique_ptr<Testing::TestSession> session;
  std::vector<LogicUpdateEvent> logic;
};

TEST_F(SessionLoop, FirstFrameRunsWithZeroThenOneTargetFrame) {
  (*session)->RunFrame();
  (*session)->RunFrame();
  ASSERT_EQ(logic.size(), 2u);
  EXPECT_EQ(logic[0].dt, 0.0f);
  // The exact comparison holds because the step is capped at the target, whatever the 1 ms clock
  // readings add up to.
  EXPECT_EQ(logic[1].dt, static_cast<float>(1.0 / 30.0));
  EXPECT_EQ((*session)->GetCurrentFrame(), 2);
}

TEST_F(SessionLoop, SlowFramesAreCappedAtOneTargetFrame) {
  (*session)->RunFrame();
  // 50 ms is longer than the 33.3 ms of a 30 fps frame, so an uncapped step would be at least
  // 0.05.
  FakeClock::step = 50 * kMs;  // every clock reading now sees 50 ms of work
  (*session)->RunFrame();
  (*session)->RunFrame();
  EXPECT_EQ(logic.back().dt, static_cast<float>(1.0 / 30.0));
}

TEST_F(SessionLoop, FastFramesWaitForTheTargetRate) {
  (*session)->GetConfig()["MinFps"] = "60";
  (*session)->SetGeneralSettings();
  // Taken after SetGeneralSettings, which turns the "60" in the map into the frame rate the loop
  // uses. Two frames then need about 33.3 ms, just above the 32 ms checked below.
  const std::int64_t start = FakeClock::now;
  (*session)->RunFrame();
  (*session)->RunFrame();
  // Each frame spins until at least 1/60 s has passed on the clock.
  EXPECT_GE(FakeClock::now - start, 2 * 16 * kMs);
  // The wait ends on a whole 1 ms reading, so the step may pass 16.67 ms by part of a millisecond;
  // the tolerance of 1 ms allows for that.
  EXPECT_NEAR(logic.back().dt, 1.0 / 60.0, 1e-3);
}

TEST_F(SessionLoop, UnfocusedFramesStandStill) {
  (*session)->RunFrame();
  (*session)->RunFrame();
  const float elapsed = (*session)->GetElapsedTime();
  const int frames = (*session)->GetCurrentFrame();
  (*session)->SetFocus(false);
  for (int i = 0; i < 5; ++i) (*session)->RunFrame();
  EXPECT_EQ((*session)->GetElapsedTime(), elapsed);
  EXPECT_EQ((*session)->GetCurrentFrame(), frames);
  // The count is still that of the two focused frames: no logic update was sent without focus.
  EXPECT_EQ(logic.size(), 2u);
  (*session)->SetFocus(true);
  (*session)->RunFrame();
  EXPECT_EQ(logic.size(), 3u);
  EXPECT_EQ(logic.back().dt, static_cast<float>(1.0 / 30.0));
}

TEST_F(SessionLoop, LosingFocusInPlaySendsOneEscape) {
  std::vector<KeyPressedEvent> keys;
  Listen(**session, &keys);
  (*session)->SetFocus(false);
  ASSERT_EQ(keys.size(), 1u);
  // 256 is the Escape key code, the same value Lua sees as Keyboard.ESCAPE.Keycode.
  EXPECT_EQ(keys[0].Keycode, 256);
  EXPECT_FALSE(keys[0].Shift || keys[0].Control || keys[0].Alt || keys[0].Super);
  (*session)->SetFocus(true);
  EXPECT_EQ(keys.size(), 1u);

  // A "MainMenu" whose menu is gone (a level played in it) still pauses.
  Space* menu = (*session)->CreateSpace("MainMenu").Get();
  (*session)->SetFocus(false);
  EXPECT_EQ(keys.size(), 2u);
  (*session)->SetFocus(true);
  Object* manager = menu->CreateObject("UIManager").Get();
  manager->CreateComponent<UI_Manager>();
  // Once the space holds an initialized UI_Manager, losing focus sends no key, so the count stays
  // at 2.
  manager->InitializeObject();
  (*session)->SetFocus(false);
  EXPECT_EQ(keys.size(), 2u) << "the main menu needs no pause menu";
}

TEST_F(SessionLoop, QuitRequestEndsTheLoopAtOnce) {
  // Set before the loop starts, so RunGameloop has to test it ahead of its first frame; the frame
  // count of 0 shows that it does.
  gQuitGame = true;
  (*session)->RunGameloop();
  EXPECT_EQ((*session)->GetCurrentFrame(), 0);
  gQuitGame = false;
}

TEST_F(SessionLoop, SpacesByName) {
  EXPECT_FALSE((*session)->GetSpaceByName("GAMEPLAY"));
  SpaceHandle first = (*session)->CreateSpace("GAMEPLAY");
  SpaceHandle second = (*session)->CreateSpace("GAMEPLAY");
  // With two spaces of one name the later one is found; once it is culled, the search falls back
  // to the first.
  EXPECT_EQ((*session)->GetSpaceByName("GAMEPLAY").Get(), second.Get());
  // The space is marked first and removed by CullDeadSpaces, after which the handle tests false.
  second->MarkDead();
  (*session)->CullDeadSpaces();
  EXPECT_FALSE(second);
  EXPECT_EQ((*session)->GetSpaceByName("GAMEPLAY").Get(), first.Get());
}

TEST_F(SessionLoop, EditorPlayingFramesUseAFixedStep) {
  (*session)->EditorUpdatePlaying();
  ASSERT_EQ(logic.size(), 1u);
  // This is 1/60 in single precision, unrelated to the 1 ms step of the fake clock.
  EXPECT_EQ(logic[0].dt, 0.016666668f);
}

}  // namespace
}  // namespace QX

#include <GLFW/glfw3.h>

#include "graphics/Input.h"

namespace QX {
namespace {

TEST_F(SessionLoop, OnlyLeftAltWithF4Quits) {
  Input::InitializeKeyTable(nullptr);
  struct Case {
    int alt;
    bool quits;
  };
  for (const Case c : {Case{GLFW_KEY_RIGHT_ALT, false}, Case{GLFW_KEY_LEFT_ALT, true}}) {
    gQuitGame = false;
    Input::ApplyKeyAction<GameSession>(nullptr, c.alt, GLFW_PRESS, 0);
    Input::ApplyKeyAction<GameSession>(nullptr, GLFW_KEY_F4, GLFW_PRESS, 0);
    (*session)->RunFrame();
    EXPECT_EQ(gQuitGame, c.quits) << "alt key " << c.alt;
    // Both keys are released and a frame is run, so that no held key carries over into the next
    // case.
    Input::ApplyKeyAction<GameSession>(nullptr, c.alt, GLFW_RELEASE, 0);
    Input::ApplyKeyAction<GameSession>(nullptr, GLFW_KEY_F4, GLFW_RELEASE, 0);
    (*session)->RunFrame();
  }
  gQuitGame = false;
}

// At a low frame rate a whole tap of F4 fits between two frames.
TEST_F(SessionLoop, AltF4TappedWithinOneFrameQuits) {
  Input::InitializeKeyTable(nullptr);
  gQuitGame = false;
  Input::ApplyKeyAction<GameSession>(nullptr, GLFW_KEY_LEFT_ALT, GLFW_PRESS, 0);
  Input::ApplyKeyAction<GameSession>(nullptr, GLFW_KEY_F4, GLFW_PRESS, 0);
  Input::ApplyKeyAction<GameSession>(nullptr, GLFW_KEY_F4, GLFW_RELEASE, 0);
  Input::ApplyKeyAction<GameSession>(nullptr, GLFW_KEY_LEFT_ALT, GLFW_RELEASE, 0);
  (*session)->RunFrame();
  EXPECT_TRUE(gQuitGame);
  // With the flag cleared, two more frames must not see the same tap again.
  gQuitGame = false;
  (*session)->RunFrame();
  (*session)->RunFrame();
  EXPECT_FALSE(gQuitGame);
}

}  // namespace
}  // namespace QX

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "editor/EditorInterfaceManager.h"

namespace QX {
namespace {

TEST_F(SessionLoop, SetUpPublishesTheSessionAndEveryNamedKeyToLua) {
  GameSession& s = **session;
  ASSERT_NE(initEditor(&s), nullptr);
  SetupGameLoop(&s);  // the editor set-up needs no window
  lua_State* L = s.GetLuaState();
  // The five results lie on the Lua stack in order, so -5 is the type of GameSession and -1 the
  // last event's number.
  ASSERT_EQ(luaL_dostring(L, "return type(GameSession), type(Keyboard), Keyboard.ESCAPE.Keycode,"
                             " LogicUpdateEvent, BossReconstructOverEvent"), 0)
      << lua_tostring(L, -1);
  EXPECT_STREQ(lua_tostring(L, -5), "userdata");
  EXPECT_STREQ(lua_tostring(L, -4), "table");
  EXPECT_EQ(lua_tointeger(L, -3), 256);
  EXPECT_EQ(lua_tointeger(L, -2), 0);
  EXPECT_EQ(lua_tointeger(L, -1), 57);
  lua_pop(L, 5);
}


// A frame whose logic update dereferences a null handle.
class NullHandleListener final : public EventFunctors::FunctorBase {
 public:
  NullHandleListener() { type = LogicUpdateEvent::StaticType; }
  // A default handle points at nothing, so the arrow throws before the name is assigned.
  void Invoke(const EventBase*) override { GameObjHandle()->name = "never"; }
  const std::type_info& EventClass() const override { return typeid(LogicUpdateEvent); }
};

// The failure is said with its text, the settings are written, and the
// program ends with a failure status rather than looking like a clean quit.
TEST(SessionLoopFailure, AnExceptionEscapingAFrameEndsWithItsTextAndAFailureStatus) {
  // In this style the child process runs the test again from its start, so ScratchDir empties the
  // folder there too, before the child writes its settings.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto config = ScratchDir() / "config.json";
  auto run = [&] {
    GameSession* session = CreateGameSession(config.c_str());
    session->GetConfig()["DifficultySetting"] = "2";
    session->AddFunctor(new NullHandleListener);
    StartGameloop(session);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), "The game stopped after an error: Dereferenced a null handle");
  // The child's memory is gone by now; the file on disk is the evidence that the settings were
  // saved.
  Json::Value saved;
  std::istringstream text(Testing::ReadText(config));
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), text, &saved, nullptr));
  std::string difficulty;
  for (const Json::Value& entry : saved["game_settings"])
    if (entry["KEY"].asString() == "DifficultySetting") difficulty = entry["VAL"].asString();
  EXPECT_EQ(difficulty, "2");
}

}  // namespace
}  // namespace QX
