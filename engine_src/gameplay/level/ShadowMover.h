#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 112.
class ShadowMover : public Component, public HandleFuncs<ShadowMover> {
public:
    static constexpr ComponentType StaticType = ComponentType::ShadowMover;

    ComponentType component_id = StaticType;
};

}  // namespace QX
