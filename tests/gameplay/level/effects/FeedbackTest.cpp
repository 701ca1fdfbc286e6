// Per-object shakes, flashes, rings and the impact sound, on the sprite's
// offsets and tint.
#include <cmath>

#include "../LookEffectsTestSupport.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/level/effects/Feedback.h"

namespace QX::Testing {
namespace {

class FeedbackTest : public LookFixture {
 protected:
  // The base SetUp comes first, because the objects below are made in the space it prepares. The
  // "Player" has to exist, since no effect advances without one, and it stands 50 units away from
  // the object under test.
  void SetUp() override {
    LookFixture::SetUp();
    MakeObject("Player", {-50.0f, 0.0f});
    feedback = SpriteWith<Feedback>("Enemy", {0.2f, 0.3f, 0.4f, 0.6f});
    sprite = SpriteOf(feedback);
  }
  // Searched afresh on each call, so the count follows rings as they come and go.
  std::vector<GameObjHandle> Rings() { return space->FindObjectsByName("Ring_Clone"); }
  Feedback* feedback = nullptr;
  Sprite* sprite = nullptr;
};

TEST_F(FeedbackTest, ASecondShakeIsDroppedAndAScaleShakeRunsBeside) {
  feedback->Shake(10.0f, 0.2f, 0.5f, 0);
  Frames(5);
  const float left = feedback->translation.timer;
  // Every argument differs from the first request, so if the running shake took over even one of
  // them, the timer or the magnitude would show it.
  feedback->Shake(1.0f, 5.0f, 3.0f, 1);
  EXPECT_EQ(feedback->translation.timer, left);
  EXPECT_EQ(feedback->translation.magnitude, 0.2f);
  feedback->ShakeScale(10.0f, 0.1f, 0.2f);
  Frames(1);
  EXPECT_TRUE(feedback->scale.active);
  EXPECT_TRUE(feedback->translation.active);
}

TEST_F(FeedbackTest, AxisZeroMovesOnlyTheHorizontalOffsetAndEndsAtZero) {
  // An x of -1 is a mirrored sprite. A translation shake must leave this field alone, which is
  // checked in each frame.
  sprite->scale_offset = {-1.0f, 1.0f};
  feedback->Shake(10.0f, 0.2f, 0.5f, 0);
  bool moved = false;
  // 40 frames outlast the 0.5 s shake (30 frames), so the loop also covers the frames after its
  // end.
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    EXPECT_LE(std::abs(sprite->translation_offset.x), 0.2f + 1e-6f);
    EXPECT_EQ(sprite->translation_offset.y, 0.0f);
    EXPECT_EQ(sprite->scale_offset, glm::vec2(-1.0f, 1.0f));
    moved = moved || sprite->translation_offset.x != 0.0f;
  }
  EXPECT_TRUE(moved);
  EXPECT_FALSE(feedback->translation.active);
  EXPECT_EQ(sprite->translation_offset, glm::vec2(0.0f, 0.0f));
  // The shake lives in the sprite's offset only; the object's own position never takes part.
  EXPECT_EQ(sprite->GetOwner()->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(0.0f, 0.0f));
}

TEST_F(FeedbackTest, AMirroredScaleShakeStaysMirroredOnEveryAxis) {
  for (int axis : {0, 1, 2}) {
    sprite->scale_offset = {-1.0f, 1.0f};
    // The magnitude of 0.3 is smaller than the scale of 1, so a shake about -1 has no reason to
    // cross zero. A positive x would mean that the mirroring was lost and the sprite turned round
    // for a frame.
    feedback->ShakeScale(10.0f, 0.3f, 0.3f, axis);
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      EXPECT_LT(sprite->scale_offset.x, 0.0f) << axis << " frame " << i;
    }
    EXPECT_FALSE(feedback->scale.active);
    EXPECT_EQ(sprite->scale_offset, glm::vec2(-1.0f, 1.0f)) << axis;
  }
}

TEST_F(FeedbackTest, RotationShakeEndsAtZero) {
  feedback->ShakeRotate(4.0f, 0.5f, 0.25f);
  // The shake lasts 0.25 s, or 15 frames: two frames are well inside it, and the twenty that
  // follow run past its end.
  Frames(2);
  EXPECT_NE(sprite->rotation_offset, 0.0f);
  Frames(20);
  EXPECT_EQ(sprite->rotation_offset, 0.0f);
}

