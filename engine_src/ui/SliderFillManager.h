#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 22.
class SliderFillManager : public Component, public HandleFuncs<SliderFillManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::SliderFillManager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
