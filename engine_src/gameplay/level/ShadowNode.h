#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 111.
class ShadowNode : public Component, public HandleFuncs<ShadowNode> {
public:
    static constexpr ComponentType StaticType = ComponentType::ShadowNode;

    ComponentType component_id = StaticType;
};

}  // namespace QX
