#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 21.
class SliderHandleManager : public Component, public HandleFuncs<SliderHandleManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::SliderHandleManager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
