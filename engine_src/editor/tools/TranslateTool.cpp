/*
 * Moves the selected objects along one axis or freely. Update places the two bars and, while
 * nothing is grabbed, notes what the cursor is over; the press turns that into an axis mask. Each
 * drag multiplies the mouse movement by the mask and shifts the objects and the box alike. Control
 * at the press selects whole-unit steps for the entire drag.
 */
#include "editor/tools/TranslateTool.h"

#include <cmath>

#include "core/Object.h"
#include "editor/EditorInterfaceManager.h"
#include "graphics/DebugShapes.h"
#include "physics/Phys/Geometry.h"

namespace QX {
namespace {

const glm::vec3 kYNormal(0.0f, 0.6f, 0.0f), kYHovered(0.0f, 1.0f, 0.0f);
const glm::vec3 kXNormal(0.6f, 0.0f, 0.0f), kXHovered(1.0f, 0.0f, 0.0f);

}  // namespace

TranslateTool::TranslateTool(ToolManager* owner) : Tool(owner) {
  handleY.axis = {0.0f, 1.0f};
  // Sizes are multiplied by the camera scale: at scale 2 this bar is 0.8 wide and 7 long.
  handleY.size = {0.4f, 3.5f};
  handleX.axis = {1.0f, 0.0f};
  handleX.size = {3.5f, 0.4f};
}

void TranslateTool::Update() {
  if (editor->selection.empty()) return;
  const glm::vec2 o = editor->selectionBox.transform.GetWorldTranslation();
  const glm::vec2 s = editor->camera->GetWorldScale();
  handleY.box = Phys::AABB({o.x - 0.5f * handleY.size.x * s.x, o.y}, {o.x + 0.5f * handleY.size.x * s.x, o.y + handleY.size.y * s.y});
  handleX.box = Phys::AABB({o.x, o.y - 0.5f * handleX.size.y * s.y}, {o.x + handleX.size.x * s.x, o.y + 0.5f * handleX.size.y * s.y});
  // Hover is frozen during a drag, so the cursor may leave the bar without changing its colour or
  // the tool's hold.
  if (!grabbed) {
    handleY.colour = kYNormal;
    handleX.colour = kXNormal;
    hoveredHandle = nullptr;
    hovered = false;
    const glm::vec2 p = editor->cursorWorld;
    // The bars overlap at the box centre; y is tested first and wins there.
    if (handleY.box.ContainsPoint(p)) {
      handleY.colour = kYHovered;
      hoveredHandle = &handleY;
      hovered = true;
    } else if (handleX.box.ContainsPoint(p)) {
      handleX.colour = kXHovered;
      hoveredHandle = &handleX;
      hovered = true;
    } else if (Phys::PointInPolygon(p.x, p.y, editor->selectionBox.worldCorners.data(), 4)) {
      // hoveredHandle stays null here, which the press reads as free movement.
      hovered = true;
    }
  }
  DrawDebugBox(handleX.box, handleX.colour, editor->currentSpace, 2.0f);
  DrawDebugBox(handleY.box, handleY.colour, editor->currentSpace, 2.0f);
}

// A child whose ancestor is selected moves with it, not a second time.
void TranslateTool::Move(const glm::vec2& offset) {
  for (std::size_t i = 0; i < editor->selection.size(); ++i) {
    Object* object = editor->selection[i]->object.Get();
    if (object == nullptr || editor->HasSelectedAncestor(*object)) continue;
    if (Transform* transform = object->GetComponent<Transform>()) transform->AddWorldTranslation(offset);
  }
}

void TranslateTool::OnMousePress() {
  if (editor->selection.empty() || !hovered) return;
  // Comes before the snap below, so undo also takes back that first shift.
  editor->StoreState(false, false);
  if (hoveredHandle != nullptr) {
    activeAxis = hoveredHandle->axis;
    hoveredHandle->colour.b = 0.5f;
  } else {
    activeAxis = {1.0f, 1.0f};
  }
  grabbed = true;
  lastMouse = editor->cursorWorld;
  if (!editor->controlHeld) {
    snapping = false;
    return;
  }
  Phys::Transform& box = editor->selectionBox.transform;
  const glm::vec2 c = box.GetWorldTranslation();
  // Brings the box centre to a half unit on the active axes: 2.3 goes to 2.5, and 2.7 to 3.5. An
  // axis masked by 0 stays where it is.
  const glm::vec2 offset(activeAxis.x * (std::round(c.x) + 0.5f - c.x), activeAxis.y * (std::round(c.y) + 0.5f - c.y));
  box.AddWorldTranslation(offset);
  // The baseline for the drag: only a change from these rounded values moves anything.
  lastSnap = {std::round(editor->dragWorldDelta.x * activeAxis.x), std::round(editor->dragWorldDelta.y * activeAxis.y)};
  Move(offset);
  snapping = true;
}

void TranslateTool::OnMouseDrag() {
  if (editor->selection.empty() || !grabbed) return;
  glm::vec2 offset;
  if (!snapping) {
    offset = (editor->cursorWorld - lastMouse) * activeAxis;
    lastMouse = editor->cursorWorld;
  } else {
    // Rounds the whole drag, not each small move, which alone would often round to zero. Going
    // from 1.4 to 1.6 changes r from 1 to 2, a step of 1.
    const glm::vec2 r(std::round(editor->dragWorldDelta.x * activeAxis.x), std::round(editor->dragWorldDelta.y * activeAxis.y));
    if (Phys::NearlyEqual(r, lastSnap)) return;
    offset = r - lastSnap;
    lastSnap = r;
  }
  Move(offset);
  // Moved by the same offset, so the bars, which Update places from the box centre, stay with the
  // objects.
  editor->selectionBox.transform.AddWorldTranslation(offset);
}

void TranslateTool::OnMouseRelease() { grabbed = false; }

}  // namespace QX
