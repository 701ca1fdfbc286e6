#pragma once

#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "ui/UiTypes.h"

namespace QX {

class CanvasInitializationEvent;
class ConfirmDestroyEvent;
class ConfirmDestroyResponseEvent;
class KeyPressedEvent;
class KeyRepeatedEvent;
class UI_CanvasLogic;
class WindowClosedEvent;

/// Component type 16: the one manager of a menu space. Knows its canvases and
/// which is current, turns keys and the game pad into canvas events, runs the
/// confirmation dialog in front of the current canvas and routes a window
/// close to the canvas that asks about quitting.
class UI_Manager : public Component, public HandleFuncs<UI_Manager> {
public:
    static constexpr ComponentType StaticType = ComponentType::UI_Manager;
    using CanvasHandle = HandleSys<UI_CanvasLogic>::Handle;

    explicit UI_Manager(CanvasID startingCanvas = NO_CANVAS) : m_StartingCanvas(startingCanvas) {}

    void Initialize() override;
    void Destroy() override;
    void Update(float dt);

    void SetUp(const CanvasInitializationEvent* event);
    void OnKeyDown(const KeyPressedEvent* event);
    void OnKeyRepeat(const KeyRepeatedEvent* event);
    void SwitchingToCOD(const ConfirmDestroyEvent* event);
    void LeavingCOD(const ConfirmDestroyResponseEvent* event);
    void OnWindowClosed(const WindowClosedEvent* event);

    bool AddCanvas(UI_CanvasLogic* canvas);
    void SetActiveCanvas(CanvasID id, bool instant = false);
    void SetStartingCanvas(CanvasID id) { m_StartingCanvas = id; }
    void CanvasChangeEnter(CanvasID id);
    void CanvasChangeLeave(CanvasID id);
    void DeleteCanvasAtIndex(unsigned index);
    void DeleteCanvasByType(CanvasID id);
    UI_CanvasLogic* GetCurrentCanvas() const { return m_CurrentCanvas.Get(); }
    CanvasID GetCurrentCanvasIndex() const { return m_CurrentCanvasID; }
    void Print_Managed_Canvases() const {}
    std::size_t CanvasCount() const { return m_Canvases.size(); }

    /// The pad state every manager shares, back to its start (tests, a new session).
    static void ResetPadState();

    ComponentType component_id = StaticType;
    CanvasID m_CurrentCanvasID = NO_CANVAS;
    CanvasHandle m_CurrentCanvas;
    CanvasID m_StartingCanvas = NO_CANVAS;
    SpaceHandle m_PauseSpace;
    CanvasHandle m_CanvasBeforeCOD;
    GameObjHandle m_AskingButton;
    bool m_InputEnabled = false;
    std::vector<CanvasHandle> m_Canvases;

private:
    void HandleKey(int keycode);
    void MakeFallbackPauseSpace();
    UI_CanvasLogic* FindCanvas(CanvasID id);
    void ReadPad(float dt);
};

}  // namespace QX
