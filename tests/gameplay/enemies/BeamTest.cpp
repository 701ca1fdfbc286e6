// Ray-cast beams: charging, burning, stoppers, nodes and dead objects.
#include <vector>

#include "EnemyTestSupport.h"
#include "gameplay/enemies/Beam.h"
#include "graphics/ParticleSystemData.h"
#include "physics/Collider.h"

namespace QX::Testing {
namespace {

class BeamTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    UseShippedAssets();
  }

  // A tagged box with a collider at x, 2 units wide.
  Object* Block(const std::string& name, float x, const char* tag) {
    Object* o = MakeObject(name, {x, 0.0f}, {2.0f, 2.0f});
    o->CreateComponent<Collider>();
    o->InitializeObject();
    if (tag != nullptr) o->AddTag(tag);
    return o;
  }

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
  beam.SetCastDirection({2.0f, 0.0f});
  int charging = 0;
  for (int i = 0; i < 80; ++i) {
    beam.Cast(0.016f);
    const float length = beam.GetStopPoint().x;
    ASSERT_NEAR(length, 19.0f, 1e-3f);
    EXPECT_TRUE(beam.GetObjectHit().Get() == wall);
    if (!beam.IsCharged()) {
      ++charging;
      EXPECT_EQ(Rate(beam.GetBeamObject()), static_cast<int>(length * 20.0f));
      EXPECT_EQ(Rate(beam.GetEndObject()), 50);
      EXPECT_TRUE(hits.empty());
    } else {
      EXPECT_EQ(Rate(beam.GetBeamObject()), static_cast<int>(length * 400.0f));
      EXPECT_EQ(Rate(beam.GetGlowObject()), 100);
    }
  }
  EXPECT_NEAR(charging, 62, 1);  // 1 s of 0.016 s casts
  EXPECT_EQ(hits.size(), static_cast<std::size_t>(80 - charging));
  EXPECT_EQ(hits.back().Damage, 10);
  // Nothing in range: the stop point is the range's end, nobody is hit.
  beam.SetCastDirection({-1.0f, 0.0f});
  beam.Cast(0.016f);
  EXPECT_EQ(beam.GetStopPoint(), glm::vec2(-300.0f, 0.0f));
  EXPECT_TRUE(beam.GetObjectHit().Get() == nullptr);
  EXPECT_EQ(hits.size(), static_cast<std::size_t>(80 - charging));
  // Stopped, it charges again; Cast() never charges.
  beam.StopCasting();
  beam.StopCasting();
  EXPECT_EQ(Rate(beam.GetBeamObject()), 0);
  beam.Cast(0.016f);
  EXPECT_FALSE(beam.IsCharged());
  beam.StopCasting();
  beam.Cast();
  EXPECT_FALSE(beam.IsCharged());  // the charge left is kept
  EXPECT_EQ(beam.GetColorChangePoint(), glm::vec2(0.0f, 0.0f));
}

TEST_F(BeamTest, TwelveAimingNodesSpanCastToStop) {
  Block("Target", 13.0f, "WeakSpot");
  Frames(2);
  Beam beam;
  beam.Construct(space->GetHandle(), 50.0f, Beam::BT_Aiming);
  beam.SetCastPosition({1.0f, 0.0f});
  beam.Cast(0.016f);
  ASSERT_EQ(beam.GetNodes().size(), 12u);
  EXPECT_NEAR(beam.GetNodes().front()->GetWorldTranslation().x, 1.0f, 1e-4f);
  EXPECT_NEAR(beam.GetNodes().back()->GetWorldTranslation().x, 12.0f, 1e-3f);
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
  Frames(1);
  beam.Cast(0.016f);
  beam.StopCasting();
  beam.Destroy();
  EXPECT_EQ(beam.GetStopPoint(), glm::vec2(20.0f, 0.0f));
}

}  // namespace
}  // namespace QX::Testing
