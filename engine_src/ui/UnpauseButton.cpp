/*
 * Resumes the game when its button is clicked with Space (32) or Enter (257), by sending the
 * session the same UnpauseEvent as the pad's Start button in UI_Manager.
 */
#include "ui/UnpauseButton.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "ui/UiCommon.h"

namespace QX {

void UnpauseButton::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &UnpauseButton::OnClick);
}

void UnpauseButton::OnClick(const UI_ButtonClickedEvent* event) {
    // The canvas hands over other keys too, so they are filtered out here.
    if (event->Keycode != 32 && event->Keycode != 257) return;
    UiCommon::PlaySound(*this, BUTTON_CLICK);
    if (GameSession* session = UiCommon::SessionOf(*this)) {
        UnpauseEvent resume;
        resume.IsRestartEvent = false;
        SessionServices::Events(*session).Dispatch(&resume);
    }
}

}  // namespace QX
