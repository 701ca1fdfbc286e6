/*
 * Places its owner, a marker, beside the button that the space last announced as entered. The
 * handler first picks the object to stand next to and a height, walking the button's descendants
 * unless the button is itself a canvas or a tab part, and then moves and scales the marker.
 * Nothing is recomputed between events.
 */
#include "ui/ButtonHighlight.h"

#include <iostream>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "ui/TabCanvas.h"
#include "ui/TabManager.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UiCommon.h"

namespace QX {

void ButtonHighlight::Initialize() {
    if (Space* space = UiCommon::SpaceOf(*this)) space->Connect(this, &ButtonHighlight::OnButtonEnter);
}

void ButtonHighlight::OnButtonEnter(const ButtonEnterEvent* event) {
    Object* button = event->Button.Get();
    if (button == nullptr) {
        std::cout << "Could not find button to Highlight";
        return;
    }
    m_Target = event->Button;
    Transform* target = button->GetComponent<Transform>();
    m_Height = target != nullptr ? target->GetWorldScale().y : 1.0f;
    if (!button->GetComponent<UI_CanvasLogic>() && !button->GetComponent<TabManager>() &&
        !button->GetComponent<TabCanvas>()) {
        // Depth first: the leftmost part becomes the target, the tallest sets the height.
        std::vector<GameObjHandle> pending = button->GetChildren();
        while (!pending.empty()) {
            GameObjHandle next = pending.back();
            pending.pop_back();
            Object* o = next.Get();
            Transform* t = o != nullptr ? o->GetComponent<Transform>() : nullptr;
            // Skipping an object without a Transform skips its whole branch too, since children
            // are pushed further down.
            if (t == nullptr) continue;
            Transform* current = UiCommon::TransformOf(m_Target);
            // Compares centres, not left edges. On equal x the earlier pick stays, so the button
            // wins over a part centred on it.
            if (current == nullptr || t->GetWorldTranslation().x < current->GetWorldTranslation().x) m_Target = next;
            if (t->GetWorldScale().y > m_Height) m_Height = t->GetWorldScale().y;
            for (const GameObjHandle& c : o->GetChildren()) pending.push_back(c);
        }
    }
    Transform* marker = UiCommon::TransformOf(GetOwner());
    Transform* chosen = UiCommon::TransformOf(m_Target);
    if (marker == nullptr || chosen == nullptr) return;
    const glm::vec2 at = chosen->GetWorldTranslation();
    UiCommon::MoveTo(GetOwner(), at);
    // Takes off half of each width: a target at x 10 that is 4 wide and a marker 2 wide give 10 -
    // 2 - 1 = 7.
    const float x = at.x - chosen->GetWorldScale().x / 2.0f - marker->GetWorldScale().x / 2.0f;
    UiCommon::MoveTo(GetOwner(), glm::vec2(x, at.y));
    marker->SetWorldScale(glm::vec2(m_Height, m_Height));
}

}  // namespace QX
