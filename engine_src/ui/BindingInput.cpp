/*
 * Lets a menu button rebind one integer key code that lives elsewhere and is reached through a
 * pointer. The click handler has two states: an accepted press starts a capture, and the next
 * click event, whatever its code, is written through the pointer and ends it. The button stays
 * locked for the length of the capture, and a closing window cancels it without writing. A session
 * event redraws the label from the bound value.
 */
#include "ui/BindingInput.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "gameplay/level/flow/SpriteText.h"
#include "ui/BindingNames.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UiCommon.h"

namespace QX {

BindingInput::BindingInput(int* binding) : m_Binding(binding) {
    if (m_Binding != nullptr) m_Key = *m_Binding;
}

void BindingInput::Initialize() {
    if (m_Binding != nullptr) ConfiguringBinding(*m_Binding);
    if (Object* self = GetOwner().Get()) self->Connect(this, &BindingInput::OnClick);
    if (GameSession* session = UiCommon::SessionOf(*this))
        SessionServices::Events(*session).Connect(this, &BindingInput::OnPostBindingEvent);
    if (Space* space = UiCommon::SpaceOf(*this)) space->Connect(this, &BindingInput::OnWindowClosed);
}

UI_ButtonLogic* BindingInput::Button() const {
    Object* self = GetOwner().Get();
    return self != nullptr ? self->GetComponent<UI_ButtonLogic>() : nullptr;
}

void BindingInput::OnWindowClosed(const WindowClosedEvent*) {
    if (!m_Waiting) return;
    if (UI_ButtonLogic* button = Button()) button->SetLockedState(false);
    m_Waiting = false;
    // Needs no null test: OnClick sets m_Waiting only after it has found m_Binding non-null. The
    // unchanged binding's name replaces the "...".
    ConfiguringBinding(*m_Binding);
}

void BindingInput::ShowText(const std::string& text) {
    Object* self = GetOwner().Get();
    if (SpriteText* shown = self != nullptr ? self->GetComponent<SpriteText>() : nullptr) shown->SetText(text);
}

void BindingInput::ConfiguringBinding(int key) {
    m_KeyName = BindingNames::Key(key);
    ShowText(m_KeyName);
}

void BindingInput::OnPostBindingEvent(const PostBindingDisplayEvent*) {
    if (m_Binding != nullptr) ConfiguringBinding(*m_Binding);
}

void BindingInput::OnClick(const UI_ButtonClickedEvent* event) {
    if (m_Binding == nullptr) return;
    UI_ButtonLogic* button = Button();
    if (!m_Waiting) {
        if (event->Keycode != 32 && event->Keycode != 257) return;
        UiCommon::PlaySound(*this, BUTTON_CLICK);
        m_Waiting = true;
        ShowText("...");
        if (button != nullptr) button->SetLockedState(true);
        // Returning here keeps the starting press from being bound: a first Enter opens the
        // capture, a second one binds 257.
        return;
    }
    // Any code binds, checked against nothing: two actions may share a key.
    if (button != nullptr) button->SetLockedState(false);
    m_Waiting = false;
    ConfiguringBinding(event->Keycode);
    m_Key = event->Keycode;
    *m_Binding = event->Keycode;
}

}  // namespace QX
