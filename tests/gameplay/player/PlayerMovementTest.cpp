// Running, ground probes and jumping, in 1/60 s frames on a frictionless floor.
#include <cmath>

#include "PlayerTestSupport.h"
#include "gameplay/level/objects/KillAfterTime.h"

namespace QX::Testing {
namespace {

// Plays the player through whole frames with a set of held keys, or sets the controller's fields
// and calls one of its methods directly, then compares velocity, position and flags with
// worked-out numbers. RunSpeedAfter and JumpApex repeat the motion step by step from a default
// PlayerController, so those expectations follow its tunables, while literals such as 22.665 and
// 10.08 pin the values themselves. A test that needs several players in a row deletes the old one
// and runs a frame before making the next.
class PlayerMovementTest : public PlayerWorld {};
class PlayerJumpTest : public PlayerWorld {};

// Full input on the ground: +acceleration·dt, then the damping 1 - dt·9.
float RunSpeedAfter(int frames, float dt) {
  const PlayerController tunables;
  float v = 0.0f;
  // The push comes before the damping, so the damping also takes its share of the new push. At
  // 1/60 s the speed goes 0, (0 + 4) · 0.85 = 3.4, (3.4 + 4) · 0.85 = 6.29, and levels off at
  // 22.667.
  for (int i = 0; i < frames; ++i) v = (v + tunables.acceleration * dt) * (1.0f - dt * 9.0f);
  return v;
}

TEST_F(PlayerMovementTest, FullInputFollowsTheDampedRunCurve) {
  Standing();
  EXPECT_NEAR(V().x, 0.0f, 1e-6f);
  EXPECT_NEAR(At().y, kStandY, 0.05f) << "it rests";
  ASSERT_TRUE(controller->grounded);
  float expected = 0.0f;
  for (int n = 1; n <= 60; ++n) {
    Frame({keys.RightKey});
    expected = (expected + 4.0f) * 0.85f;
    ASSERT_NEAR(V().x, expected, 1e-3f) << "frame " << n;
  }
  EXPECT_NEAR(V().x, 22.665f, 2e-3f);
  // The literal curve and the one built from the tunables have to agree, so a changed acceleration
  // shows up here.
  EXPECT_NEAR(V().x, RunSpeedAfter(60, kStep), 1e-3f);
}

// The push and the damping are both scaled by the step, but the damping acts
// on the pushed velocity, so the run levels off at a·(1 - 9·dt)/9: a longer
// step gives a slower run, by design of the run, not by a missing dt.
TEST_F(PlayerMovementTest, LongerStepsLevelTheRunOffLower) {
  const std::pair<float, float> cases[] = {{1.0f / 60.0f, 22.667f}, {1.0f / 45.0f, 21.333f}, {1.0f / 30.0f, 18.667f}};
  MakeFloor();
  for (auto [dt, steady] : cases) {
    MakePlayer({0.0f, kStandY});
    Frames(30);
    // Three seconds in whole frames: 180, 135 and 90. Rounding matters because the float quotient
    // can fall just short of the whole number, and the cast alone would then drop a frame.
    const int frames = static_cast<int>(std::lround(3.0f / dt));
    Frames(frames, {keys.LeftKey}, dt);
    EXPECT_NEAR(V().x, -RunSpeedAfter(frames, dt), 1e-3f) << dt;
    // At 1/30 s the push is 8 and the damping 0.7, so the run settles at 0.7 · 8 / 0.3 = 18.667.
    // The sign is negative because the left key is held.
    EXPECT_NEAR(V().x, -steady, 0.01f) << dt;
    player->Delete();
    Frames(1);
  }
}

TEST_F(PlayerMovementTest, LettingGoBrakesWithTheGroundFriction) {
  Standing();
  Frames(10, {keys.RightKey});
  const float before = V().x;
  Frame({});
  // One frame without keys leaves 1 - 10/60 of the speed, about 18.2 down to 15.2.
  EXPECT_NEAR(V().x, before * (1.0f - kStep * 10.0f), 1e-3f);
  EXPECT_FLOAT_EQ(controller->frictionNoInput, 10.0f);
  EXPECT_FLOAT_EQ(controller->frictionWithInput, 9.0f);
}

TEST_F(PlayerMovementTest, ALightTiltAt30HzStopsInsteadOfReversing) {
  Standing();
  // 9 · 3.67 / 30 is above 1: unclamped the velocity would flip sign every frame.
  controller->lastDt = 1.0f / 30.0f;
  body->velocity = {5.0f, 0.0f};
  controller->moveX = 0.11f;
  // Called without a frame, so it works on the step, tilt and velocity set above. The result must
  // be exactly zero, which a merely small remainder would fail.
  controller->UpdateHorizontalMovement();
  EXPECT_EQ(V().x, 0.0f);
}

TEST_F(PlayerMovementTest, ProbesFindOnlyFloorsThePlayerCanStandOn) {
  struct Case {
    const char* what;
    const char* tag;
    bool ghost;
    bool grounded;
  } cases[] = {
      {"a plain floor", nullptr, false, true},
      {"a floor tagged NOPLAYERCOLLIDE", "NOPLAYERCOLLIDE", false, false},
      {"a ghost floor", nullptr, true, false},
      {"a floor tagged Player", "Player", false, false},
  };
  for (const Case& c : cases) {
    Object* floor = MakeFloor(c.what);
    if (c.tag != nullptr) floor->AddTag(c.tag);
    floor->GetComponent<Collider>()->setGhost(c.ghost);
    MakePlayer({0.0f, kStandY});
    // Locked in place, the player stays at standing height even over a floor that would let it
    // through, so the outcome depends on the probes alone.
    body->LockPosition();
    Frames(3);
    EXPECT_EQ(controller->grounded, c.grounded) << c.what;
    EXPECT_EQ(controller->IsGroundedDown(), c.grounded) << c.what;
    EXPECT_FALSE(controller->wallLeft || controller->wallRight) << c.what;
    // The floor goes with its case, or the next case's probes could still find it.
    floor->Delete();
    player->Delete();
    Frames(1);
  }
}

TEST_F(PlayerMovementTest, WithoutItsTagThePlayerDoesNotStandOnItself) {
  // The down probes start inside the player's own ellipse.
  MakePlayer({0.0f, 50.0f}, Parts{.playerTag = false});
  body->LockPosition();
  Frames(2);
  EXPECT_FALSE(controller->grounded);
  EXPECT_FALSE(controller->IsGrounded());
  EXPECT_FALSE(controller->IsGroundedLong());
}

// A wall in reach satisfies IsGrounded, while IsGroundedDown asks for something underfoot.
TEST_F(PlayerMovementTest, AWallAloneIsGroundButNotGroundBelow) {
  MakeBlock("Wall", {-1.0f, 0.0f}, {1.0f, 20.0f});
  MakePlayer({0.2f, 0.0f});
  body->LockPosition();
  Frames(2);
  EXPECT_TRUE(controller->wallLeft);
  EXPECT_FALSE(controller->wallRight);
  EXPECT_TRUE(controller->IsGrounded());
  EXPECT_FALSE(controller->IsGroundedDown());
}

TEST_F(PlayerMovementTest, LandingFasterThanSixPlaysTheLandingCue) {
  const std::pair<float, bool> cases[] = {{-6.1f, true}, {-6.0f, false}, {-2.0f, false}};
  Standing();
  for (auto [vy, plays] : cases) {
    // The cue belongs to the change from air to ground, so that change is staged by hand for each
    // speed. No frame runs in between, and the player stays where it stood.
    controller->grounded = false;
    // Cleared so that a cue left from an earlier case cannot pass for this one.
    emitter->SetCurrentCue(nullptr);
    body->velocity = {0.0f, vy};
    controller->CheckGrounded(controller->grounded, controller->wallLeft, controller->wallRight, 1.2f, true);
    EXPECT_TRUE(controller->grounded) << vy;
    // The limit is strict: -6.1 plays the cue and -6.0 does not.
    EXPECT_EQ(emitter->_currentCue == Cue("PlayerLand"), plays) << vy;
    // Already on the ground: no second landing.
    emitter->SetCurrentCue(nullptr);
    controller->CheckGrounded(controller->grounded, controller->wallLeft, controller->wallRight, 1.2f, true);
    EXPECT_EQ(emitter->_currentCue, nullptr) << vy;
  }
}

TEST_F(PlayerMovementTest, InputDisabledClearsTheInputUnlessToldToKeepIt) {
  Standing();
  Frames(5, {keys.RightKey});
  controller->InputEnabled = false;
  controller->DontClearInput = true;
  Frame({});
  EXPECT_EQ(controller->moveX, 1.0f) << "kept: it runs on";
  controller->DontClearInput = false;
  // Right is held this time, so the zero shows that the key is ignored while input is disabled,
  // not that it was up.
  Frame({keys.RightKey});
  EXPECT_EQ(controller->moveX, 0.0f);
}

TEST_F(PlayerMovementTest, AScriptPlayedTwiceGivesTheSamePositions) {
  auto play = [this] {
    std::vector<glm::vec2> track;
    MakeFloor();
    MakeBlock("Wall", {30.0f, 5.0f}, {1.0f, 10.0f});
    MakePlayer({0.0f, kStandY});
    for (int i = 0; i < 240; ++i) {
      std::set<int> down;
      // Right is down for frames 11 to 149, with a short jump at 41 to 43 and a long one at 101 to
      // 129; left follows from 181. The wall at 30 brings collisions into the comparison.
      if (i > 10 && i < 150) down.insert(keys.RightKey);
      if ((i > 40 && i < 44) || (i > 100 && i < 130)) down.insert(keys.JumpKey);
      if (i > 180) down.insert(keys.LeftKey);
      Frame(down);
      track.push_back(At());
    }
    return track;
  };
  const std::vector<glm::vec2> first = play();
  // The fixture is rebuilt by hand so the second run starts in a fresh world within the same test;
  // gtest's own TearDown then ends that second world.
  TearDown();
  SetUp();
  const std::vector<glm::vec2> second = play();
  ASSERT_EQ(first.size(), second.size());
  // Positions are compared exactly, without a tolerance, since the same script must give the same
  // floats.
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
  // Guards against two tracks that match because the player stood still.
  EXPECT_GT(first[150].x, 10.0f) << "it ran";
}

// The apex of a jump from rest: two steps at gravity multiplier 1 while the
// probes still reach the floor, then the tunable multiplier.
float JumpApex(float dt) {
  const PlayerController t;
  float v = t.jumpPower, y = 0.0f, apex = 0.0f;
  for (int step = 0; step < 1000; ++step) {
    // The velocity changes before the position does. With 32 at the start, two light steps rise
    // 1.06 units; about 35 more, losing 0.9 of speed each, add 9.02, which gives the 10.08 tested
    // below.
    v -= 10.0f * dt * (step < 2 ? 1.0f : t.gravity);
    y += v * dt;
    apex = std::max(apex, y);
  }
  return apex;
}

TEST_F(PlayerJumpTest, ATappedJumpReachesTheApexTheTunablesGive) {
  Standing();
  const float rest = At().y;
  Frame({keys.JumpKey});
  // Still the full jump speed: gravity first shows in the next frame.
  EXPECT_FLOAT_EQ(V().y, 32.0f);
  float apex = rest;
  for (int i = 0; i < 90; ++i) {
    Frame({});
    apex = std::max(apex, At().y);
  }
  EXPECT_NEAR(apex - rest, JumpApex(kStep), 0.02f);
  EXPECT_NEAR(apex - rest, 10.08f, 0.02f);
  const PlayerController t;
  // The plain v² / 2g formula comes out lower than the real apex because it leaves out the two
  // light steps at the start.
  EXPECT_NEAR(t.jumpPower * t.jumpPower / (2.0f * 10.0f * t.gravity), 9.48f, 0.01f) << "first order";
  EXPECT_TRUE(controller->grounded) << "back down";
}

// The jump's dust puff goes when its eight frames have played; two seconds is
// its time limit should the animation never end.
TEST_F(PlayerJumpTest, TheDustPuffGoesWithItsAnimation) {
  Standing();
  Frame({keys.JumpKey});
  Object* dust = space->GetObjectByName("DustEffect").Get();
  ASSERT_TRUE(dust);
  ASSERT_TRUE(dust->GetComponent<KillAfterTime>());
  EXPECT_FLOAT_EQ(dust->GetComponent<KillAfterTime>()->m_KillLength, 2.0f);
  Frames(15);
  // Looked up by name again, since the pointer taken above may no longer point at a live object.
  EXPECT_TRUE(space->GetObjectByName("DustEffect").Get()) << "at 0.25 s";
  Frames(10);
  EXPECT_FALSE(space->GetObjectByName("DustEffect").Get()) << "at 0.42 s";
}

TEST_F(PlayerJumpTest, AHeldJumpJumpsAgainOnTouching) {
  Standing();
  int jumps = 0;
  float last = 0.0f;
  for (int i = 0; i < 240; ++i) {
    Frame({keys.JumpKey});
    // Counts the frame in which the speed becomes 32, so a jump speed seen twice in a row still
    // counts once.
    if (V().y == 32.0f && last != 32.0f) ++jumps;
    last = V().y;
  }
  EXPECT_GE(jumps, 3);
}

TEST_F(PlayerJumpTest, TheFallStopsAtTheLowestSpeed) {
  MakePlayer({0.0f, 500.0f});
  float lowest = 0.0f;
  for (int i = 0; i < 120; ++i) {
    Frame({});
    lowest = std::min(lowest, V().y);
  }
  // The minimum over the whole fall shows that the limit is not overshot on the way, and the last
  // speed shows that it holds.
  EXPECT_FLOAT_EQ(lowest, -45.0f);
  EXPECT_FLOAT_EQ(V().y, -45.0f);
}

TEST_F(PlayerJumpTest, HoldingDownFallsFaster) {
  MakePlayer({0.0f, 500.0f});
  Frames(2);
  Frame({});
  const float free = V().y;
  Frame({});
  const float step = V().y - free;
  Frame({keys.DownKey});
  // The plain frame's change is measured first, so what is left is the key's own part: 100 / 60 =
  // 1.667 more downward speed in one frame. This early the fall is far from its -45 limit, which
  // would hide the difference.
  EXPECT_NEAR(V().y - (free + step), step - 100.0f * kStep, 1e-3f);
}

TEST_F(PlayerJumpTest, AWallJumpPushesAwayAndTwoWallsCancel) {
  struct Case {
    const char* what;
    bool left, right;
    float vx;
  } cases[] = {
      {"wall on the left", true, false, 24.0f},
      {"wall on the right", false, true, -24.0f},
      {"walls on both sides", true, true, 0.0f},
  };
  for (const Case& c : cases) {
    std::vector<Object*> walls;
    if (c.left) walls.push_back(MakeBlock("WallL", {-1.2f, 0.0f}, {1.0f, 20.0f}));
    if (c.right) walls.push_back(MakeBlock("WallR", {1.2f, 0.0f}, {1.0f, 20.0f}));
    MakePlayer({0.0f, 0.0f});
    Frames(1);
    // Probes again at the current place, so Jump works from fresh wall flags.
    controller->CheckGrounded(controller->grounded, controller->wallLeft, controller->wallRight, 1.2f, true);
    ASSERT_FALSE(controller->grounded) << c.what;
    body->velocity = {0.0f, -3.0f};
    controller->jumpInput = true;
    controller->Jump();
    EXPECT_FLOAT_EQ(V().x, c.vx) << c.what;
    // The jump replaces the vertical speed: adding to the fall of -3 would give 29.
    EXPECT_FLOAT_EQ(V().y, 32.0f) << c.what;
    for (Object* w : walls) w->Delete();
    player->Delete();
    Frames(1);
  }
}

TEST_F(PlayerJumpTest, NoJumpWhileRisingFastDashingOrInTheAir) {
  MakePlayer({0.0f, 200.0f});
  Frames(1);
  controller->jumpInput = true;
  body->velocity = {0.0f, -1.0f};
  controller->Jump();
  EXPECT_FLOAT_EQ(V().y, -1.0f) << "nothing to push off";
  // Set by hand in mid-air so that missing ground cannot be what stops the next two jumps.
  controller->grounded = true;
  body->velocity = {0.0f, 16.5f};
  controller->Jump();
  EXPECT_FLOAT_EQ(V().y, 16.5f) << "still rising faster than half the jump";
  controller->attacking = true;
  // At zero speed the rising limit of 16 cannot be the cause, which leaves the attacking flag.
  body->velocity = {0.0f, 0.0f};
  controller->Jump();
  EXPECT_FLOAT_EQ(V().y, 0.0f) << "dashing";
}

}  // namespace
}  // namespace QX::Testing
