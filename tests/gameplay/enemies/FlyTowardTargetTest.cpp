// A flyer steers its body at a wobbling aim point between two speeds.
#include <cmath>

#include <glm/geometric.hpp>

#include "LevelObjectWorld.h"
#include "gameplay/enemies/FlyTowardTarget.h"
#include "physics/RigidBody.h"

namespace QX::Testing {
namespace {

// A flyer takes the player as its target unless given another, adds a sine offset to the aim and
// pushes its RigidBody that way while keeping the speed between a lowest and a highest value.
// Tests of a single push call Update directly, so the velocity is read before the simulation can
// change it. The others play frames, since the wobble follows the space's clock.
class FlyTowardTargetTest : public LevelObjectWorld {
 protected:
  FlyTowardTarget* MakeFlyer(glm::vec2 at, bool body = true) {
    Object* o = Make("Flyer", at, body ? kBody : 0);
    auto* flyer = o->CreateComponent<FlyTowardTarget>();
    o->InitializeObject();
    // With gravity off, the flyer's steering is all that changes its velocity.
    if (body) o->GetComponent<RigidBody>()->vpropSetIgnoreGravity(true);
    return flyer;
  }
  glm::vec2 Velocity(FlyTowardTarget* f) { return f->GetOwner()->GetComponent<RigidBody>()->GetVelocity(); }
};

TEST_F(FlyTowardTargetTest, ASlowFlyerIsRaisedToTheLowestSpeedThenPushed) {
  MakePlayer({10.0f, 0.0f});
  FlyTowardTarget* flyer = MakeFlyer({0.0f, 0.0f});
  flyer->Update(kStep);
  const glm::vec2 v = Velocity(flyer);
  // From rest the speed is first raised to 4, then the push adds 20 * 5 / 60 = 1.67, giving about
  // 5.67.
  EXPECT_NEAR(glm::length(v), 4.0f + 20.0f * kStep * 5.0f, 1e-4f);
  EXPECT_NEAR(v.y, 0.0f, 1e-6f);
  EXPECT_GT(v.x, 0.0f);
}

TEST_F(FlyTowardTargetTest, SpeedIsCappedAndTheFlyerFacesAwayFromItsVelocity) {
  MakePlayer({0.0f, 10.0f});
  FlyTowardTarget* flyer = MakeFlyer({0.0f, 0.0f});
  // The body already moves towards the player, so the push can only add to the 50; the cap must
  // come after it to leave exactly 20.
  flyer->GetOwner()->GetComponent<RigidBody>()->SetVelocity({0.0f, 50.0f});
  flyer->Update(kStep);
  EXPECT_NEAR(glm::length(Velocity(flyer)), 20.0f, 1e-4f);
  // SetForward with flip turns -y towards -v: -v is (0, -1), so the angle is 0.
  EXPECT_NEAR(TransformOf(flyer->GetOwner().Get())->GetWorldRotation(), 0.0f, 1e-5f);
}

TEST_F(FlyTowardTargetTest, TheAimSwingsTwoUnitsWithAPeriodOfTwoPi) {
  MakePlayer({0.0f, 0.0f});
  FlyTowardTarget* flyer = MakeFlyer({0.0f, -20.0f});
  flyer->targetVarianceMagnitude_x = 2.0f;
  flyer->targetVarianceSpeed_x = 1.0f;
  float lowest = 0.0f, highest = 0.0f;
  for (int i = 0; i < 420; ++i) {  // 7 s: more than one period
    Frames(1);
    const float t = space->GetElapsedTime();
    // The offset is magnitude * sin(speed * t), with t the space's elapsed time and not the
    // flyer's age. The y fields are left alone, so that axis stays at 0.
    EXPECT_NEAR(flyer->aimOffset.x, 2.0f * std::sin(t), 1e-4f);
    lowest = std::min(lowest, flyer->aimOffset.x);
    highest = std::max(highest, flyer->aimOffset.x);
  }
  EXPECT_NEAR(lowest, -2.0f, 1e-2f);
  EXPECT_NEAR(highest, 2.0f, 1e-2f);
  EXPECT_EQ(flyer->aimOffset.y, 0.0f);
}

TEST_F(FlyTowardTargetTest, ANamedTargetOrOneSetByHand) {
  MakePlayer({0.0f, 0.0f});
  Object* perch = Place("Perch", {5.0f, 5.0f}, 0);
  FlyTowardTarget* named = MakeFlyer({0.0f, 0.0f});
  // The name is set after InitializeObject and still counts, because the target is looked up in a
  // later update. Neither flyer may fall back to the player.
  named->TargetName = "Perch";
  Object* other = Place("Other", {1.0f, 1.0f}, 0);
  FlyTowardTarget* set = MakeFlyer({0.0f, 0.0f});
  set->SetTarget(TransformOf(other)->GetHandle());
  Frames(1);
  EXPECT_EQ(named->GetTarget(), TransformOf(perch)->GetHandle());
  EXPECT_EQ(set->GetTarget(), TransformOf(other)->GetHandle());
}

TEST_F(FlyTowardTargetTest, WithoutABodyOneMessageNamesTheObject) {
  MakePlayer({0.0f, 0.0f});
  MakeFlyer({3.0f, 0.0f}, false);
  // Five updates without a body must complain once, not five times.
  Steps(5);
  EXPECT_EQ(Lines(complaints, "FlyTowardTarget on \"Flyer\" needs a RigidBody"), 1) << complaints;
}

}  // namespace
}  // namespace QX::Testing
