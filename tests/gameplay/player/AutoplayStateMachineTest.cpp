// The autoplay state machine: durations, the draws that pick the next state,
// and a draw that repeats the state.
#include <gtest/gtest.h>

#include "core/Random.h"
#include "gameplay/player/AutoplayStateMachine.h"

namespace QX {
namespace {

using ID = AutoplayStateMachine::State_ID;

TEST(AutoplayStateMachine, StartsIdleWithTheDurations) {
  const AutoplayStateMachine machine;
  EXPECT_EQ(machine.current_state, ID::Idle);
  const float durations[] = {0.3f, 0.5f, 2.0f, 2.0f, 0.5f, 0.2f, 0.2f, 2.0f, 3.0f};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(machine.states[i].id, static_cast<ID>(i));
    EXPECT_FLOAT_EQ(machine.states[i].duration, durations[i]);
    EXPECT_FLOAT_EQ(machine.states[i].timer, 0.0f);
  }
  const AutoplayStateMachine::State alone;
  EXPECT_EQ(alone.id, ID::INVALID);
}

TEST(AutoplayStateMachine, AStateLastsUntilItsDurationIsPassed) {
  AutoplayStateMachine machine;
  machine.current_state = ID::Jumping;
  machine.Update(0.25f);
  machine.Update(0.25f);  // exactly 0.5: not over yet
  EXPECT_EQ(machine.current_state, ID::Jumping);
  EXPECT_FLOAT_EQ(machine.states[1].timer, 0.5f);
}

// Each draw is worked out from the same seed: the first number decides
// jump or random, the second is the random state.
TEST(AutoplayStateMachine, RunningRightGoesToJumpingInSixOfTenDraws) {
  int jumps = 0, randoms = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SeedRand(seed);
    const int first = Rand();
    const int second = Rand();
    const int third = Rand();
    SeedRand(seed);
    AutoplayStateMachine machine;
    machine.current_state = ID::RunningRight;
    machine.Update(2.01f);
    const ID expected = first % 10 >= 6 ? static_cast<ID>(second % 9) : ID::Jumping;
    SCOPED_TRACE(seed);
    EXPECT_EQ(machine.current_state, expected);
    if (expected == ID::RunningRight) {
      // The draw repeated the state: its clock runs on, nothing else changes.
      EXPECT_EQ(machine.prev_state, ID::Idle);
      EXPECT_FLOAT_EQ(machine.states[2].timer, 2.01f);
    } else {
      EXPECT_EQ(machine.prev_state, ID::RunningRight);
      EXPECT_EQ(machine.some_random_per_state_val, first % 10 >= 6 ? third : second);
      EXPECT_FLOAT_EQ(machine.states[static_cast<int>(expected)].timer, 0.0f);
    }
    (first % 10 >= 6 ? randoms : jumps) += 1;
  }
  // Six residues of ten jump.
  EXPECT_NEAR(jumps / 200.0, 0.6, 0.1);
  EXPECT_GT(randoms, 0);
}

TEST(AutoplayStateMachine, GrapplingDashesByParityAndStrayIdsReturnToIdle) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SeedRand(seed);
    const int draw = Rand();
    SeedRand(seed);
    AutoplayStateMachine machine;
    machine.current_state = ID::Grappling;
    machine.Update(0.6f);
    EXPECT_EQ(machine.current_state, draw % 2 != 0 ? ID::DashingLeft : ID::DashingRight);
  }
  AutoplayStateMachine stray;
  stray.current_state = ID::INVALID;
  stray.Update(0.01f);
  EXPECT_EQ(stray.current_state, ID::Idle);
  EXPECT_EQ(stray.prev_state, ID::INVALID);
}

}  // namespace
}  // namespace QX
