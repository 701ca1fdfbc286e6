/*
 * Checks how a tree of 2D transforms turns local values into world ones and back as nodes are
 * linked, moved, unlinked or destroyed. The tests mostly set local scale, rotation and translation
 * first, link the nodes next and then read world values. AddChild works out new local values that
 * hold the world placement, while AddChildLocal keeps the local values and lets the world
 * placement change. Links are plain pointers to objects the tests own, so a parent does not own
 * its children.
 */
#include "physics/Phys/PhysTransform.h"

#include <algorithm>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

using Phys::Transform;

namespace {
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

void ExpectVec(const glm::vec2& v, float x, float y) {
  EXPECT_NEAR(v.x, x, 1e-5) << "x";
  EXPECT_NEAR(v.y, y, 1e-5) << "y";
}

bool HasChild(const Transform& parent, const Transform* child) {
  const auto& c = parent.GetChildren();
  return std::find(c.begin(), c.end(), child) != c.end();
}
}  // namespace

// World scale starts at (0, 0) though local scale is (1, 1): the world values are not worked out
// yet, and reading them on an untouched root does not fill them in. The dirty flag is still set
// after both reads.
TEST(PhysTransform, NewTransformIsARootAtTheOrigin) {
  Transform t;
  EXPECT_TRUE(t.IsRoot());
  EXPECT_EQ(t.GetParent(), nullptr);
  ExpectVec(t.GetWorldScale(), 0, 0);
  ExpectVec(t.GetLocalScale(), 1, 1);
  EXPECT_TRUE(t.IsDirty());
}

// The parent matrix scales first, then turns, then moves: (1, 0) becomes (2, 0), then (0, 2), then
// (3, 6).
TEST(PhysTransform, ChildWorldTranslationGoesThroughTheParentMatrix) {
  Transform root, child;
  root.SetLocalScale({2, 2});
  root.SetRotation(kHalfPi);
  root.SetLocalTranslation({3, 4});
  child.SetLocalScale({1, 1});
  child.SetLocalTranslation({1, 0});
  root.AddChildLocal(&child);
  ExpectVec(child.GetWorldTranslation(), 3, 6);
  EXPECT_FALSE(child.IsRoot());
  EXPECT_EQ(child.GetRoot(), &root);
}

// World scale is a node's own scale times its parent's local scale, so the root's 2 reaches the
// child but not the grandchild. Translation takes the whole chain: the grandchild's (1, 0) is (2,
// 0) in the root's space, which the root doubles to (4, 0).
TEST(PhysTransform, RotationAndScaleComposeOneLevelOnly) {
  Transform root, child, grandchild;
  for (Transform* t : {&root, &child, &grandchild}) t->SetLocalScale({1, 1});
  root.SetLocalScale({2, 2});
  child.SetLocalTranslation({1, 0});
  grandchild.SetLocalTranslation({1, 0});
  root.AddChildLocal(&child);
  child.AddChildLocal(&grandchild);
  ExpectVec(grandchild.GetWorldScale(), 1, 1);
  ExpectVec(child.GetWorldScale(), 2, 2);
  ExpectVec(grandchild.GetWorldTranslation(), 4, 0);
}

// A step of 1e-7 is dropped rather than stored, so the second call leaves 1e-5 and not 1.01e-5.
TEST(PhysTransform, TinyRotationsAreIgnored) {
  Transform t;
  t.AddRotation(1e-7f);
  EXPECT_EQ(t.GetWorldRotation(), 0.0f);
  t.AddRotation(1e-5f);
  EXPECT_FLOAT_EQ(t.GetWorldRotation(), 1e-5f);
}

TEST(PhysTransform, AddChildKeepsWorldPlacementAddChildLocalKeepsLocalValues) {
  Transform parent, kept, moved;
  for (Transform* t : {&parent, &kept, &moved}) t->SetLocalScale({1, 1});
  parent.SetLocalTranslation({10, 0});
  parent.SetRotation(kHalfPi);
  kept.SetLocalTranslation({1, 2});
  moved.SetLocalTranslation({1, 2});

  parent.AddChild(&kept);
  ExpectVec(kept.GetWorldTranslation(), 1, 2);
  EXPECT_NEAR(kept.GetWorldRotation(), 0, 1e-6);

  // The local (1, 2) is turned to (-2, 1) by the parent and then moved by (10, 0), which gives (8,
  // 1).
  parent.AddChildLocal(&moved);
  ExpectVec(moved.GetLocalTranslation(), 1, 2);
  ExpectVec(moved.GetWorldTranslation(), 8, 1);
}

TEST(PhysTransform, SetWorldTranslationOnAChildDividesByItsOwnWorldScale) {
  Transform parent, child;
  parent.SetLocalScale({2, 2});
  child.SetLocalScale({1, 1});
  parent.AddChildLocal(&child);
  ExpectVec(child.GetWorldScale(), 2, 2);
  // The parent sits at the origin, so the local value is the world target over the child's world
  // scale: 4 / 2 = 2.
  child.SetWorldTranslation({4, 4});
  ExpectVec(child.GetLocalTranslation(), 2, 2);
}

