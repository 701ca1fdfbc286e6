#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class ChildAddedEvent;
class UI_ButtonClickedEvent;

/// Component type 21: a slider's handle, a child of its track; Left/A and
/// Right/D move it a hundredth of the track. Writes no setting.
class SliderHandleManager : public Component, public HandleFuncs<SliderHandleManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::SliderHandleManager;

    explicit SliderHandleManager(float* setting = nullptr) : m_Setting(setting) {}

    void Initialize() override;
    void OnClick(const UI_ButtonClickedEvent* event);
    void OnChildAdded(const ChildAddedEvent* event);
    void UpdatePercent();
    float GetPercent() const { return m_Percent; }

    ComponentType component_id = StaticType;
    float m_LeftEnd = 0.0f;
    float m_RightEnd = 0.0f;
    float m_Step = 0.0f;
    float m_Percent = 0.0f;
    float* m_Setting = nullptr;  // kept, not used

private:
    void SendFill();
};

}  // namespace QX
