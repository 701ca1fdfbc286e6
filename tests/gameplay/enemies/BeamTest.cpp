// Ray-cast beams: charging, burning, stoppers, nodes and dead objects.
#include <vector>

#include "EnemyTestSupport.h"
#include "gameplay/enemies/Beam.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "physics/Collider.h"

namespace QX::Testing {
namespace {

// Beams are cast straight from a test, without a component that owns them, against boxes on the x
// axis. The particle emission rates are what the tests read to tell a dark, charging or charged
// beam apart.
class BeamTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    UseShippedAssets();
  }

  // A tagged box with a collider at x, 2 units wide.
  Object* Block(const std::string& name, float x, const char* tag) {
    // The box is centred on x, so a ray coming from the left meets it one unit earlier: a wall at
    // 20 stops the beam at 19.
    Object* o = MakeObject(name, {x, 0.0f}, {2.0f, 2.0f});
    o->CreateComponent<Collider>();
    o->InitializeObject();
    if (tag != nullptr) o->AddTag(tag);
    return o;
  }

  // Needs a live object that has particle data, since neither the handle nor the component is
  // checked.
  static int Rate(const GameObjHandle& h) { return h->GetComponent<ParticleSystemData>()->emissionRate; }
};

TEST_F(BeamTest, AHazardousBeamChargesForASecondThenBurnsWhatStopsIt) {
  Object* wall = Block("Wall", 20.0f, "Wall");
  Block("Crate", 10.0f, nullptr);  // no stopper tag: passed through
  std::vector<GotHitEvent> hits;
  Listen(*wall, &hits);
  Frames(2);
  Beam beam;
  beam.Construct(space->GetHandle(), 300.0f);
  beam.SetCastPosition({0.0f, 0.0f});
  // Deliberately not of unit length: the stop point below must still be 19, so the direction's
  // length must not stretch the beam.
  beam.SetCastDirection({2.0f, 0.0f});
  int charging = 0;
  for (int i = 0; i < 80; ++i) {
    beam.Cast(0.016f);
    const float length = beam.GetStopPoint().x;
    // The near face of the wall, 20 - 1. Had the untagged crate stopped the ray, this would be 9.
    ASSERT_NEAR(length, 19.0f, 1e-3f);
    EXPECT_TRUE(beam.GetObjectHit().Get() == wall);
    if (!beam.IsCharged()) {
      ++charging;
      // Worked out from the measured length, about 19 * 20 = 380, so that a stop a hair short of
      // 19 is cut to the same whole number on both sides.
      EXPECT_EQ(Rate(beam.GetBeamObject()), static_cast<int>(length * 20.0f));
      EXPECT_EQ(Rate(beam.GetEndObject()), 50);
      EXPECT_TRUE(hits.empty());
    } else {
      EXPECT_EQ(Rate(beam.GetBeamObject()), static_cast<int>(length * 400.0f));
      EXPECT_EQ(Rate(beam.GetGlowObject()), 100);
    }
  }
  // 62 casts add up to 0.992 s and the 63rd passes one second, so that cast already counts as
  // charged. The tolerance of one allows for float rounding.
  EXPECT_NEAR(charging, 62, 1);  // 1 s of 0.016 s casts
  // One hit for each charged cast, the one that completes the charge included: 80 - 62 = 18.
  EXPECT_EQ(hits.size(), static_cast<std::size_t>(80 - charging));
  EXPECT_EQ(hits.back().Damage, 10);
  // Nothing in range: the stop point is the range's end, nobody is hit.
  beam.SetCastDirection({-1.0f, 0.0f});
  beam.Cast(0.016f);
  EXPECT_EQ(beam.GetStopPoint(), glm::vec2(-300.0f, 0.0f));
  EXPECT_TRUE(beam.GetObjectHit().Get() == nullptr);
  // The beam is still charged here, so an unchanged count shows that a cast into the void sends
  // the wall nothing more.
  EXPECT_EQ(hits.size(), static_cast<std::size_t>(80 - charging));
  // Stopped, it charges again; Cast() never charges.
  beam.StopCasting();
  // A second stop in a row must change nothing.
  beam.StopCasting();
  EXPECT_EQ(Rate(beam.GetBeamObject()), 0);
  beam.Cast(0.016f);
  EXPECT_FALSE(beam.IsCharged());
  beam.StopCasting();
  beam.Cast();
  EXPECT_FALSE(beam.IsCharged());  // the charge left is kept
  EXPECT_EQ(beam.GetColorChangePoint(), glm::vec2(0.0f, 0.0f));
}

