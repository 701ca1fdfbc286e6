#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 31.
class CameraTrigger : public Component, public HandleFuncs<CameraTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::CameraTrigger;

    ComponentType component_id = StaticType;
};

}  // namespace QX
