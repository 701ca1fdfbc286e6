/*
 * Builds the tools and sends mouse events to one of them. The press picks the receiver:
 * cursorOverride diverts it and the drags that follow to the cursor tool, until the release clears
 * the flag.
 */
#include "editor/tools/ToolManager.h"

#include "editor/EditorInterfaceManager.h"
#include "editor/tools/CameraNavigator.h"
#include "editor/tools/CursorTool.h"
#include "editor/tools/FixedScaleTool.h"
#include "editor/tools/RotateTool.h"
#include "editor/tools/TranslateTool.h"
#include "physics/Phys/AABB.h"

namespace QX {

Tool::Tool(ToolManager* owner) : manager(owner), editor(owner->editor) {}

ToolManager::ToolManager(EditorInterfaceManager* owner) : editor(owner) {
  // The tools copy the editor pointer from this manager, so it is set in the initialiser list,
  // before they are built.
  tools[Cursor] = std::make_unique<CursorTool>(this);
  tools[FixedScale] = std::make_unique<FixedScaleTool>(this);
  tools[Translate] = std::make_unique<TranslateTool>(this);
  tools[Rotate] = std::make_unique<RotateTool>(this);
  navigator = std::make_unique<CameraNavigator>(this);
  activeTool = tools[Cursor].get();
}

// Defined here because unique_ptr needs the complete tool and navigator types to delete them.
ToolManager::~ToolManager() = default;

void ToolManager::OnMousePress() {
  const bool selected = !editor->selection.empty();
  if (activeTool->NoHandleHovered() || !selected) {
    const SelectionBox& box = editor->selectionBox;
    // An eighth of the box each way: for an 8 by 4 box, a press up to about 1 beside it or 0.5
    // above it still counts as on it.
    const glm::vec2 half = box.transform.GetWorldScale() * 0.125f;
    const Phys::AABB press(editor->cursorWorld - half, editor->cursorWorld + half);
    if (!selected || !press.OverlapsPolygon(box.worldCorners.data(), 4)) cursorOverride = true;
  }
  (cursorOverride ? tools[Cursor].get() : activeTool)->OnMousePress();
}

void ToolManager::OnMouseDrag() { (cursorOverride ? tools[Cursor].get() : activeTool)->OnMouseDrag(); }

void ToolManager::OnMouseRelease() {
  if (cursorOverride) {
    tools[Cursor]->OnMouseRelease();
    cursorOverride = false;
  } else {
    activeTool->OnMouseRelease();
  }
}

void ToolManager::SetActiveTool(int index) {
  // A tool left grabbed would repeat its old grab at the next press anywhere.
  if (editor->leftButtonHeld && !cursorOverride) activeTool->OnMouseRelease();
  cursorOverride = false;
  // Deactivation comes first: when Rotate is chosen again, the reverse order would leave the
  // selection box shown.
  activeTool->OnDeactivate();
  activeTool = tools[index].get();
  activeTool->OnActivate();
}

void ToolManager::Update() { activeTool->Update(); }

}  // namespace QX
