#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 36.
class PlayerSkeletonController : public Component, public HandleFuncs<PlayerSkeletonController> {
public:
    static constexpr ComponentType StaticType = ComponentType::PlayerSkeletonController;

    ComponentType component_id = StaticType;
};

}  // namespace QX
