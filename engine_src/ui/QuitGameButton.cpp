/*
 * Listens to clicks on its own object and asks the session to quit for key codes 32 and 257,
 * ignoring other codes or a missing session.
 */
#include "ui/QuitGameButton.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "ui/UiCommon.h"

namespace QX {

void QuitGameButton::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &QuitGameButton::OnClick);
}

void QuitGameButton::OnClick(const UI_ButtonClickedEvent* event) {
    if (event->Keycode != 32 && event->Keycode != 257) return;
    if (GameSession* session = UiCommon::SessionOf(*this)) SessionServices::QuitGame(*session);
}

}  // namespace QX
