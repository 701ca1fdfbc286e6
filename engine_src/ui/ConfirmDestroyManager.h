#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 40.
class ConfirmDestroyManager : public Component, public HandleFuncs<ConfirmDestroyManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::ConfirmDestroyManager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
