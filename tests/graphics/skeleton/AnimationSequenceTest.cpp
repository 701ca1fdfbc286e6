/*
 * Builds animation sequences over a skeleton's data and reads back, entry by entry, what loading
 * them leaves on a runtime animation state. Load puts an empty animation on state track 0 and
 * shifts the sequence's tracks up by one, so sequence track 0 is read at state track 1. Its result
 * is one more than the number of sequence tracks, or 0 when nothing was loaded. One fixture drives
 * the runtime directly from files; the other loads through an object and its skeleton component.
 */
#include <gtest/gtest.h>

#include <string>

#include "SkeletonTestSupport.h"
#include "graphics/AnimationSequence.h"

namespace QX {
namespace {

// The sequence fixture (A 2 s, B 1 s, C 0.5 s) read on the fixture atlas.
class AnimationSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each step takes the one before: the atlas feeds the reader, the reader makes the data, and
    // the state data and state are built on that.
    atlas = spAtlas_createFromFile(QX_FIXTURES_DIR "/skeleton/skeleton.atlas", nullptr);
    json = spSkeletonJson_create(atlas);
    data = spSkeletonJson_readSkeletonDataFile(json, QX_FIXTURES_DIR "/skeleton/sequence.json");
    ASSERT_NE(data, nullptr) << json->error;
    stateData = spAnimationStateData_create(data);
    state = spAnimationState_create(stateData);
  }
  void TearDown() override {
    // Disposed in the reverse of creation, because the later pieces point into the earlier ones.
    spAnimationState_dispose(state);
    spAnimationStateData_dispose(stateData);
    spSkeletonData_dispose(data);
    spSkeletonJson_dispose(json);
    spAtlas_dispose(atlas);
  }

  spAtlas* atlas = nullptr;
  spSkeletonJson* json = nullptr;
  spSkeletonData* data = nullptr;
  spAnimationStateData* stateData = nullptr;
  spAnimationState* state = nullptr;
};

TEST_F(AnimationSequenceTest, FirstEntrySetLaterOnesQueuedAfterThePreviousAnimation) {
  AnimationSequence sequence(data);
  sequence.Add("A", 0, false, 0.2f).Add("B", 0, true, 0.3f, 0.5f, 2.0f).Add("C", 0, false, 0.1f, -0.25f);
  // The second pass loads onto a state that already holds the sequence, so equal readings show
  // that a load replaces the old entries instead of queueing behind them.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    EXPECT_EQ(sequence.Load(state, 0.4f), 2);
    spTrackEntry* zero = spAnimationState_getCurrent(state, 0);
    ASSERT_NE(zero, nullptr);
    EXPECT_TRUE(spTrackEntry_isNullOrEmpty(zero));
    EXPECT_FLOAT_EQ(zero->mixDuration, 0.4f);
    spTrackEntry* a = spAnimationState_getCurrent(state, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->animation->name, "A");
    EXPECT_FLOAT_EQ(a->mixDuration, 0.2f);
    spTrackEntry* b = a->next;
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->animation->name, "B");
    // A positive delay counts from the end of the previous animation: A's 2 s plus 0.5 gives 2.5.
    EXPECT_FLOAT_EQ(b->delay, 2.5f);
    EXPECT_FLOAT_EQ(b->mixDuration, 0.3f);
    EXPECT_FLOAT_EQ(b->timeScale, 2.0f);
    EXPECT_TRUE(b->loop);
    // A delay of 0 or less is the runtime's: from the previous end less the mix.
    spTrackEntry* c = b->next;
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->animation->name, "C");
    // B counts with its full 1 s although its time scale is 2: -0.25 + 1 - 0.1 = 0.65.
    EXPECT_FLOAT_EQ(c->delay, -0.25f + 1.0f - 0.1f);
  }
  // The stored entries are not changed by loading.
  EXPECT_FLOAT_EQ(sequence.GetTracks()[0][1].delay, 0.5f);
}

