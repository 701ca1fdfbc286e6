#pragma once
// The editor camera's middle-button pan and wheel zoom or scroll.
#include <glm/vec2.hpp>

namespace QX {

class EditorInterfaceManager;
class ToolManager;

class CameraNavigator {
 public:
  explicit CameraNavigator(ToolManager* owner);

  void StartDrag();
  /// Places the camera at its press position moved by the cursor's pixels since the press.
  void Drag();
  void EndDrag() {}
  /// Control: pans (Shift: along x); else Alt: nothing; else zooms.
  void Scroll(double offset, int mods);

  float panRate = 1.0f / 480.0f;
  float zoomRate = 1.0f / 1200.0f;
  glm::vec2 dragOrigin{0.0f, 0.0f};
  ToolManager* manager;
  EditorInterfaceManager* editor;
};

}  // namespace QX
