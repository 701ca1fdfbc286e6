// The tank boss: its set-up, the roll up to the player, the bomb fan, the
// laser sweep, the idle laser and bombs, and its weak spots down to its end,
// in 1/60 s frames.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../EnemyTestSupport.h"
#include "core/Random.h"
#include "core/Tnt.h"
#include "gameplay/enemies/Bomb.h"
#include "gameplay/enemies/bosses/tank/Tank.h"
#include "gameplay/enemies/WeakSpot.h"
#include "physics/Collider.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

constexpr int kSecond = 60;

class TankTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    MakeCamera({0.0f, 0.0f});
    SeedRand(1);
    // A floor tagged "Wall", its top at y = 0.
    Object* floor = MakeObject("Floor", {0.0f, -0.5f}, {400.0f, 1.0f});
    floor->CreateComponent<Collider>();
    floor->InitializeObject();
    floor->AddTag("Wall");
    PlacePlayer({-50.0f, 3.0f});
  }

  // A tank as the level places one: body, box collider, sprite, tagged "Enemy", 6 tall on the floor.
  Tank* MakeTank(bool idleUntilHit = false, bool body = true) {
    Object* o = MakeObject("Tank", {0.0f, 3.0f}, {10.0f, 6.0f});
    o->AddTag("Enemy");
    o->CreateComponent<Sprite>();
    o->CreateComponent<Collider>();
    if (body) o->CreateComponent<RigidBody>();
    auto* tank = o->CreateComponent<Tank>();
    tank->Idle_BehaviorUntilFirstHit = idleUntilHit;
    o->InitializeObject();
    return tank;
  }

  void PlacePlayer(glm::vec2 at) { player->GetComponent<Transform>()->SetWorldTranslation(at); }
  static glm::vec2 At(const Component* c) { return c->GetOwner()->GetComponent<Transform>()->GetWorldTranslation(); }
  static glm::vec2 At(Object* o) { return o->GetComponent<Transform>()->GetWorldTranslation(); }
  static float Vx(const Tank* t) { return t->GetOwner()->GetComponent<RigidBody>()->GetSimBody()->GetVelocity().x; }
  Object* Named(const char* name) { return space->GetObjectByName(name).Get(); }
  float BeamAlpha() { return Named("Tank_Beam")->GetComponent<Sprite>()->GetColor().a; }
  // The beam object's reach along its ray (its sprite is stretched 2.2 a unit).
  float BeamReach() { return std::abs(Named("Tank_Beam")->GetComponent<Transform>()->GetWorldScale().x) / 2.2f; }

  // The bombs made since the last call. A handle names one object for good; a bomb that burst is
  // still listed, without its tags, until the next frame.
  std::vector<Object*> NewBombs(std::vector<GameObjHandle>& seen) {
    std::vector<Object*> fresh;
    for (const GameObjHandle& h : space->FindObjectsByName("Bomb")) {
      if (h.Get() == nullptr || std::find(seen.begin(), seen.end(), h) != seen.end()) continue;
      seen.push_back(h);
      fresh.push_back(h.Get());
    }
    return fresh;
  }

  // Bombs burst and go by themselves: only the live ones are deleted.
  void DeleteAll(const char* name) {
    for (const GameObjHandle& h : space->FindObjectsByName(name)) h->Delete();
  }

  static glm::vec2 BombVelocity(Object* bomb) { return bomb->GetComponent<RigidBody>()->GetSimBody()->GetVelocity(); }

  // Hits a weak spot as the thrown weapon does, past its 0.3 s between hits.
  void Hit(Object* spot, int damage) {
    Frames(20);
    GotHitEvent hit;
    hit.ContactPoint = At(spot);
    hit.Damage = damage;
    spot->Dispatch(&hit);
  }

  // A box tagged "Player" that records the laser's hits; no body, so it stays put.
  Object* Target(const char* name, glm::vec2 at, glm::vec2 size, std::vector<GotHitEvent>* hits) {
    Object* o = MakeObject(name, at, size);
    o->CreateComponent<Collider>()->setGhost(true);
    o->InitializeObject();
    o->AddTag("Player");
    Listen(*o, hits);
    return o;
  }

  // Plays until the tank leaves Moving (the player beside it, so it does not roll), then puts it in s
  // exactly as that change would.
  void EnterAttack(Tank* tank, Tank::States s) {
    Frames(1);
    ASSERT_EQ(tank->State, Tank::Moving);
    for (int i = 0; i < 5 * kSecond && tank->State == Tank::Moving; ++i) Frames(1);
    ASSERT_NE(tank->State, Tank::Moving);
    tank->State = s;
    tank->StateStep = 0;
  }
};

