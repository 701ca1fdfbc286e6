#include "gameplay/level/flow/TextPopUpTrigger.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "gameplay/player/PlayerController.h"

namespace QX {

void TextPopUpTrigger::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &TextPopUpTrigger::OnCollision);
}

void TextPopUpTrigger::OnCollision(const CollisionEvent* event) {
    const Object* other = event->other_object.Get();
    if (spent || other == nullptr || other->GetComponent<PlayerController>() == nullptr) return;
    if (GameSession* session = GetGameSession())
        if (Space* hud = SessionServices::SpaceByName(*session, "HUD").Get()) {
            HudPopUpEvent popUp;
            popUp.m_Type = _PopType;
            hud->Dispatch(&popUp);
        }
    if (_killYourself) {
        spent = true;
        GetOwner()->Delete();
    }
}

}  // namespace QX
