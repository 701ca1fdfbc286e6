#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 131.
class LaserBeam : public Component, public HandleFuncs<LaserBeam> {
public:
    static constexpr ComponentType StaticType = ComponentType::LaserBeam;

    ComponentType component_id = StaticType;
    bool AlwaysActive = false;
    float _ActiveDistance = 200.0f;
    float _BeamRange = 100.0f;
};

}  // namespace QX
