#pragma once
// Moves the selection: the green bar along y, the red bar along x, inside the
// box freely; Control snaps to whole units. An undo entry a press.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "editor/tools/Tool.h"
#include "physics/Phys/AABB.h"

namespace QX {

struct TranslateHandle {
  glm::vec2 axis{0.0f, 0.0f};
  glm::vec2 size{0.0f, 0.0f};
  glm::vec3 colour{0.0f, 0.0f, 0.0f};
  Phys::AABB box;
};

class TranslateTool final : public Tool {
 public:
  explicit TranslateTool(ToolManager* owner);
  void Update() override;
  void OnMousePress() override;
  void OnMouseDrag() override;
  void OnMouseRelease() override;
  void OnActivate() override {}
  void OnDeactivate() override {}
  bool NoHandleHovered() override { return !hovered; }

  glm::vec2 activeAxis{0.0f, 0.0f};
  glm::vec2 lastMouse{0.0f, 0.0f};
  glm::vec2 lastSnap{0.0f, 0.0f};
  TranslateHandle handleY;
  TranslateHandle handleX;
  TranslateHandle* hoveredHandle = nullptr;
  bool hovered = false;
  bool grabbed = false;
  bool snapping = false;

 private:
  void Move(const glm::vec2& offset);
};

}  // namespace QX
