#include <gtest/gtest.h>

#include <cmath>

#include "ObjectsTestSupport.h"
#include "core/Timer.h"

namespace QX {
namespace {

class TimerOnClock : public Testing::SessionFixture {
 protected:
  // Frames of exactly 0.5 s; the first frame of the session has dt 0.
  void SetUp() override {
    SessionFixture::SetUp();
    SetFrameRate(2);
    session->RunFrame();
  }
  void Advance(int frames) {
    for (int i = 0; i < frames; ++i) session->RunFrame();
  }
};

TEST(Timer, WithoutSessionStartsAtZero) {
  ASSERT_EQ(gGameSession, nullptr);
  Timer t;
  EXPECT_EQ(t.startTime, 0.0f);
  EXPECT_EQ(t.endTime, 0.0f);
  EXPECT_FALSE(t.IsPaused());
  EXPECT_EQ(CurrentTime(), 0.0f);
}

TEST_F(TimerOnClock, PauseFreezesAndStartResumesWhereItStopped) {
  Timer t;
  Advance(4);
  EXPECT_EQ(t.GetTime(), 2.0f);
  t.Pause();
  Advance(2);
  EXPECT_EQ(t.GetTime(), 2.0f);
  t.Pause();  // a second pause changes nothing
  t.Reset();  // nor does a reset while paused, until Start
  EXPECT_EQ(static_cast<float>(t), 2.0f);
  t.Start();
  EXPECT_EQ(t.GetTime(), 2.0f);
  Advance(1);
  EXPECT_EQ(t.GetTime(), 2.5f);
}

TEST_F(TimerOnClock, EndedIsStrictAndPercentIsNotClamped) {
  Timer t;
  t.SetEndTime(1.0f);
  Advance(2);
  EXPECT_EQ(t.GetTime(), 1.0f);
  EXPECT_FALSE(t.Ended());
  EXPECT_EQ(t.GetPercentComplete(), 1.0f);
  Advance(1);
  EXPECT_TRUE(t.Ended());
  EXPECT_EQ(t.GetPercentComplete(), 1.5f);
  t.SetEndTime(0.0f);
  EXPECT_TRUE(std::isinf(t.GetPercentComplete()));
}

TEST_F(TimerOnClock, ResetCountsFromTheCurrentClock) {
  Advance(3);
  Timer t;
  EXPECT_EQ(t.startTime, 1.5f);
  Advance(1);
  t.Reset();
  EXPECT_EQ(t.GetTime(), 0.0f);
}

class EveryBeat : public Testing::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    SetFrameRate(60);
  }
};

TEST_F(EveryBeat, TicksOncePerFifthOfASecond) {
  int ones = 0, zeros = 0, twos = 0;
  // 120 frames of 1/60 s: the tenths cross from even to odd at 0.1, 0.3 ... 1.9.
  for (int frame = 0; frame < 120; ++frame) {
    session->RunFrame();
    const int before = gEveryTicks;
    ones += Every(1);
    if (gEveryTicks != before) {
      // A second and a third caller in the same tick frame each advance the count.
      zeros += Every(0);
      twos += Every(2);
      EXPECT_EQ(gEveryTicks, before + 3);
    }
  }
  EXPECT_EQ(ones, 10);
  EXPECT_EQ(zeros, 10);
  EXPECT_EQ(twos, 5);  // it sees every third count, so every other one is even
}

}  // namespace
}  // namespace QX