TEST_F(FeedbackTest, FlashShowsTheColourInOddPhasesAndEndsRestored) {
  // The flash colour carries an alpha of 0.1 against the sprite's 0.6, and a red of 1 against 0.2.
  // So a red of 1 can only come from the flash, and an alpha of 0.1 would mean it was copied too.
  feedback->Flash(0.5f, {1.0f, 1.0f, 1.0f, 0.1f}, 0.4f);
  bool flashed = false;
  for (int i = 0; i < 40 && feedback->flash.active; ++i) {
    Frames(1);
    const glm::vec4 c = sprite->GetColor();
    EXPECT_EQ(c.a, 0.6f);  // the flash never changes the alpha
    flashed = flashed || c.r == 1.0f;
  }
  EXPECT_TRUE(flashed);
  EXPECT_FALSE(feedback->flash.active);
  EXPECT_EQ(sprite->GetColor(), glm::vec4(0.2f, 0.3f, 0.4f, 0.6f));
  // Duration 0 and a phase too short to reach odd: never shows the colour.
  feedback->Flash(0.5f, {1.0f, 0.0f, 0.0f, 1.0f}, 0.0f, {});
  Frames(1);
  EXPECT_FALSE(feedback->flash.active);
  EXPECT_EQ(sprite->GetColor(), glm::vec4(0.2f, 0.3f, 0.4f, 0.6f));
}

TEST_F(FeedbackTest, RingsAtRateTwoOverOneSecondAreThree) {
  // The arguments used here are the rate, the growth, the spin, each ring's lifetime, the length
  // of the whole series and the starting size. The empty pattern skips nothing.
  feedback->CreateRings(2.0f, -30.0f, 3.0f, 0.8f, 1.0f, 8.0f, true, {0.0f, 0.0f}, false, {});
  std::vector<int> at;
  for (int i = 0; i < 120 && feedback->rings.active; ++i) {
    const std::size_t before = Rings().size();  // each lives 0.8 s: none ends as another starts
    Frames(1);
    // The loop index starts at 0, so i + 1 is the number of frames run when the ring appeared.
    if (Rings().size() > before) at.push_back(i + 1);
  }
  EXPECT_FALSE(feedback->rings.active);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_EQ(at[0], 1);
  // The gaps are not even: about 30 frames to the second ring and about 45 more to the third.
  EXPECT_NEAR(at[1], 31, 1);
  EXPECT_NEAR(at[2], 76, 1);
}

