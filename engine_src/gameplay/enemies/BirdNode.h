/*
 * Holds nothing of its own beyond the type id, so it marks its object as a BirdNode.
 */
#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 14.
class BirdNode : public Component, public HandleFuncs<BirdNode> {
public:
    static constexpr ComponentType StaticType = ComponentType::BirdNode;

    ComponentType component_id = StaticType;
};

}  // namespace QX
