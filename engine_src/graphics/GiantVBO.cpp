/*
 * Streams batch vertices into one fixed-size buffer by moving a write offset forward. For each
 * batch, DrawBatches transforms the positions, works out the padded size, then maps that range and
 * copies positions and colours into it. The offset carries over between calls and returns to 0
 * only when the storage is replaced.
 */
#include "graphics/GiantVBO.h"

#include <cstring>

#include "graphics/Batch.h"

namespace QX {

namespace {

// 0 stays 0, 64 stays 64 and 65 becomes 128.
constexpr std::size_t RoundUp64(std::size_t bytes) { return (bytes + 63u) / 64u * 64u; }

}  // namespace

GiantVBO::GiantVBO() {
  glGenBuffers(1, &id);
  glBindBuffer(GL_ARRAY_BUFFER, id);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kBytes), nullptr, GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GiantVBO::~GiantVBO() {
  if (id != 0) glDeleteBuffers(1, &id);
}

void GiantVBO::TransformPositions(std::vector<glm::vec3>& positions, const std::vector<int>& transformIndices,
                                  const std::vector<glm::mat4>& transforms) {
  // Vertices beyond the shorter list keep their positions, as do those whose index is outside the
  // transforms.
  for (std::size_t v = 0; v < positions.size() && v < transformIndices.size(); ++v) {
    const int t = transformIndices[v];
    if (t < 0 || static_cast<std::size_t>(t) >= transforms.size()) continue;
    // glm keeps the sixteen floats together, so they can be read in a row; the translation is
    // expected at 3, 7 and 11.
    const float* m = &transforms[static_cast<std::size_t>(t)][0][0];
    const glm::vec3 p = positions[v];
    positions[v] = glm::vec3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                             m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]);
  }
}

void GiantVBO::DrawBatches(Batch* batches, std::size_t count) {
  glBindBuffer(GL_ARRAY_BUFFER, id);
  for (std::size_t b = 0; b < count; ++b) {
    Batch& batch = batches[b];
    // This overwrites the batch's own positions, so drawing the same batch again without refilling
    // it transforms them twice.
    TransformPositions(batch.positions, batch.spriteIndices, batch.transforms);
    const std::size_t positionBytes = batch.positions.size() * sizeof(glm::vec3);
    const std::size_t colourBytes = batch.colours.size() * sizeof(glm::vec4);
    const std::size_t a = RoundUp64(positionBytes);
    // 100 positions take 1200 bytes, padded to 1216, and 100 colours take 1600; the colours start
    // at 1216 and the total is 2816.
    const std::size_t total = a + RoundUp64(colourBytes);
    if (total == 0) continue;
    if (total > kBytes) continue;  // no storage could hold it
    if (offset + total > kBytes) {
      // New storage of the same size lets GL keep the old one for draws still reading it.
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kBytes), nullptr, GL_STREAM_DRAW);
      offset = 0;
    }
    void* mapped = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(total),
                                    GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    // The map is unsynchronized, so GL does not wait; ranges must not overlap until the storage is
    // replaced, which the growing offset ensures.
    if (mapped != nullptr) {
      auto* bytes = static_cast<unsigned char*>(mapped);
      if (positionBytes != 0) std::memcpy(bytes, batch.positions.data(), positionBytes);
      if (colourBytes != 0) std::memcpy(bytes + a, batch.colours.data(), colourBytes);
      glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    offset += static_cast<unsigned>(total);
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace QX
