#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 47.
class Shooter : public Component, public HandleFuncs<Shooter> {
public:
    static constexpr ComponentType StaticType = ComponentType::Shooter;

    ComponentType component_id = StaticType;
};

}  // namespace QX
