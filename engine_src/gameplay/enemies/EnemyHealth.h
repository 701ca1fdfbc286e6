#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 118.
class EnemyHealth : public Component, public HandleFuncs<EnemyHealth> {
public:
    static constexpr ComponentType StaticType = ComponentType::EnemyHealth;

    ComponentType component_id = StaticType;
};

}  // namespace QX
