/*
 * Rotates the selected objects and the selection box about the box's centre. Update places the
 * ring there, a press on it stores the state and a starting direction, and each drag turns
 * everything by the angle since the last direction. The turns add up, so lastDirection advances
 * with each one applied.
 */
#include "editor/tools/RotateTool.h"

#include <algorithm>
#include <cmath>

#include "core/Object.h"
#include "editor/EditorInterfaceManager.h"
#include "graphics/DebugShapes.h"

namespace QX {
namespace {

float DistanceSquared(const glm::vec2& a, const glm::vec2& b) {
  const glm::vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

// Needs a non-zero vector, as zero length gives NaN. The callers first turn away points inside the
// inner circle.
glm::vec2 Unit(const glm::vec2& v) { return v * (1.0f / std::sqrt(v.x * v.x + v.y * v.y)); }

}  // namespace

float SignedAngle(const glm::vec2& from, const glm::vec2& to) {
  float d = from.x * to.x + from.y * to.y;
  // Rounding can put the dot product of two unit vectors just outside -1 to 1, where acos gives
  // NaN.
  d = !(d >= -1.0f) ? -1.0f : d;  // a NaN becomes -1
  d = std::min(d, 1.0f);
  const float theta = std::acos(d);
  const float c = std::cos(theta), s = std::sin(theta);
  const glm::vec2 turned(from.x * c - from.y * s, from.y * c + from.x * s);
  // acos gives no direction, so `from` is turned by +theta and compared with `to`. From (1, 0) to
  // (0, -1), theta is pi/2 and the turned vector is (0, 1); they differ, so the result is -pi/2.
  return std::fabs(to.x - turned.x) < 0.0001f && std::fabs(to.y - turned.y) < 0.0001f ? theta : -theta;
}

void RotateTool::Update() {
  center = editor->selectionBox.transform.GetWorldTranslation();
  const glm::vec2 s = editor->camera->GetWorldScale();
  // At camera scale 1 the ring runs from 1.2 to 3; the scale keeps its size on screen steady.
  outerRadius = 3.0f * std::min(s.x, s.y);
  innerRadius = outerRadius / 2.5f;
  outerCircle = {center, outerRadius * outerRadius};
  innerCircle = {center, innerRadius * innerRadius};
  DrawRing();
}

void RotateTool::DrawRing() {
  if (editor->selection.empty()) return;
  DrawDebugCircle(center, outerRadius, color, editor->currentSpace, 3.0f);
  DrawDebugCircle(center, innerRadius, color, editor->currentSpace, 3.0f);
}

bool RotateTool::NoHandleHovered() {
  // The whole disc counts, its middle included, so with a selection a press there reaches this
  // tool and does nothing instead of starting a new selection.
  return !(outerCircle.radiusSquared > DistanceSquared(editor->cursorWorld, outerCircle.centre));
}

void RotateTool::OnMousePress() {
  const glm::vec2 p = editor->cursorWorld;
  if (innerCircle.radiusSquared > DistanceSquared(p, innerCircle.centre)) return;
  if (!(outerCircle.radiusSquared > DistanceSquared(p, outerCircle.centre))) return;
  editor->StoreState(false, false);
  rotating = true;
  lastDirection = Unit(p - center);
}

void RotateTool::OnMouseDrag() {
  if (!rotating || editor->selection.empty()) return;
  const glm::vec2 p = editor->cursorWorld;
  // Near the centre a tiny move swings the direction widely. lastDirection is kept, so coming back
  // out applies the turn made meanwhile in one step.
  if (innerCircle.radiusSquared > DistanceSquared(p, innerCircle.centre)) return;
  const glm::vec2 dir = Unit(p - center);
  const float angle = SignedAngle(lastDirection, dir);
  if (std::fabs(dir.x - lastDirection.x) < 0.00001f && std::fabs(dir.y - lastDirection.y) < 0.00001f) {
    lastDirection = dir;
    return;
  }
  lastDirection = dir;
  const float c = std::cos(angle), s = std::sin(angle);
  for (std::size_t i = 0; i < editor->selection.size(); ++i) {
    Object* object = editor->selection[i]->object.Get();
    // A child whose ancestor is selected turns with it, not a second time.
    if (object == nullptr || editor->HasSelectedAncestor(*object)) continue;
    Transform* transform = object->GetComponent<Transform>();
    if (transform == nullptr) continue;
    const glm::vec2 r = transform->GetWorldTranslation() - center;
    transform->AddRotation(angle);
    // Besides turning in place, the object circles the centre, which keeps the group's layout.
    transform->SetWorldTranslation(center + glm::vec2(r.x * c - r.y * s, r.y * c + r.x * s));
  }
  editor->selectionBox.transform.AddRotation(angle);
}

// Hides only the outline; Draw still refreshes the corners that ToolManager tests presses against.
void RotateTool::OnActivate() { editor->selectionBox.shown = false; }
void RotateTool::OnDeactivate() { editor->selectionBox.shown = true; }

}  // namespace QX
