#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 55.
class HazardSprite : public Component, public HandleFuncs<HazardSprite> {
public:
    static constexpr ComponentType StaticType = ComponentType::HazardSprite;

    ComponentType component_id = StaticType;
};

}  // namespace QX
