// Collider outlines in the space's debug renderer, read back from an offscreen target.
#include <gtest/gtest.h>

#include "HiddenGLContext.h"
#include "OffscreenFrame.h"
#include "core/session/AllComponents.h"
#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "graphics/debugRenderer.h"
#include "physics/Phys/PhysicsSimulation.h"

namespace QX {
namespace {

using testing::Frame;
using testing::OffscreenFrame;

class ColliderOutline : public testing::GLTest {
 protected:
  Object* Place(Space& space, glm::vec2 position, glm::vec2 scale, bool moves) {
    Object* o = space.CreateObject("shape").Get();
    Transform* t = o->CreateComponent<Transform>();
    t->SetLocalScale(scale);
    t->SetLocalTranslation(position);
    if (moves) o->CreateComponent<RigidBody>();
    o->CreateComponent<Collider>();
    o->InitializeObject();
    return o;
  }
  // What the space's debug renderer draws into a 64 x 64 target.
  static Frame Drawn(Space& space) {
    OffscreenFrame target(64, 64);
    target.Clear(glm::vec4(0, 0, 0, 1));
    space.debugDraw->Render(glm::mat4(1.0f));
    Frame frame = target.Read();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return frame;
  }
  static bool Reddish(testing::Rgba c) { return c.r > 200 && c.g < 40 && c.b < 40; }
  static bool Pale(testing::Rgba c) { return c.r > 200 && c.g > 100 && c.g < 160 && c.b > 100 && c.b < 160; }
};

// World units are clip space here: the 64 x 64 target spans -1..1.
TEST_F(ColliderOutline, CollidersOutlineThemselvesInTheirColourWithWidthThree) {
  Space space("outline", nullptr);
  ASSERT_NE(space.debugDraw, nullptr);
  space.debugDraw->push_render_state(true);
  Object* floor = Place(space, {0.0f, -0.5f}, {1.5f, 0.5f}, false);
  Object* box = Place(space, {0.0f, -0.05f}, {0.5f, 0.5f}, true);
  Object* apart = Place(space, {0.0f, 0.75f}, {0.25f, 0.25f}, false);
  space.Update(1.0f / 60.0f);
  ASSERT_TRUE(box->GetComponent<Collider>()->getIsColliding());
  ASSERT_FALSE(apart->GetComponent<Collider>()->getIsColliding());

  Phys::PhysicsSimulation& sim = *space.GetPhysicsSim();
  for (Object* o : {floor, box, apart}) o->GetComponent<Collider>()->onLogicUpdate(nullptr);
  EXPECT_TRUE(space.debugDraw->GetLineBatches().empty()) << "debug drawing is off";
  sim.debugDraw = true;
  for (Object* o : {floor, box, apart}) o->GetComponent<Collider>()->onLogicUpdate(nullptr);
  ASSERT_EQ(space.debugDraw->GetLineBatches().size(), 1u);
  const debugRenderLineBatch& batch = space.debugDraw->GetLineBatches().at(3.0f);
  ASSERT_EQ(batch.lines.size(), 3u * 4u);
  EXPECT_EQ(batch.colors.front(), sim.hitColour);
  EXPECT_EQ(batch.colors.back(), sim.normalColour);

  const Frame frame = Drawn(space);
  // The box's top edge (y 0.2, row 38) in red, the lone square's bottom edge
  // (y 0.625, row 52) in the normal colour, nothing in the empty rows between.
  EXPECT_GE(frame.Count([&](int, int y, testing::Rgba c) { return y >= 37 && y <= 39 && Reddish(c); }), 12);
  EXPECT_GE(frame.Count([&](int, int y, testing::Rgba c) { return y >= 51 && y <= 53 && Pale(c); }), 6);
  EXPECT_EQ(frame.Count([&](int, int y, testing::Rgba c) { return y >= 42 && y <= 48 && c.r > 40; }), 0);
}

TEST_F(ColliderOutline, AnEllipseIsOutlinedAsARing) {
  Space space("ring", nullptr);
  space.debugDraw->push_render_state(true);
  space.GetPhysicsSim()->debugDraw = true;
  Object* ball = Place(space, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
  ball->GetComponent<Collider>()->setEllipse(true);
  ball->GetComponent<Collider>()->onLogicUpdate(nullptr);
  // The ring is drawn one pixel wide whatever the width; the radius line at it.
  const debugRenderLineBatch& batch = space.debugDraw->GetLineBatches().at(1.0f);
  ASSERT_EQ(batch.lines.size(), 32u);
  for (const debugRenderLine& line : batch.lines)
    for (const glm::vec2& p : line.arr) EXPECT_NEAR(glm::length(p), 0.5f, 1e-5f);
  const debugRenderLineBatch& radius = space.debugDraw->GetLineBatches().at(3.0f);
  ASSERT_EQ(radius.lines.size(), 1u);
  EXPECT_NEAR(glm::length(radius.lines[0].arr[0]), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(radius.lines[0].arr[1]), 0.5f, 1e-5f);
}

// Nothing installs a sink by hand: the space connects its simulation's drawing.
TEST_F(ColliderOutline, ARayCastAndAnOutlineReachTheSpacesDebugRenderer) {
  Space space("rays", nullptr);
  space.debugDraw->push_render_state(true);
  Object* box = Place(space, {0.5f, -0.5f}, {0.5f, 0.5f}, false);
  space.Update(1.0f / 60.0f);
  Phys::PhysicsSimulation& sim = *space.GetPhysicsSim();
  auto cast = [&] {
    tnt::CastRay(space.GetHandle(), {1.0f, 0.0f}, {-0.75f, -0.5f}, nullptr, nullptr, nullptr, 1.5f);
  };
  cast();
  EXPECT_TRUE(space.debugDraw->GetLineBatches().empty()) << "debug drawing is off";
  sim.debugDraw = true;
  cast();
  box->GetComponent<Collider>()->onLogicUpdate(nullptr);
  ASSERT_EQ(space.debugDraw->GetLineBatches().count(1.0f), 1u) << "no ray drawn";
  ASSERT_EQ(space.debugDraw->GetLineBatches().at(1.0f).lines.size(), 2u);  // the ray, the way to its hit
  ASSERT_EQ(space.debugDraw->GetPointBatches().count(1.0f), 1u);
  ASSERT_EQ(space.debugDraw->GetPointBatches().at(1.0f).points.size(), 1u);

  const Frame frame = Drawn(space);
  // The way to the hit (x -0.75 to 0.25, row 16) in the hit colour over the
  // ray; the box's top edge (y -0.25, row 24) in the normal colour.
  EXPECT_GE(frame.Count([&](int x, int y, testing::Rgba c) { return y >= 15 && y <= 17 && x < 38 && Reddish(c); }),
            24);
  EXPECT_GE(frame.Count([&](int x, int y, testing::Rgba c) { return y >= 23 && y <= 25 && x > 41 && Pale(c); }), 10);
}

}  // namespace
}  // namespace QX
