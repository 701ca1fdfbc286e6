#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class ButtonEnterEvent;

/// Component type 26: the marker left of the selected button, as tall as its tallest part.
class ButtonHighlight : public Component, public HandleFuncs<ButtonHighlight> {
public:
    static constexpr ComponentType StaticType = ComponentType::ButtonHighlight;

    void Initialize() override;
    void OnButtonEnter(const ButtonEnterEvent* event);

    ComponentType component_id = StaticType;
    GameObjHandle m_Target;
    float m_Height = 1.0f;
};

}  // namespace QX
