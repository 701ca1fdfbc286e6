/*
 * Moves a slider's handle along its parent track in steps of a hundredth of the track's width.
 * Initialize derives the ends and the step from the track, and each accepted key moves the handle,
 * recomputes m_Percent and sends the new extent to the first child, the fill.
 */
#include "ui/SliderHandleManager.h"

#include <algorithm>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Transform.h"
#include "ui/UiCommon.h"

namespace QX {

void SliderHandleManager::Initialize() {
    Object* self = GetOwner().Get();
    if (self == nullptr) return;
    self->Connect(this, &SliderHandleManager::OnClick);
    self->Connect(this, &SliderHandleManager::OnChildAdded);
    if (Transform* track = UiCommon::TransformOf(self->GetParent())) {
        const float width = track->GetWorldScale().x;
        const float x = track->GetWorldTranslation().x;
        // A track 200 wide centred on x 0 gives a step of 2 and ends at -100 and 100.
        m_Step = width / 100.0f;
        m_RightEnd = x + width / 2.0f;
        m_LeftEnd = x - width / 2.0f;
    }
    // The percentage and the first fill both read the ends, so they come before the root's x is
    // subtracted below.
    UpdatePercent();
    if (!self->GetChildren().empty()) SendFill();
    const float rootX = UiCommon::WorldPosition(self->FindRootParent()).x;
    m_LeftEnd -= rootX;
    m_RightEnd -= rootX;
}

void SliderHandleManager::SendFill() {
    Object* self = GetOwner().Get();
    if (self == nullptr || self->GetChildren().empty()) return;
    SliderFillChangeEvent fill;
    fill.ZeroPosition = m_LeftEnd;
    fill.HandlePosition = UiCommon::WorldPosition(GetOwner()).x;
    UiCommon::SendTo(self->GetChildren().front(), fill);
}

void SliderHandleManager::UpdatePercent() {
    const float span = m_RightEnd - m_LeftEnd;
    // With ends at -100 and 100, a handle at 50 gives 150 / 200 * 100 = 75. A track without width
    // gives 0 instead of a division by zero.
    m_Percent = span != 0.0f ? (UiCommon::WorldPosition(GetOwner()).x - m_LeftEnd) / span * 100.0f : 0.0f;
}

void SliderHandleManager::OnClick(const UI_ButtonClickedEvent* event) {
    Transform* t = UiCommon::TransformOf(GetOwner());
    if (t == nullptr) return;
    const int key = event->Keycode;
    glm::vec2 at = t->GetWorldTranslation();
    if (key == 263 || key == 65) {
        UiCommon::PlaySound(*this, BUTTON_CLICK);
        // Clamped so that a last partial step lands on the end: from -99 with a step of 2 it stops
        // at -100. The sound plays even when the handle cannot move.
        if (at.x > m_LeftEnd) UiCommon::MoveTo(GetOwner(), {std::max(at.x - m_Step, m_LeftEnd), at.y});
    } else if (key == 262 || key == 68) {
        UiCommon::PlaySound(*this, BUTTON_CLICK);
        if (m_RightEnd > at.x) UiCommon::MoveTo(GetOwner(), {std::min(at.x + m_Step, m_RightEnd), at.y});
    } else {
        return;
    }
    UpdatePercent();
    SendFill();
}

// The fill may be attached after Initialize has run, when there was no child to send to.
void SliderHandleManager::OnChildAdded(const ChildAddedEvent*) { SendFill(); }

}  // namespace QX
