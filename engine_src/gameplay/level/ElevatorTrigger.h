#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 101.
class ElevatorTrigger : public Component, public HandleFuncs<ElevatorTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::ElevatorTrigger;

    ComponentType component_id = StaticType;
    // IsActive, TriggerID and ElevatorSpeed come from the level file; zero until then.
    bool IsActive = false;
    int TriggerID = 0;
    glm::vec2 GoalDestination{0.0f, 0.0f};
    float ElevatorSpeed = 0.0f;
};

}  // namespace QX
