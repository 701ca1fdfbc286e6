#pragma once
// The base of the editor's tools. A tool reads the mouse, buttons and
// modifiers from the editor's fields, which the input handlers keep current.

namespace QX {

class EditorInterfaceManager;
class ToolManager;

class Tool {
 public:
  explicit Tool(ToolManager* owner);
  virtual ~Tool() = default;
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;

  /// Once per frozen frame while the tool is active: hover test and drawing.
  virtual void Update() = 0;
  virtual void ReservedHook() {}
  virtual void OnMousePress() = 0;
  virtual void OnMouseDrag() {}
  virtual void OnMouseRelease() {}
  virtual void OnActivate() = 0;
  virtual void OnDeactivate() = 0;
  /// True while none of the tool's handles lies under the mouse.
  virtual bool NoHandleHovered() { return true; }

  ToolManager* manager;
  EditorInterfaceManager* editor;
};

}  // namespace QX
