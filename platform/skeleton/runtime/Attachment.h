#pragma once
// Attachments: what a slot shows (images and meshes) or holds (paths, boxes,
// points, clipping polygons). Skins own them.
#include "Atlas.h"
#include "SkeletonData.h"
#ifdef __cplusplus
extern "C" {
#endif

struct spBone;
struct spSlot;

typedef enum {
  SP_ATTACHMENT_REGION,
  SP_ATTACHMENT_BOUNDING_BOX,
  SP_ATTACHMENT_MESH,
  SP_ATTACHMENT_LINKED_MESH,
  SP_ATTACHMENT_PATH,
  SP_ATTACHMENT_POINT,
  SP_ATTACHMENT_CLIPPING
} spAttachmentType;

typedef struct spAttachment {
  const char* name;
  spAttachmentType type;
} spAttachment;

typedef struct spRegionAttachment {
  spAttachment super;
  const char* path;
  float x, y, scaleX, scaleY, rotation, width, height;
  spColor color;
  void* rendererObject; /* the spAtlasRegion */
  float offset[8];      /* corner positions in the bone's space: BL, TL, TR, BR */
  float uvs[8];
} spRegionAttachment;

// Vertices either unweighted (x, y pairs in the slot bone's space; bones null)
// or weighted (bones: per vertex a count then bone indices; vertices: per
// influence bindX, bindY, weight).
typedef struct spVertexAttachment {
  spAttachment super;
  int bonesCount;
  int* bones;
  int verticesCount;
  float* vertices;
  int worldVerticesLength; /* 2 per vertex */
} spVertexAttachment;

typedef struct spMeshAttachment {
  spVertexAttachment super;
  void* rendererObject; /* the spAtlasRegion */
  const char* path;
  float* regionUVs; /* as read: 0..1 over the image */
  float* uvs;       /* mapped onto the atlas page */
  int trianglesCount;
  unsigned short* triangles;
  spColor color;
  int hullLength;
  struct spMeshAttachment* parentMesh; /* linked meshes: the source mesh */
  int inheritDeform;
  float width, height;
} spMeshAttachment;

typedef struct spBoundingBoxAttachment {
  spVertexAttachment super;
} spBoundingBoxAttachment;

typedef struct spPathAttachment {
  spVertexAttachment super;
  int lengthsLength;
  float* lengths;
  int closed, constantSpeed;
} spPathAttachment;

typedef struct spPointAttachment {
  spAttachment super;
  float x, y, rotation;
} spPointAttachment;

typedef struct spClippingAttachment {
  spVertexAttachment super;
  spSlotData* endSlot;
} spClippingAttachment;

// Writes the 4 corners (BL, TL, TR, BR) in world space.
void spRegionAttachment_computeWorldVertices(const spRegionAttachment* self, const struct spBone* bone,
                                             float* worldVertices, int offset, int stride);
// Writes world positions of the vertices start/2 .. (start+count)/2 - 1
// (start and count in floats), applying the slot's deform when it has one.
void spVertexAttachment_computeWorldVertices(const spVertexAttachment* self, const struct spSlot* slot,
                                             int start, int count, float* worldVertices, int offset,
                                             int stride);
// The atlas page a region or mesh attachment draws from; null for other types.
spAtlasPage* spAttachment_getAtlasPage(const spAttachment* self);

#ifdef __cplusplus
}
#endif
