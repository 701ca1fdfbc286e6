/*
 * Frees attachments and skins, computes attachment vertices in world space and finds the atlas
 * page behind an attachment. The type field decides which concrete struct a pointer is cast to, so
 * it must match how the attachment was allocated. The vertex functions read bone world transforms
 * and write into a caller's buffer, so the bones must be updated first and the buffer must be
 * large enough for the offset and stride.
 */
#include "Internal.h"

namespace QX {

// Works in two passes over the type: the first frees arrays specific to a type and finishes
// regions and points completely, the second deletes the struct through its concrete type once the
// shared vertex arrays are gone. Null is ignored.
void DisposeAttachment(spAttachment* attachment) {
  if (!attachment) return;
  FreeString(attachment->name);
  switch (attachment->type) {
    case SP_ATTACHMENT_REGION: {
      auto* region = reinterpret_cast<spRegionAttachment*>(attachment);
      FreeString(region->path);
      delete region;
      return;
    }
    case SP_ATTACHMENT_MESH:
    case SP_ATTACHMENT_LINKED_MESH: {
      auto* mesh = reinterpret_cast<spMeshAttachment*>(attachment);
      FreeString(mesh->path);
      delete[] mesh->regionUVs;
      delete[] mesh->uvs;
      delete[] mesh->triangles;
      break;
    }
    case SP_ATTACHMENT_PATH:
      delete[] reinterpret_cast<spPathAttachment*>(attachment)->lengths;
      break;
    case SP_ATTACHMENT_POINT:
      delete reinterpret_cast<spPointAttachment*>(attachment);
      return;
    default:
      break;
  }
  // Regions and points have returned by now, so what remains is treated as a struct that begins
  // with spVertexAttachment.
  auto* vertex = reinterpret_cast<spVertexAttachment*>(attachment);
  delete[] vertex->bones;
  delete[] vertex->vertices;
  switch (attachment->type) {
    case SP_ATTACHMENT_MESH:
    case SP_ATTACHMENT_LINKED_MESH:
      delete reinterpret_cast<spMeshAttachment*>(attachment);
      break;
    case SP_ATTACHMENT_PATH:
      delete reinterpret_cast<spPathAttachment*>(attachment);
      break;
    case SP_ATTACHMENT_CLIPPING:
      delete reinterpret_cast<spClippingAttachment*>(attachment);
      break;
    // Types without a case are deleted as bounding boxes, so a new vertex type needs its own case
    // here.
    default:
      delete reinterpret_cast<spBoundingBoxAttachment*>(attachment);
      break;
  }
}

// The skin owns the attachments in its map, so one attachment must not be stored under two keys or
// in two skins.
SkinImpl::~SkinImpl() {
  for (auto& entry : attachments) DisposeAttachment(entry.second);
  FreeString(name);
}

}  // namespace QX

using namespace QX;

// Writes x and y for four corners, each pair stride floats after the last. A stride of 2 packs
// them tightly; a larger one leaves room for other vertex data.
extern "C" void spRegionAttachment_computeWorldVertices(const spRegionAttachment* self, const spBone* bone,
                                                        float* worldVertices, int offset, int stride) {
  const float* o = self->offset;
  for (int i = 0; i < 4; ++i) {
    float lx = o[i * 2], ly = o[i * 2 + 1];
    worldVertices[offset] = lx * bone->a + ly * bone->b + bone->worldX;
    worldVertices[offset + 1] = lx * bone->c + ly * bone->d + bone->worldY;
    offset += stride;
  }
}

extern "C" void spVertexAttachment_computeWorldVertices(const spVertexAttachment* self, const spSlot* slot,
                                                        int start, int count, float* worldVertices, int offset,
                                                        int stride) {
  // start and count are in floats, two per vertex, and count now becomes the end index in the
  // output. Eight floats at offset 0 with stride 5 are four vertices and end at 20.
  count = offset + (count >> 1) * stride;
  const float* deform = slot->attachmentVerticesCount > 0 ? slot->attachmentVertices : nullptr;
  const float* vertices = self->vertices;
  if (!self->bones) {
    // The deform array replaces the setup positions when it matches them.
    if (deform && slot->attachmentVerticesCount == self->verticesCount) vertices = deform;
    const spBone* bone = slot->bone;
    for (int v = start, w = offset; w < count; v += 2, w += stride) {
      float vx = vertices[v], vy = vertices[v + 1];
      worldVertices[w] = vx * bone->a + vy * bone->b + bone->worldX;
      worldVertices[w + 1] = vx * bone->c + vy * bone->d + bone->worldY;
    }
    return;
  }
  spBone** skeletonBones = slot->bone->skeleton->bones;
  // Weighted data has a variable length per vertex, so reaching start means walking the earlier
  // ones. bones holds an influence count followed by that many bone indices. Skipping two vertices
  // with 2 and 1 influences leaves v at 5 and skip at 3, so b starts at 9 and f at 6.
  int v = 0, skip = 0;
  for (int i = 0; i < start; i += 2) {
    int n = self->bones[v];
    v += n + 1;
    skip += n;
  }
  // Deform offsets exist per influence; a mismatching array is ignored.
  int influences = self->verticesCount / 3;
  if (deform && slot->attachmentVerticesCount != influences * 2) deform = nullptr;
  for (int w = offset, b = skip * 3, f = skip << 1; w < count; w += stride) {
    float wx = 0, wy = 0;
    int n = self->bones[v++];
    // n turns from an influence count into the end index in bones for this vertex.
    n += v;
    for (; v < n; ++v, b += 3, f += 2) {
      const spBone* bone = skeletonBones[self->bones[v]];
      // Each influence stores its own position relative to its bone, plus a weight. The weighted
      // results are summed without normalising, so the weights should add up to 1.
      float vx = vertices[b], vy = vertices[b + 1], weight = vertices[b + 2];
      if (deform) {
        vx += deform[f];
        vy += deform[f + 1];
      }
      wx += (vx * bone->a + vy * bone->b + bone->worldX) * weight;
      wy += (vx * bone->c + vy * bone->d + bone->worldY) * weight;
    }
    worldVertices[w] = wx;
    worldVertices[w + 1] = wy;
  }
}

// For regions and meshes rendererObject must point to an spAtlasRegion, as it is cast unchecked.
// Other types and an unset object give null.
extern "C" spAtlasPage* spAttachment_getAtlasPage(const spAttachment* self) {
  if (!self) return nullptr;
  const void* region = nullptr;
  if (self->type == SP_ATTACHMENT_REGION)
    region = reinterpret_cast<const spRegionAttachment*>(self)->rendererObject;
  else if (self->type == SP_ATTACHMENT_MESH || self->type == SP_ATTACHMENT_LINKED_MESH)
    region = reinterpret_cast<const spMeshAttachment*>(self)->rendererObject;
  return region ? static_cast<const spAtlasRegion*>(region)->page : nullptr;
}
