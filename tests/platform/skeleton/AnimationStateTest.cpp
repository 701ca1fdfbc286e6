/*
 * Plays animations on the fixture skeleton in fixed time steps and compares bone poses, track
 * entry fields and listener calls with values worked out by hand. The usual path is to put an
 * entry on a track, step time with Frame, then read the bones or the entry. The rotation test
 * spells such a step out for its own skeleton: reset to the setup pose, update the state, apply
 * it. Whether an entry has been applied yet matters, because that decides if a later one mixes
 * from it or simply replaces it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestHooks.h"

using namespace QX::test;

namespace {

constexpr float kTolerance = 1e-3f;

// "swing" keys the hip (rotation 90 + 90 t over the first second) and the
// torso (x = 5 + 10 t); "idle" holds the hip at 90 + 40 and keys no torso.
TEST(SkeletonAnimationState, CrossFadeHalfwayThroughItsMix) {
  LoadedSkeleton s;
  ASSERT_NE(spAnimationState_setAnimationByName(s.state, 0, "swing", 1), nullptr);
  // Applying swing once, even with no time passing, is what makes the next set start a mix. An
  // entry that was never applied would be replaced without one.
  s.Frame(0);
  spTrackEntry* idle = spAnimationState_setAnimationByNameWithMix(s.state, 0, "idle", 1, 0.4f, 1);
  ASSERT_NE(idle, nullptr);
  EXPECT_FLOAT_EQ(idle->mixDuration, 0.4f);
  ASSERT_NE(idle->mixingFrom, nullptr);
  EXPECT_STREQ(idle->mixingFrom->animation->name, "swing");

  // Half of the 0.4 s mix. The hip goes from 108 to 130 by half, 108 + 11 = 119; the torso goes
  // from 5 + 10 * 0.2 = 7 to 5 by half, which is 6.
  s.Frame(0.2f);
  EXPECT_NEAR(idle->mixTime, 0.2f, 1e-6f);
  // Shared hip: swing at 0.2 s (108) cross-fades to idle (130) by half.
  EXPECT_NEAR(s.Bone("hip")->rotation, 119, kTolerance);
  // Torso keyed by swing alone: its value (7) fades towards the setup (5) by half.
  EXPECT_NEAR(s.Bone("torso")->x, 6, kTolerance);

  s.Frame(0.2f);  // mix complete
  EXPECT_NEAR(s.Bone("hip")->rotation, 130, kTolerance);
  EXPECT_NEAR(s.Bone("torso")->x, 5, kTolerance);
  // By this later frame the finished mix has let go of swing, and idle remains the current entry.
  s.Frame(0.1f);
  EXPECT_EQ(idle->mixingFrom, nullptr);
  EXPECT_EQ(spAnimationState_getCurrent(s.state, 0), idle);
}

TEST(SkeletonAnimationState, EmptyAnimationFadesATrackOut) {
  LoadedSkeleton s;
  spAnimationState_setAnimationByName(s.state, 0, "swing", 0);
  s.Frame(0.5f);
  EXPECT_NEAR(s.Bone("hip")->rotation, 135, kTolerance);

  // The last argument is the fade time in seconds, so the two half-second frames below reach its
  // middle and its end.
  spTrackEntry* empty = spAnimationState_setEmptyAnimation(s.state, 0, 1);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(spTrackEntry_isNullOrEmpty(empty));
  // swing keeps playing while it fades, from 0.5 s to 1 s. Had it stood still at 135, the
  // half-faded hip would read 112.5 instead.
  s.Frame(0.5f);
  // swing at 1 s holds 180; half faded towards the setup 90.
  EXPECT_NEAR(s.Bone("hip")->rotation, 135, kTolerance);
  EXPECT_NEAR(s.Bone("torso")->x, 5 + 5, kTolerance);
  s.Frame(0.5f);
  EXPECT_NEAR(s.Bone("hip")->rotation, 90, kTolerance);
  // These frames carry the empty entry past its end. The track then has no entry at all, and the
  // hip stays at its setup rotation because nothing poses it.
  for (int i = 0; i < 3; ++i) s.Frame(0.1f);
  EXPECT_EQ(spAnimationState_getCurrent(s.state, 0), nullptr);
  EXPECT_NEAR(s.Bone("hip")->rotation, 90, kTolerance);
}

TEST(SkeletonAnimationState, HigherTracksOverrideAndAlphaBlends) {
  LoadedSkeleton s;
  spAnimationState_setAnimationByName(s.state, 0, "swing", 1);
  spTrackEntry* idle = spAnimationState_setAnimationByName(s.state, 1, "idle", 1);
  // Alpha is set on the entry before the first frame, so it already counts there: 135 + (130 -
  // 135) * 0.5 = 132.5.
  idle->alpha = 0.5f;
  s.Frame(0.5f);
  // Track 0 gives 135, track 1 (130) at half weight.
  EXPECT_NEAR(s.Bone("hip")->rotation, 132.5f, kTolerance);
  EXPECT_NEAR(s.Bone("torso")->x, 10, kTolerance);  // only track 0 keys it
}

TEST(SkeletonAnimationState, AddQueuesWithDelayAndMix) {
  LoadedSkeleton s;
  spTrackEntry* swing = spAnimationState_addAnimationByName(s.state, 0, "swing", 0, 0);  // empty track: set
  EXPECT_EQ(spAnimationState_getCurrent(s.state, 0), swing);
  // delay > 0: seconds after the previous entry started.
  spTrackEntry* idle = spAnimationState_addAnimationByNameWithMix(s.state, 0, "idle", 1, 0.5f, 0.2f, 2);
  // The call's last four arguments are loop, delay, mix and time scale, here 1, 0.5, 0.2 and 2.
  EXPECT_FLOAT_EQ(idle->delay, 0.5f);
  EXPECT_FLOAT_EQ(idle->mixDuration, 0.2f);
  EXPECT_FLOAT_EQ(idle->timeScale, 2);
  EXPECT_EQ(swing->next, idle);
  // delay <= 0: previous duration (idle loops: 1 s) less the given mix, plus the delay.
  spTrackEntry* third = spAnimationState_addAnimationByNameWithMix(s.state, 0, "swing", 0, -0.1f, 0.3f, 1);
  EXPECT_NEAR(third->delay, 1 - 0.3f - 0.1f, 1e-6f);
  // An unknown name gives null and adds nothing to the queue.
  EXPECT_EQ(spAnimationState_addAnimationByName(s.state, 0, "no such", 0, 0), nullptr);
  EXPECT_FALSE(spTrackEntry_isQueueNullOrEmpty(swing));

  // Two steps of 0.25 add up to the 0.5 s delay exactly, with no rounding in float. This pins the
  // boundary case: reaching the delay in this frame doesn't yet switch entries.
  s.Frame(0.25f);
  s.Frame(0.25f);
  EXPECT_EQ(spAnimationState_getCurrent(s.state, 0), swing);  // started only as of the last apply
  s.Frame(0.1f);
  ASSERT_EQ(spAnimationState_getCurrent(s.state, 0), idle);
  EXPECT_EQ(idle->mixingFrom, swing);
  EXPECT_NEAR(idle->trackTime, 0.2f, 1e-5f);  // 0.1 s at time scale 2
  // The outgoing entry keeps advancing at its own scale while it mixes out: 0.5 + 0.1.
  EXPECT_NEAR(swing->trackTime, 0.6f, 1e-5f);
}

TEST(SkeletonAnimationState, AddEmptyAnimationEndsTheFadeBeforeThePreviousEnd) {
  LoadedSkeleton s;
  spAnimationState_setAnimationByName(s.state, 0, "swing", 0);  // 3 s
  spTrackEntry* empty = spAnimationState_addEmptyAnimation(s.state, 0, 0.5f, 0);
  EXPECT_TRUE(spTrackEntry_isNullOrEmpty(empty));
  // The 3 s of swing less the 0.5 s fade, plus a delay of 0, gives 2.5, so the fade finishes just
  // as swing does.
  EXPECT_FLOAT_EQ(empty->delay, 2.5f);
  // The entry ends with its own fade, so it doesn't hold the track any longer.
  EXPECT_FLOAT_EQ(empty->trackEnd, 0.5f);
  EXPECT_TRUE(spTrackEntry_isQueueNullOrEmpty(empty));
  // Null counts as empty in both helpers, so a missing current or next entry can be passed
  // straight in.
  EXPECT_TRUE(spTrackEntry_isNullOrEmpty(nullptr));
  EXPECT_TRUE(spTrackEntry_isQueueNullOrEmpty(nullptr));
}

TEST(SkeletonAnimationState, DelayedEntryIsNotAppliedUntilItsDelayPasses) {
  LoadedSkeleton s;
  // On an empty track the entry becomes the first one but keeps its delay, so the first frame
  // leaves the hip in the setup pose.
  spTrackEntry* swing = spAnimationState_addAnimationByName(s.state, 0, "swing", 0, 0.5f);
  s.Frame(0.25f);
  EXPECT_NEAR(s.Bone("hip")->rotation, 90, kTolerance);
  s.Frame(0.5f);  // 0.25 s past the delay
  // 0.25 + 0.5 - 0.5 = 0.25 s of playing time, which puts the hip at 90 + 90 * 0.25 = 112.5.
  EXPECT_NEAR(swing->trackTime, 0.25f, 1e-5f);
  EXPECT_NEAR(s.Bone("hip")->rotation, 112.5f, kTolerance);
}

TEST(SkeletonAnimationState, TimeScalesOfStateAndEntryMultiply) {
  LoadedSkeleton s;
  spTrackEntry* swing = spAnimationState_setAnimationByNameWithMix(s.state, 0, "swing", 0, 0, 0.5f);
  s.state->timeScale = 2;
  s.Frame(0.5f);
  // 0.5 s times 2 for the state times 0.5 for the entry.
  EXPECT_NEAR(swing->trackTime, 0.5f, 1e-6f);
  EXPECT_NEAR(s.Bone("hip")->rotation, 135, kTolerance);
}

TEST(SkeletonAnimationState, SettingOverAnEntryNeverAppliedReplacesItOutright) {
  LoadedSkeleton s;
  spAnimationState_setAnimationByName(s.state, 0, "swing", 0);
  // No frame runs between the two sets, so swing was never applied. The 0.5 s mix then has nothing
  // to mix from, and the first frame shows idle at full weight.
  spTrackEntry* idle = spAnimationState_setAnimationByNameWithMix(s.state, 0, "idle", 1, 0.5f, 1);
  EXPECT_EQ(idle->mixingFrom, nullptr);
  s.Frame(0.1f);
  EXPECT_NEAR(s.Bone("hip")->rotation, 130, kTolerance);
  // Track numbers outside the existing range, negative ones included, give null.
  EXPECT_EQ(spAnimationState_getCurrent(s.state, 5), nullptr);
  EXPECT_EQ(spAnimationState_getCurrent(s.state, -1), nullptr);
  EXPECT_EQ(spAnimationState_setAnimationByName(s.state, 0, "no such", 1), nullptr);
}

TEST(SkeletonAnimationState, RotationMixKeepsTheDirectionItStartedIn) {
  // The fixture only lends its JSON reader; the skeleton and state used below are built from the
  // inline text.
  LoadedSkeleton fixture;
  spSkeletonData* data = spSkeletonJson_readSkeletonData(fixture.json, R"({
    "bones": [ { "name": "root" } ],
    "animations": {
      "hold": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 0 } ] } } },
      "turn": { "bones": { "root": { "rotate": [ { "time": 0, "angle": 170 }, { "time": 1, "angle": 190 } ] } } } } })");
  ASSERT_NE(data, nullptr);
  spSkeleton* skeleton = spSkeleton_create(data);
  spAnimationStateData* stateData = spAnimationStateData_create(data);
  spAnimationState* state = spAnimationState_create(stateData);
  // The reset matters because mixing blends from the current pose; without it, each step would
  // blend on top of the previous result.
  auto frame = [&](float dt) {
    spSkeleton_setToSetupPose(skeleton);
    spAnimationState_update(state, dt);
    spAnimationState_apply(state, skeleton);
  };
  spAnimationState_setAnimationByName(state, 0, "hold", 1);
  frame(0);
  spAnimationState_setAnimationByNameWithMix(state, 0, "turn", 1, 1, 1);
  frame(0.25f);  // goal 175, a quarter of the way counter-clockwise
  // 175 * 0.25 = 43.75.
  EXPECT_NEAR(skeleton->bones[0]->rotation, 43.75f, kTolerance);
  frame(0.5f);  // goal 185: the short way is now clockwise, but the mix keeps turning on
  // At 0.75 of the mix, 185 * 0.75 = 138.75. Taking the short way to -175 would give -131.25, a
  // visible jump of the bone.
  EXPECT_NEAR(skeleton->bones[0]->rotation, 138.75f, kTolerance);
  // Disposal runs in reverse order of creation, since each object refers to ones made before it.
  spAnimationState_dispose(state);
  spAnimationStateData_dispose(stateData);
  spSkeleton_dispose(skeleton);
  spSkeletonData_dispose(data);
}

struct Recorded {
  std::vector<std::string> log;
};

// Appends one line per call to the log found through userData, which must be set before the first
// call. The event type indexes the name table, so the table must keep the order of the enum's
// values. An event key adds its name and integer, as in "event swing step 3".
void Listen(spAnimationState* state, spEventType type, spTrackEntry* entry, spEvent* event) {
  static const char* names[] = {"start", "interrupt", "end", "complete", "dispose", "event"};
  auto* r = static_cast<Recorded*>(state->userData);
  std::string line = std::string(names[type]) + " " + entry->animation->name;
  if (event) line += std::string(" ") + event->data->name + " " + std::to_string(event->intValue);
  r->log.push_back(line);
}

TEST(SkeletonAnimationState, ListenerHearsStartEventCompleteInterruptEndDispose) {
  LoadedSkeleton s;
  Recorded r;
  s.state->userData = &r;
  s.state->listener = Listen;
  spAnimationState_setAnimationByName(s.state, 0, "swing", 1);
  s.Frame(0);
  s.Frame(0.6f);  // passes the event key at 0.5 s
  // Track time becomes 3.2 s, only 0.2 s into the second loop, so this frame tells of the
  // completion but not of another event at 0.5 s.
  s.Frame(2.6f);  // passes the loop end at 3 s
  s.Frame(0.6f);  // the event again after the wrap
  spAnimationState_setAnimationByName(s.state, 0, "idle", 1);
  s.Frame(0.1f);
  s.Frame(0.1f);
  // idle has played just 0.2 s of its 1 s loop by now, so no completion of its own appears.
  const std::vector<std::string> expected = {
      "start swing", "event swing step 3", "complete swing", "event swing step 3",
      "interrupt swing", "start idle", "end swing", "dispose swing"};
  EXPECT_EQ(r.log, expected);
}

}  // namespace

namespace {

// Changes the track from inside the callback. The name check keeps idle's own completions from
// starting it over and over.
void PlayIdleOnComplete(spAnimationState* state, spEventType type, spTrackEntry* entry, spEvent*) {
  if (type == SP_ANIMATION_COMPLETE && std::string(entry->animation->name) == "swing")
    spAnimationState_setAnimationByName(state, 0, "idle", 1);
}

TEST(SkeletonAnimationState, ListenerMaySetAnAnimationWhileBeingTold) {
  LoadedSkeleton s;
  s.state->listener = PlayIdleOnComplete;
  spAnimationState_setAnimationByName(s.state, 0, "swing", 0);
  s.Frame(3.5f);  // completes on this apply; the listener queues idle
  spTrackEntry* current = spAnimationState_getCurrent(s.state, 0);
  ASSERT_NE(current, nullptr);
  EXPECT_STREQ(current->animation->name, "idle");
  // These frames let idle take over from swing, so the hip reaches idle's 130.
  s.Frame(0.1f);
  s.Frame(0.1f);
  EXPECT_NEAR(s.Bone("hip")->rotation, 130, kTolerance);
}

TEST(SkeletonAnimationState, AnimationObjectsClearingAndEmptyingEveryTrack) {
  LoadedSkeleton s;
  spAnimation* swing = spSkeletonData_findAnimation(s.data, "swing");
  spAnimation* idle = spSkeletonData_findAnimation(s.data, "idle");
  spTrackEntry* a = spAnimationState_setAnimationWithMix(s.state, 2, swing, 1, 0.3f, 0.5f);
  // Using track 2 first grows the list to three tracks, and the lower ones exist without an entry.
  EXPECT_EQ(s.state->tracksCount, 3);
  EXPECT_EQ(spAnimationState_getCurrent(s.state, 1), nullptr);
  EXPECT_FLOAT_EQ(a->mixDuration, 0.3f);
  EXPECT_FLOAT_EQ(a->timeScale, 0.5f);
  spTrackEntry* b = spAnimationState_addAnimationWithMix(s.state, 2, idle, 0, 1, 0.25f, 3);
  EXPECT_EQ(a->next, b);
  // A null animation is refused and leaves track 0 empty, so the add on the next line becomes its
  // first entry.
  EXPECT_EQ(spAnimationState_setAnimation(s.state, 0, nullptr, 1), nullptr);
  EXPECT_NE(spAnimationState_addAnimation(s.state, 0, idle, 1, 0), nullptr);
  s.Frame(0.1f);

  spAnimationState_setEmptyAnimations(s.state, 0.5f);
  EXPECT_TRUE(spTrackEntry_isNullOrEmpty(spAnimationState_getCurrent(s.state, 0)));
  EXPECT_TRUE(spTrackEntry_isNullOrEmpty(spAnimationState_getCurrent(s.state, 2)));
  EXPECT_EQ(spAnimationState_getCurrent(s.state, 2)->next, nullptr);  // the queue was discarded
  // Clearing drops the entry at once, with no fade, unlike setting an empty animation.
  spAnimationState_clearTrack(s.state, 2);
  EXPECT_EQ(spAnimationState_getCurrent(s.state, 2), nullptr);
  spAnimationState_clearTracks(s.state);
  EXPECT_EQ(spAnimationState_getCurrent(s.state, 0), nullptr);
  // With no entries left, nothing poses the hip and the frame leaves it at its setup rotation.
  s.Frame(0.1f);
  EXPECT_NEAR(s.Bone("hip")->rotation, 90, kTolerance);
}

}  // namespace
