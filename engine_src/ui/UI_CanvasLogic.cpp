/*
 * Runs the navigation of one canvas: it holds its buttons from top to bottom, remembers the
 * current one by index and turns keys into moves and presses. Buttons join through AddButton,
 * which sorts them by height. A move sends exit and enter events to the buttons' objects, while a
 * press calls OnButtonPressed directly. Buttons are held by handle and may be destroyed between
 * events, so the handlers drop dead entries before they use the list or the index.
 */
#include "ui/UI_CanvasLogic.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "ui/TabManager.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UI_Manager.h"
#include "ui/UiCommon.h"

namespace QX {
namespace {

constexpr int kW = 87, kUp = 265, kE = 69, kQ = 81, kD = 68, kA = 65, kEscape = 256, kBackspace = 259,
              kSpace = 32;

float WorldY(UI_ButtonLogic* button) { return UiCommon::WorldPosition(button->GetOwner()).y; }

}  // namespace

void UI_CanvasLogic::Initialize() {
    Object* self = GetOwner().Get();
    if (self == nullptr) return;
    self->Connect(this, &UI_CanvasLogic::AddButton);
    self->Connect(this, &UI_CanvasLogic::OnButtonSwitch);
    self->Connect(this, &UI_CanvasLogic::ButtonClick);
    self->Connect(this, &UI_CanvasLogic::OnEnter);
    self->Connect(this, &UI_CanvasLogic::OnExit);
    self->Connect(this, &UI_CanvasLogic::OnWindowClosed);
    if (Space* space = UiCommon::SpaceOf(*this)) {
        // Announced once the handlers are connected, so that an enter or exit event sent in reply
        // is received.
        CanvasInitializationEvent joined;
        joined.CanvasComponent = this;
        space->Dispatch(&joined);
    }
    m_CurrentButton = 0;
}

void UI_CanvasLogic::DropDestroyed() {
    const auto dead = [](const HandleSys<UI_ButtonLogic>::Handle& h) { return h.Get() == nullptr; };
    if (std::none_of(m_Buttons.begin(), m_Buttons.end(), dead)) return;
    m_Buttons.erase(std::remove_if(m_Buttons.begin(), m_Buttons.end(), dead), m_Buttons.end());
    // Keeps the index inside the shortened list: with index 2 and two buttons left it becomes 0,
    // as it does for an empty list.
    if (m_CurrentButton >= static_cast<int>(m_Buttons.size())) m_CurrentButton = 0;
}

std::vector<UI_ButtonLogic*> UI_CanvasLogic::Buttons() {
    DropDestroyed();
    std::vector<UI_ButtonLogic*> list;
    for (const auto& h : m_Buttons) list.push_back(h.Get());
    return list;
}

UI_ButtonLogic* UI_CanvasLogic::GetCurrButton() {
    DropDestroyed();
    if (m_CurrentButton < 0 || m_CurrentButton >= static_cast<int>(m_Buttons.size())) return nullptr;
    return m_Buttons[static_cast<std::size_t>(m_CurrentButton)].Get();
}

int UI_CanvasLogic::GetNumButtons() {
    DropDestroyed();
    return static_cast<int>(m_Buttons.size());
}

void UI_CanvasLogic::Select(int index) {
    // Does not change m_CurrentButton; a caller that moves the selection sets it as well. An index
    // outside the list sends nothing.
    if (index < 0 || index >= static_cast<int>(m_Buttons.size())) return;
    ButtonEnterEvent enter;
    UiCommon::SendTo(m_Buttons[static_cast<std::size_t>(index)]->GetOwner(), enter);
}

void UI_CanvasLogic::DeselectCurrent() {
    if (UI_ButtonLogic* current = GetCurrButton()) {
        ButtonExitEvent exit;
        UiCommon::SendTo(current->GetOwner(), exit);
    }
}

void UI_CanvasLogic::PressWithSpace() {
    if (UI_ButtonLogic* current = GetCurrButton()) {
        UI_ButtonClickedEvent press;
        // The key that led here may be another one, such as Escape. Sending Space makes the button
        // act as if chosen, including its confirmation question.
        press.Keycode = kSpace;
        current->OnButtonPressed(&press);
    }
}

void UI_CanvasLogic::MakeCurrentAndPress(int index) {
    // Has to come before the index changes, because it finds the button to deselect through
    // m_CurrentButton.
    DeselectCurrent();
    m_CurrentButton = index;
    Select(index);
    PressWithSpace();
}

void UI_CanvasLogic::AddButton(const ButtonInitializationEvent* event) {
    if (event->newButton == nullptr) return;
    DropDestroyed();
    m_Buttons.push_back(event->newButton->GetHandle());
    // Exchange sort by world y, highest first; every comparison deselects entry i.
    const std::size_t n = m_Buttons.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Starting j at i compares an entry with itself once, which changes no order but makes
        // sure that the last button, or a single one, gets its exit event too.
        for (std::size_t j = i; j < n; ++j) {
            if (WorldY(m_Buttons[j].Get()) > WorldY(m_Buttons[i].Get())) std::swap(m_Buttons[i], m_Buttons[j]);
            ButtonExitEvent exit;
            UiCommon::SendTo(m_Buttons[i]->GetOwner(), exit);
        }
    }
    // A space without a manager has no current canvas.
    Space* space = UiCommon::SpaceOf(*this);
    UI_Manager* manager = space != nullptr ? space->GetUIManager().Get() : nullptr;
    if (manager != nullptr && manager->GetCurrentCanvas() == this) Select(0);
}

