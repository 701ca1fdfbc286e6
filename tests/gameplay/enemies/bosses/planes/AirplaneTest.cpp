// The plane pair: set-up, the laser link, the spots and pilots, the partner's
// loss, the lone plane's attacks and its end.
#include <cmath>
#include <set>

#include "PlaneTestSupport.h"
#include "gameplay/enemies/bosses/planes/Airplane.h"
#include "gameplay/enemies/Bullet.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Sprite.h"

namespace QX::Testing {
namespace {

// Two planes that know each other by name, on bare markers instead of a level. The tests bring
// them into a state through Pair, Alone and Hold and then read the planes' own fields.
class AirplaneTest : public PlaneFixture {
 protected:
  void SetUp() override {
    PlaneFixture::SetUp();
    Marker("Airplane_Top", {0.0f, 30.0f});
    Marker("Airplane_TopLeft", {-40.0f, 25.0f});
    Marker("Airplane_TopRight", {40.0f, 25.0f});
  }

  // The partner is only a name here and is looked up in later frames, so the first plane can be
  // made before the second exists. The tag decides which of the two counts as Sparky.
  Airplane* Plane(const std::string& name, const std::string& tag, const std::string& partner, glm::vec2 at) {
    Object* o = Flyer(name, at);
    o->AddTag(tag);
    auto* plane = o->CreateComponent<Airplane>();
    plane->PartnerName = partner;
    o->InitializeObject();
    o->GetComponent<RigidBody>()->vpropSetIgnoreGravity(true);
    return plane;
  }

  // Both planes, set up.
  void Pair(glm::vec2 sparkyAt = {-10.0f, 0.0f}, glm::vec2 boofAt = {10.0f, 0.0f}) {
    sparky = Plane("PlaneA", "Sparky", "PlaneB", sparkyAt);
    boof = Plane("PlaneB", "Boof", "PlaneA", boofAt);
    // Both exist by now, so one frame is enough for each to find the other and set up.
    Frames(1);
  }

  // Boof wrecked and its pilot caught: Sparky flies alone.
  void Alone() {
    // Goes the whole way through the fight instead of setting the state by hand, so Sparky really
    // holds the second pilot and the extra spot. After this `boof` must not be used: the wreck has
    // been deleted.
    Pair();
    KillSpot(boof->LeftWeakSpot);
    KillSpot(boof->RightWeakSpot);
    Frames(2);
    ASSERT_EQ(sparky->PlaneState, Airplane::CatchingPilot);
    FramesUntil([&] { return sparky->PlaneState == Airplane::OnlyPlane; }, 60 * 30);
    ASSERT_EQ(sparky->PlaneState, Airplane::OnlyPlane);
  }

  // Pins a pattern: with its timer's end practically out of reach, the plane does not change to
  // another by itself.
  static void Hold(Airplane* plane, Airplane::MovementPatterns pattern) {
    plane->MovementPattern = pattern;
    plane->PatternTimer.SetEndTime(1e9f);
  }

