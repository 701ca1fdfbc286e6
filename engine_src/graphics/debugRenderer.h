#pragma once
// Each space's collector of coloured debug lines and points (physics view,
// editor tools, grapple, bone view, camera), drawn in one pass after the
// scene, one draw per distinct width. A stack of render states switches
// collecting on and off; it starts off, so nothing is collected until a user
// (the editor) pushes true. Batches hold what was submitted since the last
// Render. A renderer whose program could not be built collects nothing.
#include <deque>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Handle.h"
#include "graphics/GLProgram.h"
#include "graphics/VAOWrapper.h"

namespace QX {

/// One line: its two ends.
struct debugRenderLine {
  glm::vec2 arr[2];
};

using debugRenderPoint = glm::vec2;

struct debugRenderLineBatch {
  /// Nothing without a line; else drawn at line width min(width, 1).
  void Draw();

  VAOWrapper vao;
  std::vector<debugRenderLine> lines;
  std::vector<glm::vec3> colors;  // one per end
  float width = 1.0f;
};

struct debugRenderPointBatch {
  /// Nothing without a point; else drawn at point size min(size, 1).
  void Draw();

  VAOWrapper vao;
  std::vector<debugRenderPoint> points;
  std::vector<glm::vec3> colors;
  float width = 1.0f;
};

class debugRenderer {
 public:
  /// Builds the program when a GL context is current; without one the
  /// renderer collects nothing.
  debugRenderer();
  debugRenderer(const debugRenderer&) = delete;
  debugRenderer& operator=(const debugRenderer&) = delete;

  void DrawDebugLine(glm::vec2 start, glm::vec2 end, glm::vec3 colour = glm::vec3(1.0f), float width = 1.0f);
  void DrawDebugPoint(glm::vec2 point, glm::vec3 colour = glm::vec3(1.0f), float size = 1.0f);
  void push_render_state(bool on) { renderStates.push_back(on); }
  void pop_render_state() {
    if (!renderStates.empty()) renderStates.pop_back();
  }
  /// Drops every batch.
  void Flush();
  /// Draws the batches with the world matrix, then drops them.
  void Render(const glm::mat4& world);

  bool IsCollecting() const;
  const std::unordered_map<float, debugRenderLineBatch>& GetLineBatches() const { return lineBatches; }
  const std::unordered_map<float, debugRenderPointBatch>& GetPointBatches() const { return pointBatches; }
  const std::deque<bool>& GetRenderStates() const { return renderStates; }
  const GLProgram& GetProgram() const { return program; }

 private:
  std::unordered_map<float, debugRenderLineBatch> lineBatches;
  std::unordered_map<float, debugRenderPointBatch> pointBatches;
  std::deque<bool> renderStates;
  GLProgram program;
};

/// Submit to a space's debug renderer; nothing for a null space.
void DrawDebugLine(glm::vec2 start, glm::vec2 end, glm::vec3 colour, SpaceHandle space, float width = 1.0f);
void DrawDebugPoint(glm::vec2 point, glm::vec3 colour, SpaceHandle space, float size = 1.0f);

}  // namespace QX
