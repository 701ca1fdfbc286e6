#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 61.
class Fracturing : public Component, public HandleFuncs<Fracturing> {
public:
    static constexpr ComponentType StaticType = ComponentType::Fracturing;

    ComponentType component_id = StaticType;
};

}  // namespace QX
