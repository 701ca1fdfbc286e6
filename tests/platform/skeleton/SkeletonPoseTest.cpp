#include <gtest/gtest.h>

#include <cmath>

#include "TestHooks.h"

using namespace QX::test;

namespace {

constexpr float kTolerance = 1e-4f;

void ExpectWorld(const spBone* bone, float x, float y) {
  EXPECT_NEAR(bone->worldX, x, kTolerance) << bone->data->name;
  EXPECT_NEAR(bone->worldY, y, kTolerance) << bone->data->name;
}

void ExpectMatrix(const spBone* bone, float a, float b, float c, float d) {
  EXPECT_NEAR(bone->a, a, kTolerance) << bone->data->name;
  EXPECT_NEAR(bone->b, b, kTolerance) << bone->data->name;
  EXPECT_NEAR(bone->c, c, kTolerance) << bone->data->name;
  EXPECT_NEAR(bone->d, d, kTolerance) << bone->data->name;
}

// The tip of a bone: its origin plus its x axis times its length.
void ExpectTip(const spBone* bone, float x, float y) {
  float length = bone->data->setupLength;
  EXPECT_NEAR(bone->worldX + bone->a * length, x, kTolerance) << bone->data->name;
  EXPECT_NEAR(bone->worldY + bone->c * length, y, kTolerance) << bone->data->name;
}

// hip: (10, 0) rotated 90 and scaled x2 -> axes x = (0, 2), y = (-1, 0).
// torso: hip-local (5, 0) -> (10, 10); rotation -90 -> axes x = (1, 0), y = (0, 2).
// head: torso-local (4, 0) -> (14, 10).
TEST(SkeletonPose, SetupPoseOfAThreeBoneChainWithRotationAndScale) {
  LoadedSkeleton s;
  ASSERT_NE(s.skeleton, nullptr);
  ExpectWorld(s.Bone("root"), 0, 0);
  ExpectWorld(s.Bone("hip"), 10, 0);
  ExpectMatrix(s.Bone("hip"), 0, -1, 2, 0);
  ExpectWorld(s.Bone("torso"), 10, 10);
  ExpectMatrix(s.Bone("torso"), 1, 0, 0, 2);
  ExpectWorld(s.Bone("head"), 14, 10);
  EXPECT_NEAR(spBone_getWorldRotationX(s.Bone("hip")), 90, kTolerance);
  EXPECT_NEAR(spBone_getWorldScaleX(s.Bone("hip")), 2, kTolerance);

  // The region's corners follow the head's world matrix.
  float corners[8];
  spSlot* body = spSkeleton_findSlot(s.skeleton, "body");
  ASSERT_NE(body->attachment, nullptr);
  spRegionAttachment_computeWorldVertices(reinterpret_cast<spRegionAttachment*>(body->attachment), body->bone,
                                          corners, 0, 2);
  EXPECT_NEAR(corners[0], 12, kTolerance);  // bottom-left (-2, -1) -> (12, 8)
  EXPECT_NEAR(corners[1], 8, kTolerance);
  EXPECT_NEAR(corners[4], 16, kTolerance);  // top-right (2, 1) -> (16, 12)
  EXPECT_NEAR(corners[5], 12, kTolerance);
}

TEST(SkeletonPose, FlipXAndPositionMirrorTheChain) {
  LoadedSkeleton s;
  s.skeleton->flipX = 1;
  s.skeleton->x = 100;
  s.skeleton->y = 50;
  spSkeleton_updateWorldTransform(s.skeleton);
  ExpectWorld(s.Bone("hip"), 90, 50);
  ExpectWorld(s.Bone("torso"), 90, 60);
  ExpectWorld(s.Bone("head"), 86, 60);
  ExpectMatrix(s.Bone("torso"), -1, 0, 0, 2);
  float lx, ly;
  spBone_worldToLocal(s.Bone("torso"), 86, 60, &lx, &ly);
  EXPECT_NEAR(lx, 4, kTolerance);
  EXPECT_NEAR(ly, 0, kTolerance);
}

TEST(SkeletonPose, TransformModesLimitWhatIsInherited) {
  struct Case {
    spTransformMode mode;
    float a, b, c, d;  // torso's world matrix (hip's axes are x = (0, 2), y = (-1, 0))
  };
  const Case cases[] = {
      {SP_TRANSFORMMODE_NORMAL, 1, 0, 0, 2},
      {SP_TRANSFORMMODE_ONLYTRANSLATION, 0, 1, -1, 0},       // own rotation -90 only
      {SP_TRANSFORMMODE_NOROTATIONORREFLECTION, 0, 1, -2, 0}, // hip's stretch along world y kept, not its turn
      {SP_TRANSFORMMODE_NOSCALE, 1, 0, 0, 1},                 // hip's rotation kept, not its scale
  };
  for (const Case& c : cases) {
    LoadedSkeleton s;
    spBone* torso = s.Bone("torso");
    torso->data->transformMode = c.mode;
    spSkeleton_updateWorldTransform(s.skeleton);
    ExpectWorld(torso, 10, 10);
    ExpectMatrix(torso, c.a, c.b, c.c, c.d);
  }
}

TEST(SkeletonPose, ClearedUpdateFlagLeavesTheBoneUnposed) {
  LoadedSkeleton s;
  spBone* hip = s.Bone("hip");
  spBone* thigh = s.Bone("thigh");
  hip->update = 0;
  hip->rotation = 0;
  thigh->rotation = 90;
  spSkeleton_updateWorldTransform(s.skeleton);
  ExpectMatrix(hip, 0, -1, 2, 0);      // as in the setup pose, not rotated to 0
  ExpectWorld(s.Bone("torso"), 10, 10);  // children still follow the unposed hip
  EXPECT_FLOAT_EQ(hip->arotation, 90);   // applied values untouched too
  // The IK keeps the straight leg pointing at its target, whatever the thigh's rotation.
  ExpectTip(s.Bone("shin"), 20, 0);

  // A cleared constraint flag skips the IK: the thigh keeps its own rotation.
  spIkConstraint* ik = spSkeleton_findIkConstraint(s.skeleton, "leg_ik");
  ASSERT_NE(ik, nullptr);
  ik->update = 0;
  spSkeleton_updateWorldTransform(s.skeleton);
  ExpectMatrix(thigh, 0, -1, 1, 0);
  hip->update = 1;
  spSkeleton_updateWorldTransform(s.skeleton);
  ExpectMatrix(hip, 2, 0, 0, 1);
}

// thigh at the origin, shin at thigh-local (10, 0), both 10 long.
TEST(SkeletonPose, TwoBoneIkReachesATargetInRangeAndPointsAtOneOutOfRange) {
  struct Case {
    const char* what;
    float targetX, targetY;
    int bend;
    bool flip;
    float thighRotation, shinRotation, tipX, tipY;
  };
  const Case cases[] = {
      {"in range, bend positive", 10, 10, 1, false, 0, 90, 10, 10},
      {"in range, bend negative", 10, 10, -1, false, 90, -90, 10, 10},
      {"exactly in reach", 0, 20, 1, false, 90, 0, 0, 20},
      {"out of range", 0, -40, 1, false, -90, 0, 0, -20},
      {"out of range, diagonal", 30, 30, 1, false, 45, 0, 14.142136f, 14.142136f},
      // Solved in local space: the same local pose, mirrored in the world.
      {"flipped", 10, 10, 1, true, 0, 90, -10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedSkeleton s;
    spBone* target = s.Bone("foot_target");
    target->x = c.targetX;
    target->y = c.targetY;
    s.skeleton->ikConstraints[0]->bendDirection = c.bend;
    s.skeleton->flipX = c.flip;
    spSkeleton_updateWorldTransform(s.skeleton);
    spBone* thigh = s.Bone("thigh");
    spBone* shin = s.Bone("shin");
    EXPECT_NEAR(thigh->arotation, c.thighRotation, 1e-3f);
    EXPECT_NEAR(shin->arotation, c.shinRotation, 1e-3f);
    ExpectTip(shin, c.tipX, c.tipY);
  }
}

TEST(SkeletonPose, IkMixBlendsBetweenTheAnimatedAndTheSolvedPose) {
  LoadedSkeleton s;
  s.Bone("foot_target")->x = 0;
  s.Bone("foot_target")->y = -40;
  s.skeleton->ikConstraints[0]->mix = 0.5f;
  spSkeleton_updateWorldTransform(s.skeleton);
  EXPECT_NEAR(s.Bone("thigh")->arotation, -45, 1e-3f);
  s.skeleton->ikConstraints[0]->mix = 0;
  spSkeleton_updateWorldTransform(s.skeleton);
  EXPECT_NEAR(s.Bone("thigh")->arotation, 0, 1e-3f);
}

TEST(SkeletonPose, SetupLengthIsKeptApartFromTheCurrentLength) {
  LoadedSkeleton s;
  spBone* shin = s.Bone("shin");
  shin->data->length = 50;  // e.g. stretched by the host
  EXPECT_FLOAT_EQ(shin->data->setupLength, 10);
  s.Bone("foot_target")->x = 10;
  s.Bone("foot_target")->y = 10;
  spSkeleton_updateWorldTransform(s.skeleton);
  // The IK still solves with the setup length.
  EXPECT_NEAR(shin->arotation, 90, 1e-3f);
  ExpectTip(shin, 10, 10);
}

// v0 thigh (0,-1); v1 half thigh (10,-1), half shin (0,-1); v2 likewise with +1; v3 thigh (0,1).
TEST(SkeletonPose, WorldVerticesOfAWeightedMesh) {
  LoadedSkeleton s;
  spSlot* leg = spSkeleton_findSlot(s.skeleton, "leg");
  auto* mesh = reinterpret_cast<spVertexAttachment*>(leg->attachment);
  ASSERT_NE(mesh, nullptr);
  float v[8];
  spVertexAttachment_computeWorldVertices(mesh, leg, 0, 8, v, 0, 2);
  const float straight[8] = {0, -1, 10, -1, 10, 1, 0, 1};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[i], straight[i], kTolerance) << i;

  // Bent by the IK: the shin turns 90 degrees about (10, 0).
  s.Bone("foot_target")->x = 10;
  s.Bone("foot_target")->y = 10;
  spSkeleton_updateWorldTransform(s.skeleton);
  spVertexAttachment_computeWorldVertices(mesh, leg, 0, 8, v, 0, 2);
  const float bent[8] = {0, -1, 10.5f, -0.5f, 9.5f, 0.5f, 0, 1};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[i], bent[i], kTolerance) << i;

