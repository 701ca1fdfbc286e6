#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 56.
class Checkpoint : public Component, public HandleFuncs<Checkpoint> {
public:
    static constexpr ComponentType StaticType = ComponentType::Checkpoint;

    ComponentType component_id = StaticType;
};

}  // namespace QX
