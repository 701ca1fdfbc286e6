/*
 * Carries one question and its answer through the confirmation dialog. The request arrives through
 * the space; its text goes to a child and the key of the asking press into m_Response. The reply
 * arrives on the owner itself, is joined with that stored key and dispatched to the space, after
 * which the dialog is moved out of view.
 */
#include "ui/ConfirmDestroyManager.h"

#include "core/Object.h"
#include "core/Space.h"
#include "gameplay/level/flow/SpriteText.h"
#include "ui/UiCommon.h"

namespace QX {

void ConfirmDestroyManager::Initialize() {
    Object* self = GetOwner().Get();
    Space* space = UiCommon::SpaceOf(*this);
    if (self == nullptr || space == nullptr) return;
    space->Connect(this, &ConfirmDestroyManager::OnConfirmationPopUp);
    self->Connect(this, &ConfirmDestroyManager::OnConfirmationResponse);
}

void ConfirmDestroyManager::OnConfirmationPopUp(const ConfirmDestroyEvent* event) {
    UiCommon::PlaySound(*this, CODOPEN);
    if (Object* self = GetOwner().Get())
        for (const GameObjHandle& child : self->GetChildren())
            if (child.Get() != nullptr && child->name == "CODDisplayText") {
                if (SpriteText* text = child->GetComponent<SpriteText>()) text->SetText(event->m_MyDisplay);
                break;
            }
    m_Response.m_Answer = NO_RESPONSE;
    m_Response.m_PressedEvent.Keycode = event->m_ClickEvent.Keycode;
}

void ConfirmDestroyManager::OnConfirmationResponse(const ConfirmDestroyResponseEvent* event) {
    if (event->m_Answer == YES) UiCommon::PlaySound(*this, CODYES);
    m_Response.m_Answer = event->m_Answer;
    if (Space* space = UiCommon::SpaceOf(*this)) {
        ConfirmDestroyResponseEvent answer;
        answer.m_Answer = m_Response.m_Answer;
        // The stored key goes out, not the one that pressed the answer: a question raised with 257
        // and answered with 32 reports 257.
        answer.m_PressedEvent.Keycode = m_Response.m_PressedEvent.Keycode;
        space->Dispatch(&answer);
    }
    UiCommon::MoveTo(GetOwner(), glm::vec2(0.0f, 10000.0f));
}

}  // namespace QX
