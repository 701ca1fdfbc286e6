#pragma once
// A 4 MiB streaming vertex buffer that takes whole batches' vertices,
// transformed on the processor. Nothing in the engine makes one: an editor
// host reaches it through the reflection interface. No draw call is issued
// and the batches do not learn where their data went.
#include <GL/glew.h>

#include <cstddef>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace QX {

class Batch;

class GiantVBO {
 public:
  static constexpr std::size_t kBytes = 4u * 1024u * 1024u;

  GiantVBO();
  ~GiantVBO();
  GiantVBO(const GiantVBO&) = delete;
  GiantVBO& operator=(const GiantVBO&) = delete;

  /// Transforms each batch's positions in place and appends them and the
  /// batch's colours, each list from a 64-byte boundary; a batch that does
  /// not fit in what is left orphans the storage and starts at 0.
  void DrawBatches(Batch* batches, std::size_t count);

  /// Each position through its vertex's transform, the transform's sixteen
  /// floats taken as four rows: x' = m0 x + m1 y + m2 z + m3, and so on.
  static void TransformPositions(std::vector<glm::vec3>& positions, const std::vector<int>& transformIndices,
                                 const std::vector<glm::mat4>& transforms);

  GLuint GetID() const { return id; }
  unsigned GetOffset() const { return offset; }

 private:
  GLuint id = 0;
  unsigned offset = 0;  // bytes written into the storage
};

}  // namespace QX
