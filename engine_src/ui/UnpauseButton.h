/*
 * Declares a component that answers a button-clicked event in OnClick and overrides the Initialize
 * hook; component_id starts out equal to the compile-time StaticType.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class UI_ButtonClickedEvent;

/// Component type 60: the pause menu's "Resume Game".
class UnpauseButton : public Component, public HandleFuncs<UnpauseButton> {
public:
    static constexpr ComponentType StaticType = ComponentType::UnpauseButton;

    void Initialize() override;
    void OnClick(const UI_ButtonClickedEvent* event);

    ComponentType component_id = StaticType;
};

}  // namespace QX
