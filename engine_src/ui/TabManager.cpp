/*
 * Keeps the tabs of a strip in order from left to right and decides which one is current. Tabs
 * join through AddTab, key presses reach OnClick, and SwitchTo sends the old tab a leave and the
 * new one an enter before it moves the underline. m_CurrentTabIndex and m_CurrentTab describe the
 * same choice and are set together; the tabs are held by handle because their objects can be
 * destroyed at any time.
 */
#include "ui/TabManager.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "ui/TabCanvas.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UiCommon.h"

namespace QX {
namespace {

float WorldX(const TabCanvas* tab) { return UiCommon::WorldPosition(tab->GetOwner()).x; }

void MoveHighlightTo(const Component& from, GameObjHandle tab) {
    if (Space* space = UiCommon::SpaceOf(from)) {
        TabHighlightMoveEvent move;
        move.TabHandleObject = std::move(tab);
        space->Dispatch(&move);
    }
}

}  // namespace

void TabManager::Initialize() {
    Object* self = GetOwner().Get();
    if (self == nullptr) return;
    self->Connect(this, &TabManager::AddTab);
    self->Connect(this, &TabManager::OnClick);
    self->Connect(this, &TabManager::OnButtonEnter);
    // Canvas-wide events are heard on the root object, the strip's own on its owner.
    if (Object* root = self->FindRootParent().Get()) {
        root->Connect(this, &TabManager::OnCanvasLeave);
        root->Connect(this, &TabManager::OnCanvasEnter);
        root->Connect(this, &TabManager::OnHidingTabs);
    }
}

void TabManager::DropDestroyed() {
    const auto dead = [](const TabHandle& h) { return h.Get() == nullptr; };
    m_Tabs.erase(std::remove_if(m_Tabs.begin(), m_Tabs.end(), dead), m_Tabs.end());
    // An index past the end falls back to the first tab: with index 2 and two tabs left, it
    // becomes 0. m_CurrentTab is not touched here, so callers test it themselves.
    if (m_CurrentTabIndex >= static_cast<int>(m_Tabs.size())) m_CurrentTabIndex = 0;
}

std::vector<TabCanvas*> TabManager::Tabs() const {
    std::vector<TabCanvas*> list;
    for (const TabHandle& h : m_Tabs)
        if (h.Get() != nullptr) list.push_back(h.Get());
    return list;
}

void TabManager::AddTab(const TabInitializationEvent* event) {
    TabCanvas* added = event->TabCanvasComponent;
    if (added == nullptr) return;
    // The sort below reads positions through the handles, so dead ones have to go first.
    DropDestroyed();
    const TabHandle handle = added->GetHandle();
    // A tab that announces itself again is not added twice, but the order and the current tab are
    // still worked out anew.
    if (std::find(m_Tabs.begin(), m_Tabs.end(), handle) == m_Tabs.end()) m_Tabs.push_back(handle);
    const std::size_t n = m_Tabs.size();
    for (std::size_t i = 0; i < n; ++i) {
        // After the inner loop slot i is final, so each tab gets one leave. Positions 30, 10, 20
        // become 10, 30, 20 in the first round and 10, 20, 30 in the second.
        for (std::size_t j = i + 1; j < n; ++j)
            if (WorldX(m_Tabs[i].Get()) > WorldX(m_Tabs[j].Get())) std::swap(m_Tabs[i], m_Tabs[j]);
        TabLeaveEvent leave;
        UiCommon::SendTo(m_Tabs[i]->GetOwner(), leave);
    }
    // The index stays while the order may change, so with index 0 a new tab further left becomes
    // the current one.
    m_CurrentTab = m_Tabs[static_cast<std::size_t>(m_CurrentTabIndex)];
    TabEnterEvent enter;
    UiCommon::SendTo(m_CurrentTab->GetOwner(), enter);
    MoveHighlightTo(*this, m_CurrentTab->GetOwner());
}

void TabManager::SwitchTo(int index) {
    TabLeaveEvent leave;
    UiCommon::SendTo(m_CurrentTab->GetOwner(), leave);
    m_CurrentTabIndex = index;
    // Set before the enter event goes out, because TabCanvas::OnChildAdded asks the strip for its
    // current tab.
    m_CurrentTab = m_Tabs[static_cast<std::size_t>(index)];
    TabEnterEvent enter;
    UiCommon::SendTo(m_CurrentTab->GetOwner(), enter);
    MoveHighlightTo(*this, m_CurrentTab->GetOwner());
    UiCommon::PlaySound(*this, TAB_SWITCH);
}

void TabManager::OnClick(const UI_ButtonClickedEvent* event) {
    DropDestroyed();
    if (m_CurrentTab.Get() == nullptr || m_Tabs.empty()) {
        std::cout << "No Current Tab Bruhuhuhuh";
        return;
    }
    const int count = static_cast<int>(m_Tabs.size());
    // Both directions wrap round: with three tabs, going left from 0 gives (0 - 1 + 3) % 3 = 2.
    // Adding count keeps the left operand from being negative.
    if (event->Keycode == 68 || event->Keycode == 262) SwitchTo((m_CurrentTabIndex + 1) % count);
    else if (event->Keycode == 65 || event->Keycode == 263) SwitchTo((m_CurrentTabIndex - 1 + count) % count);
}

void TabManager::OnButtonEnter(const ButtonEnterEvent*) {
    // Also reached through TabCanvas::SwitchStatuses, which enters only the current tab of a
    // nested strip and relies on this loop for the others.
    for (const TabHandle& tab : m_Tabs)
        if (tab.Get() != nullptr && !(tab == m_CurrentTab)) {
            TabLeaveEvent leave;
            UiCommon::SendTo(tab->GetOwner(), leave);
        }
}

void TabManager::OnCanvasEnter(const CanvasEnterEvent*) {
    // Brings back the underline that OnCanvasLeave has parked.
    if (TabCanvas* current = m_CurrentTab.Get()) MoveHighlightTo(*this, current->GetOwner());
}

void TabManager::OnCanvasLeave(const CanvasLeaveAnimationOver*) {
    DropDestroyed();
    // A strip with no tabs has nothing to go back to.
    if (m_Tabs.empty() || m_CurrentTab.Get() == nullptr) return;
    m_CurrentTabIndex = 0;
    TabLeaveEvent leave;
    UiCommon::SendTo(m_CurrentTab->GetOwner(), leave);
    m_CurrentTab = m_Tabs.front();
    TabEnterEvent enter;
    UiCommon::SendTo(m_CurrentTab->GetOwner(), enter);
    // The empty handle moves the underline out of sight until the canvas is entered again.
    MoveHighlightTo(*this, GameObjHandle());
}

void TabManager::OnHidingTabs(const TabHighlightHideOrShowEvent* event) {
    Object* self = GetOwner().Get();
    UI_ButtonLogic* strip = self != nullptr ? self->GetComponent<UI_ButtonLogic>() : nullptr;
    // An inactive strip does not pass the event on, so its underline cannot be shown by a
    // canvas-wide event.
    if (strip == nullptr || !strip->GetActiveState()) return;
    if (Space* space = UiCommon::SpaceOf(*this)) {
        TabHighlightHideOrShowEvent shown;
        // Sent again on the space under this strip's own handle, since TabHighlight::TabShow
        // compares that handle.
        shown.m_StateSwitch = event->m_StateSwitch;
        shown.TabHandleObject = GetOwner();
        space->Dispatch(&shown);
    }
}

}  // namespace QX
