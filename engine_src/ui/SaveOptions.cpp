/*
 * Keeps an editable copy of the session's settings between two events. A click on its own object
 * pushes the copy into the session and saves it, while the exit event of the root canvas
 * overwrites the copy from the session.
 */
#include "ui/SaveOptions.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "ui/UiCommon.h"

namespace QX {

void SaveOptions::Initialize() {
    Object* self = GetOwner().Get();
    if (self == nullptr) return;
    self->Connect(this, &SaveOptions::WriteChanges);
    // The exit event is sent to the canvas root, so this object must already be attached when it
    // is initialized.
    if (Object* root = self->FindRootParent().Get()) root->Connect(this, &SaveOptions::OnCanvasLeftEvent);
    Reload();
}

void SaveOptions::Reload() {
    GameSession* session = UiCommon::SessionOf(*this);
    if (session == nullptr) return;
    m_General = SessionServices::General(*session);
    m_Sound = SessionServices::Sound(*session);
    m_Gamepad = SessionServices::GamePadControls(*session);
    m_Keyboard = SessionServices::KeyControls(*session);
}

void SaveOptions::AnnounceRebind() {
    if (GameSession* session = UiCommon::SessionOf(*this)) {
        PostBindingDisplayEvent reread;
        SessionServices::Events(*session).Dispatch(&reread);
    }
}

void SaveOptions::OnCanvasLeftEvent(const CanvasExitEvent*) {
    Reload();
    AnnounceRebind();
}

void SaveOptions::WriteChanges(const UI_ButtonClickedEvent* event) {
    if (event->Keycode != 32 && event->Keycode != 257) return;
    GameSession* session = UiCommon::SessionOf(*this);
    if (session == nullptr) return;
    // The order matters: the records are applied before the announcement, so listeners rereading
    // the session find the new bindings, and before SaveConfig, which is given only the session
    // and not these copies.
    SessionServices::ApplyGeneral(*session, m_General);
    SessionServices::ApplySound(*session, m_Sound);
    SessionServices::ApplyGamePad(*session, m_Gamepad);
    SessionServices::ApplyKeys(*session, m_Keyboard);
    AnnounceRebind();
    SessionServices::SaveConfig(*session);
}

}  // namespace QX
