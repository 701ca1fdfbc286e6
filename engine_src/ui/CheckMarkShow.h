#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 34.
class CheckMarkShow : public Component, public HandleFuncs<CheckMarkShow> {
public:
    static constexpr ComponentType StaticType = ComponentType::CheckMarkShow;

    ComponentType component_id = StaticType;
};

}  // namespace QX
