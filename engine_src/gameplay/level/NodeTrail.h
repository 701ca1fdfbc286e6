#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 139.
class NodeTrail : public Component, public HandleFuncs<NodeTrail> {
public:
    static constexpr ComponentType StaticType = ComponentType::NodeTrail;

    ComponentType component_id = StaticType;
};

}  // namespace QX