TEST_F(TankTest, TankSetUpWaitsForThePlayerThenMakesItsSpotsAndLaser) {
  player->SetName("NotYet");
  Tank* tank = MakeTank();
  Frames(3);
  EXPECT_FALSE(tank->IsSetUp);
  EXPECT_EQ(Named("Tank_LeftWeakSpot"), nullptr);
  player->SetName("Player");
  Frames(2);
  ASSERT_TRUE(tank->IsSetUp);
  EXPECT_EQ(tank->State, Tank::Moving);  // idle settings unused
  for (const char* name : {"Tank_LeftWeakSpot", "Tank_RightWeakSpot"}) {
    Object* spot = Named(name);
    ASSERT_NE(spot, nullptr) << name;
    EXPECT_TRUE(spot->HasTag("Enemy"));
    EXPECT_TRUE(spot->HasTag("Tank"));
    EXPECT_TRUE(spot->HasTag("WeakSpot"));
    EXPECT_EQ(spot->GetComponent<Transform>()->GetWorldScale(), glm::vec2(2.0f, 6.0f));
  }
  EXPECT_EQ(At(Named("Tank_LeftWeakSpot")).x, At(tank).x - 4.0f);
  EXPECT_EQ(At(Named("Tank_RightWeakSpot")).x, At(tank).x + 4.0f);
  ASSERT_NE(Named("Tank_Beam"), nullptr);
  EXPECT_EQ(BeamAlpha(), 0.0f);
  EXPECT_TRUE(Named("Tank_Beam")->GetComponent<Sprite>()->visible);  // the preset's is hidden
  EXPECT_EQ(Named("Tank_UpWeakSpot"), nullptr);

  Tank* idle = MakeTank(true);
  Frames(1);
  EXPECT_EQ(idle->State, Tank::Idle);
}

TEST_F(TankTest, TankWithoutABodyIsNamedOnceAndFightsWhereItStands) {
  testing::internal::CaptureStderr();
  Tank* tank = MakeTank(false, false);
  PlacePlayer({10.0f, 3.0f});
  Frames(4 * kSecond);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Tank on \"Tank\" has no RigidBody"), std::string::npos) << said;
  EXPECT_EQ(said.find("RigidBody"), said.rfind("RigidBody"));
  EXPECT_NE(tank->State, Tank::Moving);  // it attacked after 3 s
  EXPECT_EQ(At(tank), glm::vec2(0.0f, 3.0f));
}

TEST_F(TankTest, TankBeyondItsActivateDistanceParksInMovingStepOne) {
  Tank* tank = MakeTank();
  PlacePlayer({61.0f, 3.0f});
  Frames(6 * kSecond);
  EXPECT_EQ(tank->State, Tank::Moving);
  EXPECT_EQ(tank->StateStep, 1);
  EXPECT_EQ(tank->MoveDirection, 0);
  EXPECT_NEAR(Vx(tank), 0.0f, 1e-4f);
  PlacePlayer({59.0f, 3.0f});
  Frames(2);
  EXPECT_EQ(tank->StateStep, 2);
  EXPECT_EQ(tank->MoveDirection, 1);
}

