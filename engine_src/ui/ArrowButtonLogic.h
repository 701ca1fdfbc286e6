#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "ui/UiTypes.h"

namespace QX {

class PostBindingDisplayEvent;
class SaveOptions;
class UI_ButtonClickedEvent;

/// Component type 107: a value stepped with Left/A and Right/D and shown on
/// its button's text: a volume (0 to 10 tenths), the pad layout, the
/// difficulty or the window size, each living in the options' copy.
class ArrowButtonLogic : public Component, public HandleFuncs<ArrowButtonLogic> {
public:
    static constexpr ComponentType StaticType = ComponentType::ArrowButtonLogic;
    using SaveOptionsHandle = HandleSys<SaveOptions>::Handle;

    ArrowButtonLogic() = default;
    ArrowButtonLogic(ArrowButtonType type, float* floatSetting, int* intSetting,
                     SaveOptionsHandle saveOptions = SaveOptionsHandle());

    void Initialize() override;
    void OnButtonClickEvent(const UI_ButtonClickedEvent* event);
    /// The copy was reloaded or saved: show its value again.
    void OnPostBindingEvent(const PostBindingDisplayEvent* event);
    void ChangeDisplay();
    /// The pad layout's three buttons into the copy; then every pad display refreshes.
    void UpdateAllButtons();

    ComponentType component_id = StaticType;
    int m_Value = 0;
    // Null when built without a setting (from a level file): the widget then does nothing.
    int* m_IntSetting = nullptr;
    float* m_FloatSetting = nullptr;
    ArrowButtonType m_Type = VOLUME;
    int m_MaxVolumeStep = 10;
    SaveOptionsHandle m_SaveOptions;

private:
    bool HasSetting() const;
    void ReadSetting();
    void Store();
};

}  // namespace QX
