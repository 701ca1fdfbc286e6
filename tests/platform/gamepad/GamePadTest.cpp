/*
 * Checks the free functions that read pads and drive motors, first against a fake and then against
 * the system's own pads. Constructing a FakeGamePad makes it the target of those functions until
 * it is destroyed; a test sets its state directly, calls the free functions, then looks at the
 * updates and motor requests it recorded. The choice of backend is shared by the whole process, so
 * the system tests begin by selecting the system's pads and end with Shutdown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "qx_gamepad/FakeGamePad.h"
#include "qx_gamepad/GamePad.h"

namespace QX::GamePad {
namespace {

TEST(GamePadCalls, GoToTheInstalledBackend) {
  FakeGamePad fake;
  fake.Connect(2);
  fake.SetAxis(2, AXIS_RIGHT_TRIGGER, 0.5f);
  fake.SetButton(2, BUTTON_START, 1);
  Update();
  EXPECT_EQ(fake.updates, 1);
  EXPECT_TRUE(IsConnected(2));
  EXPECT_FALSE(IsConnected(0));
  EXPECT_EQ(GetAxis(2, AXIS_RIGHT_TRIGGER), 0.5f);
  EXPECT_EQ(GetButton(2, BUTTON_START), 1);
  EXPECT_TRUE(SetMotorSpeeds(2, 1, 2));
  // Pad, first speed and second speed arrive in that order, and a request is recorded once.
  EXPECT_EQ(fake.sent, (std::vector<FakeGamePad::MotorRequest>{{2, 1, 2}}));
}

TEST(GamePadCalls, UnpluggedPadsReadZeroAndRefuseMotors) {
  FakeGamePad fake;
  // The values are stored but the pad is never connected, so zero here comes from the connection
  // check and not from an empty fake. A refused motor request must not reach the backend either.
  fake.SetAxis(0, AXIS_LEFT_X, 1.0f);
  fake.SetButton(0, BUTTON_A, 1);
  EXPECT_EQ(GetAxis(0, AXIS_LEFT_X), 0.0f);
  EXPECT_EQ(GetButton(0, BUTTON_A), 0);
  EXPECT_FALSE(SetMotorSpeeds(0, 100, 100));
  EXPECT_TRUE(fake.sent.empty());
}

TEST(GamePadCalls, IndicesOutOfRangeReadZero) {
  FakeGamePad fake;
  // With every pad connected, only the index itself can explain a zero or a refusal.
  for (int pad = 0; pad < kMaxPads; ++pad) fake.Connect(pad);
  for (int pad : {-1, kMaxPads, 100}) {
    EXPECT_FALSE(IsConnected(pad)) << pad;
    EXPECT_EQ(GetAxis(pad, 0), 0.0f) << pad;
    EXPECT_EQ(GetButton(pad, 0), 0) << pad;
    EXPECT_FALSE(SetMotorSpeeds(pad, 1, 1)) << pad;
  }
  // AXIS_COUNT is one past the last axis. The int braces give both list elements one type, which
  // the loop's braced list needs.
  for (int axis : {-1, int{AXIS_COUNT}}) EXPECT_EQ(GetAxis(0, axis), 0.0f) << axis;
  for (int button : {-1, int{BUTTON_COUNT}}) EXPECT_EQ(GetButton(0, button), 0) << button;
  EXPECT_TRUE(fake.sent.empty());
}

// No test machine has a pad: the system's pads must simply read as absent,
// whether or not SDL's controller service starts.
TEST(GamePadSystem, WithoutAPadNothingFails) {
  // A null backend selects the system's pads.
  SetBackend(nullptr);
  for (int frame = 0; frame < 3; ++frame) Update();
  for (int pad = 0; pad < kMaxPads; ++pad) {
    if (IsConnected(pad)) continue;  // someone did plug one in
    EXPECT_EQ(GetAxis(pad, AXIS_LEFT_X), 0.0f);
    EXPECT_EQ(GetButton(pad, BUTTON_A), 0);
    EXPECT_FALSE(SetMotorSpeeds(pad, 65535, 65535));
  }
  Shutdown();
  // Shutdown is not final: the next Update brings the backend up again, which is why a second
  // Shutdown follows.
  Update();  // starts again
  Shutdown();
}

TEST(GamePadSystem, AFakeReplacesAndThenRestoresTheSystemPads) {
  SetBackend(nullptr);
  Update();
  bool systemPads[kMaxPads];
  for (int pad = 0; pad < kMaxPads; ++pad) systemPads[pad] = IsConnected(pad);
  {
    FakeGamePad fake;
    for (int pad = 0; pad < kMaxPads; ++pad) {
      // The fake shows the reverse of the real state, so each pad's answer tells which backend
      // replied. If only pad 1 is plugged in, the fake connects all the others.
      if (!systemPads[pad]) fake.Connect(pad);  // the fake shows what the system does not
    }
    fake.SetAxis(0, AXIS_LEFT_X, 0.75f);
    Update();
    // The Update made before the fake existed went to the system and is not counted.
    EXPECT_EQ(fake.updates, 1);
    for (int pad = 0; pad < kMaxPads; ++pad) EXPECT_NE(IsConnected(pad), systemPads[pad]) << pad;
    // Pad 0 is connected on the fake only when the system lacks it; otherwise its axis would read
    // zero and its motors refuse.
    if (!systemPads[0]) {
      EXPECT_EQ(GetAxis(0, AXIS_LEFT_X), 0.75f);
      EXPECT_TRUE(SetMotorSpeeds(0, 7, 9));
      EXPECT_EQ(fake.sent, (std::vector<FakeGamePad::MotorRequest>{{0, 7, 9}}));
    }
  }
  // Gone: the calls reach the system's pads again.
  Update();
  for (int pad = 0; pad < kMaxPads; ++pad) {
    EXPECT_EQ(IsConnected(pad), systemPads[pad]) << pad;
    // A real pad may have its stick off centre, and the motor call would make it rumble, so only
    // absent pads are checked further.
    if (systemPads[pad]) continue;
    EXPECT_EQ(GetAxis(pad, AXIS_LEFT_X), 0.0f) << pad;
    EXPECT_FALSE(SetMotorSpeeds(pad, 7, 9)) << pad;
  }
  Shutdown();
}

}  // namespace
}  // namespace QX::GamePad
