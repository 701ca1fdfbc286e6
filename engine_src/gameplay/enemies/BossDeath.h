#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 125.
class BossDeath : public Component, public HandleFuncs<BossDeath> {
public:
    static constexpr ComponentType StaticType = ComponentType::BossDeath;

    ComponentType component_id = StaticType;
};

}  // namespace QX
