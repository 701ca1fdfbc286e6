/*
 * Turns a Space or Enter press on its owner into a click sound and a request to the space's UI
 * manager to start the change to m_TargetCanvas; with no manager the request is skipped.
 */
#include "ui/CanvasSwitchButton.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "ui/UI_Manager.h"
#include "ui/UiCommon.h"

namespace QX {

void CanvasSwitchButton::Initialize() {
    if (Object* self = GetOwner().Get()) self->Connect(this, &CanvasSwitchButton::OnClick);
}

void CanvasSwitchButton::OnClick(const UI_ButtonClickedEvent* event) {
    if (event->Keycode != 32 && event->Keycode != 257) return;
    UiCommon::PlaySound(*this, BUTTON_CLICK);
    Space* space = UiCommon::SpaceOf(*this);
    if (UI_Manager* manager = space != nullptr ? space->GetUIManager().Get() : nullptr)
        manager->CanvasChangeLeave(m_TargetCanvas);
}

}  // namespace QX
