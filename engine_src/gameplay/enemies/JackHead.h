#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 15.
class JackHead : public Component, public HandleFuncs<JackHead> {
public:
    static constexpr ComponentType StaticType = ComponentType::JackHead;

    ComponentType component_id = StaticType;
};

}  // namespace QX
