/*
 * Follows a health buddy through its life: waiting for a player, being picked up and hovering near
 * it, blinking and pulsing, and dying after a kill. The tests send events straight to the buddy's
 * object and then run frames to let time pass. The buddies share one static count, which goes with
 * the index given at pick-up and drops again on a kill or a deletion.
 */
#include <algorithm>

#include "HealthBuddyTestSupport.h"

namespace QX::Testing {
namespace {

using HealthBuddiesTest = BuddyWorld;

TEST_F(HealthBuddiesTest, WaitsForThePlayerThenStaysWhereItWasFound) {
  HealthBuddies* buddy = MakeBuddy({3.0f, 2.0f});
  Frames(3);
  EXPECT_FALSE(buddy->GetStarted());
  MakePlayer({0.0f, 0.0f});
  Frames(2);
  EXPECT_TRUE(buddy->GetStarted());
  EXPECT_FALSE(buddy->IsOnPlayer());
  EXPECT_GE(buddy->blinkDelay, 1.3f);
  EXPECT_EQ(buddy->GetOwner()->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(3.0f, 2.0f));
  // Free: a cyan tint (the light's colour needs a window's light pool).
  EXPECT_EQ(buddy->GetOwner()->GetComponent<Sprite>()->GetColor(), glm::vec4(0.5f, 1.0f, 1.0f, 1.0f));
}

TEST_F(HealthBuddiesTest, PickUpsTakeIndicesInOrderAndTheFirstLeadsAboveThePlayer) {
  MakePlayer({0.0f, 0.0f});
  HealthBuddies* buddies[3] = {MakeBuddy({10.0f, 0.0f}), MakeBuddy({12.0f, 0.0f}), MakeBuddy({14.0f, 0.0f})};
  Frames(1);
  for (HealthBuddies* b : buddies) PickUp(b, player);
  EXPECT_EQ(buddies[0]->index, 1);
  EXPECT_EQ(buddies[1]->index, 2);
  EXPECT_EQ(buddies[2]->index, 3);
  EXPECT_EQ(HealthBuddies::buddyCount, 3);
  // Five seconds, enough for both to settle: the first heads for a point 4.5 above the player, the
  // second for one at 1.5.
  Frames(300);
  const glm::vec2 leader = buddies[0]->GetOwner()->GetComponent<Transform>()->GetWorldTranslation();
  EXPECT_NEAR(glm::length(leader - glm::vec2(0.0f, 4.5f)), 1.0f, 0.01f) << "settles 1 unit from its target";
  const glm::vec2 follower = buddies[1]->GetOwner()->GetComponent<Transform>()->GetWorldTranslation();
  EXPECT_NEAR(glm::length(follower - glm::vec2(0.0f, 1.5f)), 1.0f, 0.01f);
  EXPECT_EQ(buddies[0]->GetOwner()->GetComponent<Sprite>()->GetColor(), glm::vec4(1.0f));
}

TEST_F(HealthBuddiesTest, BlinksAndPulsesBetweenItsBounds) {
  MakePlayer({0.0f, 0.0f});
  // Starts at 4, outside the 1.3 to 1.7 pulse, so that it has to come in from above.
  HealthBuddies* buddy = MakeBuddy({3.0f, 0.0f}, {4.0f, 4.0f});
  Transform* t = buddy->GetOwner()->GetComponent<Transform>();
  Frames(2);
  EXPECT_LT(t->GetWorldScale().x, 4.0f) << "a big buddy shrinks toward its pulse";
  float low = 10.0f, high = 0.0f;
  bool blinked = false, opened = false;
  for (int i = 0; i < 60 * 12; ++i) {
    Frames(1);
    // The first five seconds are left out, or the shrinking from 4 would count as the pulse's
    // high.
    if (i > 60 * 5) {
      low = std::min(low, t->GetWorldScale().x);
      high = std::max(high, t->GetWorldScale().x);
      EXPECT_EQ(t->GetWorldScale().x, t->GetWorldScale().y);
    }
    // opened can only be set after a blink has been seen, so it proves that the blink ended.
    if (buddy->isBlinking) blinked = true;
    else if (blinked) opened = true;
  }
  EXPECT_FLOAT_EQ(low, 1.3f);
  EXPECT_FLOAT_EQ(high, 1.7f);
  EXPECT_TRUE(blinked);
  EXPECT_TRUE(opened);
}

TEST_F(HealthBuddiesTest, DiesOnePointFourSecondsAfterTheKillAndGivesItsPlaceBack) {
  MakePlayer({0.0f, 0.0f});
  HealthBuddies* buddy = MakeBuddy({3.0f, 0.0f});
  Frames(1);
  PickUp(buddy, player);
  GameObjHandle owner = buddy->GetOwner();
  KillYourselfEvent kill;
  owner->Dispatch(&kill);
  // The count falls as the kill is handled, not when the object goes 1.4 s later.
  EXPECT_EQ(HealthBuddies::buddyCount, 0);
  owner->Dispatch(&kill);
  EXPECT_EQ(HealthBuddies::buddyCount, 0) << "a second kill gives nothing back";
  // 1.4 s is 84 frames: 82 stop just short of it, the 4 more go past it.
  Frames(82);
  ASSERT_NE(owner.Get(), nullptr) << "alive at 82/60 s";
  EXPECT_LT(owner->GetComponent<Transform>()->GetWorldScale().x, 1.5f) << "shrinking after 0.5 s";
  Frames(4);
  EXPECT_EQ(space->GetObjectByName("HealthBuddy").Get(), nullptr);
}

TEST_F(HealthBuddiesTest, AfterAReloadTheNextPickUpLeadsAgain) {
  MakePlayer({0.0f, 0.0f});
  HealthBuddies* first = MakeBuddy({3.0f, 0.0f});
  HealthBuddies* second = MakeBuddy({4.0f, 0.0f});
  Frames(1);
  PickUp(first, player);
  PickUp(second, player);
  EXPECT_EQ(HealthBuddies::buddyCount, 2);
  // A level change destroys the buddies without a kill.
  first->GetOwner()->Delete();
  second->GetOwner()->Delete();
  Frames(1);
  // The deleted buddies gave their places back themselves; a leftover 2 would make the next index
  // 3.
  EXPECT_EQ(HealthBuddies::buddyCount, 0);
  HealthBuddies* again = MakeBuddy({3.0f, 0.0f});
  Frames(1);
  PickUp(again, player);
  EXPECT_EQ(again->index, 1);
}

}  // namespace
}  // namespace QX::Testing
