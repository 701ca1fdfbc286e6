/*
 * Checks the tnt helpers that work on Transform components: turning one to face a direction and
 * finding the nearest in a list. The fixture makes a space, and At puts a new object with a
 * Transform into it at the given position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ObjectsTestSupport.h"
#include "core/session/AllComponents.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"

namespace QX {
namespace {

constexpr float kPi = 3.1415927f;

class TntTransforms : public Testing::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    space = session->CreateSpace("GAMEPLAY").Get();
  }

  TransformHandle At(glm::vec2 position) {
    GameObjHandle h = space->CreateObject("placed");
    Transform* t = h->CreateComponent<Transform>();
    t->SetLocalTranslation(position);
    return t->GetHandle();
  }

  Space* space = nullptr;
};

TEST_F(TntTransforms, SetForwardFacesTheDirection) {
  // With flip the angles match those of (-y, x): (0, -1) becomes (1, 0), angle 0. For a zero
  // direction -y is -0, and atan2(0, -0) is pi.
  struct Case {
    glm::vec2 d;
    bool flip;
    float angle;
  };
  const Case cases[] = {
      {{1, 0}, false, 0.0f},      {{0, 2}, false, kPi / 2},  {{-1, -1}, false, -3 * kPi / 4},
      {{0, 0}, false, 0.0f},      {{0, -1}, true, 0.0f},     {{1, 0}, true, kPi / 2},
      {{0, 0}, true, kPi},
  };
  for (const Case& c : cases) {
    TransformHandle t = At({0, 0});
    tnt::SetForward(t, c.d, c.flip);
    EXPECT_NEAR(t->GetLocalRotation(), c.angle, 1e-6f) << c.d.x << "," << c.d.y << " flip " << c.flip;
  }
}

TEST_F(TntTransforms, ClosestTransformByWorldTranslation) {
  TransformHandle parent = At({10, 0});
  TransformHandle child = At({0, 0});
  parent->GetOwner()->AddChildLocal(child->GetOwner());
  child->SetLocalTranslation(glm::vec2(1, 0));  // world (11, 0)
  const std::vector<TransformHandle> list{At({0, 0}), child, At({12, 0})};
  // The child is 0.2 away and the last entry 0.8. By its local position (1, 0) the child would be
  // 10.2 away and lose.
  EXPECT_EQ(tnt::GetClosestPosition(list, {11.2f, 0}), 1);
  EXPECT_EQ(tnt::GetClosestPosition(list, {-5, 0}), 0);
  EXPECT_EQ(tnt::GetClosestPosition(std::vector<TransformHandle>{}, {1, 1}), 0);
}

}  // namespace
}  // namespace QX
