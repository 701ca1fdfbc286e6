#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "ui/UiTypes.h"

namespace QX {

class UI_ButtonClickedEvent;

/// Component type 24: a button that leads to another canvas of its space.
class CanvasSwitchButton : public Component, public HandleFuncs<CanvasSwitchButton> {
public:
    static constexpr ComponentType StaticType = ComponentType::CanvasSwitchButton;

    explicit CanvasSwitchButton(CanvasID target = NO_CANVAS) : m_TargetCanvas(target) {}

    void Initialize() override;
    void OnClick(const UI_ButtonClickedEvent* event);
    CanvasID GetTarget() const { return m_TargetCanvas; }

    ComponentType component_id = StaticType;
    CanvasID m_TargetCanvas = NO_CANVAS;
};

}  // namespace QX
