#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 134.
class Turrent : public Component, public HandleFuncs<Turrent> {
public:
    static constexpr ComponentType StaticType = ComponentType::Turrent;

    ComponentType component_id = StaticType;
};

}  // namespace QX
