// Shooters, turrets and laser beams: their cadences, aims and the beam's burn,
// in 1/60 s frames or updates called one by one.
#include <cmath>
#include <string>
#include <vector>

#include "EnemyTestSupport.h"
#include "audio/AudioEmitter.h"
#include "audio/CuePool.h"
#include "core/Random.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/LaserBeam.h"
#include "gameplay/enemies/Shooter.h"
#include "gameplay/enemies/Turrent.h"
#include "graphics/ParticleSystemData.h"
#include "physics/Collider.h"

namespace QX::Testing {
namespace {

// Runs the shooter, turret and laser tests on the shipped assets. A test sees a shot as a change
// in the number of objects named "Bullet" across one frame or one update, so it takes the count
// just before each step.
class StationaryEnemyTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    UseShippedAssets();
  }

  // Searches the space again on every call, so a list taken before a step does not grow. The tests
  // take the last handle as the newest bullet.
  std::vector<GameObjHandle> Bullets() { return space->FindObjectsByName("Bullet"); }

  static const Bullet* BulletOf(const GameObjHandle& h) { return h->GetComponent<Bullet>(); }

  // A tagged box with a collider, 2 units wide.
  Object* Block(const std::string& name, glm::vec2 at, const char* tag) {
    Object* o = MakeObject(name, at, {2.0f, 2.0f});
    o->CreateComponent<Collider>();
    o->InitializeObject();
    o->AddTag(tag);
    return o;
  }
};

using ShooterTest = StationaryEnemyTest;
using TurrentTest = StationaryEnemyTest;

// The player at (3, 14) less the shooter at (-1, 2) gives the expected direction (4, 12), whose
// length of about 12.6 shows that it is not normalised. Each shot is due in the first frame in
// which more than 2 s have passed since the one before.
TEST_F(ShooterTest, DelayTwoFiresAfterTwoSecondsThenEveryTwoAtThePlayer) {
  player->GetComponent<Transform>()->SetWorldTranslation({3.0f, 14.0f});
  Object* o = MakeObject("Shooter", {-1.0f, 2.0f});
  auto* shooter = o->CreateComponent<Shooter>("Player", 7.0f, 2.0f, 0.0f);
  o->InitializeObject();
  Frames(1);
  ASSERT_TRUE(shooter->started);
  const float start = shooter->shotTimer.startTime;
  // The leading zero stands for the timer's start, so the first shot is measured like the others.
  // It also counts in the final size: three shots make 4 entries.
  std::vector<float> shots{0.0f};
  // 400 frames are about 6.67 s, enough for the shot just after 6 s and too short for one at 8 s.
  for (int i = 0; i < 400; ++i) {
    const std::size_t had = Bullets().size();
    Frames(1);
    if (Bullets().size() == had) continue;
    const float since = CurrentTime() - start - shots.back();
    EXPECT_GT(since, 2.0f);
    // One step earlier the interval must not yet have been over, which pins the shot to a single
    // frame. The 1e-5 allows for rounding in the clock's floats.
    EXPECT_LE(since - kStep, 2.0f + 1e-5f);
    shots.push_back(CurrentTime() - start);
    const GameObjHandle made = Bullets().back();
    const Bullet* bullet = BulletOf(made);
    EXPECT_EQ(bullet->direction, glm::vec2(4.0f, 12.0f)) << "towards the player, not normalised";
    EXPECT_EQ(bullet->speed, 7.0f);
    EXPECT_EQ(bullet->spinSpeed, 50.0f);
    EXPECT_EQ(bullet->StopperTags, std::vector<std::string>{"Wall"});
    EXPECT_TRUE(bullet->DamageTags.empty());
    EXPECT_EQ(made->GetComponent<Transform>()->GetWorldScale(), glm::vec2(2.0f, 2.0f));
    const CueData* cue = made->GetComponent<AudioEmitter>()->_currentCue;
    ASSERT_NE(cue, nullptr);
    ASSERT_EQ(cue->tracks.size(), 1u);
    EXPECT_EQ(cue->tracks[0].filenames, std::vector<std::string>{"Fireball.ogg"});
    EXPECT_EQ(cue->tracks[0].properties.at("volume").propFloat, 0.3f);
    // With a variance of 0 the interval stays at exactly the delay after every shot.
    EXPECT_EQ(shooter->shotTimer.endTime, 2.0f);
  }
  EXPECT_EQ(shots.size(), 4u);  // at 2, 4 and 6 s
}

