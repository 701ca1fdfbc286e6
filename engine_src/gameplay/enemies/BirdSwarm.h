/*
 * Holds the settings of a swarm as plain data, which BirdSwarmFields lists for the record. The min
 * and max pairs and the Never and Always flags are independent fields, and the class does not
 * check that they agree.
 */
#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 141.
class BirdSwarm : public Component, public HandleFuncs<BirdSwarm> {
public:
    static constexpr ComponentType StaticType = ComponentType::BirdSwarm;

    ComponentType component_id = StaticType;
    int amount = 5;
    int minLength = 4;
    int maxLength = 8;
    float minDistanceFromTarget_x = 5.0f;
    float maxDistanceFromTarget_x = 15.0f;
    float minDistanceFromTarget_y = 5.0f;
    float maxDistanceFromTarget_y = 15.0f;
    bool NeverHasHearts = false;
    bool AlwaysHasAtLeastOneHeart = false;
    bool NeverSpringsTrap = false;
    bool AlwaysSpringsTrap = false;
    std::string secondAnchor;
    std::string thirdAnchor;
    std::string trapTriggerName;
};

}  // namespace QX
