/*
 * Pans and zooms by writing the camera's world transform. StartDrag has to run before Drag, which
 * places the camera from that stored origin each time instead of adding small steps. Scroll keeps
 * no state between wheel events.
 */
#include "editor/tools/CameraNavigator.h"

#include <cmath>

#include "editor/EditorInterfaceManager.h"
#include "editor/tools/ToolManager.h"

namespace QX {

CameraNavigator::CameraNavigator(ToolManager* owner) : manager(owner), editor(owner->editor) {}

void CameraNavigator::StartDrag() { dragOrigin = editor->camera->GetWorldTranslation(); }

void CameraNavigator::Drag() {
  Transform* camera = editor->camera;
  const float dx = static_cast<float>(editor->middlePressScreen.x - editor->cursorScreen.x);
  const float dy = static_cast<float>(editor->middlePressScreen.y - editor->cursorScreen.y);
  const glm::vec2 s = camera->GetWorldScale();
  // Window y grows downwards, the camera's upwards.
  const glm::vec2 v(dx * s.x, -dy * s.y);
  const float r = -camera->GetWorldRotation();
  const float c = std::cos(r), sn = std::sin(r);
  camera->SetWorldTranslation(dragOrigin + glm::vec2(c * v.x - sn * v.y, sn * v.x + c * v.y));
}

void CameraNavigator::Scroll(double offset, int) {
  Transform* camera = editor->camera;
  const glm::vec2 s = camera->GetWorldScale();
  if (editor->controlHeld) {
    // At the default rate an offset of 120 pans by 16 times the camera scale: 120 / 480 * 64.
    const float amount = static_cast<float>(offset * static_cast<double>(panRate));
    camera->AddWorldTranslation(editor->shiftHeld ? glm::vec2(amount * s.x * 64.0f, 0.0f)
                                                  : glm::vec2(0.0f, amount * s.y * 64.0f));
    return;
  }
  if (editor->altHeld) return;
  // The step is a share of the current scale: at the default rate an offset of 120 takes a tenth
  // off both axes.
  const float f = -static_cast<float>(offset) * zoomRate;
  const glm::vec2 d(s.x * f, s.y * f);
  // Dropped whole, not clamped per axis, so the proportions hold and the scale stays above zero.
  if (s.x + d.x < 0.0001f || s.y + d.y < 0.0001f) return;
  camera->AddWorldScale(d);
}

}  // namespace QX
