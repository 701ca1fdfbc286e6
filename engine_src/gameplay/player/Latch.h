#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 65.
class Latch : public Component, public HandleFuncs<Latch> {
public:
    static constexpr ComponentType StaticType = ComponentType::Latch;

    ComponentType component_id = StaticType;
    bool IsStationary = false;
};

}  // namespace QX
