/*
 * Checks how a lever turns while the player hangs on its latch, when it switches its target on,
 * and what it tells the door, the space and the checkpoint record. A test makes the lever, sends
 * pick-up events to the latch the lever built for itself, and runs a frame after each one; at the
 * far stop the change event lands in a recorded list. Frames have to run before hanging, so that
 * the lever has started.
 */
#include <cmath>
#include <vector>

#include "EventRecorder.h"
#include "HealthBuddyTestSupport.h"
#include "gameplay/level/flow/LevelSwitchManager.h"
#include "gameplay/player/GrappleSwitch.h"
#include "gameplay/player/Latch.h"

namespace QX::Testing {
namespace {

class GrappleSwitchTest : public BuddyWorld {
 protected:
  void SetUp() override {
    BuddyWorld::SetUp();
    MakePlayer({0.0f, -10.0f});
    door = MakeObject("Door", {20.0f, 0.0f});
    Listen(*door, &changes);
  }
  GrappleSwitch* MakeSwitch() {
    Object* o = MakeObject("Lever", {0.0f, 0.0f});
    o->CreateComponent<Sprite>();
    GrappleSwitch* lever = o->CreateComponent<GrappleSwitch>();
    lever->_TargetName = "Door";
    o->InitializeObject();
    return lever;
  }
  // One frame with the player hanging on the lever's latch.
  void Hang(GrappleSwitch* lever, int frames) {
    for (int i = 0; i < frames; ++i) {
      // The event goes out anew before every frame, since one pick-up counts for a single update;
      // to let go, a test just runs frames without it.
      PickUpEvent event;
      event.player = player->GetComponent<Transform>()->GetHandle();
      lever->latchObject->Dispatch(&event);
      Frames(1);
    }
  }
  static float Angle(GrappleSwitch* lever) {
    // Measured from restAngle, so 0 is the middle of the swing: the lever starts at +40 degrees
    // and is on at -40.
    return lever->jointObject->GetComponent<Transform>()->GetWorldRotation() - lever->restAngle;
  }
  Object* door = nullptr;
  std::vector<SwitchChangeEvent> changes;
};

TEST_F(GrappleSwitchTest, BuildsTheLeverStandingFortyDegreesOut) {
  GrappleSwitch* lever = MakeSwitch();
  Frames(2);
  ASSERT_TRUE(lever->started);
  for (const char* name : {"SwitchHandle", "Switch_Latch", "SwitchJoint", "SwitchLight", "SwitchParticles"})
    EXPECT_NE(space->GetObjectByName(name).Get(), nullptr) << name;
  EXPECT_NEAR(Angle(lever), 0.6981317f, 1e-5f);
  EXPECT_TRUE(lever->latchObject->GetComponent<Latch>()->IsStationary);
  EXPECT_FALSE(lever->latchObject->GetComponent<Latch>()->LaunchPast);
}

TEST_F(GrappleSwitchTest, TwoThirdsOfASecondOfHangingTurnsItOnOnceWithAShortRumble) {
  GrappleSwitch* lever = MakeSwitch();
  Frames(2);
  Hang(lever, 20);
  // 2.094395 rad/s is 120 degrees a second, or 2 degrees a frame: 20 frames take the lever from 40
  // degrees down to 0.
  EXPECT_NEAR(Angle(lever), 0.6981317f - 20 * 2.094395f / 60.0f, 1e-4f);
  Frames(30);
  EXPECT_NEAR(Angle(lever), 0.0f, 1e-4f) << "let go halfway, it stays";
  EXPECT_FALSE(lever->isOn);
  // With the 20 before, these make 39 frames and 78 of the 80 degrees, one frame short of the
  // stop.
  Hang(lever, 19);
  EXPECT_FALSE(lever->isOn);
  EXPECT_TRUE(changes.empty());
  Hang(lever, 2);
  EXPECT_TRUE(lever->isOn) << "80 degrees in 40 updates";
  EXPECT_NEAR(Angle(lever), -0.6981317f, 1e-5f);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes[0].NewState);
  EXPECT_FALSE(changes[0].IsSetup);
  EXPECT_TRUE(lever->rumbling);
  // 0.2 s is 12 frames: after 11 the rumble still runs, after 13 it must have ended.
  Frames(11);
  EXPECT_TRUE(lever->rumbling);
  Frames(2);
  EXPECT_FALSE(lever->rumbling) << "0.2 s";
  Hang(lever, 30);
  EXPECT_EQ(changes.size(), 1u) << "on once";
  EXPECT_NEAR(Angle(lever), -0.6981317f, 1e-5f);
}

TEST_F(GrappleSwitchTest, ARestoreBeforeStartStillReachesItsDoor) {
  GrappleSwitch* lever = MakeSwitch();
  lever->isOn = true;
  // No frame has run, so the lever has not started; the restore is held until the first frame and
  // then reaches the door marked as set-up.
  lever->PerformSwitch(true);
  EXPECT_TRUE(changes.empty());
  Frames(1);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes[0].NewState);
  EXPECT_TRUE(changes[0].IsSetup);
  EXPECT_NEAR(Angle(lever), -0.6981317f, 1e-5f);
  EXPECT_FALSE(lever->rumbling) << "a restore does not rumble";
}

// A lever with a space target also tells the space, by that trigger name, once
// it turns on and again when a reload restores it on; one without tells nothing.
TEST_F(GrappleSwitchTest, TurningOnSendsItsSpaceTargetToTheSpace) {
  std::vector<EnvironmentTriggerEvent> told;
  Listen(*space, &told);
  GrappleSwitch* plain = MakeSwitch();
  GrappleSwitch* lever = MakeSwitch();
  lever->_SpaceTarget = "SewerGateOpen";
  Frames(2);
  Hang(plain, 45);
  ASSERT_TRUE(plain->isOn);
  EXPECT_TRUE(told.empty()) << "an empty space target sends nothing";
  Hang(lever, 39);
  EXPECT_TRUE(told.empty()) << "not before it is on";
  Hang(lever, 2);
  ASSERT_TRUE(lever->isOn);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].triggerName, "SewerGateOpen");
  EXPECT_FALSE(told[0].m_SetUp);
  Hang(lever, 10);
  EXPECT_EQ(told.size(), 1u) << "once";
  lever->PerformSwitch(true);  // a reload's restore
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1].triggerName, "SewerGateOpen");
  EXPECT_FALSE(told[1].m_SetUp);
}

TEST_F(GrappleSwitchTest, ACheckpointRecordsTheState) {
  GrappleSwitch* lever = MakeSwitch();
  Frames(2);
  CheckpointCollisionEvent touched;
  space->Dispatch(&touched);
  EXPECT_EQ(space->GetLevelSwitchManager()->GetSwitchStates().at("Lever"), false);
  // The flag is set directly with no switching, so the second record shows that the state is read
  // when the checkpoint is touched.
  lever->isOn = true;
  space->Dispatch(&touched);
  EXPECT_EQ(space->GetLevelSwitchManager()->GetSwitchStates().at("Lever"), true);
}

}  // namespace
}  // namespace QX::Testing
