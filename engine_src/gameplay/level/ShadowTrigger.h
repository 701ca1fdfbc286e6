/*
 * Plain data that pairs a shadow's name with the node to send it to; the remaining fields mirror
 * those of ShadowNode with the same defaults, WakeSFX standing where PassSFX does.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 113.
class ShadowTrigger : public Component, public HandleFuncs<ShadowTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::ShadowTrigger;

    ComponentType component_id = StaticType;
    std::string ShadowName;
    std::string NextNodeName;
    float WaitTime = 0.0f;
    float NextSpeed = 5.0f;
    std::string WakeSFX;
    bool AngerShadow = false;
    bool StartPlayerStoryState = false;
    bool StopPlayerStoryState = false;
};

}  // namespace QX
