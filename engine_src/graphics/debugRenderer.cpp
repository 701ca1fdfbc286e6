/*
 * Gathers debug lines and points into one batch per width and draws them through a single program.
 * The free functions find the space's renderer, the members append while the top render state is
 * true, and Render uploads and draws each batch, then drops them all. Positions and colours are
 * parallel arrays, one colour per vertex, and must grow together.
 */
#include "graphics/debugRenderer.h"

#include <algorithm>

#include "core/Space.h"
#include "graphics/GLContext.h"
#include "graphics/shaders/ShaderSources.h"

namespace QX {

namespace {

// Widths below this, zero and negative ones included, share this key.
constexpr float kThinnest = 0.0001f;
constexpr std::size_t kBuckets = 8;

// Fresh vertex buffers at locations 0 and 1, replacing last frame's.
void Upload(VAOWrapper& vao, const glm::vec2* positions, std::size_t count, const std::vector<glm::vec3>& colors) {
  vao.AddVBO(VBOWrapper(positions, count, VBOType::NonStaticVec2), 0);
  vao.AddVBO(VBOWrapper(colors, VBOType::NonStaticVec3), 1);
}

// Lets Draw pass the lines as one flat array: 3 lines are 6 positions in a row.
static_assert(sizeof(debugRenderLine) == 2 * sizeof(glm::vec2), "a line's ends lie as two positions");

}  // namespace

void debugRenderLineBatch::Draw() {
  if (lines.empty()) return;
  glLineWidth(std::min(width, 1.0f));
  Upload(vao, lines.front().arr, 2 * lines.size(), colors);
  vao.DrawLines(static_cast<GLsizei>(2 * lines.size()));
}

void debugRenderPointBatch::Draw() {
  if (points.empty()) return;
  glPointSize(std::min(width, 1.0f));
  Upload(vao, points.data(), points.size(), colors);
  vao.DrawPoints(static_cast<GLsizei>(points.size()));
}

debugRenderer::debugRenderer() : lineBatches(kBuckets), pointBatches(kBuckets) {
  if (!GLContextReady()) return;
  program.AddShader(Shaders::debug_vert, GL_VERTEX_SHADER);
  program.AddShader(Shaders::debug_frag, GL_FRAGMENT_SHADER);
  // The stack starts with false only when the program was built; otherwise it stays empty.
  if (program.Initialize()) push_render_state(false);
}

// Without a program nothing could be drawn, so nothing is kept either.
bool debugRenderer::IsCollecting() const {
  return program.GetID() != 0 && !renderStates.empty() && renderStates.back();
}

void debugRenderer::DrawDebugLine(glm::vec2 start, glm::vec2 end, glm::vec3 colour, float width) {
  if (!IsCollecting()) return;
  debugRenderLineBatch& batch = lineBatches[std::max(width, kThinnest)];
  // Twice, once for each end, to match the two positions the line adds.
  batch.colors.insert(batch.colors.end(), {colour, colour});
  batch.lines.push_back(debugRenderLine{{start, end}});
}

void debugRenderer::DrawDebugPoint(glm::vec2 point, glm::vec3 colour, float size) {
  if (!IsCollecting()) return;
  debugRenderPointBatch& batch = pointBatches[std::max(size, kThinnest)];
  batch.colors.push_back(colour);
  batch.points.push_back(point);
}

void debugRenderer::Flush() {
  lineBatches.clear();
  pointBatches.clear();
}

void debugRenderer::Render(const glm::mat4& world) {
  // An empty stack does not count as off here, though it stops collecting, so what was gathered
  // before the last pop is still drawn.
  const bool off = !renderStates.empty() && !renderStates.back();
  if (!off && program.GetID() != 0) {
    program.Bind();
    program.GetUniform("world_matrix").SetMat4(world);
    for (auto& [width, batch] : lineBatches) {
      // A batch made by the map lookup has width 1 until its key is copied in.
      batch.width = width;
      batch.Draw();
    }
    for (auto& [size, batch] : pointBatches) {
      batch.width = size;
      batch.Draw();
    }
    program.Unbind();
  }
  // Done even when drawing is off, so old shapes do not appear once it is turned on again.
  lineBatches = std::unordered_map<float, debugRenderLineBatch>(kBuckets);
  pointBatches = std::unordered_map<float, debugRenderPointBatch>(kBuckets);
}

void DrawDebugLine(glm::vec2 start, glm::vec2 end, glm::vec3 colour, SpaceHandle space, float width) {
  Space* target = space.Get();
  if (target != nullptr && target->debugDraw) target->debugDraw->DrawDebugLine(start, end, colour, width);
}

void DrawDebugPoint(glm::vec2 point, glm::vec3 colour, SpaceHandle space, float size) {
  Space* target = space.Get();
  if (target != nullptr && target->debugDraw) target->debugDraw->DrawDebugPoint(point, colour, size);
}

}  // namespace QX
