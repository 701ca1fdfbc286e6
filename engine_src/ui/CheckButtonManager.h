#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class PostBindingDisplayEvent;
class UI_ButtonClickedEvent;

/// Component type 23: a check button toggling a flag of the options' copy; its
/// first child shows the mark.
class CheckButtonManager : public Component, public HandleFuncs<CheckButtonManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::CheckButtonManager;

    explicit CheckButtonManager(bool* setting = nullptr) : m_Setting(setting) {}

    void Initialize() override;
    void OnClick(const UI_ButtonClickedEvent* event);
    void OnPostBindingEvent(const PostBindingDisplayEvent* event);
    void ConfigureBinding();

    ComponentType component_id = StaticType;
    bool m_State = true;
    bool* m_Setting = nullptr;  // null (from a level file): the button does nothing
};

}  // namespace QX
