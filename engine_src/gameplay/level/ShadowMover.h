/*
 * Movement settings as plain data; the wait starts at -1, unlike the 0 that ShadowNode and
 * ShadowTrigger use for theirs.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 112.
class ShadowMover : public Component, public HandleFuncs<ShadowMover> {
public:
    static constexpr ComponentType StaticType = ComponentType::ShadowMover;

    ComponentType component_id = StaticType;
    std::string NodeName;
    float WaitTime = -1.0f;
    float Speed = 5.0f;
    float DriftMagnitude = 3.0f;
};

}  // namespace QX
