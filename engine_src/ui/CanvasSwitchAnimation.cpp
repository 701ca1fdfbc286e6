/*
 * Runs the fade that hides the exchange of one canvas for another. A leave event raises the alpha
 * of the owner's sprite to 1, FinishLeave then parks the old canvas and asks the UI manager to
 * enter the next, and an enter event brings the alpha back to 0. When the leave is for deleting
 * the space, ShowLoading runs instead of the exchange and the end is dispatched to the space. The
 * handlers only set state; Update does the fading and has to be called regularly with the elapsed
 * time.
 */
#include "ui/CanvasSwitchAnimation.h"

#include <algorithm>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/Sprite.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UI_Manager.h"
#include "ui/UiCommon.h"

namespace QX {

void CanvasSwitchAnimation::Initialize() {
    if (Space* space = UiCommon::SpaceOf(*this)) {
        space->Connect(this, &CanvasSwitchAnimation::OnEnterAnimate);
        space->Connect(this, &CanvasSwitchAnimation::OnLeaveAnimate);
    }
    m_HomePosition = UiCommon::WorldPosition(GetOwner());
}

float CanvasSwitchAnimation::FadeAlpha() const {
    Object* self = GetOwner().Get();
    Sprite* fade = self != nullptr ? self->GetComponent<Sprite>() : nullptr;
    return fade != nullptr ? fade->GetColor().a : 0.0f;
}

// Clamped: an enter with no leave before it (the dialog, SetActiveCanvas)
// would fade below 0, a leave past its end above 1.
void CanvasSwitchAnimation::SetFadeAlpha(float alpha) {
    Object* self = GetOwner().Get();
    Sprite* fade = self != nullptr ? self->GetComponent<Sprite>() : nullptr;
    if (fade == nullptr) return;
    glm::vec4 tint = fade->GetColor();
    tint.a = std::clamp(alpha, 0.0f, 1.0f);
    fade->SetTint(tint);
}

void CanvasSwitchAnimation::OnLeaveAnimate(const CanvasLeaveAnimateEvent* event) {
    // For a space deletion the canvas, transform and target of the last switch stay as they were;
    // FinishLeave, which reads them, does not run in that case.
    if (!event->m_IsSpaceDeletion) {
        m_Canvas = event->Canvas != nullptr ? event->Canvas->GetHandle() : HandleSys<UI_CanvasLogic>::Handle();
        Transform* t = event->Canvas != nullptr ? UiCommon::TransformOf(event->Canvas->GetOwner()) : nullptr;
        m_LeavingCanvasTransform = t != nullptr ? t->GetHandle() : TransformHandle();
        m_SwitchCanvasID = event->SwitchCanvasID;
    }
    m_IsSpaceDeletion = event->m_IsSpaceDeletion;
    m_Animating = true;
    m_Entering = false;
    m_Timer = 0.0f;
}

void CanvasSwitchAnimation::OnEnterAnimate(const CanvasEnterAnimateEvent* event) {
    if (event->Canvas != nullptr) UiCommon::MoveTo(event->Canvas->GetOwner(), glm::vec2(0.0f, 0.0f));
    m_Animating = true;
    m_Entering = true;
    m_Timer = 0.0f;
}

void CanvasSwitchAnimation::FinishLeave() {
    // The old canvas is moved out of view, not destroyed; OnEnterAnimate can bring it back by
    // placing it at the origin.
    if (Transform* old = m_LeavingCanvasTransform.Get()) UiCommon::MoveTo(old->GetOwner(), glm::vec2(0.0f, 100000.0f));
    m_Animating = false;
    m_Timer = 0.0f;
    if (UI_CanvasLogic* old = m_Canvas.Get()) {
        CanvasLeaveAnimationOver over;
        UiCommon::SendTo(old->GetOwner(), over);
    }
    UiCommon::MoveTo(GetOwner(), m_HomePosition);
    Space* space = UiCommon::SpaceOf(*this);
    // Comes last because it may lead to OnEnterAnimate, which sets m_Animating again; clearing the
    // flag after this call would stop that new fade.
    if (UI_Manager* manager = space != nullptr ? space->GetUIManager().Get() : nullptr)
        manager->CanvasChangeEnter(m_SwitchCanvasID);
}

void CanvasSwitchAnimation::ShowLoading() {
    m_WaitFrames = 0;
    Space* space = UiCommon::SpaceOf(*this);
    if (space == nullptr) return;
    Object* loading = space->CreateObject("foo").Get();
    Transform* t = loading->CreateComponent<Transform>();
    Sprite* sprite = loading->CreateComponent<Sprite>();
    sprite->SetTint(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    t->SetWorldScale(glm::vec2(6.83f, 2.0f));
    loading->InitializeObject();
    t->SetWorldTranslation(glm::vec2(0.0f, 0.0f));
    sprite->SetZlayer(999);
    sprite->SetTexture("UI_Loading.png");
    m_LoadingShown = true;
}

void CanvasSwitchAnimation::Update(float dt) {
    if (!m_Animating) return;
    // The share of a full fade covered by this call: a fade time of 0.5 and a dt of 0.1 change the
    // alpha by 0.2. A fade time of zero or less gives the whole change at once and avoids the
    // division.
    const float step = m_FadeTime > 0.0f ? dt / m_FadeTime : 1.0f;
    if (!m_Entering) {
        SetFadeAlpha(std::max(FadeAlpha(), 0.0f) + step);
        if (m_LoadingShown) {
            if (++m_WaitFrames > 5)
                if (Space* space = UiCommon::SpaceOf(*this)) {
                    CanvasLeaveAnimationOver over;
                    space->Dispatch(&over);
                }
            return;
        }
        // m_Timer grows at the end of Update, so this test sees the time before the current dt.
        // With a fade time of 0.5 and a dt of 0.25 it first passes on the fourth call, at 0.75.
        if (m_Timer > m_FadeTime) {
            SetFadeAlpha(1.0f);
            if (!m_IsSpaceDeletion) FinishLeave();
            else ShowLoading();
        }
    } else {
        SetFadeAlpha(FadeAlpha() - step);
        if (m_Timer > m_FadeTime) {
            SetFadeAlpha(0.0f);
            m_Animating = false;
            m_Timer = 0.0f;
        }
    }
    m_Timer += dt;
}

}  // namespace QX
