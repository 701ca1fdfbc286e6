#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 128.
class GrappleSwitch : public Component, public HandleFuncs<GrappleSwitch> {
public:
    static constexpr ComponentType StaticType = ComponentType::GrappleSwitch;

    ComponentType component_id = StaticType;
    std::string _TargetName;
    std::string _SpaceTarget;
};

}  // namespace QX
