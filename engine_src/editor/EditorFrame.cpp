// The frozen editor frame: the camera into the edited space's view, the grid
// behind the scene, held buttons, hover picking, colours, overlays, the
// selection box and the active tool, then the edited space drawn.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include <glm/geometric.hpp>

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "editor/EditorInterfaceManager.h"
#include "editor/tools/ToolManager.h"
#include "graphics/DebugShapes.h"
#include "graphics/FramebufferWrapper.h"
#include "graphics/debugRenderer.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/Phys/Geometry.h"
#include "physics/Phys/PhysCollider.h"

namespace QX {
namespace {

// An object without a sprite has no layer and passes, and so does everything while the set is
// empty. With layers 1 and 2 allowed, a sprite on layer 3 is refused.
bool AllowedLayer(const std::set<int>& allowed, const Object& object) {
  const Sprite* sprite = object.GetComponent<Sprite>();
  return sprite == nullptr || allowed.empty() || allowed.count(sprite->GetZlayer()) != 0;
}

}  // namespace

// The view is the inverse of the camera: a camera at (3, 2) with scale 2 gives a view position of
// (-3, -2) and a view scale of 0.5. Neither scale component of the camera may be zero, since both
// are divisors.
void EditorInterfaceManager::ApplyCameraView() {
  Space* space = currentSpace.Get();
  if (space == nullptr) return;
  const glm::vec2 t = camera->GetWorldTranslation();
  const glm::vec2 s = camera->GetWorldScale();
  space->viewPos = glm::vec3(-t.x, -t.y, 1.0f);
  space->viewRot = -camera->GetWorldRotation();
  space->viewScale = glm::vec3(1.0f / s.x, 1.0f / s.y, 0.0f);
  // The matrices follow at once, built as the space's frozen step builds
  // them (pixels per unit for both display scales): that step comes after the
  // editor frame has drawn, which would show the frame before's view.
  space->BuildProjection();
  const float P = space->session ? static_cast<float>(SessionServices::PixelsPerUnit(*space->session)) : 1.0f;
  space->BuildViewMatrices(glm::vec2(P, P));
}

// Relies on the corners that Pick has just computed. On equal areas the earlier entry wins, and
// with nothing hovered the result is null.
EditorObjectRecord* EditorInterfaceManager::FindSmallestHovered() const {
  float best = FLT_MAX;
  EditorObjectRecord* result = nullptr;
  for (EditorObjectRecord* record : objectsUnderCursor) {
    const auto& q = record->corners;
    // The lengths of the two edges that meet at corner 1 give the area of the rectangle, also when
    // it is rotated: edges of 4 and 2 give 8.
    const float area = glm::length(q[2] - q[1]) * glm::length(q[0] - q[1]);
    if (area < best) {
      best = area;
      result = record;
    }
  }
  return result;
}

// Refills the hover list in stages, from a cheap distance test through the layer and overlay
// filters to the exact shape test. The list follows the order of the record map, not depth, so a
// caller that wants one object has to choose, as FindSmallestHovered does.
void EditorInterfaceManager::Pick(bool inDragBox) {
  objectsUnderCursor.clear();
  const glm::vec2 p = cursorWorld;
  const glm::vec2 m = dragBox.transform.GetWorldTranslation();
  const glm::vec2 half = dragBox.transform.GetWorldScale() * 0.5f;
  const float b = half.x * half.x + half.y * half.y;
  for (auto& [id, record] : objectRecords) {
    if (!record->selectable) continue;
    Object* object = record->object.Get();
    if (object == nullptr) continue;
    const Transform* transform = object->GetComponent<Transform>();
    if (transform == nullptr) continue;
    // Done before the distance test, so that the outlines drawn later follow moved objects that
    // are nowhere near the cursor.
    ComputeObjectQuad(record->corners, record->object);
    const glm::vec2 centre = transform->GetWorldTranslation();
    const glm::vec2 s = transform->GetWorldScale();
    // The whole diagonal of the scale serves as radius, not half of it: scale (3, 4) gives 25, a
    // radius of 5. That is generous, and the exact test decides later.
    const float r2 = s.x * s.x + s.y * s.y;
    if (inDragBox) {
      // The radii have to be added before squaring: 5 and 2 reach 7, squared 49, whereas adding
      // their squares would give only 29.
      const float reach = std::sqrt(r2) + std::sqrt(b);
      const glm::vec2 d = m - centre;
      if (!(reach * reach > d.x * d.x + d.y * d.y)) continue;
    } else {
      const glm::vec2 d = p - centre;
      // While the cursor is unplaced it lies at FLT_MAX, so the squared distance overflows to
      // infinity and nothing is hovered. The negated comparison also rejects a distance that is
      // not a number.
      if (!(r2 > d.x * d.x + d.y * d.y)) continue;
    }
    if (!AllowedLayer(allowedZLayers, *object)) continue;
    const bool hasCollider = object->GetComponent<Collider>() != nullptr;
    // With just one overlay on, only the objects belonging to it can be picked: those with a
    // collider for colliders, those without for selectors. With both or neither on, this filter
    // lets everything through.
    if (drawColliders && !drawSelectors && !hasCollider) continue;
    if (!drawColliders && drawSelectors && hasCollider) continue;
    const bool hit = inDragBox ? Phys::ConvexOverlap(dragBox.worldCorners.data(), 4, record->corners.data(), 4)
                               : Phys::PointInPolygon(p.x, p.y, record->corners.data(), 4);
    if (!hit) continue;
    objectsUnderCursor.push_back(record);
    record->color = colours.hoverColour;
  }
}

void EditorObjectRecord::DrawSelector(SpaceHandle space, const glm::vec3& colour) const {
  DrawDebugPolygon(corners.data(), 4, colour, std::move(space), 1.5f);
}

void EditorObjectRecord::DrawCollider(SpaceHandle space, const glm::vec3& colour) const {
  Object* live = object.Get();
  Collider* collider = live ? live->GetComponent<Collider>() : nullptr;
  Phys::PhysCollider* physics = collider ? collider->GetSimCollider() : nullptr;
  if (physics == nullptr) return;
  Phys::AABB scratch;
  // The box filled here is discarded; the call is made for its effect on the collider, before its
  // shape is drawn.
  physics->UpdateWorldTransform(scratch);
  DrawDebugShape(physics->GetShape(), colour, std::move(space), 1.75f);
}

void EditorInterfaceManager::DrawObjectOverlays() {
  if (!drawSelectors && !drawColliders) return;
  for (auto& [id, record] : objectRecords) {
    Object* object = record->object.Get();
    if (object == nullptr || object->GetComponent<Transform>() == nullptr) continue;
    const bool hasCollider = object->GetComponent<Collider>() != nullptr;
    // An object with a collider gets its selector only when both overlays are on, and the layer
    // filter does not apply to it. One without a collider depends on the layer filter alone.
    if (drawSelectors && (hasCollider ? drawColliders : AllowedLayer(allowedZLayers, *object)))
      record->DrawSelector(currentSpace, record->color);
    if (drawColliders) record->DrawCollider(currentSpace, record->color + colours.colliderTint);
  }
}

void EditorInterfaceManager::DrawGrid() {
  if (!frozenEditingMode || !drawGrid) return;
  const glm::vec2 s = camera->GetWorldScale();
  const glm::vec2 t = camera->GetWorldTranslation();
  const float P = session ? static_cast<float>(SessionServices::PixelsPerUnit(*session)) : 0.0f;
  // The negated test stops a zero or invalid pixel count before it is used as a divisor; without a
  // session the count is 0 and no grid appears. Beyond a camera scale of 100 on either axis the
  // grid is left out too.
  if (!(P > 0.0f) || s.y > 100.0f || s.x > 100.0f) return;
  const glm::vec2 c(t.x / P, t.y / P);
  const glm::vec2 h(s.x * 0.5f * P, s.y * 0.5f * P);
  const float left = c.x - h.x, right = c.x + h.x, bottom = c.y - h.y, top = c.y + h.y;
  // Bounds beyond int (or not finite) give no grid: the counters are ints.
  for (float bound : {left, right, bottom, top})
    if (!std::isfinite(bound) || std::fabs(bound) > static_cast<float>(INT_MAX / 2)) return;
  // Bounds of -7.3 and 12.8 become -7 and 12, and the upper one is excluded. Below scale 10 the
  // lines run from -7 to 11, with major ones at -5, 0, 5 and 10. From scale 10 only those four are
  // drawn, as -7 / 5 * 5 truncates to -5.
  auto lines = [&](float scale, float low, float high, auto draw) {
    const int first = static_cast<int>(std::ceil(low));
    const int last = static_cast<int>(std::floor(high));
    if (scale >= 10.0f) {
      for (int v = first / 5 * 5; v < last; v += 5) draw(v, true);
    } else {
      for (int v = first; v < last; ++v) draw(v, v % 5 == 0);
    }
  };
  auto line = [&](glm::vec2 from, glm::vec2 to, bool major) {
    DrawDebugLine(from, to, major ? colours.gridMajorColour : colours.gridColour, currentSpace, major ? 0.15f : 0.1f);
  };
  lines(s.x, left, right, [&](int x, bool major) {
    line({static_cast<float>(x), bottom}, {static_cast<float>(x), top}, major);
  });
  lines(s.y, bottom, top, [&](int y, bool major) {
    line({left, static_cast<float>(y)}, {right, static_cast<float>(y)}, major);
  });
}

// The view is set first because the grid is drawn through it. Picking then precedes the overlays
// and the tools, so both work with this frame's hover list and corners.
void EditorInterfaceManager::UpdateFrozen() {
  Space* space = currentSpace.Get();
  if (space == nullptr) return;
  // Without a current GL context the input, picking and tool steps still run; only the framebuffer
  // and space rendering calls are left out.
  const bool drawing = glfwGetCurrentContext() != nullptr;
  if (drawing) FramebufferWrapper::UpdateOldFBO();
  if (frozenEditingMode) {
    ApplyCameraView();
    if (space->rendererSettings.oldRenderer) {
      DrawGrid();
      if (drawing) space->RenderGridlinesBack();
    }
  }
  // One held step a held button a frame, editing or not.
  if (leftButtonHeld) OnLeftHeld();
  if (middleButtonHeld) OnMiddleHeld();
  if (!frozenEditingMode) return;
  // Three passes, each overriding the one before: the plain colour for all records, the hover
  // colour from Pick, then the selected colour. A selected object under the cursor thus keeps the
  // selected colour.
  for (auto& [id, record] : objectRecords) record->color = colours.objectColour;
  // During a drag objects are tested against the drag box, otherwise against the cursor point.
  Pick(dragging);
  for (EditorObjectRecord* record : selection) record->color = colours.selectedColour;
  DrawObjectOverlays();
  if (!selection.empty()) selectionBox.Draw();
  toolManager.Update();
  if (!drawing) return;
  // The space's own sprite step comes after this frame has drawn: without this
  // a sprite loaded or moved since the last frame would show a frame late
  // (or not at all), away from its outline.
  space->EditorUpdateSprites();
  space->RenderSpaceNoClear();
}

}  // namespace QX
