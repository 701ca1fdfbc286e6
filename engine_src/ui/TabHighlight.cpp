/*
 * Keeps an underline below the current tab of one strip. Both handlers listen on the space, where
 * the events of all its strips arrive, so each compares the event's object with m_TabStrip.
 * TabShow changes only the alpha and MoveHighlight only position and scale, so a hidden underline
 * still follows its tab.
 */
#include "ui/TabHighlight.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/level/flow/SpriteText.h"
#include "graphics/Sprite.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UiCommon.h"

namespace QX {

void TabHighlight::Initialize() {
    Space* space = UiCommon::SpaceOf(*this);
    if (space == nullptr) return;
    space->Connect(this, &TabHighlight::MoveHighlight);
    space->Connect(this, &TabHighlight::TabShow);
    if (Object* strip = m_TabStrip.Get()) {
        UI_ButtonLogic* button = strip->GetComponent<UI_ButtonLogic>();
        TabHighlightHideOrShowEvent shown;
        // Sent after TabShow is connected, so it sets this underline's first alpha. A strip
        // without a button counts as inactive and gives 0.
        shown.m_StateSwitch = button != nullptr && button->GetActiveState();
        shown.TabHandleObject = m_TabStrip;
        space->Dispatch(&shown);
    }
}

void TabHighlight::TabShow(const TabHighlightHideOrShowEvent* event) {
    if (m_TabStrip.Get() == nullptr || !(event->TabHandleObject == m_TabStrip)) return;
    Object* self = GetOwner().Get();
    if (Sprite* sprite = self != nullptr ? self->GetComponent<Sprite>() : nullptr) {
        glm::vec4 tint = sprite->GetColor();
        tint.a = event->m_StateSwitch ? 1.0f : 0.0f;
        sprite->SetTint(tint);
    }
}

void TabHighlight::MoveHighlight(const TabHighlightMoveEvent* event) {
    Transform* self = UiCommon::TransformOf(GetOwner());
    if (self == nullptr) return;
    Object* tab = event->TabHandleObject.Get();
    // An empty handle comes from TabManager::OnCanvasLeave and parks the underline far away. It
    // names no strip, so it has to be handled before the parent check.
    if (tab == nullptr) {
        UiCommon::MoveTo(GetOwner(), glm::vec2(0.0f, 10000.0f));
        return;
    }
    if (m_TabStrip.Get() == nullptr || !(tab->GetParent() == m_TabStrip)) return;
    Transform* t = tab->GetComponent<Transform>();
    if (t == nullptr) return;
    const glm::vec2 at = t->GetWorldTranslation();
    const glm::vec2 scale = t->GetWorldScale();
    if (SpriteText* text = tab->GetComponent<SpriteText>()) {
        // The width follows the character count. Four right-aligned characters at x 10 with scale
        // 2 give a centre of 10 - 4 * 0.5 * 2 = 6 and a width of 8.
        const float n = static_cast<float>(text->GetText().size());
        switch (text->m_Alignment) {
            case TextAlignment::RIGHT: UiCommon::MoveTo(GetOwner(), glm::vec2{at.x - n * 0.5f * scale.x, at.y - scale.y}); break;
            case TextAlignment::LEFT: UiCommon::MoveTo(GetOwner(), glm::vec2{at.x + n / 2.25f * scale.x, at.y - scale.y}); break;
            case TextAlignment::CENTER: UiCommon::MoveTo(GetOwner(), glm::vec2{2.0f * at.x, at.y - scale.y}); break;
        }
        self->SetWorldScale(glm::vec2(n * scale.x, scale.y));
        return;
    }
    UiCommon::MoveTo(GetOwner(), glm::vec2{at.x, at.y - scale.y});
    self->SetWorldScale(scale);
}

}  // namespace QX