// A delay of 0.2 with a variance of 0.4 gives 0.2 - 0.2 = 0 up to 0.2 + 0.2 = 0.4 s. The fixed
// seed makes the 30 s of draws repeatable.
TEST_F(ShooterTest, TheIntervalSpreadsBothWaysWithinHalfTheVariance) {
  SeedRand(7);
  Object* o = MakeObject("Shooter", {0.0f, 0.0f});
  auto* shooter = o->CreateComponent<Shooter>("Player", 5.0f, 0.2f, 0.4f);
  o->InitializeObject();
  // The starting values lie on the wrong side of the final checks, so a shooter that never fires
  // fails them: 1.0 is not below 0.1, and 0.0 is not above 0.3.
  float low = 1.0f, high = 0.0f;
  for (int i = 0; i < 1800; ++i) {
    const std::size_t had = Bullets().size();
    Frames(1);
    if (Bullets().size() == had) continue;
    const float end = shooter->shotTimer.endTime;
    ASSERT_GE(end, 0.0f);
    ASSERT_LE(end, 0.4f);
    low = std::min(low, end);
    high = std::max(high, end);
  }
  // One interval from the lowest quarter of the range and one from the highest show that the
  // spread goes both ways from 0.2.
  EXPECT_LT(low, 0.1f);
  EXPECT_GT(high, 0.3f);
}

TEST_F(ShooterTest, APlayerMadeAfterItsFirstUpdateIsAimedAt) {
  // Deleted before the shooter exists, so its first update finds no target.
  player->Delete();
  Object* o = MakeObject("Shooter", {0.0f, 0.0f});
  auto* shooter = o->CreateComponent<Shooter>();
  o->InitializeObject();
  Frames(70);  // a shot along its own direction, no target
  ASSERT_FALSE(Bullets().empty());
  EXPECT_EQ(BulletOf(Bullets().back())->direction, glm::vec2(1.0f, 0.0f));
  EXPECT_EQ(BulletOf(Bullets().back())->speed, 5.0f);
  Object* late = MakeObject("Player", {0.0f, -6.0f});
  late->InitializeObject();
  const std::size_t had = Bullets().size();
  // Just over one second, enough for another shot at the default delay. The shooter must have
  // looked for its target again by then, since the late player stands at (0, -6) from it.
  Frames(61);
  ASSERT_GT(Bullets().size(), had);
  EXPECT_EQ(BulletOf(Bullets().back())->direction, glm::vec2(0.0f, -6.0f));
  EXPECT_TRUE(shooter->target);
}

