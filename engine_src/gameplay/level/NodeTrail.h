/*
 * Settings for a trail of nodes: a length of 10, follow distance and speed, a node scale, and two
 * flags for wings and spikes that start off.
 */
#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 139.
class NodeTrail : public Component, public HandleFuncs<NodeTrail> {
public:
    static constexpr ComponentType StaticType = ComponentType::NodeTrail;

    ComponentType component_id = StaticType;
    int length = 10;
    float followDistance = 1.0f;
    float followSpeed = 50.0f;
    glm::vec2 nodeScale{1.0f, 1.0f};
    bool NodesHaveWings = false;
    bool NodesHaveSpikes = false;
};

}  // namespace QX
