/*
 * Runs key input against a real game session: events must reach the functors added to it, the
 * window's callback must find it through the user pointer, and the checks must read its bindings
 * through gGameSession. Each test gets a new session with no settings file behind it, so the
 * default bindings apply. Two recorders copy the events into the fixture's vectors.
 */
#include <GLFW/glfw3.h>

#include <filesystem>
#include <vector>

#include "EngineExports.h"
#include "EventRecorder.h"
#include "InputTestSupport.h"
#include "core/EventFunctors.h"
#include "core/session/GameSession.h"

namespace QX::Input {
namespace {

using namespace Testing;

// A session with its default bindings (no settings file), as the game has one.
class InputSession : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    const auto dir = std::filesystem::temp_directory_path() / "quill-input-tests";
    std::filesystem::create_directories(dir);
    // A config left by an earlier run would replace the default bindings that the tests count on.
    std::filesystem::remove(dir / "config.json");
    session = CreateGameSession((dir / "config.json").c_str());
    ASSERT_NE(session, nullptr);
    session->AddFunctor(new QX::Testing::Recorder<KeyPressedEvent>(&pressed));
    session->AddFunctor(new QX::Testing::Recorder<KeyReleasedEvent>(&released));
  }
  void TearDown() override {
    DestroyGameSession(session);
    // The checks read this global, so it must not keep pointing at the destroyed session when the
    // next test starts.
    gGameSession = nullptr;
    InputTest::TearDown();
  }

  GameSession* session = nullptr;
  std::vector<KeyPressedEvent> pressed;
  std::vector<KeyReleasedEvent> released;
};

TEST_F(InputSession, KeyEventsReachTheSessionsListeners) {
  ApplyKeyAction(session, 88, kPress, 0x1 | 0x4);
  ApplyKeyAction(session, 88, kRelease, 0);
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0].Keycode, 88);
  EXPECT_TRUE(pressed[0].Shift);
  EXPECT_FALSE(pressed[0].Control);
  EXPECT_TRUE(pressed[0].Alt);
  EXPECT_FALSE(pressed[0].Super);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0].Keycode, 88);
}

TEST_F(InputSession, TheWindowsKeyCallbackFindsTheSession) {
  if (!glfwInit()) GTEST_SKIP() << "no display for GLFW";
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
  GLFWwindow* window = glfwCreateWindow(64, 64, "input", nullptr, nullptr);
  if (!window) {
    glfwTerminate();
    GTEST_SKIP() << "no window";
  }
  InstallCallbacks(window, session);
  EXPECT_EQ(glfwGetWindowUserPointer(window), session);
  KeyCallback(window, 90, 0, kPress, 0x2);
  KeyCallback(window, 90, 0, kRepeat, 0x2);
  // Of these three calls only the first sends an event: the second is a repeat, and 348 has no
  // record in the key table.
  KeyCallback(window, 348, 0, kPress, 0);  // the menu key
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0].Keycode, 90);
  EXPECT_TRUE(pressed[0].Control);
  // The window goes before TearDown destroys the session, so its user pointer never outlives what
  // it points to.
  glfwDestroyWindow(window);
  glfwTerminate();
}

TEST_F(InputSession, ChecksReadTheSessionsBindings) {
  ASSERT_EQ(gGameSession, session);
  pads.Connect(0);
  EXPECT_FALSE(Check(2));
  Press(32);  // Space jumps
  EXPECT_TRUE(Check(2));
  // The pause key has not been pressed, so the pad's button alone must satisfy this check, just as
  // the key alone did for the jump.
  pads.SetButton(0, 7, 1);  // Start pauses
  EXPECT_TRUE(Check(3));
  Press(263);  // Left
  EXPECT_EQ(CheckAxis(2), -1.0f);
  pads.SetAxis(0, 5, 0.5f);
  // The raw axis value is not passed through as it is: 0.5 reads as 0.5625.
  EXPECT_FLOAT_EQ(CheckAxis(0), 0.5625f);
}

}  // namespace
}  // namespace QX::Input
