/*
 * Scales the selected objects about the selection box's centre. Update places the handles and
 * finds the hovered one, the press grabs it and stores the starting size and offsets, and each
 * drag works from those until the release. Object sizes are multiplied step by step, while
 * positions are computed from the offsets at the press.
 */
#include "editor/tools/FixedScaleTool.h"

#include <algorithm>
#include <cmath>

#include "core/Object.h"
#include "editor/EditorInterfaceManager.h"
#include "graphics/DebugShapes.h"

namespace QX {
namespace {

constexpr float kSmallest = 0.0001f;

// Zero, negative and NaN sizes become 0.0001, so an object dragged past the centre does not flip.
float Clamped(float v) { return v > 0.0f ? v : kSmallest; }

// A start size of (nearly) nothing gives no ratio: that axis keeps ratio 1.
float Ratio(float to, float from) { return from <= kSmallest ? 1.0f : to / from; }

}  // namespace

void FixedScaleTool::Update() {
  if (editor->selection.empty()) return;
  Phys::Transform& box = editor->selectionBox.transform;
  const float theta = box.GetWorldRotation();
  const glm::vec2 size = box.GetWorldScale();
  const glm::vec2 c = box.GetWorldTranslation();
  // Limited to the time before a grab, as squaring during a drag would overwrite the dragged size.
  // A 2 by 6 box becomes 6 by 6.
  if (editor->shiftHeld && grabbedHandle == -1) {
    const float m = std::max(size.x, size.y);
    box.SetWorldScale({m, m});
    boxSquared = true;
  } else if (boxSquared && !uniform) {
    // Shift was let go without a uniform drag: the squared box no longer matches the objects, so
    // it is fitted again, once.
    editor->selectionBox.Refit();
    boxSquared = false;
  }
  hoveredHandle = -1;
  const glm::vec2 cam = editor->camera->GetWorldScale();
  // Follows the camera scale, so the handles keep their size on screen at any zoom.
  handleRadius = 0.25f * std::min(cam.x, cam.y);
  const float ct = std::cos(theta), st = std::sin(theta);
  for (int i = 0; i < 8; ++i) {
    // Half extents in the box's own axes, rotated into the world below. On an unrotated 4 by 2
    // box, direction (1, 1) lands at (2, 1) from the centre.
    const float a = handleDirections[i].x * size.x * 0.5f;
    const float b = handleDirections[i].y * size.y * 0.5f;
    handles[i].centre = {c.x + ct * a - st * b, c.y + st * a + ct * b};
    handles[i].radiusSquared = handleRadius * handleRadius;
    const glm::vec2 d = editor->cursorWorld - handles[i].centre;
    // Where handle circles overlap, the highest index wins.
    if (handles[i].radiusSquared > d.x * d.x + d.y * d.y) hoveredHandle = i;
  }
  DrawHandles();
}

void FixedScaleTool::DrawHandles() {
  for (int i = 0; i < 8; ++i) {
    const glm::vec3& colour = i == grabbedHandle ? grabbedColor : i == hoveredHandle ? hoveredColor : normalColor;
    DrawDebugCircle(handles[i].centre, handleRadius, colour, editor->currentSpace, 0.1f);
  }
}

void FixedScaleTool::OnMousePress() {
  const Phys::Transform& box = editor->selectionBox.transform;
  // startScale stays fixed for the whole drag; currentScale follows each step.
  startScale = currentScale = box.GetWorldScale();
  grabbedHandle = hoveredHandle;
  if (grabbedHandle != -1) {
    // Stored before the first drag changes anything, so undo returns to the sizes at the press.
    editor->StoreState(false, false);
    // Even indices are the side handles, which otherwise change one axis; odd ones are corners and
    // already change both. Shift counts only at the press.
    if (editor->shiftHeld && (grabbedHandle & 1) == 0) uniform = true;
  }
  hoveredHandle = -1;
  startOffsets.clear();
  const glm::vec2 centre = box.GetWorldTranslation();
  for (const EditorObjectRecord* record : editor->selection) {
    const Object* object = record->object.Get();
    // A child whose ancestor is selected is resized with it, not a second time.
    if (object == nullptr || editor->HasSelectedAncestor(*object)) continue;
    if (const Transform* transform = object->GetComponent<Transform>())
      startOffsets.push_back({record, transform->GetWorldTranslation() - centre});
  }
}

void FixedScaleTool::OnMouseDrag() {
  if (grabbedHandle == -1) return;
  Phys::Transform& box = editor->selectionBox.transform;
  const glm::vec2 dir = handleDirections[grabbedHandle];
  // The negated rotation brings the world drag into the box's own axes, in which the handle
  // directions are given.
  const double theta = -static_cast<double>(box.GetWorldRotation());
  const float c = static_cast<float>(std::cos(theta)), s = static_cast<float>(std::sin(theta));
  const glm::vec2 delta = editor->dragWorldDelta;
  const float lx = delta.x * c - delta.y * s;
  const float ly = delta.x * s + delta.y * c;
  // Doubled because the centre stays put: moving one side out by 1 widens the box by 2. The
  // direction's sign makes an outward pull positive on each side.
  float gx = dir.x * lx * 2.0f, gy = dir.y * ly * 2.0f;
  if (uniform) {
    // A side handle gives growth on one axis only; the other copies the amount, not the ratio.
    // Growth 3 takes a 2 by 4 box to 5 by 7.
    if (gx == 0.0f) gx = gy;
    if (gy == 0.0f) gy = gx;
  }
  glm::vec2 n = startScale + glm::vec2(gx, gy);
  // Taken before the clamp and measured from the press, for use with the stored offsets.
  const glm::vec2 p(Ratio(n.x, startScale.x), Ratio(n.y, startScale.y));
  n = {Clamped(n.x), Clamped(n.y)};
  // Measured from the previous step, since it multiplies scales that earlier steps already
  // changed. Going 2, 4, 6 gives factors 2 and 1.5, together 3.
  const glm::vec2 r(startScale.x <= kSmallest ? 1.0f : n.x / currentScale.x,
                    startScale.y <= kSmallest ? 1.0f : n.y / currentScale.y);
  currentScale = n;
  const glm::vec2 centre = box.GetWorldTranslation();
  for (const StartOffset& start : startOffsets) {
    // The selection may change during a drag; a record is dereferenced only after it is found
    // still listed.
    if (std::find(editor->selection.begin(), editor->selection.end(), start.record) == editor->selection.end()) continue;
    Object* object = start.record->object.Get();
    Transform* transform = object ? object->GetComponent<Transform>() : nullptr;
    if (transform == nullptr) continue;
    const glm::vec2 scale = transform->GetWorldScale() * r;
    transform->SetWorldScale(glm::vec2(Clamped(scale.x), Clamped(scale.y)));
    transform->SetWorldTranslation(centre + start.offset * p);
  }
  box.SetWorldScale(n);
}

void FixedScaleTool::OnMouseRelease() {
  uniform = false;
  boxSquared = false;
  grabbedHandle = -1;
}

void FixedScaleTool::OnActivate() {
  // A single object lends the box its own scale and rotation, so the handles pull along its axes.
  // Otherwise the box is fitted to the world axes.
  if (editor->selection.size() == 1) {
    const Object* object = editor->selection.front()->object.Get();
    if (const Transform* transform = object ? object->GetComponent<Transform>() : nullptr) {
      Phys::Transform& box = editor->selectionBox.transform;
      box.SetWorldScale(transform->GetWorldScale());
      box.SetRotation(transform->GetWorldRotation());
      box.SetWorldTranslation(transform->GetWorldTranslation());
    }
  } else {
    editor->selectionBox.Refit();
  }
  uniform = false;
}

void FixedScaleTool::OnDeactivate() { editor->selectionBox.Refit(); }

}  // namespace QX