// A frequency of 0.5 s is 30 updates, the gap between the expected shots. The first comes at 62
// and not at 60 because the update that ends the delay does not fire.
TEST_F(TurrentTest, DelayOneAndFrequencyHalfFireAtUpdatesSixtyTwoNinetyTwoAndOneTwentyTwo) {
  Object* o = MakeObject("Turret", {2.0f, 3.0f});
  o->CreateComponent<Sprite>()->SetZlayer(4);
  auto* turret = o->CreateComponent<Turrent>();
  turret->_InitialDelay = 1.0f;
  turret->_Frequency = 0.5f;
  turret->_AngleOfShot = 90.0f;
  turret->_SpeedOfShot = 10.0f;
  o->InitializeObject();
  // The cosine of 90 degrees in floats is not exactly zero, so x needs a tolerance while y is
  // exactly 1.
  EXPECT_NEAR(turret->shotDirection.x, 0.0f, 1e-7f);
  EXPECT_EQ(turret->shotDirection.y, 1.0f);
  std::vector<int> fired;
  for (int update = 1; update <= 130; ++update) {
    const std::size_t had = Bullets().size();
    // Called directly, so the updates can be counted and no frame moves the bullets; that is why
    // the last one is still at the turret's place below.
    turret->Update(kStep);
    if (Bullets().size() > had) fired.push_back(update);
  }
  EXPECT_EQ(fired, (std::vector<int>{62, 92, 122}));
  const GameObjHandle made = Bullets().back();
  const Bullet* bullet = BulletOf(made);
  EXPECT_EQ(bullet->direction, turret->shotDirection);
  EXPECT_EQ(bullet->speed, 16.0f);
  EXPECT_EQ(bullet->spinSpeed, 10.0f);
  // The bullet takes over the layer given to the turret's own sprite above.
  EXPECT_EQ(made->GetComponent<Sprite>()->GetZlayer(), 4);
  EXPECT_EQ(made->GetComponent<Transform>()->GetWorldTranslation(), glm::vec2(2.0f, 3.0f));
}

TEST_F(TurrentTest, AnglesInDegreesAndAFrequencyOfZeroFiresEveryUpdateWithOneMessage) {
  struct Row {
    float degrees;
    glm::vec2 direction;
  };
  for (const Row row : {Row{0.0f, {1.0f, 0.0f}}, Row{180.0f, {-1.0f, 0.0f}}, Row{270.0f, {0.0f, -1.0f}}}) {
    Object* o = MakeObject("Turret", {0.0f, 0.0f});
    auto* turret = o->CreateComponent<Turrent>();
    turret->_AngleOfShot = row.degrees;
    o->InitializeObject();
    EXPECT_NEAR(turret->shotDirection.x, row.direction.x, 1e-6f) << row.degrees;
    EXPECT_NEAR(turret->shotDirection.y, row.direction.y, 1e-6f) << row.degrees;
    // The capture covers all ten updates and the comparison is exact, so a message repeated on
    // each update would fail. Every row makes a new turret, which gives its own message.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 10; ++i) turret->Update(kStep);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Turrent on \"Turret\" has a \"_Frequency\" of 0: it fires every update\n");
    EXPECT_EQ(Bullets().size(), 9u) << "the first update ends the delay";
    // Bullets and turret go, and a frame passes, before the next row; leftovers would add to its
    // count of 9.
    for (const GameObjHandle& b : Bullets()) b->Delete();
    o->Delete();
    Frames(1);
  }
}

class LaserBeamFixture : public StationaryEnemyTest {
 protected:
  // The rotation is set before the object is initialised. The laser comes back without having been
  // updated, so a test counts its updates from one.
  LaserBeam* Laser(glm::vec2 at, float rotation) {
    Object* o = MakeObject("Laser", at);
    o->GetComponent<Transform>()->SetRotation(rotation);
    auto* laser = o->CreateComponent<LaserBeam>();
    o->InitializeObject();
    return laser;
  }

  static int Rate(const GameObjHandle& h) { return h->GetComponent<ParticleSystemData>()->emissionRate; }
};

using LaserBeamTest = LaserBeamFixture;

// The comparison is strict: at 199 the laser casts, at exactly 200 it does not. The beam's range
// of 100 plays no part in this, as the player at 199 is far beyond it.
TEST_F(LaserBeamTest, BuiltOnItsSecondUpdateCastsFromTheThirdWhileThePlayerIsCloserThanItsDistance) {
  struct Row {
    float distance;
    bool casts;
  };
  for (const Row row : {Row{199.0f, true}, Row{200.0f, false}}) {
    SCOPED_TRACE(row.distance);
    player->GetComponent<Transform>()->SetWorldTranslation({row.distance, 0.0f});
    LaserBeam* laser = Laser({0.0f, 0.0f}, 0.0f);
    laser->Update(kStep);
    EXPECT_FALSE(laser->beam.IsConstructed());
    laser->Update(kStep);
    EXPECT_TRUE(laser->beam.IsConstructed());
    EXPECT_FALSE(laser->beam.IsCasting());
    EXPECT_EQ(laser->beam.Range, 100.0f);
    laser->Update(kStep);
    EXPECT_EQ(laser->playerInRange, row.casts);
    EXPECT_EQ(laser->beam.IsCasting(), row.casts);
    laser->GetOwner()->Delete();
    Frames(1);
  }
}

