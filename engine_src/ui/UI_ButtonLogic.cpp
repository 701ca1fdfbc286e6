/*
 * Shows one button's state by alpha and passes presses on to the widgets on its object. The button
 * joins its canvas through an event; after that the canvas sends enter and exit events to the
 * button's object and calls OnButtonPressed directly. Connected objects get the same alpha as the
 * button, and a press that needs confirmation goes to the space as a question instead of to the
 * object.
 */
#include "ui/UI_ButtonLogic.h"

#include <utility>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "ui/TabCanvas.h"
#include "ui/TabManager.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UiCommon.h"

namespace QX {

UI_ButtonLogic::UI_ButtonLogic(UI_CanvasLogic* canvas, bool needsConfirmation, std::string confirmText)
    : m_NeedsConfirmation(needsConfirmation), m_ConfirmText(std::move(confirmText)) {
    if (canvas != nullptr) m_Canvas = canvas->GetHandle();
}

UI_CanvasLogic* UI_ButtonLogic::GetCanvas() const { return m_Canvas.Get(); }

void UI_ButtonLogic::Initialize() {
    Object* self = GetOwner().Get();
    if (self == nullptr) return;
    self->Connect(this, &UI_ButtonLogic::OnButtonEnter);
    self->Connect(this, &UI_ButtonLogic::OnButtonExit);
    // A canvas given to the constructor wins; otherwise the one on the root object is used. With
    // neither, the button joins no navigation.
    if (m_Canvas.Get() == nullptr)
        if (Object* root = self->FindRootParent().Get())
            if (UI_CanvasLogic* canvas = root->GetComponent<UI_CanvasLogic>()) m_Canvas = canvas->GetHandle();
    // The handlers above must be connected first, because UI_CanvasLogic::AddButton answers with
    // exit events and perhaps an enter event.
    if (UI_CanvasLogic* canvas = m_Canvas.Get()) {
        ButtonInitializationEvent joined;
        joined.newButton = this;
        UiCommon::SendTo(canvas->GetOwner(), joined);
    }
}

void UI_ButtonLogic::ShowConnected(float alpha) {
    for (const GameObjHandle& object : m_ConnectedObjects) UiCommon::SetTextOrSpriteAlpha(object.Get(), alpha);
}

void UI_ButtonLogic::OnButtonEnter(const ButtonEnterEvent* event) {
    // This form of the event is meant for the TabManager on the same object and must not select
    // the button or play its sound.
    if (event->m_forBackworks) return;
    Object* self = GetOwner().Get();
    if (self == nullptr) return;
    UiCommon::SetAlpha(self, 1.0f);
    ShowConnected(1.0f);
    // The button's top object: the highest ancestor below the canvas or a tab.
    Object* top = self;
    // For canvas > panel > button the result is the panel; a button directly below the canvas is
    // its own top object.
    while (Object* up = top->GetParent().Get()) {
        if (up->GetComponent<UI_CanvasLogic>() || up->GetComponent<TabManager>() || up->GetComponent<TabCanvas>())
            break;
        top = up;
    }
    if (Space* space = UiCommon::SpaceOf(*this)) {
        ButtonEnterEvent announced;
        announced.Button = top->GetHandle();
        space->Dispatch(&announced);
    }
    UiCommon::PlaySound(*this, BUTTON_ENTER);
}

void UI_ButtonLogic::OnButtonExit(const ButtonExitEvent*) {
    // An inactive button goes to 0, so leaving it cannot make it visible again.
    const float alpha = m_Active ? 0.5f : 0.0f;
    UiCommon::SetAlpha(GetOwner().Get(), alpha);
    ShowConnected(alpha);
}

void UI_ButtonLogic::OnButtonPressed(const UI_ButtonClickedEvent* event) {
    // Other keys, such as those that switch tabs, pass without a question. When it asks, the event
    // carries the button, the text and the key, and the press itself stops here.
    if (m_NeedsConfirmation && (event->Keycode == 32 || event->Keycode == 257)) {
        if (Space* space = UiCommon::SpaceOf(*this)) {
            ConfirmDestroyEvent ask;
            ask.m_Button = GetOwner();
            ask.m_MyDisplay = m_ConfirmText;
            ask.m_ClickEvent.Keycode = event->Keycode;
            space->Dispatch(&ask);
        }
        return;
    }
    UI_ButtonClickedEvent press;
    press.Keycode = event->Keycode;
    UiCommon::SendTo(GetOwner(), press);
}

void UI_ButtonLogic::SetActiveState(bool active) {
    m_Active = active;
    Object* self = GetOwner().Get();
    // Only a strip has an underline to tell. The alpha is left alone here; TabCanvas sets it
    // separately.
    if (self == nullptr || self->GetComponent<TabManager>() == nullptr) return;
    if (Space* space = UiCommon::SpaceOf(*this)) {
        TabHighlightHideOrShowEvent shown;
        shown.m_StateSwitch = active;
        shown.TabHandleObject = GetOwner();
        space->Dispatch(&shown);
    }
}

void UI_ButtonLogic::UpdateConnectedObjects() {
    const float alpha = UiCommon::AlphaOf(GetOwner().Get());
    // A negative result is no alpha to copy, so the connected objects keep theirs.
    if (alpha < 0.0f) return;
    ShowConnected(alpha);
}

}  // namespace QX