  // A sub-range with a stride, as a sprite vertex buffer would take it.
  float strided[6] = {};
  spVertexAttachment_computeWorldVertices(mesh, leg, 2, 4, strided, 0, 3);
  EXPECT_NEAR(strided[0], 10.5f, kTolerance);
  EXPECT_NEAR(strided[3], 9.5f, kTolerance);
}

TEST(SkeletonPose, QueriesFindByNameAndGiveNullWhenAbsent) {
  LoadedSkeleton s;
  EXPECT_EQ(spSkeleton_findBone(s.skeleton, "hip"), s.skeleton->bones[1]);
  EXPECT_EQ(spSkeleton_findBone(s.skeleton, "nope"), nullptr);
  EXPECT_EQ(spSkeleton_findBone(s.skeleton, nullptr), nullptr);
  EXPECT_NE(spSkeleton_findIkConstraint(s.skeleton, "leg_ik"), nullptr);
  EXPECT_EQ(spSkeleton_findIkConstraint(s.skeleton, "nope"), nullptr);
  EXPECT_EQ(spSkeleton_findPathConstraint(s.skeleton, "nope"), nullptr);
  EXPECT_EQ(spSkeleton_findTransformConstraint(s.skeleton, "nope"), nullptr);
  EXPECT_TRUE(s.skeleton->root == s.skeleton->bones[0]);
  EXPECT_STREQ(s.skeleton->drawOrder[0]->attachment->name, "body");
  EXPECT_STREQ(s.skeleton->drawOrder[1]->attachment->name, "leg");
  EXPECT_EQ(s.skeleton->drawOrder[1]->attachment->type, SP_ATTACHMENT_MESH);
  EXPECT_TRUE(spSkeleton_setAttachment(s.skeleton, "leg", nullptr));
  EXPECT_EQ(s.skeleton->drawOrder[1]->attachment, nullptr);
  EXPECT_FALSE(spSkeleton_setAttachment(s.skeleton, "leg", "nope"));
}

