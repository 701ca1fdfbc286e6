/*
 * Answers the confirmation dialog: a Space or Enter click packs m_Answer and the key into a
 * response event and sends it to the root of the owner's hierarchy, not to the space.
 */
#include "ui/ConfirmDestroyResponse.h"

#include "core/Events.h"
#include "core/Object.h"
#include "ui/UiCommon.h"

namespace QX {

void ConfirmDestroyResponse::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &ConfirmDestroyResponse::OnClick);
}

void ConfirmDestroyResponse::OnClick(const UI_ButtonClickedEvent* event) {
    if (event->Keycode != 32 && event->Keycode != 257) return;
    Object* self = GetOwner().Get();
    if (self == nullptr) return;
    ConfirmDestroyResponseEvent answer;
    answer.m_Answer = m_Answer;
    answer.m_PressedEvent.Keycode = event->Keycode;
    UiCommon::SendTo(self->FindRootParent(), answer);
}

}  // namespace QX
