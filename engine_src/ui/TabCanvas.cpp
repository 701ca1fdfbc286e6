/*
 * Switches the contents of one tab on and off. A tab announces itself to its parent strip, which
 * answers with TabEnterEvent and TabLeaveEvent; both handlers set the tab's own alpha and then
 * walk its descendants through SwitchStatuses. That walk sets looks and button activity together,
 * and treats a nested strip apart, since only one of its tabs may be shown.
 */
#include "ui/TabCanvas.h"

#include <algorithm>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "gameplay/level/flow/SpriteText.h"
#include "graphics/Sprite.h"
#include "ui/TabManager.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UiCommon.h"

namespace QX {
namespace {

// Letter objects belong to the text on their parent. OnLeave and SwitchStatuses pass over them so
// that they are not switched as contents in their own right.
bool IsLetterOf(Object* object, const GameObjHandle& child) {
    SpriteText* text = object != nullptr ? object->GetComponent<SpriteText>() : nullptr;
    return text != nullptr && text->HasLetterObject(child);
}

// A copy: a handler below may add children to the list being walked.
std::vector<GameObjHandle> ChildrenOf(Object* object) {
    return object != nullptr ? object->GetChildren() : std::vector<GameObjHandle>();
}

}  // namespace

void TabCanvas::Initialize() {
    Object* self = GetOwner().Get();
    if (self == nullptr) return;
    self->Connect(this, &TabCanvas::OnEnter);
    self->Connect(this, &TabCanvas::OnLeave);
    self->Connect(this, &TabCanvas::OnChildAdded);
    // Sent after the handlers are connected, because TabManager::AddTab replies with leave and
    // enter events to this object.
    TabInitializationEvent joined;
    joined.TabCanvasComponent = this;
    UiCommon::SendTo(self->GetParent(), joined);
}

void TabCanvas::OnEnter(const TabEnterEvent*) {
    Object* self = GetOwner().Get();
    UiCommon::SetAlpha(self, 1.0f);
    for (const GameObjHandle& child : ChildrenOf(self)) SwitchStatuses(true, child);
}

void TabCanvas::OnLeave(const TabLeaveEvent*) {
    Object* self = GetOwner().Get();
    // The tab itself is dimmed even when m_HideWhenLeft is set; that flag only affects its
    // contents.
    UiCommon::SetAlpha(self, 0.3f);
    for (const GameObjHandle& child : ChildrenOf(self))
        if (!IsLetterOf(self, child)) SwitchStatuses(false, child);
}

void TabCanvas::OnChildAdded(const ChildAddedEvent*) {
    Object* self = GetOwner().Get();
    Object* parent = self != nullptr ? self->GetParent().Get() : nullptr;
    TabManager* strip = parent != nullptr ? parent->GetComponent<TabManager>() : nullptr;
    // Outside a strip (a level file's object, whose text adds its letters) it is no tab.
    if (strip == nullptr) return;
    // Repeats the tab's present state over all its children, so that a child added late gets the
    // same look and activity as the others.
    if (strip->GetCurrentTab() == this) {
        TabEnterEvent enter;
        self->Dispatch(&enter);
    } else {
        TabLeaveEvent leave;
        self->Dispatch(&leave);
    }
}

void TabCanvas::SwitchStatuses(bool entering, GameObjHandle handle) {
    Object* object = handle.Get();
    if (object == nullptr) return;
    // The ignore list spares an object only the change of look; its button state and its
    // descendants are still switched below.
    if (std::find(m_IgnoreList.begin(), m_IgnoreList.end(), handle) == m_IgnoreList.end()) {
        if (entering) EnterStatusSwitch(handle);
        else LeaveStatusSwitch(handle);
    }
    if (UI_ButtonLogic* button = object->GetComponent<UI_ButtonLogic>()) {
        button->SetActiveState(entering);
        // Must follow the status switch above, as it copies the button's new alpha to the
        // connected objects.
        if (button->ConnectedObjectSize() > 0) button->UpdateConnectedObjects();
    }
    if (TabManager* nested = object->GetComponent<TabManager>()) {
        if (Space* space = UiCommon::SpaceOf(*this)) {
            TabHighlightHideOrShowEvent shown;
            shown.m_StateSwitch = entering;
            shown.TabHandleObject = handle;
            space->Dispatch(&shown);
        }
        if (entering) {
            // Only the nested strip's current tab is entered. The event below then makes
            // TabManager::OnButtonEnter send the other tabs a leave, while m_forBackworks keeps
            // UI_ButtonLogic from showing the strip as selected.
            if (TabCanvas* current = nested->GetCurrentTab()) {
                TabEnterEvent enter;
                UiCommon::SendTo(current->GetOwner(), enter);
            }
            ButtonEnterEvent inform;
            inform.m_forBackworks = true;
            object->Dispatch(&inform);
        } else {
            for (const GameObjHandle& child : ChildrenOf(object)) SwitchStatuses(false, child);
        }
        // Going on to the common walk would enter the hidden tabs as well.
        return;
    }
    for (const GameObjHandle& child : ChildrenOf(object))
        if (!IsLetterOf(object, child)) SwitchStatuses(entering, child);
}

void TabCanvas::EnterStatusSwitch(GameObjHandle handle) {
    Object* object = handle.Get();
    if (object == nullptr) return;
    // 0.5 is the look of an active button that is not selected, as in
    // UI_ButtonLogic::OnButtonExit; anything else is shown in full.
    const float alpha = object->GetComponent<UI_ButtonLogic>() != nullptr ? 0.5f : 1.0f;
    if (Sprite* sprite = object->GetComponent<Sprite>()) {
        glm::vec4 tint = sprite->GetColor();
        tint.a = alpha;
        sprite->SetTint(tint);
    } else if (SpriteText* text = object->GetComponent<SpriteText>()) {
        glm::vec4 colour = text->GetTextColor();
        colour.a = alpha;
        text->SetTextColor(colour);
    }
    TabEnterEvent enter;
    object->Dispatch(&enter);
}

void TabCanvas::LeaveStatusSwitch(GameObjHandle handle) {
    UiCommon::SetAlpha(handle.Get(), m_HideWhenLeft ? 0.0f : 0.3f);
}

}  // namespace QX
