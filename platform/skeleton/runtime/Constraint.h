#pragma once
// Posed constraints: IK, transform and path. Each has an update flag (set by
// default); spSkeleton_updateWorldTransform skips a constraint whose flag is clear.
#include "SkeletonData.h"
#ifdef __cplusplus
extern "C" {
#endif

struct spBone;
struct spSlot;

typedef struct spIkConstraint {
  spIkConstraintData* data;
  int bonesCount;
  struct spBone** bones;
  struct spBone* target;
  int bendDirection;
  float mix;
  int update;
} spIkConstraint;

typedef struct spTransformConstraint {
  spTransformConstraintData* data;
  int bonesCount;
  struct spBone** bones;
  struct spBone* target;
  float rotateMix, translateMix, scaleMix, shearMix;
  int update;
} spTransformConstraint;

typedef struct spPathConstraint {
  spPathConstraintData* data;
  int bonesCount;
  struct spBone** bones;
  struct spSlot* target;
  float position, spacing, rotateMix, translateMix;
  int update;
} spPathConstraint;

void spIkConstraint_apply(spIkConstraint* self);
// Rotates one bone towards (targetX, targetY) in world space, by alpha (0..1).
void spIkConstraint_apply1(struct spBone* bone, float targetX, float targetY, float alpha);
// Bends parent and child so the child's tip reaches the target, or points at it
// when out of reach. bendDirection 1 bends the child counter-clockwise.
void spIkConstraint_apply2(struct spBone* parent, struct spBone* child, float targetX, float targetY,
                           int bendDirection, float alpha);
void spTransformConstraint_apply(spTransformConstraint* self);
void spPathConstraint_apply(spPathConstraint* self);

#ifdef __cplusplus
}
#endif
