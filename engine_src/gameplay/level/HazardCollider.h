/*
 * Declares a component that is known by its type value alone and is registered without a field
 * layout.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 54.
class HazardCollider : public Component, public HandleFuncs<HazardCollider> {
public:
    static constexpr ComponentType StaticType = ComponentType::HazardCollider;

    ComponentType component_id = StaticType;
};

}  // namespace QX