TEST_F(LaserBeamTest, CastsAlongItsRotatedUpAtFullStrengthBurningWhatStopsIt) {
  Object* wall = Block("Wall", {-20.0f, 0.0f}, "Wall");
  std::vector<GotHitEvent> hits;
  Listen(*wall, &hits);
  Frames(1);
  // A quarter turn takes up, (0, 1), to (-1, 0), so the beam runs towards the wall at x = -20. The
  // wall is 2 wide, which puts its near face at -19.
  LaserBeam* laser = Laser({0.0f, 0.0f}, 3.14159265f / 2.0f);
  laser->_BeamRange = 50.0f;
  for (int i = 0; i < 3; ++i) laser->Update(kStep);
  ASSERT_TRUE(laser->beam.IsCasting());
  EXPECT_TRUE(laser->beam.IsCharged());
  EXPECT_EQ(laser->beam.GetObjectHit().Get(), wall);
  EXPECT_NEAR(laser->beam.GetStopPoint().x, -19.0f, 1e-3f);
  EXPECT_NEAR(laser->beam.GetStopPoint().y, 0.0f, 1e-3f);
  const float length = glm::length(laser->beam.GetStopPoint());
  // The beam's rate grows with its length, 400 for each unit: about 19 x 400 = 7600. It is worked
  // out from the measured length because the cast to int drops the fraction.
  EXPECT_EQ(Rate(laser->beam.GetBeamObject()), static_cast<int>(length * 400.0f));
  EXPECT_EQ(Rate(laser->beam.GetEndObject()), 300);
  EXPECT_EQ(Rate(laser->beam.GetGlowObject()), 100);
  // The update that starts the cast already burns, so three updates give one hit and four more
  // give five.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Damage, 10);
  for (int i = 0; i < 4; ++i) laser->Update(kStep);
  EXPECT_EQ(hits.size(), 5u) << "each update in range";
  // With nothing in the way the beam reaches its range; a player moved out of
  // range leaves it as last drawn and unburnt.
  wall->Delete();
  Frames(1);
  laser->Update(kStep);
  EXPECT_NEAR(laser->beam.GetStopPoint().x, -50.0f, 1e-3f);
  player->GetComponent<Transform>()->SetWorldTranslation({500.0f, 0.0f});
  laser->Update(kStep);
  EXPECT_FALSE(laser->playerInRange);
  EXPECT_TRUE(laser->beam.IsCasting());
  EXPECT_EQ(Rate(laser->beam.GetEndObject()), 300);
}

// The laser keeps to what it found at its start: a player made later, only 1 unit away, is not
// picked up, unlike with the shooter. The beam is still built.
TEST_F(LaserBeamTest, WithoutAPlayerAtItsStartItNeverCasts) {
  player->Delete();
  Frames(1);
  LaserBeam* laser = Laser({0.0f, 0.0f}, 0.0f);
  for (int i = 0; i < 3; ++i) laser->Update(kStep);
  Object* late = MakeObject("Player", {1.0f, 0.0f});
  late->InitializeObject();
  for (int i = 0; i < 10; ++i) laser->Update(kStep);
  EXPECT_TRUE(laser->beam.IsConstructed());
  EXPECT_FALSE(laser->beam.IsCasting());
}

}  // namespace
}  // namespace QX::Testing