TEST_F(AnimationSequenceTest, TracksGrowToTwiceTheIndexAndClearKeepsThem) {
  AnimationSequence sequence(data);
  sequence.Add("A", 0, false, 0.0f);
  EXPECT_EQ(sequence.GetTracks().size(), 1u);
  sequence.Add("B", 3, false, 0.0f);
  // Index 3 does not fit in one track, so the list grows to 3 * 2 = 6, and Load then returns 6 +
  // 1.
  EXPECT_EQ(sequence.GetTracks().size(), 6u);
  EXPECT_EQ(sequence.Load(state, 0.0f), 7);
  EXPECT_STREQ(spAnimationState_getCurrent(state, 4)->animation->name, "B");
  // Sequence track 1 exists but holds no entries, so its state track gets none.
  EXPECT_EQ(spAnimationState_getCurrent(state, 2), nullptr);
  sequence.Clear();
  EXPECT_EQ(sequence.GetTracks().size(), 6u);
  EXPECT_TRUE(sequence.GetTracks()[3].empty());
}

TEST_F(AnimationSequenceTest, MissingAnimationSaidWhileReportingAndSkippedByLoad) {
  struct Case {
    bool reporting;
    bool says;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    AnimationSequence sequence(data);
    sequence.SetErrorReporting(c.reporting);
    ::testing::internal::CaptureStderr();
    // B is added second and with a delay, yet must come out as the current entry: the missing
    // animation takes no place in the chain.
    sequence.Add("Missing", 0, false, 0.0f).Add("B", 0, false, 0.0f, 0.5f);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("\"Missing\"") != std::string::npos, c.says) << said;
    sequence.Load(state, 0.0f);
    spTrackEntry* first = spAnimationState_getCurrent(state, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->animation->name, "B");
    EXPECT_EQ(first->next, nullptr);
  }
}

TEST_F(AnimationSequenceTest, NothingWithoutDataStateOrTheSameSkeleton) {
  AnimationSequence empty;
  empty.Add("A", 0, false, 0.0f);
  EXPECT_TRUE(empty.GetTracks().empty());
  EXPECT_EQ(empty.Load(state, 0.0f), 0);
  AnimationSequence sequence(data);
  sequence.Add("A", 0, false, 0.0f);
  // The casts choose the overload, which a bare nullptr would leave ambiguous.
  EXPECT_EQ(sequence.Load(static_cast<spAnimationState*>(nullptr), 0.0f), 0);
  EXPECT_EQ(sequence.Load(static_cast<Skeleton*>(nullptr), 0.0f), 0);
  EXPECT_EQ(sequence.Load(GameObjHandle(), 0.0f), 0);
}

class AnimationSequenceOnSkeleton : public Testing::SkeletonTest {};

TEST_F(AnimationSequenceOnSkeleton, LoadsOntoAnObjectsSkeletonOfTheSameData) {
  Object* rig = MakeSkeletonObject("skeleton.atlas");
  Skeleton* skeleton = rig->GetComponent<Skeleton>();
  AnimationSequence sequence(skeleton->GetSkeletonData());
  sequence.Add("idle", 0, true, 0.0f).Add("swing", 1, false, 0.0f);
  // Index 1 makes the list 1 * 2 = 2 tracks long, hence 3.
  EXPECT_EQ(sequence.Load(rig->GetHandle(), 0.1f), 3);
  EXPECT_STREQ(spAnimationState_getCurrent(skeleton->GetAnimationState(), 1)->animation->name, "idle");
  EXPECT_STREQ(spAnimationState_getCurrent(skeleton->GetAnimationState(), 2)->animation->name, "swing");

  // A second skeleton from the same files has data of its own.
  Skeleton* other = MakeSkeletonObject("skeleton.atlas", {0.0f, 0.0f}, "Other")->GetComponent<Skeleton>();
  // Sameness is judged by the data object and not by its contents: equal files still give 0 and
  // leave the state untouched.
  EXPECT_EQ(sequence.Load(other, 0.1f), 0);
  EXPECT_EQ(spAnimationState_getCurrent(other->GetAnimationState(), 1), nullptr);
}

}  // namespace
}  // namespace QX
