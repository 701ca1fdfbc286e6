#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "ui/UiTypes.h"

namespace QX {

class CanvasEnterAnimateEvent;
class CanvasLeaveAnimateEvent;
class UI_CanvasLogic;

/// Component type 25: the full-screen fade of a menu space. Covers the screen
/// when a canvas leaves, swaps the canvases, uncovers the new one; for a
/// switch of spaces it stays covered and shows the loading picture.
class CanvasSwitchAnimation : public Component, public HandleFuncs<CanvasSwitchAnimation> {
public:
    static constexpr ComponentType StaticType = ComponentType::CanvasSwitchAnimation;

    void Initialize() override;
    void OnEnterAnimate(const CanvasEnterAnimateEvent* event);
    void OnLeaveAnimate(const CanvasLeaveAnimateEvent* event);
    void Update(float dt);
    void SetFadeTime(float seconds) { m_FadeTime = seconds; }
    bool IsAnimating() const { return m_Animating; }

    ComponentType component_id = StaticType;
    CanvasID m_SwitchCanvasID = NO_CANVAS;
    glm::vec2 m_HomePosition{0.0f, 0.0f};
    float m_FadeTime = 0.5f;
    float m_Timer = 0.0f;
    int m_WaitFrames = 0;
    HandleSys<UI_CanvasLogic>::Handle m_Canvas;
    bool m_Animating = false;
    bool m_Entering = false;
    bool m_IsSpaceDeletion = false;
    bool m_LoadingShown = false;
    TransformHandle m_LeavingCanvasTransform;

private:
    void SetFadeAlpha(float alpha);
    float FadeAlpha() const;
    void FinishLeave();
    void ShowLoading();
};

}  // namespace QX
