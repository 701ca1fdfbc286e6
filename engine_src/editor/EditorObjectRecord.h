#pragma once
// The editor's record of one registered object: its outline, the colour it is
// drawn in this frame and the flags a host reads and sets.
#include <array>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Handle.h"

namespace QX {

struct EditorObjectRecord {
  explicit EditorObjectRecord(GameObjHandle registered) : object(std::move(registered)) {}

  void SetSelectable(bool flag) { selectable = flag; }
  /// Also shows or hides the object's sprite in the editor view.
  void SetVisible(bool flag);
  /// The outline of the stored corners, width 1.5.
  void DrawSelector(SpaceHandle space, const glm::vec3& colour) const;
  /// The object's collider shape brought to its transform, width 1.75.
  void DrawCollider(SpaceHandle space, const glm::vec3& colour) const;

  GameObjHandle object;
  std::array<glm::vec2, 4> corners{};
  glm::vec3 color{0.0f, 0.0f, 0.0f};
  bool selectable = true;
  bool visible = true;
  bool selected = false;
};

/// The outline of an object with a Transform: half its world scale each way from
/// its centre, (+,+), (-,+), (-,-), (+,-), turned by its world rotation.
void ComputeObjectQuad(std::array<glm::vec2, 4>& quad, const GameObjHandle& object);

}  // namespace QX