TEST_F(TankTest, TankRollsAtEightTowardThePlayerStopsAtFourteenAndAttacksAfterThreeSeconds) {
  struct Case {
    float playerX;
    int direction;
  };
  for (const Case c : {Case{30.0f, 1}, Case{-30.0f, -1}}) {
    SCOPED_TRACE(c.playerX);
    Tank* tank = MakeTank();
    PlacePlayer({c.playerX, 3.0f});
    Frames(kSecond);
    EXPECT_EQ(tank->StateStep, 2);
    EXPECT_EQ(tank->MoveDirection, c.direction);
    EXPECT_NEAR(Vx(tank), 8.0f * static_cast<float>(c.direction), 1e-3f);
    // 16 to close at 8 a second: parked 14 away by 2.1 s, its timer running.
    Frames(kSecond + 10);
    EXPECT_EQ(tank->MoveDirection, 0);
    EXPECT_NEAR(Vx(tank), 0.0f, 1e-3f);
    EXPECT_NEAR(std::abs(At(tank).x - c.playerX), 14.0f, 0.2f);
    EXPECT_EQ(tank->State, Tank::Moving);
    int frames = 2 * kSecond + 10;
    while (tank->State == Tank::Moving && frames < 5 * kSecond) {
      Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames, 3 * kSecond + 2, 2);
    EXPECT_TRUE(tank->State == Tank::Shooting || tank->State == Tank::Beam);
    EXPECT_EQ(tank->MoveDirection, 0);
    tank->GetOwner()->Delete();
    for (const char* name : {"Tank_LeftWeakSpot", "Tank_RightWeakSpot", "Tank_Beam"}) Named(name)->Delete();
    Frames(1);
  }
}

TEST_F(TankTest, TankBombFanLeavesAtZeroPointFourAndPointEightRadiansHalfASecondApart) {
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    Tank* tank = MakeTank();
    PlacePlayer({10.0f * side, 3.0f});
    EnterAttack(tank, Tank::Shooting);
    std::vector<GameObjHandle> seen;
    std::vector<int> frames;
    std::vector<glm::vec2> velocities;
    int backAt = -1;
    for (int frame = 1; frame <= 3 * kSecond && backAt < 0; ++frame) {
      Frames(1);
      for (Object* bomb : NewBombs(seen)) {
        frames.push_back(frame);
        velocities.push_back(BombVelocity(bomb));
        const Bomb* b = bomb->GetComponent<Bomb>();
        EXPECT_TRUE(b->ExplodeOnCollide);
        EXPECT_EQ(b->DamageTags, (std::vector<std::string>{"Player"}));
        EXPECT_NE(std::find(b->IgnoreTags.begin(), b->IgnoreTags.end(), "Enemy"), b->IgnoreTags.end());
        EXPECT_EQ(bomb->GetComponent<Transform>()->GetWorldScale(), glm::vec2(2.0f, 2.0f));
      }
      if (tank->State == Tank::Moving) backAt = frame;
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], 1);  // at once: the timer is past 3 s
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 30, 1);
    EXPECT_NEAR(backAt - frames[0], 90, 2);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(glm::length(velocities[i]), 25.0f, 1e-3f);
      const glm::vec2 expected = tnt::RotateVector({side, 0.0f}, side * 0.4 * i) * 25.0f;
      EXPECT_NEAR(velocities[i].x, expected.x, 1e-3f) << i;
      EXPECT_NEAR(velocities[i].y, expected.y, 1e-3f) << i;
    }
    EXPECT_GT(velocities[2].y, 0.0f);  // the fan rises on either side
    tank->GetOwner()->Delete();
    for (const char* name : {"Tank_LeftWeakSpot", "Tank_RightWeakSpot", "Tank_Beam"}) Named(name)->Delete();
    DeleteAll("Bomb");
    Frames(1);
  }
}