// The offset is a step in world space, whatever the parent: moved, turned,
// scaled, or itself under a moved parent.
TEST(PhysTransform, AddWorldTranslationMovesAChildByTheWorldOffset) {
  struct Row {
    glm::vec2 parentAt;
    float turn;
    glm::vec2 scale;
    bool underMovedRoot;
  };
  const Row rows[] = {
      {{0, 0}, 0, {1, 1}, false},     {{2, 0}, 0, {1, 1}, false},  // a drag of -1 once went +1
      {{4, 2}, kHalfPi, {1, 1}, false}, {{4, 2}, 0.7f, {2, 3}, false},
      {{-3, 5}, -kHalfPi, {0.5f, 2}, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.turn);
    Transform top, parent, child;
    top.SetLocalTranslation({10, -4});
    parent.SetLocalTranslation(r.parentAt);
    parent.SetRotation(r.turn);
    parent.SetLocalScale(r.scale);
    // AddChild keeps the parent where the row put it, so the root's (10, -4) changes only the
    // parent's local values and the expected points are the same for each row.
    if (r.underMovedRoot) top.AddChild(&parent);
    child.SetLocalTranslation({3, 1});
    parent.AddChild(&child);
    glm::vec2 expected = child.GetWorldTranslation();
    ExpectVec(expected, 3, 1);
    for (const glm::vec2 d : {glm::vec2(-1, 0), glm::vec2(0.5f, 2), glm::vec2(0, -0.25f)}) {
      child.AddWorldTranslation(d);
      // The offsets add up over the loop, from (3, 1) to (2, 1), (2.5, 3) and (2.5, 2.75), so an
      // error in one step also shows in the next.
      expected += d;
      ExpectVec(child.GetWorldTranslation(), expected.x, expected.y);
    }
  }
}

TEST(PhysTransform, DestroyingAParentLeavesChildrenInPlaceAsRoots) {
  auto parent = std::make_unique<Transform>();
  Transform child;
  parent->SetLocalScale({1, 1});
  child.SetLocalScale({1, 1});
  parent->SetLocalTranslation({5, 5});
  child.SetLocalTranslation({1, 0});
  parent->AddChildLocal(&child);
  ExpectVec(child.GetWorldTranslation(), 6, 5);
  // The dying parent hands its child the world placement as local values, (1, 0) + (5, 5) = (6,
  // 5), and clears the child's parent pointer, which would otherwise dangle.
  parent.reset();
  EXPECT_TRUE(child.IsRoot());
  EXPECT_EQ(child.GetParent(), nullptr);
  ExpectVec(child.GetLocalTranslation(), 6, 5);
  const Phys::Mat3& m = child.GetWorldMatrix();
  // The matrix is indexed row first with the translation in the third column, so this entry is the
  // world x.
  EXPECT_NEAR(m[0][2], 6, 1e-5);
}

TEST(PhysTransform, RemoveChildTurnsWorldValuesIntoLocalOnes) {
  Transform parent, child;
  parent.SetLocalScale({2, 3});
  parent.SetLocalTranslation({1, 1});
  child.SetLocalScale({1, 1});
  child.SetLocalTranslation({1, 1});
  parent.AddChildLocal(&child);
  parent.RemoveChild(&child);
  EXPECT_TRUE(child.IsRoot());
  EXPECT_FALSE(HasChild(parent, &child));
  // (1, 1) scaled by (2, 3) and moved by (1, 1) is (3, 4), and the two scales multiply to (2, 3).
  ExpectVec(child.GetLocalTranslation(), 3, 4);
  ExpectVec(child.GetLocalScale(), 2, 3);
}

// A child is in one parent's list at a time, so attaching it elsewhere has to unlink it first.
TEST(PhysTransform, ReparentingLocallyLeavesTheOldParentsList) {
  Transform first, second, child;
  first.AddChildLocal(&child);
  second.AddChildLocal(&child);
  EXPECT_FALSE(HasChild(first, &child));
  EXPECT_TRUE(HasChild(second, &child));
  EXPECT_EQ(child.GetParent(), &second);
}

// A link from a node to itself or to its ancestor would close a loop, and a walk up to the root
// would not end. Such calls do nothing, so the first link stands.
TEST(PhysTransform, AttachingAnAncestorIsRefused) {
  Transform a, b;
  a.AddChild(&b);
  b.AddChild(&a);
  b.AddChildLocal(&a);
  a.AddChild(&a);
  EXPECT_TRUE(a.IsRoot());
  EXPECT_EQ(b.GetParent(), &a);
}

TEST(PhysTransform, MoveAndRotateMovesChildrenToo) {
  Transform parent, child;
  parent.SetLocalScale({1, 1});
  child.SetLocalScale({1, 1});
  child.SetLocalTranslation({1, 0});
  parent.AddChildLocal(&child);
  parent.MoveAndRotate({2, 0}, kHalfPi);
  ExpectVec(parent.GetWorldTranslation(), 2, 0);
  // The child's (1, 0) is turned to (0, 1) before the parent's (2, 0) is added. The inverse matrix
  // has to follow the move too, since it takes this point back to (1, 0).
  ExpectVec(child.GetWorldTranslation(), 2, 1);
  EXPECT_NEAR(child.GetWorldRotation(), kHalfPi, 1e-6);
  ExpectVec(Phys::TransformPoint(parent.GetInverseWorldMatrix(), {2, 1}), 1, 0);
}
