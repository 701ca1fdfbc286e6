#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 45.
class Spider : public Component, public HandleFuncs<Spider> {
public:
    static constexpr ComponentType StaticType = ComponentType::Spider;

    ComponentType component_id = StaticType;
    bool Attacks = false;
    float StringScale = 0.0f;
};

}  // namespace QX
