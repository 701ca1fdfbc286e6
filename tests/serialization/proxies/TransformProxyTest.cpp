/*
 * Checks that the transform record is built from a Transform's local values and sets those same
 * values when applied. Two tests link a parent and a child, so that local and world values differ
 * and a mix-up between them would show.
 */
#include <gtest/gtest.h>

#include "core/Transform.h"
#include "serialization/TransformSerializationProxy.h"

namespace QX {
namespace {

TEST(TransformProxy, WithoutATransformIsTheOriginAtUnitScale) {
  const TransformSerializationProxy proxy = TransformSerializationProxy::Build(nullptr);
  EXPECT_EQ(proxy.localpos, glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(proxy.localscl, glm::vec2(1.0f, 1.0f));
  EXPECT_EQ(proxy.rotation, 0.0f);
}

TEST(TransformProxy, BuiltFromTheLocalValues) {
  // The parent is moved, scaled and turned, so the child's world values differ from its local
  // ones; the proxy must hold the local ones.
  Transform parent;
  parent.SetLocalTranslation(glm::vec2(10.0f, 0.0f));
  parent.SetLocalScale(2.0f);
  parent.SetRotation(0.5f);
  Transform child;
  parent.GetSimTransform()->AddChildLocal(child.GetSimTransform());
  child.SetLocalTranslation(glm::vec2(1.0f, 2.0f));
  child.SetLocalScale(glm::vec2(3.0f, 4.0f));
  child.SetRotation(0.25f);

  const TransformSerializationProxy proxy = TransformSerializationProxy::Build(&child);
  EXPECT_EQ(proxy.localpos, glm::vec2(1.0f, 2.0f));
  EXPECT_EQ(proxy.localscl, glm::vec2(3.0f, 4.0f));
  EXPECT_EQ(proxy.rotation, 0.25f);
}

TEST(TransformProxy, AppliedAsLocalValuesThatReachTheChildren) {
  Transform parent;
  Transform child;
  parent.GetSimTransform()->AddChildLocal(child.GetSimTransform());
  child.SetLocalTranslation(glm::vec2(1.0f, 0.0f));

  TransformSerializationProxy proxy;
  proxy.localpos = glm::vec2(5.0f, 0.0f);
  proxy.localscl = glm::vec2(2.0f, 2.0f);
  proxy.rotation = 0.0f;
  // With no rotation the child's place is simple arithmetic: the parent's 5 plus its scale 2 times
  // the child's local 1 gives 7.
  proxy.Apply(parent);
  EXPECT_EQ(parent.GetLocalTranslation(), glm::vec2(5.0f, 0.0f));
  EXPECT_EQ(parent.GetLocalScale(), glm::vec2(2.0f, 2.0f));
  EXPECT_EQ(parent.GetLocalRotation(), 0.0f);
  // The parent's new scale already places the child.
  EXPECT_NEAR(child.GetWorldTranslation().x, 7.0f, 1e-5f);
  // The child's own scale was not set, so the 2 comes from the parent.
  EXPECT_NEAR(child.GetWorldScale().x, 2.0f, 1e-6f);

  // A round trip gives the same record.
  const TransformSerializationProxy again = TransformSerializationProxy::Build(&parent);
  EXPECT_EQ(again.localpos, proxy.localpos);
  EXPECT_EQ(again.localscl, proxy.localscl);
  EXPECT_EQ(again.rotation, proxy.rotation);
}

}  // namespace
}  // namespace QX
