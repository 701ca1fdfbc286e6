#pragma once
// A rectangle the editor draws: the box around the selection, or the cursor
// tool's drag rectangle. Its transform places the unit square.
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "physics/Phys/PhysTransform.h"

namespace QX {

class EditorInterfaceManager;

class SelectionBox {
 public:
  SelectionBox() = default;
  SelectionBox(const SelectionBox&) = delete;
  SelectionBox& operator=(const SelectionBox&) = delete;

  /// The tightest world-aligned box around the stored outlines of the owner's
  /// selection, rotation 0; an empty selection leaves the box as it is.
  void Refit();
  /// The local corners run through the transform into worldCorners.
  void UpdateWorldCorners();
  /// The world corners refreshed, then, when shown, the outline at width 2.
  void Draw();

  glm::vec3 color{0.0f, 0.0f, 0.0f};
  EditorInterfaceManager* editor = nullptr;
  bool shown = true;
  std::array<glm::vec2, 4> localCorners{{{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}}};
  std::array<glm::vec2, 4> worldCorners{};
  Phys::Transform transform;
};

}  // namespace QX
