#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 116.
class SewerWaterWheel : public Component, public HandleFuncs<SewerWaterWheel> {
public:
    static constexpr ComponentType StaticType = ComponentType::SewerWaterWheel;

    ComponentType component_id = StaticType;
};

}  // namespace QX
