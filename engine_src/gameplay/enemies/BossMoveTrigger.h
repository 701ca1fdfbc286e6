/*
 * Adds only a type id to its bases, so its presence on an object is all it tells.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 89.
class BossMoveTrigger : public Component, public HandleFuncs<BossMoveTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::BossMoveTrigger;

    ComponentType component_id = StaticType;
};

}  // namespace QX