// The line emitters lie along the beam: turned by the unsigned angle from the
// x axis (the axis mirrored below it), as wide as the beam, at its middle.
TEST_F(BeamTest, TheLineEmittersLieAlongTheBeamAsWideAsItIs) {
  Frames(2);
  Beam beam;
  beam.Construct(space->GetHandle(), 30.0f);
  beam.SetCastPosition({0.0f, 0.0f});
  constexpr float kPi = 3.14159265f;
  struct Case {
    glm::vec2 direction;
    float radians;  // the emitters' start rotation
  };
  // For (1, -1) the angle is measured from the negative x axis, giving 135 degrees instead of 45,
  // the same as for (-1, 1). The one beam serves every row, so each cast must replace the
  // placement left by the last.
  const Case cases[] = {{{1.0f, 0.0f}, 0.0f},
                        {{0.0f, 1.0f}, -kPi / 2.0f},
                        {{-1.0f, 1.0f}, -3.0f * kPi / 4.0f},
                        {{1.0f, -1.0f}, -3.0f * kPi / 4.0f},
                        {{0.0f, -1.0f}, -kPi / 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.direction.x << ", " << c.direction.y);
    // Unit length lets d * 15 and d * 30 below be the middle and the end of the 30 unit beam,
    // which nothing stops here.
    const glm::vec2 d = glm::normalize(c.direction);
    beam.SetCastDirection(d);
    beam.Cast(0.016f);
    for (const GameObjHandle& line : {beam.GetBeamObject(), beam.GetGlowObject()}) {
      const ParticleEmitter* emitter = line->GetComponent<ParticleEmitter>();
      EXPECT_NEAR(emitter->GetEmitterStartRotation(), c.radians, 1e-4f);
      EXPECT_FLOAT_EQ(emitter->GetEmitterWidth(), 30.0f);
      const glm::vec2 at = line->GetComponent<Transform>()->GetWorldTranslation();
      EXPECT_NEAR(glm::distance(at, d * 15.0f), 0.0f, 1e-3f);
    }
    const glm::vec2 end = beam.GetEndObject()->GetComponent<Transform>()->GetWorldTranslation();
    EXPECT_NEAR(glm::distance(end, d * 30.0f), 0.0f, 1e-3f);
  }
}

TEST_F(BeamTest, WithoutEndParticlesTheEndStaysDarkWhileTheLinesEmit) {
  Frames(2);
  Beam beam;
  beam.Construct(space->GetHandle(), 30.0f);
  beam.EndParticles = false;
  beam.SetCastPosition({0.0f, 0.0f});
  beam.SetCastDirection({1.0f, 0.0f});
  // Enough casts to cover both phases: about 62 charging, the rest charged.
  for (int i = 0; i < 80; ++i) {
    beam.Cast(0.016f);
    EXPECT_EQ(Rate(beam.GetEndObject()), 0) << (beam.IsCharged() ? "charged" : "charging");
    EXPECT_GT(Rate(beam.GetBeamObject()), 0);
    EXPECT_GT(Rate(beam.GetGlowObject()), 0);
  }
  EXPECT_TRUE(beam.IsCharged());
}

TEST_F(BeamTest, TwelveAimingNodesSpanCastToStop) {
  Block("Target", 13.0f, "WeakSpot");
  Frames(2);
  Beam beam;
  beam.Construct(space->GetHandle(), 50.0f, Beam::BT_Aiming);
  beam.SetCastPosition({1.0f, 0.0f});
  // No direction is set, so this also relies on a new beam pointing along +x. It stops at the
  // target's near face, 13 - 1 = 12.
  beam.Cast(0.016f);
  ASSERT_EQ(beam.GetNodes().size(), 12u);
  EXPECT_NEAR(beam.GetNodes().front()->GetWorldTranslation().x, 1.0f, 1e-4f);
  EXPECT_NEAR(beam.GetNodes().back()->GetWorldTranslation().x, 12.0f, 1e-3f);
  // Twelve nodes leave eleven gaps over the 11 units from 1 to 12, so node 6 sits at x = 7.
  EXPECT_NEAR(beam.GetNodes()[6]->GetWorldTranslation().x, 1.0f + 11.0f * 6.0f / 11.0f, 1e-3f);
  EXPECT_EQ(Rate(beam.GetEndObject()), 200);
  Beam grapple;
  grapple.Construct(space->GetHandle(), 50.0f, Beam::BT_AimGrapple);
  EXPECT_EQ(grapple.GetNodes().size(), 7u);
  EXPECT_TRUE(grapple.GetEndObject().Get() == nullptr);
}

TEST_F(BeamTest, DeadObjectsAreSkippedAndAnUnbuiltBeamDoesNothing) {
  Beam unbuilt;
  unbuilt.Cast(0.016f);
  unbuilt.StopCasting();
  unbuilt.Destroy();
  EXPECT_FALSE(unbuilt.IsConstructed());
  Beam beam;
  beam.Construct(space->GetHandle(), 20.0f, Beam::BT_Aiming);
  for (const TransformHandle& node : beam.GetNodes()) node->GetOwner()->Delete();
  beam.GetEndObject()->Delete();
  beam.GetBeamObject()->Delete();
  // The deletions get a frame to take effect, so the calls below meet handles whose objects are
  // gone.
  Frames(1);
  beam.Cast(0.016f);
  beam.StopCasting();
  beam.Destroy();
  // The cast still finds its full range from the default origin and direction without its objects,
  // and the result outlives Destroy().
  EXPECT_EQ(beam.GetStopPoint(), glm::vec2(20.0f, 0.0f));
}

}  // namespace
}  // namespace QX::Testing
