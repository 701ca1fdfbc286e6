/*
 * Ties a check button to a bool that lives elsewhere. A Space or Enter click flips the flag, and a
 * session event reads it again; both paths end in ConfigureBinding, which sends the state on to
 * the first child.
 */
#include "ui/CheckButtonManager.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UiCommon.h"

namespace QX {

void CheckButtonManager::Initialize() {
    if (m_Setting != nullptr) m_State = *m_Setting;
    if (GameSession* session = UiCommon::SessionOf(*this))
        SessionServices::Events(*session).Connect(this, &CheckButtonManager::OnPostBindingEvent);
    if (Object* self = GetOwner().Get()) self->Connect(this, &CheckButtonManager::OnClick);
}

void CheckButtonManager::OnClick(const UI_ButtonClickedEvent* event) {
    if (m_Setting == nullptr || (event->Keycode != 32 && event->Keycode != 257)) return;
    UiCommon::PlaySound(*this, BUTTON_CLICK);
    m_State = !m_State;
    *m_Setting = m_State;
    ConfigureBinding();
}

void CheckButtonManager::OnPostBindingEvent(const PostBindingDisplayEvent*) {
    if (m_Setting == nullptr) return;
    m_State = *m_Setting;
    ConfigureBinding();
}

void CheckButtonManager::ConfigureBinding() {
    Object* self = GetOwner().Get();
    if (m_Setting == nullptr || self == nullptr || self->GetChildren().empty()) return;
    UI_ButtonLogic* button = self->GetComponent<UI_ButtonLogic>();
    CheckmarkEvent mark;
    mark.VisibleStatus = *m_Setting;
    // False while the button is inactive: CheckMarkShow then stores the status without touching
    // its sprite and draws it at the next TabEnterEvent.
    mark.ShouldShow = button != nullptr && button->GetActiveState();
    UiCommon::SendTo(self->GetChildren().front(), mark);
}

}  // namespace QX
