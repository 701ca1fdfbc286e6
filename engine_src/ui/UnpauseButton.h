#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 60.
class UnpauseButton : public Component, public HandleFuncs<UnpauseButton> {
public:
    static constexpr ComponentType StaticType = ComponentType::UnpauseButton;

    ComponentType component_id = StaticType;
};

}  // namespace QX
