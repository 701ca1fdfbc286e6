#include "graphics/debugRenderer.h"

#include <algorithm>

#include "core/Space.h"
#include "graphics/GLContext.h"
#include "graphics/shaders/ShaderSources.h"

namespace QX {

namespace {

constexpr float kThinnest = 0.0001f;
constexpr std::size_t kBuckets = 8;

// Fresh vertex buffers at locations 0 and 1, replacing last frame's.
template <class Batch>
void Upload(Batch& batch) {
  batch.vao.AddVBO(VBOWrapper(batch.positions, VBOType::NonStaticVec2), 0);
  batch.vao.AddVBO(VBOWrapper(batch.colours, VBOType::NonStaticVec3), 1);
}

}  // namespace

void debugRenderLineBatch::Draw() {
  const std::size_t lines = positions.size() / 2;
  if (lines == 0) return;
  glLineWidth(std::min(width, 1.0f));
  Upload(*this);
  vao.DrawLines(static_cast<GLsizei>(2 * lines));
}

void debugRenderPointBatch::Draw() {
  if (positions.empty()) return;
  glPointSize(std::min(width, 1.0f));
  Upload(*this);
  vao.DrawPoints(static_cast<GLsizei>(positions.size()));
}

debugRenderer::debugRenderer() : lineBatches(kBuckets), pointBatches(kBuckets) {
  if (!GLContextReady()) return;
  program.AddShader(Shaders::debug_vert, GL_VERTEX_SHADER);
  program.AddShader(Shaders::debug_frag, GL_FRAGMENT_SHADER);
  if (program.Initialize()) push_render_state(false);
}

// Without a program nothing could be drawn, so nothing is kept either.
bool debugRenderer::IsCollecting() const {
  return program.GetID() != 0 && !renderStates.empty() && renderStates.back();
}

void debugRenderer::DrawDebugLine(glm::vec2 start, glm::vec2 end, glm::vec3 colour, float width) {
  if (!IsCollecting()) return;
  debugRenderLineBatch& batch = lineBatches[std::max(width, kThinnest)];
  batch.colours.insert(batch.colours.end(), {colour, colour});
  batch.positions.insert(batch.positions.end(), {start, end});
}

void debugRenderer::DrawDebugPoint(glm::vec2 point, glm::vec3 colour, float size) {
  if (!IsCollecting()) return;
  debugRenderPointBatch& batch = pointBatches[std::max(size, kThinnest)];
  batch.colours.push_back(colour);
  batch.positions.push_back(point);
}

void debugRenderer::Flush() {
  lineBatches.clear();
  pointBatches.clear();
}

void debugRenderer::Render(const glm::mat4& world) {
  const bool off = !renderStates.empty() && !renderStates.back();
  if (!off && program.GetID() != 0) {
    program.Bind();
    program.GetUniform("world_matrix").SetMat4(world);
    for (auto& [width, batch] : lineBatches) {
      batch.width = width;
      batch.Draw();
    }
    for (auto& [size, batch] : pointBatches) {
      batch.width = size;
      batch.Draw();
    }
    program.Unbind();
  }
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
