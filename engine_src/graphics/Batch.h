#pragma once
// Up to 4,096 sprites sharing texture, material, blend type and depth, drawn
// with one indexed call; each vertex carries the index of its sprite's model
// matrix in a storage buffer.
#include <deque>
#include <memory>
#include <queue>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "graphics/SSBOWrapper.h"
#include "graphics/Sprite.h"
#include "graphics/VAOWrapper.h"

namespace QX {

class GiantVBO;
class Material;
class RenderObject;
class TextureAsset;

/// The box that holds an axis-aligned box once transformed by an affine
/// matrix; false (the box unknown) when the matrix is not affine.
bool TransformBox(const glm::mat4& m, glm::vec3& lo, glm::vec3& hi);
/// Grows lo/hi to hold the box addLo/addHi too. A box whose lo.x is above its
/// hi.x is empty: adding one changes nothing, adding to one takes the other.
void UniteBox(glm::vec3& lo, glm::vec3& hi, const glm::vec3& addLo, const glm::vec3& addHi);

class Batch {
 public:
  static constexpr std::size_t kMaxSprites = 4096;
  friend class GiantVBO;  // streams the vertex lists

  Batch(RenderType mode, RenderObject* owner, BlendType blend);
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  void AddSpriteToBatch(Sprite* sprite);
  void RemoveSpriteFromBatch(Sprite* sprite);
  void ProcessDeleted();
  void Initialize();
  void UpdateDynamicBuffer();
  void UpdateTransformBuffer();
  void Rebuild();
  void MakeDirty() { dirty = true; }
  void Render(bool gbufferPass);
  void Render() { Render(false); }
  /// Clears the batch field of every sprite still in it; for an owner that
  /// deletes the batch under them.
  void ReleaseSprites();

  const std::vector<Sprite*>& GetSprites() const { return sprites; }
  const std::vector<unsigned>& GetIndices() const { return indices; }
  bool IsInitialized() const { return initialized; }
  /// How often the vertex lists (not the transforms) went to the GPU.
  unsigned GetVertexUploads() const { return vertexUploads; }
  /// How often the matrices went to the GPU.
  unsigned GetTransformUploads() const { return transformUploads; }
  const SSBOWrapper* GetTransformBuffer() const { return transformBuffer.get(); }
  VAOWrapper& GetVAO() { return vao; }
  /// Where the uploaded vertices land under the uploaded matrices, before
  /// the frame's world matrix: false when that is not known (a matrix that
  /// is not affine). An empty batch gives an empty box (lo above hi).
  /// Worked out when first asked after an upload: only the forward frame's
  /// composite asks, so frames that do not draw it never pay for it.
  bool DrawnBounds(glm::vec3& lo, glm::vec3& hi) const;

  RenderObject* owner;
  RenderType renderMode;
  TextureAsset* texture = nullptr;
  Material* material = nullptr;
  BlendType blendType;
  int zlayer = 0;
  int depth = 0;
  bool dirty = true;
  /// Every vertex list is gathered and sent again (the sprites changed).
  bool dynamicBuffersMustUpdate = false;
  /// Only that list is: a sprite wrote into its mesh.
  bool positionsMustUpdate = false;
  bool coloursMustUpdate = false;
  bool texCoordsMustUpdate = false;
  bool elementBuffersMustUpdate = false;
  /// The per-vertex sprite numbers (a sprite joined, left or changed its
  /// vertex count).
  bool spriteIndicesMustUpdate = true;

 private:
  void RebuildSpriteIndices();
  /// True when a matrix differs from the ones gathered last time (which the buffer holds).
  bool RebuildTransforms();
  void NoteDrawnBounds() const;

  VAOWrapper vao;
  std::unique_ptr<SSBOWrapper> transformBuffer;
  std::vector<unsigned> indices;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec4> colours;
  std::vector<glm::vec2> texCoords;
  std::vector<glm::mat4> transforms;
  std::vector<int> spriteIndices;
  std::priority_queue<unsigned, std::deque<unsigned>> removals;
  std::vector<Sprite*> sprites;
  bool initialized = false;
  unsigned vertexUploads = 0;
  unsigned transformUploads = 0;
  // Where the matrices take the box of the uploaded positions; stale after
  // either is uploaded again.
  mutable glm::vec3 drawnLo{0.0f}, drawnHi{-1.0f};
  mutable bool drawnBounded = true;
  mutable bool drawnKnown = false;
};

}  // namespace QX
