#pragma once
// Owns the four editor tools and the camera navigator, knows the active tool
// and routes each left-button gesture to one tool.
#include <array>
#include <memory>

namespace QX {

class CameraNavigator;
class EditorInterfaceManager;
class Tool;

class ToolManager {
 public:
  enum Index { Cursor = 0, FixedScale = 1, Translate = 2, Rotate = 3 };

  explicit ToolManager(EditorInterfaceManager* owner);
  ~ToolManager();
  ToolManager(const ToolManager&) = delete;
  ToolManager& operator=(const ToolManager&) = delete;

  /// Gives the press to the active tool when one of its handles is hovered or
  /// the press lies on or near the selection box, else to the cursor tool.
  void OnMousePress();
  void OnMouseDrag();
  void OnMouseRelease();
  /// Index 0..3. A gesture under way is released first, so no tool stays grabbed.
  void SetActiveTool(int index);
  void Update();
  Tool* GetTool(int index) const { return tools[index].get(); }

  EditorInterfaceManager* editor;
  bool cursorOverride = false;
  std::array<std::unique_ptr<Tool>, 4> tools;
  Tool* activeTool = nullptr;
  std::unique_ptr<CameraNavigator> navigator;
};

}  // namespace QX
