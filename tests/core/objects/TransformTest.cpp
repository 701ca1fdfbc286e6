/*
 * Checks the local and world placement of a Transform, first alone and then linked under a parent.
 * Each Transform has a node of its own, and a child's world values come from its local values
 * combined with its parent's. The linked tests make objects in a space and join them with
 * AddChild, AddChildLocal or InitializeObject. They then move, replace or delete one side and
 * check where the other is left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "ObjectsTestSupport.h"
#include "core/session/AllComponents.h"
#include "core/Object.h"
#include "core/Space.h"

namespace QX {
namespace {

constexpr float kHalfPi = 1.5707964f;

// Compares with a small tolerance, because turned and scaled placements carry float rounding.
void ExpectVec(const glm::vec2& actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(TransformValues, NewTransformIsARootAtTheOrigin) {
  Transform t;
  ExpectVec(t.GetWorldTranslation(), {0, 0});
  ExpectVec(t.GetLocalTranslation(), {0, 0});
  ExpectVec(t.GetWorldScale(), {1, 1});
  ExpectVec(t.GetLocalScale(), {1, 1});
  EXPECT_EQ(t.GetWorldRotation(), 0.0f);
  EXPECT_EQ(t.GetLocalRotation(), 0.0f);
  ASSERT_NE(t.GetSimTransform(), nullptr);
  EXPECT_TRUE(t.GetSimTransform()->IsRoot());
  EXPECT_EQ(t.GetSimTransform()->GetParent(), nullptr);
}

TEST(TransformValues, TransformsNeverShareANode) {
  Transform a, b;
  EXPECT_NE(a.GetSimTransform(), b.GetSimTransform());
}

TEST(TransformValues, ScaleAndRotationStepsBelowTheThresholdChangeNothing) {
  Transform t;
  t.SetLocalScale(2.0f);
  ExpectVec(t.GetLocalScale(), {2, 2});
  t.AddLocalScale(0.0f);
  ExpectVec(t.GetLocalScale(), {2, 2});
  t.AddLocalScale(glm::vec2(0.5f, 0.0f));
  ExpectVec(t.GetLocalScale(), {2.5f, 2});

  // A step this small is dropped, not saved up: the later step of 0.5 gives 0.5 and not 0.5000005.
  t.AddRotation(0.0000005f);
  EXPECT_EQ(t.GetLocalRotation(), 0.0f);
  t.AddRotation(0.5f);
  EXPECT_FLOAT_EQ(t.GetLocalRotation(), 0.5f);

  t.AddLocalTranslation(glm::vec2(5e-7f, -5e-7f));
  ExpectVec(t.GetLocalTranslation(), {0, 0});
  t.AddLocalTranslation(glm::vec2(1.0f, 2.0f));
  ExpectVec(t.GetLocalTranslation(), {1, 2});
}

TEST(TransformValues, GettersFollowLaterChanges) {
  Transform t;
  // The getter returns a reference that shows later changes, so a caller that needs the old value
  // must copy it.
  const glm::vec2& world = t.GetWorldTranslation();
  t.SetLocalTranslation(glm::vec2(4.0f, -3.0f));
  ExpectVec(world, {4, -3});
}

TEST(TransformValues, RootWorldTranslationIsItsLocalTranslation) {
  Transform t;
  t.SetLocalScale(glm::vec2(2.0f, 3.0f));
  // A root's own scale does not affect its position, so (4, 6) is stored as it is and not divided
  // by (2, 3).
  t.SetWorldTranslation(glm::vec2(4.0f, 6.0f));
  ExpectVec(t.GetLocalTranslation(), {4, 6});
  ExpectVec(t.GetWorldTranslation(), {4, 6});
  t.AddWorldTranslation(glm::vec2(1.0f, 1.0f));
  ExpectVec(t.GetWorldTranslation(), {5, 7});
  t.SetWorldScale(3.0f);
  ExpectVec(t.GetLocalScale(), {3, 3});
  // Adds to the scale rather than multiplying it: 3 + 1 = 4 on both axes.
  t.AddWorldScale(1.0f);
  ExpectVec(t.GetWorldScale(), {4, 4});
}

// The editor's rotation field keeps its two odd factors: they are not inverses.
TEST(TransformValues, DegreePropertiesUseTheEditorsFactors) {
  Transform t;
  t.vprop_setRotation(180.0);
  // The setter multiplies by 3.14 / 180, so 180 degrees becomes 3.14 and not pi.
  EXPECT_FLOAT_EQ(t.GetLocalRotation(), 3.14f);
  // The getter multiplies by 57.295826: 3.14 * 57.295826 = 179.9089. Writing back a value that was
  // read therefore shrinks the angle by about 0.05 percent each time.
  EXPECT_NEAR(t.vprop_getRotation(), 179.9089, 5e-5);
  t.vprop_setRotation(90.0);
  EXPECT_NEAR(t.vprop_getRotation(), 89.954, 5e-4);
  t.SetRotation(1.0f);
  EXPECT_DOUBLE_EQ(t.vprop_getRotation(), static_cast<double>(57.295826f));
}

TEST(TransformValues, PositionAndScalePropertiesAreTheTransformsValues) {
  Transform t;
  t.vprop_setLocalPosition(glm::vec2(1.0f, 2.0f));
  ExpectVec(t.vprop_getLocalPosition(), {1, 2});
  ExpectVec(t.vprop_getWorldPosition(), {1, 2});
  // For a root, local and world are the same, so a value set through one property can be read back
  // through the other.
  t.vprop_setWorldPosition(glm::vec2(3.0f, 4.0f));
  ExpectVec(t.vprop_getLocalPosition(), {3, 4});
  t.vprop_setLocalScale(glm::vec2(2.0f, 5.0f));
  ExpectVec(t.vprop_getWorldScale(), {2, 5});
  t.vprop_setWorldScale(glm::vec2(1.0f, 1.0f));
  ExpectVec(t.vprop_getLocalScale(), {1, 1});
}

TEST(TransformValues, InverseTransformUndoesTheWorldPlacement) {
  Transform t;
  t.SetLocalTranslation(glm::vec2(10.0f, 0.0f));
  t.SetLocalScale(2.0f);
  // The node maps x to 2x + 10, so the inverse is 0.5x - 5: 0.5 on the diagonal and -5 in the last
  // column. As glm indexes by column first, this matrix must be transposed before it is used in
  // ordinary glm products.
  const glm::mat3 inv = t.GetInvTransform();
  // Element [i][j] is row i, column j of the node's matrix.
  EXPECT_NEAR(inv[0][0], 0.5f, 1e-6f);
  EXPECT_NEAR(inv[0][2], -5.0f, 1e-5f);
  EXPECT_NEAR(inv[1][2], 0.0f, 1e-6f);
  EXPECT_NEAR(inv[2][2], 1.0f, 1e-6f);
}

class Transforms : public Testing::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    space = session->CreateSpace("GAMEPLAY").Get();
  }

  // The new object has no parent yet, so the local position given here is also its world position.
  GameObjHandle Placed(const char* name, glm::vec2 at = {0, 0}) {
    GameObjHandle h = space->CreateObject(name);
    h->CreateComponent<Transform>()->SetLocalTranslation(at);
    return h;
  }

  // Looks the component up at each use, so it also finds the new one after a Transform has been
  // replaced.
  static Transform* T(const GameObjHandle& h) { return h->GetComponent<Transform>(); }

  Space* space = nullptr;
};

TEST_F(Transforms, LocalChildOfAParentAtTenIsAtEleven) {
  GameObjHandle parent = Placed("parent", {10, 0});
  GameObjHandle child = Placed("child");
  parent->AddChildLocal(child);
  T(child)->SetLocalTranslation(glm::vec2(1.0f, 0.0f));
  ExpectVec(T(child)->GetWorldTranslation(), {11, 0});
  EXPECT_EQ(T(child)->GetSimTransform()->GetParent(), T(parent)->GetSimTransform());
  // Moving the parent carries the child.
  T(parent)->AddLocalTranslation(glm::vec2(0.0f, 2.0f));
  ExpectVec(T(child)->GetWorldTranslation(), {11, 2});
}

TEST_F(Transforms, AddChildKeepsTheWorldPlacement) {
  struct Case {
    glm::vec2 parentAt;
    float parentRotation;
    glm::vec2 parentScale;
  };
  const Case cases[] = {
      {{10, 0}, 0.0f, {1, 1}},
      {{3, 4}, kHalfPi, {1, 1}},
      {{-2, 5}, 0.0f, {2, 4}},
      {{1, 1}, 0.75f, {2, 2}},
  };
  for (const Case& c : cases) {
    GameObjHandle parent = Placed("parent", c.parentAt);
    T(parent)->SetRotation(c.parentRotation);
    T(parent)->SetLocalScale(c.parentScale);
    GameObjHandle child = Placed("child", {7, -3});
    T(child)->SetRotation(0.25f);
    // AddChild works out new local values from the world placement. In the third case the child's
    // local position becomes ((7 + 2) / 2, (-3 - 5) / 4) = (4.5, -2).
    parent->AddChild(child);
    ExpectVec(T(child)->GetWorldTranslation(), {7, -3});
    EXPECT_NEAR(T(child)->GetWorldRotation(), 0.25f, 1e-6f);
    ExpectVec(T(child)->GetWorldScale(), {1, 1});
    EXPECT_EQ(T(child)->GetSimTransform()->GetParent(), T(parent)->GetSimTransform());
  }
}

TEST_F(Transforms, RotatedAndScaledParentPlacesItsChild) {
  GameObjHandle parent = Placed("parent", {3, 4});
  T(parent)->SetRotation(kHalfPi);
  T(parent)->SetLocalScale(2.0f);
  GameObjHandle child = Placed("child");
  parent->AddChildLocal(child);
  T(child)->SetLocalTranslation(glm::vec2(1.0f, 0.0f));
  // The local (1, 0) is scaled to (2, 0), turned by a quarter to (0, 2) and moved by (3, 4), which
  // gives (3, 6).
  ExpectVec(T(child)->GetWorldTranslation(), {3, 6});
  EXPECT_NEAR(T(child)->GetWorldRotation(), kHalfPi, 1e-6f);
  ExpectVec(T(child)->GetWorldScale(), {2, 2});
  // World scale of a child is its local scale times its parent's.
  T(child)->SetWorldScale(glm::vec2(1.0f, 1.0f));
  ExpectVec(T(child)->GetLocalScale(), {0.5f, 0.5f});
  // The step is added in world terms: 1 + 2 = 3, which is a local scale of 1.5 under the parent's
  // 2.
  T(child)->AddWorldScale(2.0f);
  ExpectVec(T(child)->GetWorldScale(), {3, 3});
}

TEST_F(Transforms, RemoveChildLeavesTheChildWhereItStands) {
  GameObjHandle parent = Placed("parent", {10, 0});
  GameObjHandle child = Placed("child");
  parent->AddChildLocal(child);
  T(child)->SetLocalTranslation(glm::vec2(1.0f, 0.0f));
  parent->RemoveChild(child);
  EXPECT_TRUE(T(child)->GetSimTransform()->IsRoot());
  // As a root the child has no parent to add its 10, so its local position has to take over the
  // full world value, 10 + 1 = 11.
  ExpectVec(T(child)->GetLocalTranslation(), {11, 0});
  T(parent)->SetLocalTranslation(glm::vec2(0.0f, 0.0f));
  ExpectVec(T(child)->GetWorldTranslation(), {11, 0});
}

TEST_F(Transforms, ReparentingLeavesTheOldParentsNode) {
  GameObjHandle first = Placed("first", {10, 0});
  GameObjHandle second = Placed("second", {-10, 0});
  GameObjHandle child = Placed("child", {1, 1});
  first->AddChild(child);
  // Called without removing the child from first. AddChild has to take the node out of the old
  // parent's list itself, or moving first would still carry the child.
  second->AddChild(child);
  EXPECT_EQ(T(child)->GetSimTransform()->GetParent(), T(second)->GetSimTransform());
  EXPECT_TRUE(T(first)->GetSimTransform()->GetChildren().empty());
  ExpectVec(T(child)->GetWorldTranslation(), {1, 1});
  // The old parent no longer moves it.
  T(first)->SetLocalTranslation(glm::vec2(50.0f, 0.0f));
  ExpectVec(T(child)->GetWorldTranslation(), {1, 1});
}

TEST_F(Transforms, InitializeLinksUnderTheParentsTransformKeepingTheWorldPlacement) {
  GameObjHandle parent = Placed("parent", {10, 0});
  GameObjHandle child = Placed("child", {3, 0});
  child->parent = parent;  // as a record reader joins them before initialising
  // Setting parent joins the objects but not their nodes; this call links the nodes and turns the
  // world position into a local one: 3 - 10 = -7.
  child->InitializeObject();
  EXPECT_EQ(T(child)->GetSimTransform()->GetParent(), T(parent)->GetSimTransform());
  ExpectVec(T(child)->GetWorldTranslation(), {3, 0});
  ExpectVec(T(child)->GetLocalTranslation(), {-7, 0});

  // Linking again keeps the placement.
  child->InitializeObject();
  ExpectVec(T(child)->GetWorldTranslation(), {3, 0});
  EXPECT_EQ(T(child)->GetSimTransform()->GetParent(), T(parent)->GetSimTransform());
  // A second link must not list the child's node twice under the parent.
  EXPECT_EQ(std::distance(T(parent)->GetSimTransform()->GetChildren().begin(),
                          T(parent)->GetSimTransform()->GetChildren().end()),
            1);
}

TEST_F(Transforms, ParentWithoutATransformLeavesTheChildARoot) {
  GameObjHandle bare = space->CreateObject("bare");
  GameObjHandle child = Placed("child", {3, 0});
  bare->AddChildLocal(child);
  // The objects are still joined. Only the node stays a root, since the parent has none to link it
  // under.
  ASSERT_EQ(child->GetParent(), bare);
  child->InitializeObject();
  EXPECT_TRUE(T(child)->GetSimTransform()->IsRoot());
  ExpectVec(T(child)->GetWorldTranslation(), {3, 0});
}

TEST_F(Transforms, DestroyingTheParentsTransformMakesItsChildrenRootsInPlace) {
  GameObjHandle parent = Placed("parent", {10, 0});
  T(parent)->SetRotation(kHalfPi);
  GameObjHandle child = Placed("child");
  parent->AddChildLocal(child);
  T(child)->SetLocalTranslation(glm::vec2(1.0f, 0.0f));
  // A copy, unlike the reference in GettersFollowLaterChanges, so it keeps the position from
  // before the parent's Transform is replaced.
  const glm::vec2 world = T(child)->GetWorldTranslation();
  ExpectVec(world, {10, 1});

  parent->CreateComponent<Transform>();  // replaces, destroying the old one
  Phys::Transform* node = T(child)->GetSimTransform();
  EXPECT_TRUE(node->IsRoot());
  // The node's local values take over its old world values: (10, 0) plus (1, 0) turned by a
  // quarter is (10, 1), with the quarter turn as its rotation.
  ExpectVec(node->GetLocalTranslation(), {10, 1});
  EXPECT_NEAR(node->GetLocalRotation(), kHalfPi, 1e-6f);
}

TEST_F(Transforms, DeletingObjectsFreesTheirLinkedNodes) {
  GameObjHandle parent = Placed("parent", {10, 0});
  GameObjHandle child = Placed("child", {1, 0});
  parent->AddChild(child);
  // The child goes first, while its parent lives on. Its node must leave the parent's list, or the
  // list would point to a freed node when the parent is deleted next.
  space->QueueForDeletion(child);
  space->DestroyQueuedObjects();
  EXPECT_TRUE(T(parent)->GetSimTransform()->GetChildren().empty());
  space->QueueForDeletion(parent);
  space->DestroyQueuedObjects();
  EXPECT_FALSE(parent);
}

}  // namespace
}  // namespace QX
