#pragma once
// A posed skeleton: bones, slots and constraints created from a spSkeletonData
// (which must outlive it). Bones hold local values (what animations write),
// applied values (what the last world update used) and the world transform.
#include "Attachment.h"
#include "Constraint.h"
#include "SkeletonData.h"
#ifdef __cplusplus
extern "C" {
#endif

struct spSkeleton;

typedef struct spBone {
  spBoneData* data;
  struct spSkeleton* skeleton;
  struct spBone* parent;
  int childrenCount;
  struct spBone** children;
  float x, y, rotation, scaleX, scaleY, shearX, shearY;
  float ax, ay, arotation, ascaleX, ascaleY, ashearX, ashearY;
  int appliedValid;
  float a, b, worldX; /* world matrix [a b; c d]: column (a, c) is the x axis */
  float c, d, worldY;
  int sorted;
  int update; /* cleared: the world update leaves this bone as it was */
} spBone;

void spBone_setToSetupPose(spBone* self);
// Copies the local values into the applied ones.
void spBone_copyLocalToApplied(spBone* self);
void spBone_updateWorldTransform(spBone* self);
void spBone_updateWorldTransformWith(spBone* self, float x, float y, float rotation, float scaleX,
                                     float scaleY, float shearX, float shearY);
// Recovers the applied values from the world transform after a constraint changed it.
void spBone_updateAppliedTransform(spBone* self);
void spBone_worldToLocal(const spBone* self, float worldX, float worldY, float* localX, float* localY);
void spBone_localToWorld(const spBone* self, float localX, float localY, float* worldX, float* worldY);
float spBone_getWorldRotationX(const spBone* self);
float spBone_getWorldScaleX(const spBone* self);
float spBone_getWorldScaleY(const spBone* self);

typedef struct spSlot {
  spSlotData* data;
  spBone* bone;
  spColor color;
  spColor* darkColor;
  spAttachment* attachment;
  // Deform: for an unweighted attachment the vertex positions themselves, for a
  // weighted one offsets per influence. Count 0: no deform.
  int attachmentVerticesCapacity;
  int attachmentVerticesCount;
  float* attachmentVertices;
} spSlot;

void spSlot_setToSetupPose(spSlot* self);
// Changing the attachment clears the deform.
void spSlot_setAttachment(spSlot* self, spAttachment* attachment);

typedef struct spSkeleton {
  spSkeletonData* data;
  int bonesCount;
  spBone** bones;
  spBone* root;
  int slotsCount;
  spSlot** slots;
  spSlot** drawOrder;
  int ikConstraintsCount;
  spIkConstraint** ikConstraints;
  int transformConstraintsCount;
  spTransformConstraint** transformConstraints;
  int pathConstraintsCount;
  spPathConstraint** pathConstraints;
  spSkin* skin;
  spColor color;
  float time;
  int flipX, flipY;
  float x, y;
} spSkeleton;

spSkeleton* spSkeleton_create(spSkeletonData* data);
void spSkeleton_dispose(spSkeleton* self);
// Rebuilds the order in which bones and constraints are updated.
void spSkeleton_updateCache(spSkeleton* self);
void spSkeleton_updateWorldTransform(const spSkeleton* self);
void spSkeleton_setToSetupPose(const spSkeleton* self);
void spSkeleton_setBonesToSetupPose(const spSkeleton* self);
void spSkeleton_setSlotsToSetupPose(const spSkeleton* self);
// Advances the skeleton's own clock (not the animations).
void spSkeleton_update(spSkeleton* self, float deltaTime);

spBone* spSkeleton_findBone(const spSkeleton* self, const char* boneName);
int spSkeleton_findBoneIndex(const spSkeleton* self, const char* boneName);
spSlot* spSkeleton_findSlot(const spSkeleton* self, const char* slotName);
int spSkeleton_findSlotIndex(const spSkeleton* self, const char* slotName);
spIkConstraint* spSkeleton_findIkConstraint(const spSkeleton* self, const char* constraintName);
spTransformConstraint* spSkeleton_findTransformConstraint(const spSkeleton* self, const char* constraintName);
spPathConstraint* spSkeleton_findPathConstraint(const spSkeleton* self, const char* constraintName);

// Switches skin; slots showing an attachment of the old skin get the new
// skin's attachment of the same key. Null leaves only the default skin.
void spSkeleton_setSkin(spSkeleton* self, spSkin* skin);
int spSkeleton_setSkinByName(spSkeleton* self, const char* skinName); /* 0 when absent */
// Lookup in the current skin, then the default skin.
spAttachment* spSkeleton_getAttachmentForSlotName(const spSkeleton* self, const char* slotName,
                                                  const char* attachmentName);
spAttachment* spSkeleton_getAttachmentForSlotIndex(const spSkeleton* self, int slotIndex,
                                                   const char* attachmentName);
// Null attachmentName clears the slot. 0 when the slot or attachment is absent.
int spSkeleton_setAttachment(spSkeleton* self, const char* slotName, const char* attachmentName);

#ifdef __cplusplus
}
#endif