  Airplane* sparky = nullptr;
  Airplane* boof = nullptr;
};

TEST_F(AirplaneTest, SetsUpWithTwoBeamsTwoSpotsOfFourteenAndAPilotEach) {
  Pair();
  ASSERT_TRUE(sparky->IsSetUp);
  ASSERT_TRUE(boof->IsSetUp);
  EXPECT_TRUE(sparky->IsSparky);
  EXPECT_FALSE(boof->IsSparky);
  // Two for each plane, counted over the whole space.
  EXPECT_EQ(Count("Airplane_Beam"), 4u);
  EXPECT_EQ(Count("Pilot"), 2u);
  EXPECT_EQ(Count("Tank_LeftWeakSpot"), 2u);
  EXPECT_EQ(Count("Tank_RightWeakSpot"), 2u);
  EXPECT_EQ(sparky->RightWeakSpot.Get()->name, "Tank_RightWeakSpot");
  for (const GameObjHandle& spot : {sparky->LeftWeakSpot, sparky->RightWeakSpot}) {
    EXPECT_EQ(Spot(spot)->MaxHealth, 14);
    EXPECT_TRUE(spot.Get()->HasTag("Enemy"));
    EXPECT_TRUE(spot.Get()->HasTag("Airplane"));
    EXPECT_EQ(TransformOf(spot.Get())->GetWorldScale(), glm::vec2(2.0f));
  }
  EXPECT_EQ(sparky->Target, sparky->PlayerTransform);
}

// Made where their plane is, the lasers emit no particles and stay hidden
// until first cast: a laser is its sprite.
TEST_F(AirplaneTest, TheBeamsRestAtTheirPlaneEmittingNothingUntilALaserIsCast) {
  Pair();
  for (Airplane* plane : {sparky, boof})
    for (const GameObjHandle& beam : {plane->Beam1, plane->Beam2}) {
      // The set-up frame may already have moved the plane a little, so closeness is asked for
      // rather than equality.
      EXPECT_LT(glm::distance(At(beam), At(plane->OwnTransform)), 1.0f);
      EXPECT_EQ(beam.Get()->GetComponent<ParticleSystemData>()->GetEmissionRate(), 0u);
      EXPECT_FALSE(beam.Get()->GetComponent<Sprite>()->visible);
    }
}

TEST_F(AirplaneTest, AMissingPartnerIsNamedOnceAndThePlaneWaits) {
  Airplane* lonely = nullptr;
  const std::size_t named = TimesNamed("\"PlaneB\"", [&] {
    lonely = Plane("PlaneA", "Sparky", "PlaneB", {0.0f, 0.0f});
    Frames(5);
  });
  EXPECT_EQ(named, 1u);
  EXPECT_FALSE(lonely->IsSetUp);
  // Nothing is built before the partner is found, so a waiting plane leaves no beams behind.
  EXPECT_EQ(Count("Airplane_Beam"), 0u);
  // A partner without its component is named too.
  Object* b = Flyer("PlaneB", {10.0f, 0.0f});
  // Now the name is found but the object has no Airplane, which is a different failure with its
  // own message.
  b->InitializeObject();
  EXPECT_EQ(TimesNamed("Airplane on its partner", [&] { Frames(3); }), 1u);
  EXPECT_FALSE(lonely->IsSetUp);
  // The plane looks again at every update, so a component that arrives late is still found in the
  // next frame.
  b->CreateComponent<Airplane>()->PartnerName = "PlaneA";
  Frames(1);
  EXPECT_TRUE(lonely->IsSetUp);
}

TEST_F(AirplaneTest, SpotsRideFourAlongTheHeadingAndPilotsBesideThePlane) {
  Pair();
  Frames(30);
  for (Airplane* plane : {sparky, boof}) {
    const glm::vec2 at = At(plane->OwnTransform);
    const glm::vec2 h = plane->Heading;
    EXPECT_NEAR(glm::length(h), 1.0f, 1e-4f);
    // The right spot rides ahead of the centre and the left one behind it, each four along the
    // heading.
    EXPECT_NEAR(glm::distance(At(plane->RightWeakSpot), at + 4.0f * h), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(At(plane->LeftWeakSpot), at - 4.0f * h), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(At(plane->Pilot1), at), 4.123f, 1e-3f);
  }
  // The wreck's pilot, once caught, rides behind: 4.472 from the centre.
  KillSpot(boof->LeftWeakSpot);
  KillSpot(boof->RightWeakSpot);
  FramesUntil([&] { return sparky->PlaneState == Airplane::OnlyPlane; }, 60 * 30);
  ASSERT_TRUE(sparky->Pilot2Riding);
  Frames(1);
  EXPECT_NEAR(glm::distance(At(sparky->Pilot2), At(sparky->OwnTransform)), 4.472f, 1e-3f);
}

TEST_F(AirplaneTest, TheLaserJoinsThePlanesOnlyUnderThirtyApartAndHurtsThePlayerBetween) {
  // A hit needs a collider and a body. As a ghost without gravity the player stays where the test
  // puts it.
  player->CreateComponent<Collider>()->setGhost(true);
  player->CreateComponent<RigidBody>();
  player->InitializeObject();
  player->GetComponent<RigidBody>()->vpropSetIgnoreGravity(true);
  std::vector<GotHitEvent> hits;
  Listen(*player, &hits);
  struct Case {
    float apart;
    bool lit;
  };
  // One on either side of the limit of thirty.
  for (const Case c : {Case{29.0f, true}, Case{31.0f, false}}) {
    hits.clear();
    Pair({0.0f, 0.0f}, {c.apart, 0.0f});
    // Halfway between the planes, so a lit beam has to cross the player.
    PlacePlayer({c.apart / 2.0f, 0.0f});
    Hold(sparky, Airplane::PairUp);
    // Only Sparky seeks the link; Boof is held too, so that its own pattern cannot interfere.
    Hold(boof, Airplane::Idle);
    Frames(1);
    EXPECT_EQ(Alpha(sparky->Beam1), c.lit ? 1.0f : 0.0f) << c.apart;
    EXPECT_EQ(sparky->Beam1.Get()->GetComponent<Sprite>()->visible, c.lit) << "drawn once cast";
    EXPECT_EQ(hits.size(), c.lit ? 1u : 0u) << c.apart;
    if (c.lit) {
      EXPECT_EQ(hits[0].Damage, 10);
    }
    // The next case makes planes with the same names, so these must be gone first; deleted objects
    // leave at the end of the frame.
    sparky->GetOwner()->Delete();
    boof->GetOwner()->Delete();
    Frames(1);
  }
}

TEST_F(AirplaneTest, AWreckGoesWithItsBeamsAndSpotsAndTheLinkGoesDark) {
  Pair();
  Hold(sparky, Airplane::PairUp);
  Frames(1);
  // Copied while the wreck still exists: after its deletion `boof` points to nothing, but handles
  // can still be asked.
  const GameObjHandle wreckParts[] = {boof->Beam1, boof->Beam2, boof->LeftWeakSpot, boof->RightWeakSpot};
  const GameObjHandle wreck = boof->GetOwner();
  const TransformHandle wreckPilot = boof->Pilot1;
  KillSpot(boof->LeftWeakSpot);
  KillSpot(boof->RightWeakSpot);
  Frames(3);  // wrecked, taken, then deleted at the frame's end
  EXPECT_EQ(wreck.Get(), nullptr);
  for (const GameObjHandle& part : wreckParts) EXPECT_EQ(part.Get(), nullptr);
  EXPECT_EQ(Alpha(sparky->Beam1), 0.0f);
  // The wreck's pilot is handed over, not made anew: it is the same object under the other plane's
  // second handle.
  EXPECT_EQ(sparky->Pilot2, wreckPilot);
  ASSERT_NE(sparky->ExtraWeakSpot.Get(), nullptr);
  EXPECT_EQ(Spot(sparky->ExtraWeakSpot)->MaxHealth, 9);
  // It shares its name with the left spot, so it is told apart by its handle, its smaller size and
  // its health of 9 instead of 14.
  EXPECT_EQ(sparky->ExtraWeakSpot.Get()->name, "Tank_LeftWeakSpot");
  EXPECT_EQ(TransformOf(sparky->ExtraWeakSpot.Get())->GetWorldScale(), glm::vec2(1.0f));
  EXPECT_EQ(Count("Airplane_Beam"), 2u);
}

TEST_F(AirplaneTest, ThePilotOfTheWreckFallsFourUnitsASecondAndIsCaughtWithinThree) {
  // Forty across and thirty up put the planes fifty apart, so the pilot falls for a while before
  // it can be reached.
  Pair({-10.0f, 0.0f}, {30.0f, 30.0f});
  KillSpot(boof->LeftWeakSpot);
  KillSpot(boof->RightWeakSpot);
  Frames(2);
  ASSERT_EQ(sparky->PlaneState, Airplane::CatchingPilot);
  float distance = 0.0f;
  int falling = 0;
  while (sparky->PlaneState == Airplane::CatchingPilot && falling < 60 * 30) {
    const float y = At(sparky->Pilot2).y;
    // Measured before each frame, so after the loop it holds the gap just before the catch.
    distance = glm::distance(At(sparky->Pilot2), At(sparky->OwnTransform));
    Frames(1);
    // In the frame of the catch the pilot is placed at the plane, so only frames that leave it
    // falling show the sinking speed of 4 / 60, about 0.067 a frame.
    if (sparky->PlaneState == Airplane::CatchingPilot) {
      EXPECT_NEAR(y - At(sparky->Pilot2).y, 4.0f * kStep, 1e-3f);
    }
    ++falling;
  }
  ASSERT_EQ(sparky->PlaneState, Airplane::OnlyPlane);
  EXPECT_TRUE(sparky->Pilot2Riding);
  EXPECT_GT(falling, 1);
  EXPECT_LT(distance, 3.5f);  // within 3 after the plane's own move of that frame
  EXPECT_EQ(sparky->Target, sparky->PlayerTransform);
}

TEST_F(AirplaneTest, ChargingThePlayerThrowsASpearEveryHalfSecond) {
  Pair({0.0f, 0.0f}, {0.0f, 60.0f});
  // Far below, so that the charge has a long way to run during the three seconds.
  PlacePlayer({0.0f, -300.0f});
  Hold(sparky, Airplane::Charge);
  Hold(boof, Airplane::Idle);
  // Hold changes the pattern but not this field, so it is set by hand.
  sparky->PatternEntered = 1;
  std::vector<float> thrown;
  std::size_t seen = Count("EnemySpear");
  for (int i = 0; i < 60 * 3; ++i) {
    Frames(1);
    if (Count("EnemySpear") > seen) thrown.push_back(CurrentTime());
    // Taken over even when the count falls, so that a spear that vanished does not hide the next
    // throw.
    seen = Count("EnemySpear");
  }
  ASSERT_GE(thrown.size(), 5u);
  for (std::size_t i = 1; i < thrown.size(); ++i) {
    EXPECT_GT(thrown[i] - thrown[i - 1], 0.5f);
    EXPECT_LE(thrown[i] - thrown[i - 1], 0.5f + kStep + 1e-4f);
  }
  const auto spears = space->FindObjectsByName("EnemySpear");
  const auto* bullet = spears.back().Get()->GetComponent<Bullet>();
  EXPECT_EQ(bullet->speed, 40.0f);
  EXPECT_EQ(bullet->DamageTags, std::vector<std::string>{"Player"});
}

TEST_F(AirplaneTest, AMissileBurstStateFiresNineAtOneToEightSecondsThenIdles) {
  Alone();
  PlacePlayer({0.0f, -200.0f});
  sparky->OPState = Airplane::OP_ShootMissiles;
  sparky->OPStep = 0;
  sparky->MovementPattern = Airplane::MovementPattern_Num;
  const float start = CurrentTime() + kStep;  // the next update starts the state's timer
  std::vector<float> fired;
  std::size_t seen = Count("Missile");
  int frames = 0;
  while (sparky->OPState == Airplane::OP_ShootMissiles && frames < 60 * 12) {
    Frames(1);
    // Twelve seconds at most, against a last shot due at eight.
    ++frames;
    if (Count("Missile") > seen) fired.push_back(CurrentTime() - start);
    seen = Count("Missile");
  }
  // Three volleys of three: half a second between shots, two seconds between volleys (2.0 to 4.0).
  const float expected[] = {1.0f, 1.5f, 2.0f, 4.0f, 4.5f, 5.0f, 7.0f, 7.5f, 8.0f};
  ASSERT_EQ(fired.size(), std::size(expected));
  for (std::size_t i = 0; i < fired.size(); ++i) {
    EXPECT_GT(fired[i], expected[i]) << i;
    EXPECT_LE(fired[i], expected[i] + (i + 1) * kStep + 1e-3f) << i;
  }
  EXPECT_EQ(sparky->OPState, Airplane::OP_Idle);
  const auto* bullet = space->FindObjectsByName("Missile").back().Get()->GetComponent<Bullet>();
  EXPECT_EQ(bullet->speed, 27.0f);
  EXPECT_TRUE(bullet->changeDirection.active);
  EXPECT_EQ(bullet->changeDirection.rate, 4.0f);
}

TEST_F(AirplaneTest, DroppingPilotsLetsPilotTwoGoUnderThirtyBeforePilotOneUnderTen) {
  Alone();
  sparky->OPState = Airplane::OP_DroppingPilots;
  sparky->OPStep = 0;
  float pilot2DroppedAt = -1.0f, pilot1DroppedAt = -1.0f;
  int order = 0, pilot2Order = 0, pilot1Order = 0;
  FramesUntil(
      [&] {
        const float d = glm::distance(At(sparky->OwnTransform), At(sparky->Target));
        // A negative distance means not dropped yet, so each pilot is noted once, with the
        // distance and its place in the order.
        if (pilot2DroppedAt < 0.0f && !sparky->Pilot2Riding) pilot2DroppedAt = d, pilot2Order = ++order;
        if (pilot1DroppedAt < 0.0f && !sparky->Pilot1Riding) pilot1DroppedAt = d, pilot1Order = ++order;
        return sparky->OPStep >= 3;
      },
      60 * 40);
  ASSERT_EQ(sparky->OPStep, 3);
  EXPECT_EQ(pilot2Order, 1);
  EXPECT_EQ(pilot1Order, 2);
  // The distance is read after the frame's movement, so half a unit is allowed above the limit of
  // thirty.
  EXPECT_LT(pilot2DroppedAt, 30.5f);
  EXPECT_GE(pilot2DroppedAt, 9.0f);
  EXPECT_LT(pilot1DroppedAt, 10.5f);
  EXPECT_EQ(Alpha(sparky->Beam1), 1.0f);
  EXPECT_EQ(Alpha(sparky->Beam2), 1.0f);
  EXPECT_TRUE(sparky->Beam2.Get()->GetComponent<Sprite>()->visible);
  // The falling pilots sink 4 a second; then the plane fetches them both and idles.
  const float y = At(sparky->Pilot1).y;
  Frames(30);
  // A pilot fetched within this half second is no longer falling; otherwise it sinks 4 * 0.5 = 2
  // units.
  if (!sparky->Pilot1Riding) {
    EXPECT_NEAR(y - At(sparky->Pilot1).y, 2.0f, 0.05f);
  }
  FramesUntil([&] { return sparky->OPState == Airplane::OP_Idle; }, 60 * 60);
  EXPECT_EQ(sparky->OPState, Airplane::OP_Idle);
  EXPECT_TRUE(sparky->Pilot1Riding);
  EXPECT_TRUE(sparky->Pilot2Riding);
  EXPECT_EQ(Alpha(sparky->Beam1), 0.0f);
  EXPECT_EQ(Alpha(sparky->Beam2), 0.0f);
}

TEST_F(AirplaneTest, TheLonePlanesThirdSpotEndsTheFightOnce) {
  std::vector<BossDeadEvent> deaths;
  Listen(*space, &deaths);
  Alone();
  // Filled only from here on, once Sparky is alone, so the list holds nothing but the end of the
  // last plane.
  std::vector<KillYourselfEvent> kills;
  Listen(*sparky->GetOwner(), &kills);
  // Copied before the end, so that each part can still be asked for after it is gone.
  const GameObjHandle parts[] = {sparky->Beam1, sparky->Beam2, sparky->LeftWeakSpot, sparky->RightWeakSpot,
                                 sparky->ExtraWeakSpot};
  const TransformHandle pilots[] = {sparky->Pilot1, sparky->Pilot2};
  KillSpot(sparky->ExtraWeakSpot);
  Frames(3);
  EXPECT_EQ(kills.size(), 1u);
  EXPECT_EQ(deaths.size(), 1u);
  EXPECT_TRUE(sparky->DeathSent);
  for (const GameObjHandle& part : parts) EXPECT_EQ(part.Get(), nullptr);
  for (const TransformHandle& pilot : pilots) EXPECT_EQ(pilot.Get(), nullptr);
  // Another second, in which a dead spot that is still being read must not send a second end.
  Frames(60);
  EXPECT_EQ(deaths.size(), 1u);
  EXPECT_EQ(kills.size(), 1u);
}

TEST_F(AirplaneTest, AfterTheThirdSpotGrowsBothDeadSpotsNeverWreckThePlane) {
  Alone();
  // The same two losses that wreck a plane of the pair; once the extra spot has grown, only that
  // one decides.
  KillSpot(sparky->LeftWeakSpot);
  KillSpot(sparky->RightWeakSpot);
  Frames(10);
  EXPECT_FALSE(sparky->IsDestroyed);
}

}  // namespace
}  // namespace QX::Testing
