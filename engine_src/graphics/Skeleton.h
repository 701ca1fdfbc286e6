#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 35.
class Skeleton : public Component, public HandleFuncs<Skeleton> {
public:
    static constexpr ComponentType StaticType = ComponentType::Skeleton;

    ComponentType component_id = StaticType;
};

}  // namespace QX
