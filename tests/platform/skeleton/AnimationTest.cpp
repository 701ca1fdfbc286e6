#include <gtest/gtest.h>

#include "TestHooks.h"

using namespace QX::test;

namespace {

// The hip's rotate keys in "swing" (setup rotation 90): 0 s: 0 linear; 1 s: 90
// stepped; 2 s: 30 with the curve (1/3, 0, 2/3, 1), whose x is linear in the
// curve parameter so y = 3p^2 - 2p^3; 3 s: 60.
TEST(SkeletonAnimation, RotateTimelineSampledBetweenKeys) {
  struct Case {
    const char* what;
    float time;
    float rotation;
  };
  const Case cases[] = {
      {"first key", 0, 90},
      {"linear, halfway", 0.5f, 135},
      {"linear, a quarter", 0.25f, 112.5f},
      {"at a key", 1, 180},
      {"stepped holds", 1.5f, 180},
      {"stepped just before the next key", 1.999f, 180},
      {"bezier at 1/4", 2.25f, 90 + 30 + 30 * 0.15625f},
      {"bezier halfway", 2.5f, 90 + 45},
      {"bezier at 3/4", 2.75f, 90 + 30 + 30 * 0.84375f},
      {"last key", 3, 150},
      {"after the last key", 10, 150},
  };
  LoadedSkeleton s;
  const spAnimation* swing = spSkeletonData_findAnimation(s.data, "swing");
  spBone* hip = s.Bone("hip");
  for (const Case& c : cases) {
    spSkeleton_setToSetupPose(s.skeleton);
    spAnimation_apply(swing, s.skeleton, -1, c.time, 0, 1);
    EXPECT_NEAR(hip->rotation, c.rotation, 1e-3f) << c.what;
  }
  // Looping wraps the time into the duration.
  spSkeleton_setToSetupPose(s.skeleton);
  spAnimation_apply(swing, s.skeleton, -1, 3.5f, 1, 1);
  EXPECT_NEAR(hip->rotation, 135, 1e-3f);
  // Alpha moves the property part of the way from its current value.
  spSkeleton_setToSetupPose(s.skeleton);
  spAnimation_apply(swing, s.skeleton, -1, 1, 0, 0.25f);
  EXPECT_NEAR(hip->rotation, 112.5f, 1e-3f);
}

TEST(SkeletonAnimation, RotationInterpolatesTheShortWay) {
  LoadedSkeleton fixture;
  spSkeletonData* data = spSkeletonJson_readSkeletonData(fixture.json, R"({
    "bones": [ { "name": "root" } ],
    "animations": { "turn": { "bones": { "root": { "rotate": [
      { "time": 0, "angle": 170 }, { "time": 1, "angle": -170 } ] } } } } })");
  ASSERT_NE(data, nullptr);
  spSkeleton* skeleton = spSkeleton_create(data);
  spAnimation_apply(spSkeletonData_findAnimation(data, "turn"), skeleton, -1, 0.5f, 0, 1);
  EXPECT_NEAR(skeleton->bones[0]->rotation, 180, 1e-3f);
  spSkeleton_dispose(skeleton);
  spSkeletonData_dispose(data);
}

TEST(SkeletonAnimation, SlotDeformDrawOrderAndConstraintTimelines) {
  LoadedSkeleton s;
  const spAnimation* swing = spSkeletonData_findAnimation(s.data, "swing");
  spSlot* body = spSkeleton_findSlot(s.skeleton, "body");
  spSlot* leg = spSkeleton_findSlot(s.skeleton, "leg");

  spAnimation_apply(swing, s.skeleton, -1, 0.5f, 0, 1);
  EXPECT_NEAR(s.Bone("torso")->x, 5 + 5, 1e-4f);  // translate is added to the setup x
  EXPECT_NEAR(body->color.g, 0.5f, 1e-4f);
  EXPECT_NEAR(body->color.a, (1 + 128 / 255.0f) / 2, 1e-4f);
  EXPECT_EQ(s.skeleton->drawOrder[0], body);  // before the first draw-order key

  spSkeleton_setToSetupPose(s.skeleton);
  spAnimation_apply(swing, s.skeleton, -1, 1, 0, 1);
  EXPECT_EQ(s.skeleton->drawOrder[0], leg);
  EXPECT_EQ(s.skeleton->drawOrder[1], body);
  // Deform: influence 1 (the first of vertex 1) moved by (0, 1) in the thigh's space.
  ASSERT_EQ(leg->attachmentVerticesCount, 12);
  EXPECT_FLOAT_EQ(leg->attachmentVertices[3], 1);
  spSkeleton_updateWorldTransform(s.skeleton);
  float v[8];
  spVertexAttachment_computeWorldVertices(reinterpret_cast<spVertexAttachment*>(leg->attachment), leg, 0, 8, v, 0, 2);
  EXPECT_NEAR(v[2], 10, 1e-4f);
  EXPECT_NEAR(v[3], -0.5f, 1e-4f);

  spAnimation_apply(swing, s.skeleton, 1, 2.5f, 0, 1);
  EXPECT_EQ(leg->attachment, nullptr);  // keyed to no attachment
  spSkeleton_setToSetupPose(s.skeleton);
  EXPECT_NE(leg->attachment, nullptr);
  EXPECT_EQ(leg->attachmentVerticesCount, 0);
  EXPECT_EQ(s.skeleton->drawOrder[0], body);

  const spAnimation* idle = spSkeletonData_findAnimation(s.data, "idle");
  spIkConstraint* ik = s.skeleton->ikConstraints[0];
  spAnimation_apply(idle, s.skeleton, -1, 0.5f, 0, 1);
  EXPECT_NEAR(ik->mix, 0.75f, 1e-4f);  // mix interpolated, bend held from the first key
  EXPECT_EQ(ik->bendDirection, 1);
  spAnimation_apply(idle, s.skeleton, -1, 1, 0, 1);
  EXPECT_NEAR(ik->mix, 0.5f, 1e-4f);
  EXPECT_EQ(ik->bendDirection, -1);
}

}  // namespace
