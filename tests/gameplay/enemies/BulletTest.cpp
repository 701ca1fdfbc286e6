// Bullets fly, spin, grow, stop, damage and go, in updates of 1/60 s.
#include <cmath>
#include <vector>

#include "LevelObjectWorld.h"
#include "gameplay/enemies/Bullet.h"
#include "graphics/ParticleSystemData.h"

namespace QX::Testing {
namespace {

// Each test makes a player first, because a bullet does not start until there is one, then a
// bullet whose public fields are set between its creation and the next update. Frames drives the
// updates, and the tests read back the transform, the trail's emission rate or the bullet's own
// fields. Contacts and deaths are sent by hand with Touch and Dispatch, so no test depends on
// objects really meeting. Lifetimes are measured by counting updates until the owner's handle
// turns empty.
class BulletTest : public LevelObjectWorld {
 protected:
  void SetUp() override {
    LevelObjectWorld::SetUp();
    player = MakePlayer({100.0f, 100.0f});
  }
  // A bullet object at `at`, with a trail when `trail` is above 0.
  Bullet* MakeBullet(glm::vec2 at = {0.0f, 0.0f}, float trail = 0.0f) {
    Object* o = Make("Bullet", at, 0);
    auto* bullet = o->CreateComponent<Bullet>();
    // The trail is simply a ParticleSystemData on the same object, added before InitializeObject;
    // its duration is what the bullet counts as the trail's length.
    if (trail > 0.0f) o->CreateComponent<ParticleSystemData>()->duration = trail;
    o->InitializeObject();
    return bullet;
  }
  // The number of updates the bullet's object lives through.
  int UpdatesAlive(Bullet* bullet, int limit = 1000) {
    // The handle, not the bullet pointer, is watched: the component goes with its object, so the
    // pointer must not be used once the loop ends.
    GameObjHandle object = bullet->GetOwner();
    int n = 0;
    // The limit ends the loop for a bullet that never goes; with the default the result is then
    // 999.
    while (object && n < limit) {
      Frames(1);
      ++n;
    }
    return n - 1;  // the last update destroyed what an earlier one deleted
  }
  Object* player = nullptr;
};

TEST_F(BulletTest, SpeedTenAlongThreeFourMovesSixEightASecond) {
  Bullet* bullet = MakeBullet();
  bullet->speed = 10.0f;
  // The direction has length 5 and is normalised to (0.6, 0.8), so 10 units a second for 60
  // updates give (6, 8); the object also turns to face that way.
  bullet->direction = {3.0f, 4.0f};
  Frames(60);
  const glm::vec2 at = At(bullet->GetOwner().Get());
  EXPECT_NEAR(at.x, 6.0f, 1e-3f);
  EXPECT_NEAR(at.y, 8.0f, 1e-3f);
  EXPECT_NEAR(TransformOf(bullet->GetOwner().Get())->GetWorldRotation(), std::atan2(4.0f, 3.0f), 1e-5f);
}

TEST_F(BulletTest, NothingMovesBeforeThereIsAPlayer) {
  player->Delete();
  // Deletion is carried out by an update, so one must pass before the bullet is made in a world
  // without a player.
  Frames(1);
  Bullet* bullet = MakeBullet();
  bullet->speed = 10.0f;
  Frames(30);
  EXPECT_EQ(At(bullet->GetOwner().Get()), glm::vec2(0.0f, 0.0f));
  EXPECT_FALSE(bullet->started);
}

TEST_F(BulletTest, LifetimeWithAndWithoutATrail) {
  struct Case {
    float lifetime, trail, seconds;
  };
  // The trail adds its own 0.5 s and a further 0.1 s to the 2 s. In updates, the bare bullet's
  // time is 120 and the other's 156, so they live through 121 or 122 and 157 or 158.
  for (const Case& c : {Case{2.0f, 0.0f, 2.0f}, Case{2.0f, 0.5f, 2.6f}}) {
    Bullet* bullet = MakeBullet({0.0f, 0.0f}, c.trail);
    bullet->lifetime = c.lifetime;
    // Deleted in the first update that finds the time spent, 1 or 2 updates past it.
    EXPECT_NEAR(UpdatesAlive(bullet) * kStep, c.seconds + 1.5f * kStep, 0.6f * kStep) << "trail " << c.trail;
  }
}

TEST_F(BulletTest, TheTrailStopsEmittingOnceLessThanItsLengthIsLeft) {
  Bullet* bullet = MakeBullet({0.0f, 0.0f}, 0.5f);
  bullet->lifetime = 2.0f;
  auto* trail = bullet->GetOwner()->GetComponent<ParticleSystemData>();
  trail->emissionRate = 100;
  Frames(118);  // 2.6 - 118/60 is just over 0.6
  EXPECT_EQ(trail->emissionRate, 100u);
  // After 122 updates about 0.567 s are left and the emission is off, while at 118 it still ran
  // with 0.633 s left. The cut falls between the two, a little before only the bare 0.5 s remain.
  Frames(4);
  EXPECT_EQ(trail->emissionRate, 0u);
}

TEST_F(BulletTest, StoppedWithATrailItGoesAFifthOfASecondLater) {
  Bullet* bullet = MakeBullet({0.0f, 0.0f}, 0.5f);
  bullet->speed = 5.0f;
  // One update lets the bullet start before the event reaches it.
  Frames(1);
  KillYourselfEvent kill;
  bullet->GetOwner()->Dispatch(&kill);
  EXPECT_FLOAT_EQ(bullet->lifetime, 0.2f);
  EXPECT_FLOAT_EQ(bullet->killTimer, 0.2f);
  EXPECT_EQ(bullet->speed, 0.0f);
  auto* trail = bullet->GetOwner()->GetComponent<ParticleSystemData>();
  Frames(1);
  EXPECT_EQ(trail->emissionRate, 0u) << "under the trail's length the emission is off again";
  // The 1 added back is the update already played since the event. 0.2 s are 12 updates, so 13 or
  // 14 in all pass.
  EXPECT_NEAR((UpdatesAlive(bullet) + 1) * kStep, 0.2f + 1.5f * kStep, 0.6f * kStep);
}

TEST_F(BulletTest, DamageAndStopperTagsDamageOnce) {
  Bullet* bullet = MakeBullet();
  bullet->speed = 5.0f;
  bullet->damage = 3;
  // The player matches both lists, so a single contact has to deal the damage and stop the bullet.
  // The second, identical contact finds it stopped and must not hurt the player again.
  bullet->DamageTags = {"Player"};
  bullet->StopperTags = {"Player", "Wall"};
  Frames(1);
  std::vector<GotHitEvent> hits;
  Listen(*player, &hits);
  std::vector<FractureObjectEvent> breaks;
  Listen(*bullet->GetOwner().Get(), &breaks);
  Touch(bullet->GetOwner().Get(), player, {1.0f, 2.0f});
  Touch(bullet->GetOwner().Get(), player, {1.0f, 2.0f});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Damage, 3);
  EXPECT_EQ(hits[0].ContactPoint, glm::vec2(1.0f, 2.0f));
  EXPECT_TRUE(bullet->stopped);
  EXPECT_EQ(breaks.size(), 2u) << "a bullet without a trail breaks apart at each report";
}

TEST_F(BulletTest, AStopperStopsWithoutDamage) {
  Bullet* bullet = MakeBullet();
  bullet->speed = 5.0f;
  bullet->DamageTags = {"Player"};
  // The wall's tag is in StopperTags only, so the contact halts the bullet but sends the wall no
  // GotHitEvent.
  bullet->StopperTags = {"Wall"};
  Frames(1);
  Object* wall = Place("Wall", {0.0f, 0.0f}, 0);
  wall->AddTag("Wall");
  std::vector<GotHitEvent> hits;
  Listen(*wall, &hits);
  Touch(bullet->GetOwner().Get(), wall);
  EXPECT_TRUE(hits.empty());
  EXPECT_TRUE(bullet->stopped);
  EXPECT_EQ(bullet->speed, 0.0f);
}

TEST_F(BulletTest, ASpentSpearStaysFrozen) {
  Bullet* bullet = MakeBullet();
  bullet->IsSpear = true;
  bullet->lifetime = 0.5f;
  bullet->speed = 10.0f;
  bullet->spinSpeed = 1.0f;
  // 40 updates are past the 30 of its lifetime. A spear is kept instead of deleted, and the exact
  // comparisons after 60 more updates show that neither flight nor spin goes on.
  Frames(40);
  const glm::vec2 at = At(bullet->GetOwner().Get());
  const float turned = TransformOf(bullet->GetOwner().Get())->GetWorldRotation();
  Frames(60);
  ASSERT_TRUE(bullet->GetOwner());
  EXPECT_EQ(At(bullet->GetOwner().Get()), at);
  EXPECT_EQ(TransformOf(bullet->GetOwner().Get())->GetWorldRotation(), turned);
}

TEST_F(BulletTest, SpinAndGrowth) {
  Bullet* bullet = MakeBullet();
  bullet->spinSpeed = 2.0f;
  bullet->scaleSpeed = 3.0f;
  // The growth direction is normalised too: (0, 2) counts as (0, 1), so y grows from 1 by 3 in a
  // second to 4. Used as it stands it would reach 7.
  bullet->scaleDirection = {0.0f, 2.0f};
  Frames(60);
  Object* o = bullet->GetOwner().Get();
  EXPECT_NEAR(TransformOf(o)->GetWorldRotation(), 2.0f, 1e-4f);
  EXPECT_NEAR(ScaleOf(o).x, 1.0f, 1e-5f);
  EXPECT_NEAR(ScaleOf(o).y, 4.0f, 1e-4f);
}

TEST_F(BulletTest, ZeroDirectionsMoveAndGrowNothing) {
  Bullet* bullet = MakeBullet({2.0f, 3.0f});
  bullet->speed = 10.0f;
  // Dividing a zero vector by its length would give NaN, which would spread to the position and
  // the scale and fail the exact comparisons below.
  bullet->direction = {0.0f, 0.0f};
  bullet->scaleSpeed = 4.0f;
  bullet->scaleDirection = {0.0f, 0.0f};
  Frames(10);
  Object* o = bullet->GetOwner().Get();
  EXPECT_EQ(At(o), glm::vec2(2.0f, 3.0f));
  EXPECT_EQ(ScaleOf(o), glm::vec2(1.0f, 1.0f));
}

TEST_F(BulletTest, FollowsALiveParentAndCarriesOnFromWhereItIsWhenTheParentDies) {
  Object* ship = Place("Ship", {10.0f, 0.0f}, 0);
  Bullet* bullet = MakeBullet({12.0f, 0.0f});
  bullet->parent = TransformOf(ship)->GetHandle();
  bullet->speed = 6.0f;
  // The first update fixes the offset from the ship, (2, 0), and each update adds 6/60 = 0.1 to
  // it. With the ship moved to x = 20, two updates give 20 + 2 + 0.2 = 22.2.
  Frames(1);
  TransformOf(ship)->SetWorldTranslation({20.0f, 0.0f});
  Frames(1);
  EXPECT_NEAR(At(bullet->GetOwner().Get()).x, 22.2f, 1e-4f);
  ship->Delete();
  Frames(2);  // the first destroys the ship
  EXPECT_NEAR(At(bullet->GetOwner().Get()).x, 22.4f, 1e-4f) << "not near its offset from the origin";
}

TEST_F(BulletTest, AStillBulletKeepsItsOffsetFromAMovingParent) {
  Object* ship = Place("Ship", {10.0f, 0.0f}, 0);
  Bullet* bullet = MakeBullet({12.0f, 1.0f});
  bullet->parent = TransformOf(ship)->GetHandle();
  Frames(1);
  TransformOf(ship)->SetWorldTranslation({20.0f, -3.0f});
  // The offset (2, 1) taken at the start is applied to the ship's new place: (20, -3) + (2, 1) =
  // (22, -2).
  Frames(1);
  EXPECT_EQ(At(bullet->GetOwner().Get()), glm::vec2(22.0f, -2.0f));
}

TEST_F(BulletTest, SteeringBendsTheDirectionTowardTheTarget) {
  Object* goal = Place("Goal", {0.0f, 10.0f}, 0);
  Bullet* bullet = MakeBullet();
  bullet->speed = 1.0f;
  bullet->changeDirection.active = true;
  bullet->changeDirection.rate = 0.5f;
  bullet->changeDirection.target = TransformOf(goal)->GetHandle();
  // Steering adds (target - position) * rate * step to the direction. Here y gains 10 * 0.5 / 60 =
  // 0.083 and x loses about 0.0001; the sum is not normalised again, or x would drop to about
  // 0.9965 and miss its tolerance.
  Frames(1);
  EXPECT_NEAR(bullet->direction.x, 1.0f, 1e-3f);  // it moved 1/60 before steering
  EXPECT_NEAR(bullet->direction.y, 10.0f * 0.5f * kStep, 1e-3f);
}

}  // namespace
}  // namespace QX::Testing
