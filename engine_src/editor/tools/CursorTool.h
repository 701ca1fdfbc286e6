#pragma once
// The selecting tool: a click selects the smallest object under the cursor, a
// drag of 15 pixels or more draws a rectangle and selects what it overlaps.
#include "editor/tools/Tool.h"

namespace QX {

class CursorTool final : public Tool {
 public:
  using Tool::Tool;
  void Update() override {}
  void OnMousePress() override {}
  void OnMouseDrag() override;
  void OnMouseRelease() override;
  void OnActivate() override {}
  void OnDeactivate() override {}

 private:
  void ClickSelect();
  void BoxSelect();
};

}  // namespace QX
