/*
 * Checks how rumble strengths become motor requests, using a fake pad that records each request as
 * pad, low speed and high speed. The setters clamp a strength to 0..1 and note a change; Update
 * sends a noted change to the first connected pad, or looks again on the next call if there is
 * none. After kMaxAttempts updates without a pad the change is dropped, and a new one starts the
 * search again. Zeros are also sent at start-up and on destruction, so most tests settle the
 * manager before they look at the record.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "graphics/RumbleManager.h"
#include "qx_gamepad/FakeGamePad.h"

namespace QX::Input::Joystick {
namespace {

using Request = GamePad::FakeGamePad::MotorRequest;

class InputRumble : public ::testing::Test {
 protected:
  // A manager whose start-up zeros have gone out, and a clean record.
  void Settle(RumbleManager& rumble) {
    rumble.Update();
    pads.sent.clear();
    pads.connectionQueries = 0;
  }

  // Belongs to the fixture, so it outlives the managers local to each test and can still record
  // the stop that their destructors send.
  GamePad::FakeGamePad pads;
};

TEST_F(InputRumble, MultipliersBecomeMotorSpeedsRoundedToNearest) {
  pads.Connect(0);
  struct Case {
    float left, right;
    std::uint16_t low, high;
  };
  // Left drives the low motor and right the high one, each as strength times 65535. Every row
  // differs from the one before it, because an unchanged pair would send nothing.
  const Case cases[] = {
      {0.5f, 0.5f, 32768, 32768},  // 32767.5 rounds away from zero
      {1.5f, -2.0f, 65535, 0},     // clamped
      {0.25f, 1.0f, 16384, 65535}, // 16383.75
      {0.0f, 0.0f, 0, 0},          // stops
  };
  RumbleManager rumble;
  Settle(rumble);
  for (const Case& c : cases) {
    pads.sent.clear();
    rumble.setLeftMotorMult(c.left);
    rumble.setRightMotorMult(c.right);
    rumble.Update();
    EXPECT_EQ(pads.sent, (std::vector<Request>{{0, c.low, c.high}})) << c.left << " " << c.right;
  }
}

TEST_F(InputRumble, BothAtOneHalfSends32768AndZeroStops) {
  pads.Connect(0);
  RumbleManager rumble;
  Settle(rumble);
  rumble.setBothMotorMult(0.5f);
  EXPECT_FLOAT_EQ(rumble.getLeftMotorMult(), 0.5f);
  EXPECT_FLOAT_EQ(rumble.getRightMotorMult(), 0.5f);
  rumble.Update();
  rumble.setBothMotorMult(0.0f);
  rumble.Update();
  EXPECT_EQ(pads.sent, (std::vector<Request>{{0, 32768, 32768}, {0, 0, 0}}));
  EXPECT_EQ(pads.pads[0].low, 0);
  EXPECT_EQ(pads.pads[0].high, 0);
}

TEST_F(InputRumble, ClampsToTheUnitRange) {
  RumbleManager rumble;
  rumble.setLeftMotorMult(1.5f);
  rumble.setRightMotorMult(-0.5f);
  EXPECT_EQ(rumble.getLeftMotorMult(), 1.0f);
  EXPECT_EQ(rumble.getRightMotorMult(), 0.0f);
  rumble.setBothMotorMult(7.0f);
  EXPECT_EQ(rumble.getLeftMotorMult(), 1.0f);
  EXPECT_EQ(rumble.getRightMotorMult(), 1.0f);
}

TEST_F(InputRumble, SendsOnlyWhenAValueChanges) {
  pads.Connect(0);
  RumbleManager rumble;
  Settle(rumble);
  rumble.setBothMotorMult(0.5f);
  rumble.Update();
  rumble.setBothMotorMult(0.5f);
  // A different float from 0.5f, about two steps above it, yet too close to count as a change, so
  // the two updates that follow send nothing.
  rumble.setLeftMotorMult(0.5000001f);  // nearly equal
  rumble.Update();
  rumble.Update();
  EXPECT_EQ(pads.sent.size(), 1u);
  rumble.setRightMotorMult(0.75f);
  // A change is noted when it is set, not found by comparing with the last request. Right goes
  // from 0.5 to 0.75 and back with no Update between, so 0.75 is never sent but the pair 32768,
  // 32768 goes out again.
  rumble.setBothMotorMult(0.5f);  // left matches but right does not
  rumble.Update();
  EXPECT_EQ(pads.sent, (std::vector<Request>{{0, 32768, 32768}, {0, 32768, 32768}}));
}

TEST_F(InputRumble, ANewManagerStopsTheMotorsAtOnce) {
  pads.Connect(0);
  RumbleManager rumble;
  EXPECT_EQ(pads.sent, (std::vector<Request>{{0, 0, 0}}));
  rumble.Update();
  EXPECT_EQ(pads.sent.size(), 1u);  // nothing new to send
}

TEST_F(InputRumble, TheSessionsManagerStopsTheMotorsOnItsFirstUpdate) {
  pads.Connect(0);
  // The tag leaves the zeros pending instead of sending them from the constructor, so nothing
  // reaches a pad until Update runs.
  RumbleManager rumble{RumbleManager::FirstFrameSends{}};
  EXPECT_TRUE(pads.sent.empty());
  rumble.Update();
  EXPECT_EQ(pads.sent, (std::vector<Request>{{0, 0, 0}}));
}

TEST_F(InputRumble, StrengthsThatAreNotFiniteCountAsZero) {
  pads.Connect(0);
  RumbleManager rumble;
  Settle(rumble);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  rumble.setBothMotorMult(1.0f);
  rumble.Update();
  rumble.setLeftMotorMult(nan);
  rumble.setRightMotorMult(-inf);
  EXPECT_EQ(rumble.getLeftMotorMult(), 0.0f);
  EXPECT_EQ(rumble.getRightMotorMult(), 0.0f);
  rumble.Update();
  rumble.setBothMotorMult(1.0f);
  rumble.Update();
  // Infinity is not clamped to 1 as 7.0 would be: it becomes 0, so a bad value stops the motor
  // rather than running it at full strength.
  rumble.setBothMotorMult(inf);
  EXPECT_EQ(rumble.getLeftMotorMult(), 0.0f);
  rumble.Update();
  rumble.setBothMotorMult(nan);  // already 0: nothing to send
  rumble.Update();
  EXPECT_EQ(pads.sent, (std::vector<Request>{{0, 65535, 65535}, {0, 0, 0}, {0, 65535, 65535}, {0, 0, 0}}));
}

TEST_F(InputRumble, DestructionStopsTheMotors) {
  pads.Connect(0);
  {
    RumbleManager rumble;
    Settle(rumble);
    rumble.setBothMotorMult(1.0f);
    rumble.Update();
  }
  EXPECT_EQ(pads.sent, (std::vector<Request>{{0, 65535, 65535}, {0, 0, 0}}));
}

TEST_F(InputRumble, GivesUpAfter1069UpdatesWithoutAPad) {
  RumbleManager rumble{RumbleManager::FirstFrameSends{}};  // its zeros wait to be sent
  // Starts at 1, so it runs 1068 times, one short of the limit. With no pad, each Update asks all
  // four slots, which makes 1068 * 4 = 4272 queries.
  for (unsigned int i = 1; i < RumbleManager::kMaxAttempts; ++i) rumble.Update();
  EXPECT_EQ(pads.connectionQueries, 1068 * 4);
  rumble.Update();  // the 1069th still asks every pad once more
  EXPECT_EQ(pads.connectionQueries, 1069 * 4);
  rumble.Update();
  EXPECT_EQ(pads.connectionQueries, 1069 * 4);  // given up
  pads.Connect(0);
  rumble.Update();
  EXPECT_TRUE(pads.sent.empty());  // a pad plugged in later stays still
  // A new change makes the manager try again after it has given up.
  rumble.setBothMotorMult(0.5f);
  rumble.Update();
  EXPECT_EQ(pads.sent, (std::vector<Request>{{0, 32768, 32768}}));
}

TEST_F(InputRumble, APadPluggedInBeforeTheGiveUpGetsThePendingChange) {
  RumbleManager rumble{RumbleManager::FirstFrameSends{}};
  rumble.setBothMotorMult(0.25f);
  // 1000 updates stay below the limit of 1069, so the change is still pending when the pad
  // appears. Only the latest strengths go out, not the start-up zeros they replaced: 0.25 * 65535
  // = 16383.75, sent as 16384.
  for (int i = 0; i < 1000; ++i) rumble.Update();
  pads.Connect(2);
  rumble.Update();
  EXPECT_EQ(pads.sent, (std::vector<Request>{{2, 16384, 16384}}));
}

TEST_F(InputRumble, OnlyTheFirstConnectedPadRumbles) {
  pads.Connect(1);
  pads.Connect(3);
  RumbleManager rumble;
  Settle(rumble);
  rumble.setBothMotorMult(1.0f);
  rumble.Update();
  EXPECT_EQ(pads.sent, (std::vector<Request>{{1, 65535, 65535}}));
  EXPECT_EQ(pads.pads[3].low, 0);
}

}  // namespace
}  // namespace QX::Input::Joystick
