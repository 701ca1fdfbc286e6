#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 9.
class PlayerController : public Component, public HandleFuncs<PlayerController> {
public:
    static constexpr ComponentType StaticType = ComponentType::PlayerController;

    ComponentType component_id = StaticType;
};

}  // namespace QX