TEST_F(TankTest, TankLaserAimsHarmlesslyForThreeQuartersThenSweepsAndHurtsTwoAndAHalfSeconds) {
  Tank* tank = MakeTank();
  PlacePlayer({10.0f, 3.0f});
  EnterAttack(tank, Tank::Beam);
  // One box on the aiming line, 0.4 below horizontal, and one where the sweep ends (2.0 rad).
  std::vector<GotHitEvent> aimHits, endHits;
  const glm::vec2 origin = At(tank);
  Target("AimTarget", origin + glm::vec2(6.0f, 0.0f), {1.0f, 6.0f}, &aimHits);
  Target("EndTarget", origin + tnt::RotateVector({6.0f, 0.0f}, 2.0), {2.0f, 2.0f}, &endHits);
  struct Seen {
    int step;
    float alpha, time;
    std::size_t aim, end;
    glm::vec2 direction;
  };
  std::vector<Seen> seen;
  for (int i = 0; i < 4 * kSecond && tank->State == Tank::Beam; ++i) {
    Frames(1);
    seen.push_back({tank->StateStep, BeamAlpha(), tank->StateTimer.GetTime(), aimHits.size(), endHits.size(),
                    tank->LaserDirection});
  }
  ASSERT_EQ(tank->State, Tank::Moving);
  EXPECT_EQ(BeamAlpha(), 0.0f);
  int aiming = 0, firing = 0, after = 0;
  for (const Seen& s : seen) {
    if (s.step == 1) {
      ++aiming;
      EXPECT_EQ(s.alpha, s.time);
      EXPECT_EQ(s.aim, 0u);  // aimed at the box, harmless
    }
    if (s.step == 2) ++firing;
    if (s.step == 3) ++after;
  }
  EXPECT_NEAR(aiming, 45, 1);
  EXPECT_NEAR(firing, 2 * kSecond, 1);
  EXPECT_NEAR(after, 30, 1);
  ASSERT_GT(aimHits.size(), 5u);  // hit once the sweep began
  EXPECT_EQ(aimHits.front().Damage, 10);
  EXPECT_NEAR(aimHits.front().ContactPoint.x, origin.x + 5.5f, 1e-3f);
  // 1.2 rad/s for 2 s: from -0.4 to 2.0, where the second box is hit through the last half second.
  const glm::vec2 last = seen.back().direction;
  EXPECT_NEAR(std::atan2(last.y, last.x), 2.0f, 0.03f);
  std::size_t endHitsBefore = 0;  // those of the sweep through it
  for (const Seen& s : seen)
    if (s.step == 2) endHitsBefore = s.end;
  EXPECT_NEAR(static_cast<float>(endHits.size() - endHitsBefore), 30.0f, 1.0f);
  EXPECT_EQ(seen.front().direction, tnt::RotateVector({1.0f, 0.0f}, -0.4));
}

TEST_F(TankTest, TankLaserIsTwentyLongAndStopsAtWallsPlayersAndPillars) {
  struct Case {
    const char* tag;  // of a box 10 to the right; null: no box
    float reach;
  };
  const Case cases[] = {{nullptr, 20.0f}, {"Wall", 9.5f}, {"Player", 9.5f}, {"StopBeam", 9.5f}, {"Enemy", 20.0f}};
  Tank* tank = MakeTank(true);
  // A still idle laser along +x: (0, 1) turned by -90 degrees.
  tank->Idle_LaserOn = true;
  tank->Idle_MinMaxLaserAngleDegrees = {-90.0f, -90.0f};
  tank->Idle_LaserMoveSpeed = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag != nullptr ? c.tag : "none");
    Object* box = nullptr;
    if (c.tag != nullptr) {
      box = MakeObject("Box", {10.0f, 3.0f}, {1.0f, 4.0f});
      box->CreateComponent<Collider>()->setGhost(true);
      box->InitializeObject();
      box->AddTag(c.tag);
    }
    Frames(2);
    EXPECT_NEAR(BeamReach(), c.reach, 1e-3f);
    if (box != nullptr) box->Delete();
    Frames(1);
  }
}

