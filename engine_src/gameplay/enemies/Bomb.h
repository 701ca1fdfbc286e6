#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 95.
class Bomb : public Component, public HandleFuncs<Bomb> {
public:
    static constexpr ComponentType StaticType = ComponentType::Bomb;

    ComponentType component_id = StaticType;
};

}  // namespace QX