// Skeletons written in the test for the constraints the fixture does not use.
spSkeletonData* ReadInline(spSkeletonJson* json, const char* text) {
  spSkeletonData* data = spSkeletonJson_readSkeletonData(json, text);
  EXPECT_NE(data, nullptr) << (json->error ? json->error : "");
  return data;
}

TEST(SkeletonPose, TransformConstraintMovesAndTurnsItsBoneTowardsTheTarget) {
  LoadedSkeleton fixture;
  spSkeletonData* data = ReadInline(fixture.json, R"({
    "bones": [ { "name": "root" }, { "name": "b", "parent": "root", "x": 10 },
               { "name": "t", "parent": "root", "x": 0, "y": 20, "rotation": 90 } ],
    "transform": [ { "name": "tc", "bones": [ "b" ], "target": "t", "translateMix": 0.5, "rotateMix": 1,
                     "scaleMix": 0, "shearMix": 0 } ] })");
  ASSERT_NE(data, nullptr);
  spSkeleton* skeleton = spSkeleton_create(data);
  spSkeleton_updateWorldTransform(skeleton);
  spBone* b = spSkeleton_findBone(skeleton, "b");
  EXPECT_NEAR(b->worldX, 5, kTolerance);
  EXPECT_NEAR(b->worldY, 10, kTolerance);
  EXPECT_NEAR(spBone_getWorldRotationX(b), 90, 1e-3f);
  spSkeleton_findTransformConstraint(skeleton, "tc")->update = 0;
  spSkeleton_updateWorldTransform(skeleton);
  EXPECT_NEAR(b->worldX, 10, kTolerance);
  spSkeleton_dispose(skeleton);
  spSkeletonData_dispose(data);
}

