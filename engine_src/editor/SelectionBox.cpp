/*
 * Fits the box to the selection and draws it. Refit writes only the transform; worldCorners keep
 * the previous box until the next UpdateWorldCorners or Draw.
 */
#include "editor/SelectionBox.h"

#include <cfloat>

#include "editor/EditorInterfaceManager.h"
#include "editor/EditorObjectRecord.h"
#include "graphics/DebugShapes.h"
#include "physics/Phys/Geometry.h"

namespace QX {

void SelectionBox::Refit() {
  const auto& selection = editor->GetSelection();
  if (selection.empty()) return;
  // Inverted extremes, so the first corner compared replaces all four values.
  glm::vec2 lo(FLT_MAX, FLT_MAX), hi(-FLT_MAX, -FLT_MAX);
  for (const EditorObjectRecord* record : selection) {
    for (const glm::vec2& corner : record->corners) {
      if (corner.x > hi.x) hi.x = corner.x;
      if (corner.x < lo.x) lo.x = corner.x;
      if (corner.y > hi.y) hi.y = corner.y;
      if (corner.y < lo.y) lo.y = corner.y;
    }
  }
  const glm::vec2 size = hi - lo;
  // Corners from 2 to 6 in x give size 4 and centre 4, so the local -0.5 and 0.5 land on 2 and 6.
  transform.SetWorldTranslation(lo + size * 0.5f);
  transform.SetWorldScale(size);
  transform.SetRotation(0.0f);
}

void SelectionBox::UpdateWorldCorners() {
  const Phys::Mat3& world = transform.GetWorldMatrix();
  for (int i = 0; i < 4; ++i) worldCorners[i] = Phys::TransformPoint(world, localCorners[i]);
}

void SelectionBox::Draw() {
  // Runs for a hidden box too, since the tools hit-test worldCorners.
  UpdateWorldCorners();
  if (shown) DrawDebugPolygon(worldCorners.data(), 4, color, editor->currentSpace, 2.0f);
}

}  // namespace QX
