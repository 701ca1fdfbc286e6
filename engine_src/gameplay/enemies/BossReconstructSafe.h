/*
 * Has no settings or methods of its own; the type id is what tells it from other components.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 146.
class BossReconstructSafe : public Component, public HandleFuncs<BossReconstructSafe> {
public:
    static constexpr ComponentType StaticType = ComponentType::BossReconstructSafe;

    ComponentType component_id = StaticType;
};

}  // namespace QX
