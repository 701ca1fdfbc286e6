#pragma once
// The setup data read from a skeleton file: bones, slots, constraints, skins,
// events and animations. A spSkeletonData owns all of it and is shared by any
// number of skeletons posed from it.
#ifdef __cplusplus
extern "C" {
#endif

struct spAttachment;
struct spAnimation;

typedef struct spColor {
  float r, g, b, a;
} spColor;

typedef enum {
  SP_TRANSFORMMODE_NORMAL,
  SP_TRANSFORMMODE_ONLYTRANSLATION,
  SP_TRANSFORMMODE_NOROTATIONORREFLECTION,
  SP_TRANSFORMMODE_NOSCALE,
  SP_TRANSFORMMODE_NOSCALEORREFLECTION
} spTransformMode;

typedef struct spBoneData {
  int index;
  const char* name;
  struct spBoneData* parent;
  // The current length: the host may change it; drawing and other length
  // readers use it. The setup length stays as read (scaled) and is what the
  // constraints measure with.
  float length;
  float setupLength;
  float x, y, rotation, scaleX, scaleY, shearX, shearY;
  spTransformMode transformMode;
} spBoneData;

typedef enum {
  SP_BLEND_MODE_NORMAL,
  SP_BLEND_MODE_ADDITIVE,
  SP_BLEND_MODE_MULTIPLY,
  SP_BLEND_MODE_SCREEN
} spBlendMode;

typedef struct spSlotData {
  int index;
  const char* name;
  const spBoneData* boneData;
  const char* attachmentName; /* null: none */
  spColor color;
  spColor* darkColor; /* null: no two-colour tint */
  spBlendMode blendMode;
} spSlotData;

typedef struct spEventData {
  const char* name;
  int intValue;
  float floatValue;
  const char* stringValue;
} spEventData;

typedef struct spIkConstraintData {
  const char* name;
  int order;
  int bonesCount;
  spBoneData** bones;
  spBoneData* target;
  int bendDirection; /* 1 or -1 */
  float mix;
} spIkConstraintData;

typedef struct spTransformConstraintData {
  const char* name;
  int order;
  int bonesCount;
  spBoneData** bones;
  spBoneData* target;
  float rotateMix, translateMix, scaleMix, shearMix;
  float offsetRotation, offsetX, offsetY, offsetScaleX, offsetScaleY, offsetShearY;
  int relative;
  int local;
} spTransformConstraintData;

typedef enum { SP_POSITION_MODE_FIXED, SP_POSITION_MODE_PERCENT } spPositionMode;
typedef enum { SP_SPACING_MODE_LENGTH, SP_SPACING_MODE_FIXED, SP_SPACING_MODE_PERCENT } spSpacingMode;
typedef enum { SP_ROTATE_MODE_TANGENT, SP_ROTATE_MODE_CHAIN, SP_ROTATE_MODE_CHAIN_SCALE } spRotateMode;

typedef struct spPathConstraintData {
  const char* name;
  int order;
  int bonesCount;
  spBoneData** bones;
  spSlotData* target;
  spPositionMode positionMode;
  spSpacingMode spacingMode;
  spRotateMode rotateMode;
  float offsetRotation;
  float position, spacing, rotateMix, translateMix;
} spPathConstraintData;

// A named set of attachments keyed by (slot index, attachment key).
typedef struct spSkin {
  const char* name;
} spSkin;

// The attachment under that key for the slot, or null.
struct spAttachment* spSkin_getAttachment(const spSkin* self, int slotIndex, const char* name);

typedef struct spSkeletonData {
  const char* version;
  const char* hash;
  float width, height;

  int bonesCount;
  spBoneData** bones;
  int slotsCount;
  spSlotData** slots;
  int skinsCount;
  spSkin** skins;
  spSkin* defaultSkin;
  int eventsCount;
  spEventData** events;
  int animationsCount;
  struct spAnimation** animations;
  int ikConstraintsCount;
  spIkConstraintData** ikConstraints;
  int transformConstraintsCount;
  spTransformConstraintData** transformConstraints;
  int pathConstraintsCount;
  spPathConstraintData** pathConstraints;
} spSkeletonData;

void spSkeletonData_dispose(spSkeletonData* self);
// Each find returns null (or -1 for an index) when the name is absent.
spBoneData* spSkeletonData_findBone(const spSkeletonData* self, const char* boneName);
int spSkeletonData_findBoneIndex(const spSkeletonData* self, const char* boneName);
spSlotData* spSkeletonData_findSlot(const spSkeletonData* self, const char* slotName);
int spSkeletonData_findSlotIndex(const spSkeletonData* self, const char* slotName);
spSkin* spSkeletonData_findSkin(const spSkeletonData* self, const char* skinName);
spEventData* spSkeletonData_findEvent(const spSkeletonData* self, const char* eventName);
struct spAnimation* spSkeletonData_findAnimation(const spSkeletonData* self, const char* animationName);
spIkConstraintData* spSkeletonData_findIkConstraint(const spSkeletonData* self, const char* name);
spTransformConstraintData* spSkeletonData_findTransformConstraint(const spSkeletonData* self, const char* name);
spPathConstraintData* spSkeletonData_findPathConstraint(const spSkeletonData* self, const char* name);

#ifdef __cplusplus
}
#endif
