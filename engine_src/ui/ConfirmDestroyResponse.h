#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 42.
class ConfirmDestroyResponse : public Component, public HandleFuncs<ConfirmDestroyResponse> {
public:
    static constexpr ComponentType StaticType = ComponentType::ConfirmDestroyResponse;

    ComponentType component_id = StaticType;
};

}  // namespace QX
