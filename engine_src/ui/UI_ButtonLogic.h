#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 18.
class UI_ButtonLogic : public Component, public HandleFuncs<UI_ButtonLogic> {
public:
    static constexpr ComponentType StaticType = ComponentType::UI_ButtonLogic;

    ComponentType component_id = StaticType;
};

}  // namespace QX
