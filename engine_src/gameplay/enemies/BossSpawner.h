/*
 * Declares a component whose one own data member is the type id, initialised from StaticType.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 78.
class BossSpawner : public Component, public HandleFuncs<BossSpawner> {
public:
    static constexpr ComponentType StaticType = ComponentType::BossSpawner;

    ComponentType component_id = StaticType;
};

}  // namespace QX
