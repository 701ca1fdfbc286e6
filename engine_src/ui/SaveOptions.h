#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "core/Settings.h"

namespace QX {

class CanvasExitEvent;
class UI_ButtonClickedEvent;

/// Component type 41: the options screen's copy of the four settings records.
/// The widgets edit the copy; Space or Enter on its button applies all four
/// and writes the settings file; leaving the canvas discards the edits.
class SaveOptions : public Component, public HandleFuncs<SaveOptions> {
public:
    static constexpr ComponentType StaticType = ComponentType::SaveOptions;

    void Initialize() override;
    void WriteChanges(const UI_ButtonClickedEvent* event);
    void OnCanvasLeftEvent(const CanvasExitEvent* event);
    /// Copies the session's current records (discarding edits).
    void Reload();

    ComponentType component_id = StaticType;
    GeneralSettings m_General;
    SoundSettings m_Sound;
    GamePadControlSettings m_Gamepad;
    KeyControlSettings m_Keyboard;

private:
    void AnnounceRebind();
};

}  // namespace QX
