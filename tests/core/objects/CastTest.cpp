/*
 * Checks ray and beam casts against boxes placed in the physics simulation of a space. The fixture
 * makes the space; Box adds an object with a transform, a collider and a rigid body, while Beam
 * adds one with a transform only, which CastBeam then places, turns and stretches. CastRay returns
 * its hits nearest first, and tags decide which hit reaches the output arguments. Boxes must exist
 * before the cast, and only the stepping test updates the space, so elsewhere the expected
 * distances follow directly from the positions given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ObjectsTestSupport.h"
#include "core/session/AllComponents.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/TagSystem.h"
#include "core/Tnt.h"
#include "physics/Phys/PhysicsSimulation.h"

namespace QX {
namespace {

constexpr float kPi = 3.1415927f;

class Casts : public Testing::SessionFixture {
 protected:
  void SetUp() override {
    // The base class creates the session, so it has to run before a space can be made on it.
    SessionFixture::SetUp();
    spaceHandle = session->CreateSpace("GAMEPLAY");
    space = spaceHandle.Get();
  }

  // A box of the given size whose collider reports its object, as the
  // engine's colliders do; static unless asked otherwise.
  GameObjHandle Box(const char* name, glm::vec2 at, glm::vec2 size = {1, 1}, bool isStatic = true) {
    GameObjHandle h = space->CreateObject(name);
    Transform* t = h->CreateComponent<Transform>();
    t->SetLocalScale(size);
    t->SetLocalTranslation(at);
    Phys::PhysicsSimulation* sim = space->GetPhysicsSim();
    // The collider is a unit box sized by the transform's scale, so a box of size 1 at x = 3 has
    // its near face at 3 - 0.5 = 2.5.
    Phys::PhysCollider* c = sim->CreateCollider(t->GetSimTransform(), h.Get(), &Phys::BasePolygon::UnitBox());
    Phys::RigidBody* b = sim->CreateRigidBody(t->GetSimTransform(), c, nullptr);
    if (isStatic) {
      // The mode is set before ComputeMass, so that the mass is worked out for a static body.
      b->mode = 1;
      b->ComputeMass();
    }
    // Kept so that a test can still change the collider of the box it has just made.
    colliders.push_back(c);
    return h;
  }

  void Tag(const GameObjHandle& h, const std::string& tag) { session->GetTagSystem()->Add(tag, h); }

  GameObjHandle Beam() {
    GameObjHandle h = space->CreateObject("beam");
    h->CreateComponent<Transform>();
    return h;
  }

  SpaceHandle spaceHandle;
  Space* space = nullptr;
  std::vector<Phys::PhysCollider*> colliders;
};

TEST_F(Casts, TheSpaceOwnsASimulationThatKnowsIt) {
  ASSERT_NE(space->GetPhysicsSim(), nullptr);
  EXPECT_EQ(space->GetPhysicsSim()->GetUserData(), space);
}

TEST_F(Casts, TheSimulationStepsOnlyWhileTheSpaceRuns) {
  GameObjHandle falling = Box("falling", {0, 10}, {1, 1}, false);
  // This frame has a time step of 0 and moves nothing; the fall begins with the second update.
  space->Update(1.0f / 60.0f);  // the session's first frame
  space->Update(1.0f / 60.0f);
  const float y = falling->GetComponent<Transform>()->GetWorldTranslation().y;
  EXPECT_LT(y, 10.0f);
  space->Pause();
  space->Update(1.0f / 60.0f);
  // Exact equality is intended: a paused space must not step at all, not even by a small amount.
  EXPECT_EQ(falling->GetComponent<Transform>()->GetWorldTranslation().y, y);
  space->Unpause();
  space->Update(1.0f / 60.0f);
  EXPECT_LT(falling->GetComponent<Transform>()->GetWorldTranslation().y, y);
}

TEST_F(Casts, ARayFromInsideABoxHitsItsFarSide) {
  GameObjHandle box = Box("box", {0, 0});
  const Phys::RayCastResult hits = tnt::CastRay(spaceHandle, {1, 0}, {0, 0}, nullptr, nullptr, nullptr, 10.0f);
  ASSERT_EQ(hits.size(), 1u);
  // The box reaches from -0.5 to 0.5, so a ray starting at its centre leaves it after 0.5.
  EXPECT_NEAR(hits[0].distance, 0.5f, 1e-4f);
  EXPECT_EQ(hits[0].object, box.Get());
}

TEST_F(Casts, AHitExactlyAtTheMaximumDistanceIsExcluded) {
  Box("box", {3, 0});  // near face at x = 2.5
  EXPECT_TRUE(tnt::CastRay(spaceHandle, {1, 0}, {0, 0}, nullptr, nullptr, nullptr, 2.5f).empty());
  const auto hits = tnt::CastRay(spaceHandle, {1, 0}, {0, 0}, nullptr, nullptr, nullptr, 2.6f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
}

TEST_F(Casts, RaysSeeLayerZeroOnly) {
  Box("box", {3, 0});
  // Takes the box off layer 0, so the ray misses it although it lies in its path.
  colliders.back()->selfLayers = Phys::LayerBit(1);
  EXPECT_TRUE(tnt::CastRay(spaceHandle, {1, 0}, {0, 0}, nullptr, nullptr, nullptr, 10.0f).empty());
}

TEST_F(Casts, TagsPickTheFirstTaggedHitAndOnlyThenWriteTheOutputs) {
  GameObjHandle near = Box("near", {3, 0});
  GameObjHandle far = Box("far", {6, 0});
  Tag(far, "enemy");
  const glm::vec2 untouchedPoint(-1, -1);

  struct Case {
    std::vector<std::string>* tags;
    bool expectHit;
    glm::vec2 point;
  };
  // One matching tag is enough: "both" also lists "wall", which no box carries. A null list and an
  // empty one both select nothing. The far box's near face is at 6 - 0.5 = 5.5.
  std::vector<std::string> enemy{"enemy"}, both{"wall", "enemy"}, none{"wall"}, empty;
  const Case cases[] = {
      {nullptr, false, {}}, {&enemy, true, {5.5f, 0}}, {&both, true, {5.5f, 0}},
      {&none, false, {}},   {&empty, false, {}},
  };
  for (const Case& c : cases) {
    glm::vec2 point = untouchedPoint;
    // Starts as the near box, so an output that was left alone can be told from one set to the far
    // box.
    GameObjHandle object = near;
    const auto hits = tnt::CastRay(spaceHandle, {1, 0}, {0, 0}, c.tags, &point, &object, 20.0f);
    ASSERT_EQ(hits.size(), 2u);  // every hit is returned, nearest first
    EXPECT_EQ(hits[0].object, near.Get());
    if (c.expectHit) {
      EXPECT_EQ(object, far);
      EXPECT_NEAR(point.x, c.point.x, 1e-4f);
      EXPECT_NEAR(point.y, c.point.y, 1e-3f);  // a zero direction component is nudged to 0.0001
    } else {
      EXPECT_EQ(object, near);
      EXPECT_EQ(point, untouchedPoint);
    }
  }
}

TEST_F(Casts, ABeamWithoutAHitStretchesToTheMaximumDistance) {
  struct Case {
    glm::vec2 direction;
    float rotation;
    float scaleX;
  };
  // The rotation stays between 0 and pi, and a negative scale covers directions with a negative y.
  // For {1, -1} the beam is turned to 3 pi / 4, which points along (-1, 1), and the negative scale
  // flips it back. The length of the direction has no effect: {0, -3} gives the same 660 as a unit
  // vector.
  const Case cases[] = {
      {{1, 0}, 0.0f, 660.0f},
      {{-1, 0}, kPi, 660.0f},  // a zero y counts as positive
      {{0, 1}, kPi / 2, 660.0f},
      {{0, -3}, kPi / 2, -660.0f},
      {{1, -1}, 3 * kPi / 4, -660.0f},
  };
  for (const Case& c : cases) {
    GameObjHandle beam = Beam();
    Transform* t = beam->GetComponent<Transform>();
    tnt::CastBeam(spaceHandle, t->GetHandle(), c.direction, {2, 3});
    EXPECT_EQ(t->GetWorldTranslation(), glm::vec2(2, 3));
    EXPECT_NEAR(t->GetLocalRotation(), c.rotation, 1e-5f);
    EXPECT_NEAR(t->GetWorldScale().x, c.scaleX, 1e-3f);
    EXPECT_FLOAT_EQ(t->GetWorldScale().y, 0.2f);
  }
}

TEST_F(Casts, ABeamStopsAtTheNearestHitOrTheFirstTaggedOne) {
  Box("near", {3, 0});
  GameObjHandle far = Box("far", {6, 0});
  Tag(far, "enemy");
  GameObjHandle beam = Beam();
  Transform* t = beam->GetComponent<Transform>();

  // Without tags the nearest hit ends the beam. The scale is the distance times 2.2, here 2.5 *
  // 2.2 = 5.5, and the width becomes the y scale.
  tnt::CastBeam(spaceHandle, t->GetHandle(), {1, 0}, {0, 0}, 0.5f);
  EXPECT_NEAR(t->GetWorldScale().x, 2.5f * 2.2f, 1e-3f);
  EXPECT_FLOAT_EQ(t->GetWorldScale().y, 0.5f);

  std::vector<std::string> enemy{"enemy"}, wall{"wall"};
  glm::vec2 point(-1, -1);
  GameObjHandle object;
  // With tags the beam passes through the untagged near box and ends at the far one: 5.5 * 2.2 =
  // 12.1.
  tnt::CastBeam(spaceHandle, t->GetHandle(), {1, 0}, {0, 0}, 0.5f, &enemy, &point, &object, 20.0f);
  EXPECT_NEAR(t->GetWorldScale().x, 5.5f * 2.2f, 1e-3f);
  EXPECT_EQ(object, far);
  EXPECT_NEAR(point.x, 5.5f, 1e-4f);

  point = glm::vec2(-1, -1);
  object = GameObjHandle();
  // No box carries "wall", so the beam runs to the maximum distance, 20 * 2.2 = 44, and the
  // outputs keep the values reset above.
  tnt::CastBeam(spaceHandle, t->GetHandle(), {1, 0}, {0, 0}, 0.5f, &wall, &point, &object, 20.0f);
  EXPECT_NEAR(t->GetWorldScale().x, 20.0f * 2.2f, 1e-3f);
  EXPECT_FALSE(object);
  EXPECT_EQ(point, glm::vec2(-1, -1));
}

TEST_F(Casts, ABeamsSpriteIsDrawnSortedOnLayerThree) {
  GameObjHandle beam = Beam();
  Sprite* sprite = beam->CreateComponent<Sprite>();
  tnt::CastBeam(spaceHandle, beam->GetComponent<Transform>()->GetHandle(), {1, 0}, {0, 0});
  EXPECT_TRUE(sprite->transparent_layer);
  EXPECT_EQ(sprite->zlayer, 3);
}

TEST_F(Casts, AZeroDirectionLeavesTheBeamUnturned) {
  GameObjHandle beam = Beam();
  Transform* t = beam->GetComponent<Transform>();
  // A zero vector has no angle, and normalising it would give NaN, which would then spread into
  // the transform.
  tnt::CastBeam(spaceHandle, t->GetHandle(), {0, 0}, {1, 1});
  EXPECT_EQ(t->GetLocalRotation(), 0.0f);
  EXPECT_FALSE(std::isnan(t->GetWorldScale().x));
}

}  // namespace
}  // namespace QX
