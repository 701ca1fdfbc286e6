#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class UI_ButtonClickedEvent;

/// Component type 51: ends the game on Space or Enter (its button asks first).
class QuitGameButton : public Component, public HandleFuncs<QuitGameButton> {
public:
    static constexpr ComponentType StaticType = ComponentType::QuitGameButton;

    void Initialize() override;
    void OnClick(const UI_ButtonClickedEvent* event);

    ComponentType component_id = StaticType;
};

}  // namespace QX
