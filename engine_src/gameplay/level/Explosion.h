/*
 * Carries its type value and no settings, and so is registered through AddShared with no field
 * layout.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 94.
class Explosion : public Component, public HandleFuncs<Explosion> {
public:
    static constexpr ComponentType StaticType = ComponentType::Explosion;

    ComponentType component_id = StaticType;
};

}  // namespace QX
