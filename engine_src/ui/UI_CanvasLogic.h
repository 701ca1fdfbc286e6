#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 17.
class UI_CanvasLogic : public Component, public HandleFuncs<UI_CanvasLogic> {
public:
    static constexpr ComponentType StaticType = ComponentType::UI_CanvasLogic;

    ComponentType component_id = StaticType;
};

}  // namespace QX