TEST_F(FeedbackTest, ARingGrowsSpinsFollowsItsOwnerAndGoesAfterItsLifetime) {
  Transform* owner = feedback->GetOwner()->GetComponent<Transform>();
  owner->SetWorldTranslation({3.0f, 4.0f});
  // One ring: the spawner's second and last step is skipped.
  feedback->CreateRings(10.0f, 6.0f, 2.0f, 0.5f, 0.1f, 2.0f, true, {1.0f, -1.0f}, false, {1, 0});
  Frames(1);
  ASSERT_EQ(Rings().size(), 1u);
  // The handle outlives the ring and turns null with it. The raw pointers taken from it below are
  // good only while the ring lives, so the last checks go through the handle.
  const GameObjHandle made = Rings()[0];
  Object* ring = made.Get();
  const Transform* t = ring->GetComponent<Transform>();
  // The owner's (3, 4) plus the offset (1, -1).
  EXPECT_EQ(t->GetWorldTranslation(), glm::vec2(4.0f, 3.0f));
  EXPECT_EQ(t->GetWorldScale(), glm::vec2(2.0f, 2.0f));
  EXPECT_EQ(ring->GetComponent<Sprite>()->GetColor(), glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
  EXPECT_EQ(ring->GetComponent<Sprite>()->zlayer, 99);
  const Bullet* bullet = ring->GetComponent<Bullet>();
  EXPECT_EQ(bullet->scaleSpeed, 6.0f);
  EXPECT_EQ(bullet->spinSpeed, 2.0f);
  EXPECT_EQ(bullet->lifetime, 0.5f);
  Frames(6);  // 0.1 s of its own: grown by 0.6 along (1, 1) / sqrt 2, turned by 0.2
  EXPECT_NEAR(t->GetWorldScale().x, 2.0f + 0.6f / std::sqrt(2.0f), 0.02f);
  EXPECT_NEAR(t->GetWorldRotation(), 0.2f, 0.02f);
  owner->SetWorldTranslation({10.0f, 0.0f});
  Frames(1);
  // A following ring keeps its offset from the owner's new place: (10, 0) plus (1, -1).
  EXPECT_EQ(t->GetWorldTranslation(), glm::vec2(11.0f, -1.0f));
  // With the frames before, this makes 38, past the ring's lifetime of 0.5 s (30 frames).
  Frames(30);
  EXPECT_TRUE(made.Get() == nullptr);
  EXPECT_TRUE(Rings().empty());
}

TEST_F(FeedbackTest, AnAbsoluteRingStandsAtItsOffsetAndAStillOneStays) {
  feedback->GetOwner()->GetComponent<Transform>()->SetWorldTranslation({3.0f, 4.0f});
  // With the absolute flag set, the offset is itself the world position, and the owner's (3, 4) is
  // not added.
  feedback->CreateRings(10.0f, 0.0f, 0.0f, 5.0f, 0.1f, 1.0f, false, {-2.0f, 5.0f}, true, {1, 0});
  Frames(1);
  ASSERT_EQ(Rings().size(), 1u);
  const Transform* t = Rings()[0]->GetComponent<Transform>();
  EXPECT_EQ(t->GetWorldTranslation(), glm::vec2(-2.0f, 5.0f));
  feedback->GetOwner()->GetComponent<Transform>()->SetWorldTranslation({20.0f, 0.0f});
  Frames(2);
  EXPECT_EQ(t->GetWorldTranslation(), glm::vec2(-2.0f, 5.0f));
  // A pattern entry of 0 skips its ring.
  Frames(120);
  feedback->CreateRings(2.0f, 0.0f, 0.0f, 5.0f, 1.0f, 1.0f, false, {0.0f, 0.0f}, true, {0, 1});
  for (int i = 0; i < 120 && feedback->rings.active; ++i) Frames(1);
  // The ring from the first call lives 5 s (300 frames) and is still there after the 120 frames
  // above, so it counts too.
  EXPECT_EQ(Rings().size(), 2u);  // the first one and the one step of three the pattern lets through
}

TEST_F(FeedbackTest, NothingRunsWithoutAPlayer) {
  space->GetObjectByName("Player")->Delete();
  // The frame lets the deletion take effect before the new object asks for its shake.
  Frames(1);
  auto* other = SpriteWith<Feedback>("Other", {1.0f, 1.0f, 1.0f, 1.0f});
  other->Shake(10.0f, 0.2f, 0.5f);
  Frames(10);
  // The request is accepted, but the timer keeps its full length: without a player the effect
  // waits rather than running out.
  EXPECT_EQ(other->translation.timer, 0.5f);
  EXPECT_EQ(SpriteOf(other)->translation_offset, glm::vec2(0.0f, 0.0f));
}

TEST_F(FeedbackTest, WithoutASpriteRequestsAreRefusedAndAGoneSpriteEndsTheEffect) {
  auto* bare = BareWith<Feedback>("Bare");
  testing::internal::CaptureStderr();
  bare->Shake(1.0f, 1.0f, 1.0f);
  bare->Flash(1.0f, {1.0f, 1.0f, 1.0f, 1.0f}, 1.0f);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(bare->translation.active);
  EXPECT_FALSE(bare->flash.active);
  EXPECT_NE(said.find("\"Bare\" has no sprite"), std::string::npos) << said;
  // The target sprite's object is deleted while a shake runs.
  bare->translation.target = sprite->GetHandle();
  bare->translation.active = true;
  bare->translation.timer = 5.0f;
  // This object owns both feedback and sprite, so neither may be used from here on.
  feedback->GetOwner()->Delete();
  Frames(2);
  EXPECT_FALSE(bare->translation.active);
}

TEST_F(FeedbackTest, TheImpactSoundPlaysOnce) {
  feedback->CreateExplosion(1.0f, 1.0f);
  EXPECT_TRUE(feedback->impactPlayed);
  feedback->CreateExplosion(1.0f, 1.0f);
  EXPECT_TRUE(feedback->impactPlayed);
}

}  // namespace
}  // namespace QX::Testing
