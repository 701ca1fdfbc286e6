#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class ButtonEnterEvent;
class ButtonExitEvent;
class UI_ButtonClickedEvent;
class UI_CanvasLogic;

/// Component type 18: one entry of a canvas's navigation. Shows its selection
/// by alpha (1 selected, 0.5 shown, 0 inactive) on itself and its connected
/// objects and turns a press into a UI_ButtonClickedEvent on its own object,
/// where the widgets beside it act.
class UI_ButtonLogic : public Component, public HandleFuncs<UI_ButtonLogic> {
public:
    static constexpr ComponentType StaticType = ComponentType::UI_ButtonLogic;

    explicit UI_ButtonLogic(UI_CanvasLogic* canvas = nullptr, bool needsConfirmation = false,
                            std::string confirmText = "do this?");

    void Initialize() override;
    void OnButtonEnter(const ButtonEnterEvent* event);
    void OnButtonExit(const ButtonExitEvent* event);
    /// Called by the canvas directly.
    void OnButtonPressed(const UI_ButtonClickedEvent* event);

    void SetActiveState(bool active);
    bool GetActiveState() const { return m_Active; }
    void SetLockedState(bool locked) { m_Locked = locked; }
    bool GetLockedState() const { return m_Locked; }
    void SetState(bool state) { m_CurrentState = state; }
    bool GetCurrentState() const { return m_CurrentState; }
    bool NeedsConfirmation() const { return m_NeedsConfirmation; }
    const std::string& ConfirmText() const { return m_ConfirmText; }
    UI_CanvasLogic* GetCanvas() const;

    void AddConnectedObject(GameObjHandle object) { m_ConnectedObjects.push_back(std::move(object)); }
    std::size_t ConnectedObjectSize() const { return m_ConnectedObjects.size(); }
    /// Copies the button's alpha to its connected objects.
    void UpdateConnectedObjects();

    ComponentType component_id = StaticType;
    bool m_CurrentState = false;
    // A handle, not the canvas's address: a canvas object may be destroyed first.
    HandleSys<UI_CanvasLogic>::Handle m_Canvas;
    bool m_Active = true;
    bool m_Locked = false;
    bool m_NeedsConfirmation = false;
    std::string m_ConfirmText;
    std::vector<GameObjHandle> m_ConnectedObjects;

private:
    void ShowConnected(float alpha);
};

}  // namespace QX