// A flipped laser is cast the other way: it passes what lies ahead of the aim
// and stops at, and hurts, what lies behind it.
TEST_F(TankTest, TankFlippedLaserIsCastTheOppositeWay) {
  Tank* tank = MakeTank(true);
  tank->Idle_LaserOn = true;
  tank->Idle_MinMaxLaserAngleDegrees = {-90.0f, -90.0f};  // aimed along +x
  tank->Idle_LaserMoveSpeed = 0.0f;
  std::vector<GotHitEvent> aheadHits, behindHits;
  Target("Ahead", {10.0f, 3.0f}, {1.0f, 4.0f}, &aheadHits);
  Target("Behind", {-14.0f, 3.0f}, {1.0f, 4.0f}, &behindHits);
  Frames(3);
  struct Case {
    bool flipped;
    float reach;
  };
  for (const Case c : {Case{false, 9.5f}, Case{true, 13.5f}}) {
    SCOPED_TRACE(c.flipped);
    tank->FlipLaser = c.flipped;
    aheadHits.clear();
    behindHits.clear();
    Frames(2);
    EXPECT_NEAR(BeamReach(), c.reach, 1e-3f);
    EXPECT_EQ(aheadHits.empty(), c.flipped);
    EXPECT_EQ(behindHits.empty(), !c.flipped);
  }
}

TEST_F(TankTest, TankIdleLaserSweepsBetweenItsAnglesWithPausesAndHurts) {
  Tank* tank = MakeTank(true);
  tank->Idle_LaserOn = true;
  tank->Idle_MinMaxLaserAngleDegrees = {-60.0f, 60.0f};
  tank->Idle_LaserMoveSpeed = 60.0f;
  tank->Idle_LaserPauseTime = 0.5f;
  std::vector<GotHitEvent> hits;
  // Straight up the laser meets this box 8 above the tank.
  Target("Above", At(tank) + glm::vec2(0.0f, 8.0f), {2.0f, 1.0f}, &hits);
  Frames(1);  // set up
  Frames(1);  // step 0: at the lower angle
  EXPECT_EQ(tank->LaserAngle, -60.0f);
  EXPECT_EQ(BeamAlpha(), 1.0f);
  Frames(kSecond);
  EXPECT_NEAR(tank->LaserAngle, 0.0f, 1.1f);
  EXPECT_FALSE(hits.empty());
  Frames(kSecond + 2);  // past 60: the pause
  EXPECT_EQ(tank->StateStep, 2);
  const float top = tank->LaserAngle;
  EXPECT_GT(top, 60.0f);
  Frames(25);
  EXPECT_EQ(tank->LaserAngle, top);
  Frames(10);
  EXPECT_EQ(tank->StateStep, 1);
  EXPECT_FALSE(tank->LaserSweepUp);
  Frames(kSecond);
  EXPECT_LT(tank->LaserAngle, top - 55.0f);
  EXPECT_EQ(tank->State, Tank::Idle);
}

