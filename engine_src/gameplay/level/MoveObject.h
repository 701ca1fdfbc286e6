#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 63.
class MoveObject : public Component, public HandleFuncs<MoveObject> {
public:
    static constexpr ComponentType StaticType = ComponentType::MoveObject;

    ComponentType component_id = StaticType;
};

}  // namespace QX