void UI_CanvasLogic::OnButtonSwitch(const ButtonSwitchEvent* event) {
    DropDestroyed();
    if (m_Buttons.empty()) {
        std::cout << "Buttons list on this canvas is empty.\n";
        return;
    }
    UI_ButtonLogic* current = GetCurrButton();
    // A locked button keeps the selection. The key goes to the canvas's own object as a click, and
    // ButtonClick hands it to that button.
    if (current != nullptr && current->GetLockedState()) {
        UI_ButtonClickedEvent press;
        press.Keycode = event->Keycode;
        UiCommon::SendTo(GetOwner(), press);
        return;
    }
    const int count = static_cast<int>(m_Buttons.size());
    // W and key 265 go up; any other key goes down.
    const int step = (event->Keycode == kW || event->Keycode == kUp) ? -1 : 1;
    // One lap at most: with no active button the selection stays where it is.
    int next = m_CurrentButton;
    bool found = false;
    for (int tries = 0; tries < count; ++tries) {
        // Wraps at both ends: with four buttons, going up from 0 gives (-1 % 4 + 4) % 4 = 3. The
        // last try lands on the current button again, so if it is the only active one it is
        // deselected and selected anew.
        next = ((next + step) % count + count) % count;
        if (m_Buttons[static_cast<std::size_t>(next)]->GetActiveState()) {
            found = true;
            break;
        }
    }
    if (!found) return;
    DeselectCurrent();
    m_CurrentButton = next;
    Select(m_CurrentButton);
}

void UI_CanvasLogic::ButtonClick(const UI_ButtonClickedEvent* event) {
    DropDestroyed();
    if (m_Buttons.empty()) return;
    UI_ButtonLogic* current = GetCurrButton();
    // Comes before the shortcuts below, so a locked button receives E, Q, Escape and Backspace
    // itself.
    if (current != nullptr && current->GetLockedState()) {
        current->OnButtonPressed(event);
        return;
    }
    const int key = event->Keycode;
    if (key == kE || key == kQ) {
        for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
            Object* owner = m_Buttons[i]->GetOwner().Get();
            // The first button that is also a tab strip takes E and Q, wherever the selection is.
            // It becomes current and receives D or A, the keys TabManager::OnClick understands.
            // Without a strip the key falls through to the current button.
            if (owner == nullptr || owner->GetComponent<TabManager>() == nullptr) continue;
            DeselectCurrent();
            m_CurrentButton = static_cast<int>(i);
            Select(m_CurrentButton);
            UI_ButtonClickedEvent tabPress;
            tabPress.Keycode = key == kE ? kD : kA;
            m_Buttons[i]->OnButtonPressed(&tabPress);
            return;
        }
    }
    const int last = static_cast<int>(m_Buttons.size()) - 1;
    // Escape presses the lowest button, but only on the main menu; on other canvases it goes to
    // the current button like an ordinary key.
    if (key == kEscape && m_CanvasID == MAINMENU) {
        MakeCurrentAndPress(last);
        return;
    }
    if (key == kBackspace) {
        // The COD and PAUSE canvases use their top button for this, the others their lowest.
        MakeCurrentAndPress(m_CanvasID == COD || m_CanvasID == PAUSE ? 0 : last);
        return;
    }
    if (current != nullptr) current->OnButtonPressed(event);
}

void UI_CanvasLogic::OnEnter(const CanvasEnterEvent* event) {
    DropDestroyed();
    m_CurrentButton = 0;
    if (!m_Buttons.empty()) Select(0);
    // During set-up the first button is selected without an entry animation.
    if (!event->IsSetUp)
        if (Space* space = UiCommon::SpaceOf(*this)) {
            CanvasEnterAnimateEvent animate;
            animate.Canvas = this;
            animate.SwitchCanvasID = NO_CANVAS;
            space->Dispatch(&animate);
        }
    // Selected twice, as the game always did: the enter sound plays twice at once.
    if (!m_Buttons.empty()) Select(0);
}

void UI_CanvasLogic::OnExit(const CanvasExitEvent* event) {
    DropDestroyed();
    if (!m_Buttons.empty()) DeselectCurrent();
    if (!event->IsSetUp)
        if (Space* space = UiCommon::SpaceOf(*this)) {
            CanvasLeaveAnimateEvent animate;
            const int count = static_cast<int>(m_Buttons.size());
            // The event names a button only for an index above 0; with the top button current it
            // carries null.
            animate.Button = (m_CurrentButton > 0 && m_CurrentButton < count) ? GetCurrButton() : nullptr;
            animate.Canvas = this;
            animate.SwitchCanvasID = event->SwitchID;
            animate.m_IsSpaceDeletion = false;
            space->Dispatch(&animate);
        }
    // Reset last, since both the deselection and the event above read the old index.
    m_CurrentButton = 0;
}

void UI_CanvasLogic::OnWindowClosed(const WindowClosedEvent*) {
    DropDestroyed();
    if (m_Buttons.empty()) return;
    // Closing the window counts as a press on the lowest button, with any confirmation that button
    // asks for.
    MakeCurrentAndPress(static_cast<int>(m_Buttons.size()) - 1);
}

}  // namespace QX