TEST_F(TankTest, TankIdleBombsComeEveryDelayAndOnlyWhileTheLaserSweeps) {
  Tank* tank = MakeTank(true);
  tank->Idle_BombsOn = true;
  tank->Idle_BombThrowDelay = 1.0f;
  tank->Idle_BombThrowDirection = {0.6f, 0.8f};
  tank->Idle_BombThrowForce = 10.0f;
  std::vector<GameObjHandle> seen;
  std::vector<int> frames;
  for (int frame = 1; frame <= 4 * kSecond; ++frame) {
    Frames(1);
    for (Object* bomb : NewBombs(seen)) {
      frames.push_back(frame);
      EXPECT_NEAR(BombVelocity(bomb).x, 6.0f, 1e-4f);
      EXPECT_NEAR(BombVelocity(bomb).y, 8.0f, 1e-4f);
    }
  }
  ASSERT_EQ(frames.size(), 3u);
  for (int i = 1; i < 3; ++i) EXPECT_NEAR(frames[i] - frames[i - 1], kSecond, 1);

  // With the laser too: a 1 s sweep then a 2 s pause, bombs every 0.5 s only in the sweeps.
  DeleteAll("Bomb");
  seen.clear();
  tank->GetOwner()->Delete();
  for (const char* name : {"Tank_LeftWeakSpot", "Tank_RightWeakSpot", "Tank_Beam"}) Named(name)->Delete();
  Frames(1);
  Tank* both = MakeTank(true);
  both->Idle_BombsOn = true;
  both->Idle_BombThrowDelay = 0.5f;
  both->Idle_LaserOn = true;
  both->Idle_MinMaxLaserAngleDegrees = {0.0f, 10.0f};
  both->Idle_LaserMoveSpeed = 10.0f;
  both->Idle_LaserPauseTime = 2.0f;
  int inSweep = 0;
  for (int frame = 1; frame <= 7 * kSecond; ++frame) {
    Frames(1);
    for (Object* bomb : NewBombs(seen)) {
      (void)bomb;
      // The laser's step runs first: a pause that ends in this update lets a bomb go.
      EXPECT_EQ(both->StateStep, 1) << "a bomb in the pause, frame " << frame;
      ++inSweep;
    }
  }
  EXPECT_GE(inSweep, 3);
}

TEST_F(TankTest, TankLeavesIdleAtTheFirstHitOnASideSpotAndNeverReturns) {
  Tank* tank = MakeTank(true);
  tank->Idle_LaserOn = true;
  PlacePlayer({10.0f, 3.0f});
  Frames(2 * kSecond);
  EXPECT_EQ(tank->State, Tank::Idle);
  EXPECT_EQ(tank->MoveDirection, 0);
  Hit(Named("Tank_RightWeakSpot"), 1);
  Frames(1);
  EXPECT_EQ(tank->State, Tank::Moving);
  EXPECT_EQ(BeamAlpha(), 0.0f);
  for (int i = 0; i < 12 * kSecond; ++i) {
    Frames(1);
    ASSERT_NE(tank->State, Tank::Idle);
  }
}

TEST_F(TankTest, TankTopSpotOpensOnceBothSideSpotsDieAndItsDeathTakesTheTankAndItsParts) {
  Tank* tank = MakeTank();
  PlacePlayer({61.0f, 3.0f});  // out of reach: the tank stays put
  Frames(2);
  Hit(Named("Tank_LeftWeakSpot"), 10);
  Frames(2);
  EXPECT_EQ(Named("Tank_UpWeakSpot"), nullptr);
  Hit(Named("Tank_RightWeakSpot"), 10);
  Frames(2);
  Object* up = Named("Tank_UpWeakSpot");
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->GetComponent<WeakSpot>()->MaxHealth, 3);
  EXPECT_EQ(up->GetComponent<WeakSpot>()->GetCurrentHealth(), 3);
  EXPECT_TRUE(up->HasTag("Enemy"));
  EXPECT_TRUE(up->HasTag("Tank"));
  EXPECT_EQ(up->GetComponent<Transform>()->GetWorldScale(), glm::vec2(2.0f, 2.0f));
  EXPECT_EQ(At(up), At(tank));
  Hit(up, 2);
  Frames(2);
  EXPECT_NE(Named("Tank"), nullptr);
  Hit(up, 1);
  Frames(2);
  for (const char* name : {"Tank", "Tank_LeftWeakSpot", "Tank_RightWeakSpot", "Tank_UpWeakSpot", "Tank_Beam"})
    EXPECT_EQ(Named(name), nullptr) << name;
}

}  // namespace
}  // namespace QX::Testing
