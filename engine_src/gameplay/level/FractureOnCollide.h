#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 76.
class FractureOnCollide : public Component, public HandleFuncs<FractureOnCollide> {
public:
    static constexpr ComponentType StaticType = ComponentType::FractureOnCollide;

    ComponentType component_id = StaticType;
};

}  // namespace QX
