/*
 * Labels an object with its component type and stores nothing else, so it is registered through
 * AddShared.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 110.
class FractureDebrie : public Component, public HandleFuncs<FractureDebrie> {
public:
    static constexpr ComponentType StaticType = ComponentType::FractureDebrie;

    ComponentType component_id = StaticType;
};

}  // namespace QX
