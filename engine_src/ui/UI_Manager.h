#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 16.
class UI_Manager : public Component, public HandleFuncs<UI_Manager> {
public:
    static constexpr ComponentType StaticType = ComponentType::UI_Manager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
