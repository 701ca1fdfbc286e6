#pragma once
// Turns the selection about the selection box's centre by a drag on the ring
// between its two circles. An undo entry a press.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "editor/tools/Tool.h"
#include "physics/Phys/BoundingCircle.h"

namespace QX {

/// The signed angle (radians) turning unit vector `from` onto unit vector `to`.
float SignedAngle(const glm::vec2& from, const glm::vec2& to);

class RotateTool final : public Tool {
 public:
  explicit RotateTool(ToolManager* owner) : Tool(owner) {}
  void Update() override;
  void OnMousePress() override;
  void OnMouseDrag() override;
  void OnMouseRelease() override { rotating = false; }
  void OnActivate() override;
  void OnDeactivate() override;
  bool NoHandleHovered() override;

  glm::vec3 color{1.0f, 0.0f, 0.0f};
  glm::vec2 center{0.0f, 0.0f};
  float innerRadius = 0.0f;
  float outerRadius = 0.0f;
  Phys::BoundingCircle innerCircle;
  Phys::BoundingCircle outerCircle;
  glm::vec2 lastDirection{0.0f, 0.0f};
  bool rotating = false;

 private:
  void DrawRing();
};

}  // namespace QX
