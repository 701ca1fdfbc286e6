/*
 * Holds one plain int beside the type value; it starts at 0, and the class sets no range for it.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 143.
class FractureFromBoss : public Component, public HandleFuncs<FractureFromBoss> {
public:
    static constexpr ComponentType StaticType = ComponentType::FractureFromBoss;

    ComponentType component_id = StaticType;
    int type = 0;
};

}  // namespace QX
