#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 132.
class DeathChain : public Component, public HandleFuncs<DeathChain> {
public:
    static constexpr ComponentType StaticType = ComponentType::DeathChain;

    ComponentType component_id = StaticType;
    std::string NextTarget;
    float DeathTime = 0.5f;
    bool DeleteObjectInThisScript = false;
};

}  // namespace QX
