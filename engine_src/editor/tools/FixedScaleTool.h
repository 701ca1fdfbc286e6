#pragma once
// Resizes the selection about the selection box's fixed centre by eight
// handles on the box; Shift squares the box or grows both sides. An undo entry a press.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "editor/tools/Tool.h"
#include "physics/Phys/BoundingCircle.h"

namespace QX {

struct EditorObjectRecord;

class FixedScaleTool final : public Tool {
 public:
  explicit FixedScaleTool(ToolManager* owner) : Tool(owner) {}
  void Update() override;
  void OnMousePress() override;
  void OnMouseDrag() override;
  void OnMouseRelease() override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool NoHandleHovered() override { return hoveredHandle == -1 && grabbedHandle == -1; }

  float handleRadius = 0.0f;
  std::array<glm::vec2, 8> handleDirections{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
  glm::vec3 normalColor{0.0f, 1.0f, 0.0f};
  glm::vec3 hoveredColor{0.0f, 0.0f, 0.7f};
  glm::vec3 grabbedColor{0.0f, 0.0f, 1.0f};
  std::int32_t hoveredHandle = -1;
  std::int32_t grabbedHandle = -1;
  glm::vec2 startScale{0.0f, 0.0f};
  glm::vec2 currentScale{0.0f, 0.0f};
  /// Per selected record with a Transform at the press: its offset from the
  /// box centre. A record selected after the press has none and is left alone.
  struct StartOffset {
    const EditorObjectRecord* record;
    glm::vec2 offset;
  };
  std::vector<StartOffset> startOffsets;
  bool uniform = false;
  bool boxSquared = false;
  std::array<Phys::BoundingCircle, 8> handles{};

 private:
  void DrawHandles();
};

}  // namespace QX