TEST(SkeletonPose, PathConstraintPlacesBonesAlongAStraightPath) {
  LoadedSkeleton fixture;
  // A straight open path from (0,0) to (30,0): handles on the line.
  spSkeletonData* data = ReadInline(fixture.json, R"({
    "bones": [ { "name": "root" }, { "name": "b1", "parent": "root", "length": 10, "y": 5 },
               { "name": "b2", "parent": "b1", "length": 10, "x": 10 } ],
    "slots": [ { "name": "p", "bone": "root", "attachment": "path" } ],
    "path": [ { "name": "pc", "bones": [ "b1", "b2" ], "target": "p", "positionMode": "fixed", "position": 5,
                "spacingMode": "length", "rotateMode": "tangent" } ],
    "skins": { "default": { "p": { "path": { "type": "path", "vertexCount": 6, "lengths": [ 30 ],
               "vertices": [ -10, 0, 0, 0, 10, 0, 20, 0, 30, 0, 40, 0 ] } } } } })");
  ASSERT_NE(data, nullptr);
  spSkeleton* skeleton = spSkeleton_create(data);
  spSkeleton_updateWorldTransform(skeleton);
  spBone* b1 = spSkeleton_findBone(skeleton, "b1");
  spBone* b2 = spSkeleton_findBone(skeleton, "b2");
  EXPECT_NEAR(b1->worldX, 5, 1e-3f);
  EXPECT_NEAR(b1->worldY, 0, 1e-3f);
  EXPECT_NEAR(b2->worldX, 15, 1e-3f);
  EXPECT_NEAR(b2->worldY, 0, 1e-3f);
  EXPECT_NEAR(spBone_getWorldRotationX(b2), 0, 1e-3f);
  spSkeleton_dispose(skeleton);
  spSkeletonData_dispose(data);
}

}  // namespace

namespace {

// Two transform constraints pull one bone to different targets; the one with
// the higher order runs last and wins, whatever their order in the file.
TEST(SkeletonPose, ConstraintsRunInTheirOrder) {
  LoadedSkeleton fixture;
  spSkeletonData* data = spSkeletonJson_readSkeletonData(fixture.json, R"({
    "bones": [ { "name": "root" }, { "name": "b", "parent": "root" },
               { "name": "near", "parent": "root", "x": 1 }, { "name": "far", "parent": "root", "x": 9 } ],
    "transform": [
      { "name": "late", "order": 2, "bones": [ "b" ], "target": "far", "rotateMix": 0, "scaleMix": 0, "shearMix": 0 },
      { "name": "early", "order": 1, "bones": [ "b" ], "target": "near", "rotateMix": 0, "scaleMix": 0, "shearMix": 0 } ] })");
  ASSERT_NE(data, nullptr);
  spSkeleton* skeleton = spSkeleton_create(data);
  spSkeleton_updateWorldTransform(skeleton);
  EXPECT_NEAR(spSkeleton_findBone(skeleton, "b")->worldX, 9, kTolerance);
  spSkeleton_findTransformConstraint(skeleton, "late")->update = 0;
  spSkeleton_updateWorldTransform(skeleton);
  EXPECT_NEAR(spSkeleton_findBone(skeleton, "b")->worldX, 1, kTolerance);
  spSkeleton_dispose(skeleton);
  spSkeletonData_dispose(data);
}

}  // namespace
