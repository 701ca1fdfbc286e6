/*
 * One stop of a path kept as plain data: each node names the next by string, so a route is a chain
 * of names, and an empty name gives no successor.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 111.
class ShadowNode : public Component, public HandleFuncs<ShadowNode> {
public:
    static constexpr ComponentType StaticType = ComponentType::ShadowNode;

    ComponentType component_id = StaticType;
    std::string NextNodeName;
    float WaitTime = 0.0f;
    float NextSpeed = 5.0f;
    std::string PassSFX;
    bool AngerShadow = false;
    bool StartPlayerStoryState = false;
    bool StopPlayerStoryState = false;
};

}  // namespace QX
