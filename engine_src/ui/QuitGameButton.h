#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 51.
class QuitGameButton : public Component, public HandleFuncs<QuitGameButton> {
public:
    static constexpr ComponentType StaticType = ComponentType::QuitGameButton;

    ComponentType component_id = StaticType;
};

}  // namespace QX
