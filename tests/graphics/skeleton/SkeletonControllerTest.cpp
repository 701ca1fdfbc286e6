/*
 * Drives a controller that maps animation modes to sequences and loads the chosen one onto a
 * skeleton's animation state. SetState also hooks the controller to that state, so that the
 * runtime can report starts and ends to it. A start makes it busy; an end with all tracks idle
 * takes the next queued request or, if there is none, ends the busy time. The tests call the two
 * handlers by hand, which lets them choose the moment and the entry passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "SkeletonTestSupport.h"
#include "graphics/SkeletonController.h"

namespace QX {
namespace {

using Controller = SkeletonController<TestAnimationModes>;

class SkeletonControllerTest : public Testing::SkeletonTest {
 protected:
  void SetUp() override {
    // The base must be set up first, since the rig is made with what it prepares.
    SkeletonTest::SetUp();
    rig = MakeSkeletonObject("skeleton.atlas");
    skeleton = rig->GetComponent<Skeleton>();
    state = skeleton->GetAnimationState();
    // The sequences are built from this rig's own data, because loading does nothing on a skeleton
    // of other data.
    AnimationSequence idle(skeleton->GetSkeletonData());
    idle.Add("idle", 0, true, 0.0f);
    AnimationSequence jump(skeleton->GetSkeletonData());
    jump.Add("swing", 0, false, 0.3f);
    // Two modes get a sequence; JUSTLEGS is left out and serves as the mode without one.
    controller.sequences.emplace(TestAnimationModes::IDLE, idle);
    controller.sequences.emplace(TestAnimationModes::JUMP, jump);
  }

  // A sequence's track 0 plays on state track 1, above the empty entry. The result is null once
  // the tracks are cleared.
  spTrackEntry* Playing() { return spAnimationState_getCurrent(state, 1); }

  Object* rig = nullptr;
  Skeleton* skeleton = nullptr;
  spAnimationState* state = nullptr;
  Controller controller;
};

TEST_F(SkeletonControllerTest, SetStateHooksAndLoadsTheModesSequence) {
  EXPECT_FALSE(controller.hooked);
  controller.SetState(TestAnimationModes::JUMP, rig->GetHandle(), 0.2f, false);
  EXPECT_TRUE(controller.hooked);
  // The field is an untyped pointer, so it has to be written and read back as the same type, here
  // the base class.
  EXPECT_EQ(state->rendererObject, static_cast<SkeletonControllerBase*>(&controller));
  EXPECT_NE(state->listener, nullptr);
  EXPECT_EQ(controller.currentMode, TestAnimationModes::JUMP);
  ASSERT_NE(Playing(), nullptr);
  EXPECT_STREQ(Playing()->animation->name, "swing");
  // A mode without a sequence changes nothing; neither does a null state.
  controller.SetState(TestAnimationModes::JUSTLEGS, state, 0.2f, false);
  controller.SetState(TestAnimationModes::IDLE, static_cast<spAnimationState*>(nullptr), 0.2f, false);
  controller.SetState(TestAnimationModes::IDLE, GameObjHandle(), 0.2f, false);
  EXPECT_EQ(controller.currentMode, TestAnimationModes::JUMP);
  EXPECT_STREQ(Playing()->animation->name, "swing");
}

TEST_F(SkeletonControllerTest, SkipIfSameWhileBusyDoesNothingOtherwiseReloads) {
  // Skipping is asked for here too, but the controller is not busy yet, so the sequence is loaded.
  controller.SetState(TestAnimationModes::IDLE, state, 0.0f, true);
  spTrackEntry* first = Playing();
  ASSERT_NE(first, nullptr);
  // The runtime would call this as the animation starts.
  controller.OnAnimationStart(state, 1, first, nullptr);
  EXPECT_TRUE(controller.busy);
  controller.SetState(TestAnimationModes::IDLE, state, 0.0f, true);
  EXPECT_EQ(Playing(), first);
  controller.SetState(TestAnimationModes::IDLE, state, 0.0f, false);
  // Without the skip the same mode is loaded afresh, so the entry is a new one although the
  // animation is the same.
  EXPECT_NE(Playing(), first);
  EXPECT_STREQ(Playing()->animation->name, "idle");
}

TEST_F(SkeletonControllerTest, AllTracksIdleTakesTheNextRequestOrEndsBusy) {
  controller.SetState(TestAnimationModes::JUMP, state, 0.0f, false);
  controller.OnAnimationStart(state, 1, Playing(), nullptr);
  ASSERT_TRUE(controller.busy);
  controller.requests.push_back({TestAnimationModes::IDLE, 0.0f});
  // The entry that ends, kept alive on a state of its own (the runtime passes
  // an entry before it is disposed).
  spAnimationState* other = spAnimationState_create(skeleton->animationStateData);
  spTrackEntry* ended = spAnimationState_setAnimationByName(other, 0, "swing", 0);
  // Still playing: nothing.
  controller.OnAnimationEnd(state, 1, ended, nullptr);
  // JUMP's entry is still on track 1, so this end is not the last and the request waits.
  EXPECT_EQ(controller.requests.size(), 1u);
  // Every track idle: the request is taken.
  spAnimationState_clearTracks(state);
  controller.OnAnimationEnd(state, 1, ended, nullptr);
  EXPECT_TRUE(controller.requests.empty());
  EXPECT_EQ(controller.currentMode, TestAnimationModes::IDLE);
  ASSERT_NE(Playing(), nullptr);
  EXPECT_STREQ(Playing()->animation->name, "idle");
  // Taking a request keeps the controller busy, with no gap between the two modes.
  EXPECT_TRUE(controller.busy);
  // An empty entry is no end; with the queue empty the controller rests.
  spAnimationState_clearTracks(state);
  // A null entry is ignored even with every track idle and no request left, so the controller
  // stays busy until a real entry ends.
  controller.OnAnimationEnd(state, 1, nullptr, nullptr);
  EXPECT_TRUE(controller.busy);
  controller.OnAnimationEnd(state, 1, ended, nullptr);
  EXPECT_FALSE(controller.busy);
  // Kept until now because the ended entry belongs to this state and goes with it.
  spAnimationState_dispose(other);
}

TEST(SkeletonControllerNames, StateEnumToStringNamesTheEnumeration) {
  Controller controller;
  // The text names the enumeration's type and not the value passed, so JUMP does not appear in it.
  EXPECT_EQ(controller.StateEnumToString(TestAnimationModes::JUMP),
            "StateEnumToString not implemented for enum QX::TestAnimationModes");
  // Pins the numbers of these two modes, so that reordering the enumeration is noticed.
  EXPECT_EQ(static_cast<int>(TestAnimationModes::IDLEWITHLEGS), 1);
  EXPECT_EQ(static_cast<int>(TestAnimationModes::JUSTLEGS), 2);
}

}  // namespace
}  // namespace QX
