/*
 * A component that carries a single switch, SetGhosted, which is on unless something sets it
 * otherwise; it has no methods.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 86.
class SetCollisionGroup : public Component, public HandleFuncs<SetCollisionGroup> {
public:
    static constexpr ComponentType StaticType = ComponentType::SetCollisionGroup;

    ComponentType component_id = StaticType;
    bool SetGhosted = true;
};

}  // namespace QX
