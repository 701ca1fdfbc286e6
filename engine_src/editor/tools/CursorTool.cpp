/*
 * Selects by click or by rectangle. A drag sets dragLatched, which the release reads to choose
 * between the two and then clears. Without Control the release clears the old selection first, so
 * the choice starts afresh.
 */
#include "editor/tools/CursorTool.h"

#include <algorithm>
#include <cmath>

#include "core/SessionServices.h"
#include "editor/EditorInterfaceManager.h"

namespace QX {

void CursorTool::OnMouseDrag() {
  if (!editor->dragging) return;
  editor->dragLatched = true;
  // Converts pixels to world units: 200 pixels at 100 per unit and camera scale 1 give 2. Without
  // a session a pixel counts as one unit.
  const float ppu = editor->session ? static_cast<float>(SessionServices::PixelsPerUnit(*editor->session)) : 1.0f;
  const glm::vec2 s = editor->camera->GetWorldScale();
  const glm::vec2 size(std::fabs(s.x * static_cast<float>(editor->dragScreenDelta.x) / ppu),
                       std::fabs(s.y * static_cast<float>(editor->dragScreenDelta.y) / ppu));
  Phys::Transform& box = editor->dragBox.transform;
  box.SetWorldTranslation(editor->leftPressWorld + editor->dragWorldDelta * 0.5f);
  box.SetWorldScale(size);
  // The camera's rotation keeps the rectangle's sides parallel to the window's.
  box.SetRotation(editor->camera->GetWorldRotation());
  editor->dragBox.Draw();
}

void CursorTool::OnMouseRelease() {
  if (!editor->controlHeld) editor->ClearSelection();
  if (editor->dragLatched) BoxSelect();
  else ClickSelect();
  editor->dragLatched = false;
}

void CursorTool::ClickSelect() {
  EditorObjectRecord* record = editor->FindSmallestHovered();
  if (record == nullptr || !record->object) return;
  const auto& selection = editor->selection;
  // With Control held, a click on a selected object takes it out again.
  if (std::find(selection.begin(), selection.end(), record) != selection.end()) {
    if (editor->controlHeld) {
      editor->DeselectObject(record->object);
      editor->selectionBox.Refit();
    }
  } else {
    editor->SelectObject(record->object);
  }
}

void CursorTool::BoxSelect() {
  // Limits the search below to what was selected before this box.
  const std::size_t listed = editor->selection.size();
  const std::vector<EditorObjectRecord*> hovered = editor->objectsUnderCursor;
  for (EditorObjectRecord* record : hovered) {
    // Recomputed on each pass, because growing the selection can invalidate iterators.
    const auto end = editor->selection.begin() + static_cast<std::ptrdiff_t>(listed);
    if (record->object && std::find(editor->selection.begin(), end, record) == end) editor->SelectObject(record->object);
  }
}

}  // namespace QX
