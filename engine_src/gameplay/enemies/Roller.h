#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 97.
class Roller : public Component, public HandleFuncs<Roller> {
public:
    static constexpr ComponentType StaticType = ComponentType::Roller;

    ComponentType component_id = StaticType;
};

}  // namespace QX
