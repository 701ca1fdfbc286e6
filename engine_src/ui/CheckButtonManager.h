#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 23.
class CheckButtonManager : public Component, public HandleFuncs<CheckButtonManager> {
public:
    static constexpr ComponentType StaticType = ComponentType::CheckButtonManager;

    ComponentType component_id = StaticType;
};

}  // namespace QX
