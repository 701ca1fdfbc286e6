// The crow level's swarm of birds and the shelter that holds the player while
// the arena is rebuilt.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CrowTestSupport.h"
#include "core/Events.h"
#include "core/Random.h"
#include "gameplay/enemies/bosses/crow/BirdSwarm.h"
#include "gameplay/enemies/bosses/crow/BossReconstructSafe.h"
#include "gameplay/enemies/FlyTowardTarget.h"
#include "gameplay/level/effects/GlobalFeedback.h"
#include "gameplay/level/machinery/NodeTrail.h"

namespace QX::Testing {
namespace {

// Checks two pieces of the crow's level, each driven by the fixture's updates. The swarm makes its
// birds in its first update, draws which of them carry hearts, and from then on sends them from
// anchor to anchor; its flags can therefore still be set between MakeSwarm and that update. The
// shelter waits for a named trigger, walks the player to itself, holds the player without control
// and invincible, and lets go when the rebuild is announced as over. Several tests depend on exact
// update counts or on the first value of the shared random generator, so the order of seeding,
// making and updating matters.
class BirdSwarmTest : public CrowFixture {
 protected:
  BirdSwarm* MakeSwarm(int amount, const std::string& second = "", const std::string& third = "") {
    Object* o = MakeObject("Swarm", {0.0f, 60.0f});
    auto* swarm = o->CreateComponent<BirdSwarm>();
    swarm->amount = amount;
    swarm->secondAnchor = second;
    swarm->thirdAnchor = third;
    o->InitializeObject();
    return swarm;
  }
};

TEST_F(BirdSwarmTest, NeverMoreThanTwoHeartBirdsAndTheFirstIsOneWhenAsked) {
  for (unsigned seed : {1u, 5u, 77u, 4242u}) {
    SCOPED_TRACE(seed);
    SeedRand(seed);
    BirdSwarm* swarm = MakeSwarm(40);
    swarm->AlwaysHasAtLeastOneHeart = true;
    Frames(1);
    ASSERT_EQ(swarm->birds.size(), 40u);
    // For a third heart the threshold is sqrt(19 x 3) + 3, about 10.55, which no draw up to 10 can
    // pass, so two is a hard limit for any seed.
    EXPECT_LE(swarm->heartBirds.size(), 2u) << "the threshold 10.55 lies above every draw of 0..10";
    ASSERT_FALSE(swarm->heartBirds.empty());
    EXPECT_EQ(swarm->birds[0], swarm->heartBirds[0]);
    EXPECT_EQ(swarm->birds[0].Get()->name, "SwarmingBirdWithHeart");
    // The request is used up by the first bird, so the others depend on their draws alone.
    EXPECT_FALSE(swarm->AlwaysHasAtLeastOneHeart);
    for (const GameObjHandle& bird : swarm->birds) {
      const auto* fly = ComponentOf<FlyTowardTarget>(bird);
      ASSERT_NE(fly, nullptr);
      EXPECT_EQ(fly->GetTarget(), swarm->homeAnchor);
      EXPECT_FLOAT_EQ(fly->MaximumSpeed, 20.0f);
      const auto* trail = ComponentOf<NodeTrail>(bird);
      EXPECT_GE(trail->length, 4);
      EXPECT_LE(trail->length, 8);
      // sqrt(200), about 14.14, is the distance to the corner of a square reaching 10 to each side
      // of the swarm; the small extra allows for rounding.
      EXPECT_LE(glm::distance(PositionOf(QX::TransformOf(bird)), glm::vec2(0.0f, 60.0f)), std::sqrt(200.0f) + 1e-3f);
    }
    // The birds are separate objects listed by the swarm, so they are deleted while that list
    // still exists.
    for (const GameObjHandle& bird : swarm->birds) bird.Get()->Delete();
    swarm->GetOwner()->Delete();
    Frames(1);
  }
}

// A seed whose first draw of 0..10 (the shared generator's first value) lies
// in (lo, hi); 0 if none below a million.
std::uint32_t SeedDrawingBetween(float lo, float hi) {
  // Tries seeds in turn with a fresh generator each, since only the first value counts. It starts
  // at 1, which leaves 0 free to mean that none was found.
  for (std::uint32_t seed = 1; seed < 1000000; ++seed) {
    CRandom draw;
    draw.Seed(seed);
    const float r = static_cast<float>(draw.Next()) / static_cast<float>(kRandMax) * 10.0f;
    if (r > lo && r < hi) return seed;
  }
  return 0;
}

TEST_F(BirdSwarmTest, ABirdHasAHeartOnlyWhenItsDrawPassesTheThresholdOfTheHeartsSoFar) {
  // sqrt(19 (hearts + 1)) + 3: 7.36 for the first heart, 9.16 for the second,
  // 10.55 for a third, above the largest draw (10).
  struct Case {
    int heartsBefore;
    float draw;
    bool heart;
  };
  // The draws sit just on either side of each threshold. With no heart yet the limit is about
  // 7.359, so 7.355 fails and 7.365 passes; with one heart it is about 9.164, so 7.365 is no
  // longer enough and 9.17 is.
  const Case cases[] = {{0, 7.355f, false}, {0, 7.365f, true}, {1, 7.365f, false}, {1, 9.16f, false},
                        {1, 9.17f, true},   {2, 9.17f, false}, {2, 10.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.heartsBefore << " hearts before, draw " << c.draw);
    // The window of 0.002 to each side is narrow enough to stay on the intended side of the
    // threshold.
    const std::uint32_t seed = SeedDrawingBetween(c.draw - 0.002f, c.draw + 0.002f);
    ASSERT_NE(seed, 0u);
    BirdSwarm* swarm = MakeSwarm(1);
    // Empty handles stand in for earlier hearts, because the threshold depends only on how many
    // there are.
    swarm->heartBirds.assign(static_cast<std::size_t>(c.heartsBefore), GameObjHandle());
    // Seeded after the swarm is made and directly before its update, so that no other draw uses up
    // the first value.
    SeedRand(seed);
    swarm->Update(1.0f / 60.0f);  // the set-up's first draw is the bird's
    ASSERT_EQ(swarm->birds.size(), 1u);
    EXPECT_EQ(swarm->birds[0].Get()->name, c.heart ? "SwarmingBirdWithHeart" : "SwarmingBird");
    EXPECT_EQ(swarm->heartBirds.size(), static_cast<std::size_t>(c.heartsBefore + (c.heart ? 1 : 0)));
    swarm->birds[0].Get()->Delete();
    swarm->GetOwner()->Delete();
    Frames(1);
  }
}

TEST_F(BirdSwarmTest, NeverHasHeartsKeepsEveryBirdPlain) {
  BirdSwarm* swarm = MakeSwarm(30);
  swarm->NeverHasHearts = true;
  // Both flags are set on purpose: the ban on hearts has to win over the request for one.
  swarm->AlwaysHasAtLeastOneHeart = true;
  Frames(1);
  EXPECT_TRUE(swarm->heartBirds.empty());
  EXPECT_EQ(Count("SwarmingBirdWithHeart"), 0);
  EXPECT_EQ(Count("SwarmingBird"), 30);
}

TEST_F(BirdSwarmTest, BirdsTravelHomeToSecondToThirdAndAnEmptyOrUnknownAnchorNeverRetargets) {
  // The anchors are looked up by name during the swarm's set-up, so they must exist before it.
  MakeObject("Left", {-60.0f, 50.0f})->InitializeObject();
  MakeObject("Right", {60.0f, 50.0f})->InitializeObject();
  BirdSwarm* swarm = MakeSwarm(1, "Left", "Right");
  Frames(1);
  auto* fly = ComponentOf<FlyTowardTarget>(swarm->birds[0]);
  const TransformHandle left = QX::TransformOf(space->GetObjectByName("Left"));
  const TransformHandle right = QX::TransformOf(space->GetObjectByName("Right"));
  // Starts with the home anchor and grows only when the target changes. Five entries show one full
  // round and the first step of the next, which proves that the third anchor leads back home.
  std::vector<TransformHandle> visited{fly->GetTarget()};
  for (int i = 0; i < 60 * 20 && visited.size() < 5; ++i) {
    Frames(1);
    if (!(fly->GetTarget() == visited.back())) visited.push_back(fly->GetTarget());
  }
  ASSERT_EQ(visited.size(), 5u);
  EXPECT_EQ(visited[1], left);
  EXPECT_EQ(visited[2], right);
  EXPECT_EQ(visited[3], swarm->homeAnchor);
  EXPECT_EQ(visited[4], left);

  // Captures the error output around the set-up update, where the unknown anchor is reported by
  // name.
  testing::internal::CaptureStderr();
  BirdSwarm* lost = MakeSwarm(2, "Nowhere");
  Frames(1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("\"Nowhere\""), std::string::npos) << said;
  BirdSwarm* alone = MakeSwarm(2);
  Frames(300);
  for (BirdSwarm* s : {lost, alone})
    for (const GameObjHandle& bird : s->birds) EXPECT_EQ(ComponentOf<FlyTowardTarget>(bird)->GetTarget(), s->homeAnchor);
}

TEST_F(BirdSwarmTest, WithNoBirdLeftOrNoneMadeTheRetargetIsSkipped) {
  MakeObject("Left", {-60.0f, 50.0f})->InitializeObject();
  // One swarm never has a bird; the other loses all three while its list still holds their
  // handles. Choosing a bird to retarget must cope with both.
  BirdSwarm* none = MakeSwarm(0, "Left");
  BirdSwarm* emptied = MakeSwarm(3, "Left");
  Frames(1);
  for (const GameObjHandle& bird : emptied->birds) bird.Get()->Delete();
  Frames(300);  // would hang drawing for a live bird
  EXPECT_TRUE(none->birds.empty());
  // The run lasts 5 s, so a timer that was not restarted would read far more than 2.1.
  EXPECT_LT(none->retargetTimer.GetTime(), 2.1f) << "the delay is still drawn and the timer restarted";
}

class BossReconstructSafeTest : public CrowFixture {
 protected:
  BossReconstructSafe* MakeSafe(glm::vec2 at = {-75.0f, 1.5f}) {
    // The object's own name is the trigger it answers to, which is why the trigger ending in
    // Phase3 is ignored below.
    Object* o = MakeObject("TriggerCrowPhase2", at, {4.0f, 4.0f});
    o->CreateComponent<Collider>()->setGhost(true);
    auto* safe = o->CreateComponent<BossReconstructSafe>();
    o->InitializeObject();
    return safe;
  }
  void Fire(const char* name, bool setUp = false) {
    EnvironmentTriggerEvent event;
    event.triggerName = name;
    event.m_SetUp = setUp;
    space->Dispatch(&event);
  }
  void Over() {
    const BossReconstructOverEvent over;
    space->Dispatch(&over);
  }
};

TEST_F(BossReconstructSafeTest, IgnoresItsFirstTenUpdatesOtherNamesAndSetUpTriggers) {
  controller->invincibleTimer = 0.0f;
  BossReconstructSafe* safe = MakeSafe();
  Frames(9);
  // Sent one update too early. It is dropped and not kept for later: the shelter is still idle
  // after the tenth update.
  Fire("TriggerCrowPhase2");
  EXPECT_FALSE(safe->walkingPlayer) << "nine updates old";
  Frames(1);
  Fire("TriggerCrowPhase3");
  Fire("TriggerCrowPhase2", true);
  EXPECT_FALSE(safe->walkingPlayer);
  Fire("TriggerCrowPhase2");
  EXPECT_TRUE(safe->walkingPlayer);
  EXPECT_TRUE(safe->holdingPlayer);
  EXPECT_FALSE(controller->InputEnabled);
  EXPECT_TRUE(controller->DontClearInput);
}

TEST_F(BossReconstructSafeTest, WalksThePlayerToItHoldsItInvincibleAndTheRebuildsEndReleasesIt) {
  // Ends any invincibility left on the player, so what the test sees comes from the shelter alone.
  controller->invincibleTimer = 0.0f;
  PlacePlayer({-60.0f, 1.0f});
  BossReconstructSafe* safe = MakeSafe();
  Frames(10);
  Fire("TriggerCrowPhase2");
  Frames(2);
  EXPECT_LT(controller->moveX, 0.0f) << "the safe lies to the left";
  EXPECT_TRUE(controller->invincible);
  // The contact is handed over directly, so arrival does not depend on how long the walk takes.
  CollisionEvent contact;
  contact.other_object = player->GetHandle();
  safe->OnCollision(&contact);
  EXPECT_FALSE(safe->walkingPlayer) << "stopped at the safe";
  EXPECT_FALSE(controller->DontClearInput);
  EXPECT_FALSE(controller->InputEnabled) << "still without control";
  // Arriving ends the walk but not the hold, so invincibility must last through further updates.
  Frames(1);
  EXPECT_TRUE(controller->invincible);
  Over();
  EXPECT_TRUE(controller->InputEnabled);
  EXPECT_FALSE(safe->holdingPlayer);
  EXPECT_FALSE(controller->invincible) << "the hold's invincibility ends with it";
  // Checked again after two updates, to show that nothing in the shelter renews the invincibility
  // once it has let go.
  Frames(2);
  EXPECT_FALSE(controller->invincible);
}

TEST_F(BossReconstructSafeTest, APlayerExactlyAtItsXIsWalkedLeft) {
  controller->invincibleTimer = 0.0f;
  // Both x values are -75, so the difference gives no direction; the tie goes to the left and the
  // player does not stand still.
  PlacePlayer({-75.0f, 20.0f});  // above it, not touching
  MakeSafe();
  Frames(10);
  Fire("TriggerCrowPhase2");
  Frames(1);
  EXPECT_LT(controller->moveX, 0.0f);
}

}  // namespace
}  // namespace QX::Testing
