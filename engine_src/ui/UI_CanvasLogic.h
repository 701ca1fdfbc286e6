#pragma once

#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "ui/UiTypes.h"

namespace QX {

class ButtonInitializationEvent;
class ButtonSwitchEvent;
class CanvasEnterEvent;
class CanvasExitEvent;
class UI_ButtonClickedEvent;
class UI_ButtonLogic;
class WindowClosedEvent;

/// Component type 17: one menu screen. Keeps its buttons in navigation order
/// (world y, highest first), moves the selection on W, S, Up and Down and
/// hands every other key to the selected button.
class UI_CanvasLogic : public Component, public HandleFuncs<UI_CanvasLogic> {
public:
    static constexpr ComponentType StaticType = ComponentType::UI_CanvasLogic;

    explicit UI_CanvasLogic(CanvasID id = NO_CANVAS) : m_CanvasID(id) {}

    void Initialize() override;
    void AddButton(const ButtonInitializationEvent* event);
    void OnButtonSwitch(const ButtonSwitchEvent* event);
    void ButtonClick(const UI_ButtonClickedEvent* event);
    void OnEnter(const CanvasEnterEvent* event);
    void OnExit(const CanvasExitEvent* event);
    void OnWindowClosed(const WindowClosedEvent* event);

    /// The selected button, or null on an empty canvas.
    UI_ButtonLogic* GetCurrButton();
    int GetNumButtons();
    int GetCurrentButtonIndex() const { return m_CurrentButton; }
    CanvasID GetCanvasID() const { return m_CanvasID; }
    void PrintButtonsInOrder() const {}
    /// The buttons in navigation order (destroyed ones are dropped first).
    std::vector<UI_ButtonLogic*> Buttons();

    ComponentType component_id = StaticType;
    CanvasID m_CanvasID = NO_CANVAS;
    int m_CurrentButton = 0;
    // Handles: a button object destroyed (say in an editor) leaves no dangling entry.
    std::vector<HandleSys<UI_ButtonLogic>::Handle> m_Buttons;

private:
    void DropDestroyed();
    void Select(int index);
    void DeselectCurrent();
    void PressWithSpace();
    void MakeCurrentAndPress(int index);
};

}  // namespace QX
