#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 96.
class AmmoPickUp : public Component, public HandleFuncs<AmmoPickUp> {
public:
    static constexpr ComponentType StaticType = ComponentType::AmmoPickUp;

    ComponentType component_id = StaticType;
};

}  // namespace QX
