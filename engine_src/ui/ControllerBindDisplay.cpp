/*
 * Writes the short name of a bound pad button into the owner's text. Initialize and both events
 * share OnBindingEvent, which does not use its argument, so it can be called with null.
 */
#include "ui/ControllerBindDisplay.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/SessionServices.h"
#include "core/Space.h"
#include "gameplay/level/flow/SpriteText.h"
#include "ui/BindingNames.h"
#include "ui/UiCommon.h"

namespace QX {

void ControllerBindDisplay::Initialize() {
    if (Space* space = UiCommon::SpaceOf(*this)) space->Connect(this, &ControllerBindDisplay::OnBindingEvent);
    if (GameSession* session = UiCommon::SessionOf(*this))
        SessionServices::Events(*session).Connect(this, &ControllerBindDisplay::OnPostBindingEvent);
    OnBindingEvent(nullptr);
}

void ControllerBindDisplay::OnPostBindingEvent(const PostBindingDisplayEvent*) { OnBindingEvent(nullptr); }

void ControllerBindDisplay::OnBindingEvent(const ControllerChangedEvent*) {
    Object* self = GetOwner().Get();
    SpriteText* text = self != nullptr ? self->GetComponent<SpriteText>() : nullptr;
    // Outside 0 to 13 the text stays as it was, where PadButton would have given "NA".
    if (text == nullptr || m_Binding == nullptr || *m_Binding < 0 || *m_Binding > 13) return;
    text->SetText(BindingNames::PadButton(*m_Binding));
}

}  // namespace QX
