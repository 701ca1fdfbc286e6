#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class PostBindingDisplayEvent;
class UI_ButtonLogic;
class UI_ButtonClickedEvent;
class WindowClosedEvent;

/// Component type 27: a key binding of the options' copy. Space or Enter
/// starts a capture ("..."), locking its button so that the next key of any
/// kind, pad codes included, becomes the binding.
class BindingInput : public Component, public HandleFuncs<BindingInput> {
public:
    static constexpr ComponentType StaticType = ComponentType::BindingInput;

    explicit BindingInput(int* binding = nullptr);

    void Initialize() override;
    void OnClick(const UI_ButtonClickedEvent* event);
    void OnPostBindingEvent(const PostBindingDisplayEvent* event);
    /// A closing window ends a capture: the quit question's keys must not bind.
    void OnWindowClosed(const WindowClosedEvent* event);
    void ConfiguringBinding(int key);
    bool IsWaiting() const { return m_Waiting; }

    ComponentType component_id = StaticType;
    std::string m_KeyName;
    bool m_Waiting = false;
    int m_Key = 0;
    int* m_Binding = nullptr;  // null (from a level file): the widget does nothing

private:
    void ShowText(const std::string& text);
    UI_ButtonLogic* Button() const;
};

}  // namespace QX
