#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 101: while `IsActive`, the player's first touch locks its
/// controls, announces an ElevatorMoveEvent to the space (for scripts) and
/// deletes the trigger.
class ElevatorTrigger : public Component, public HandleFuncs<ElevatorTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::ElevatorTrigger;

    void Initialize() override;
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    // IsActive, TriggerID and ElevatorSpeed come from the level file; zero until then.
    bool IsActive = false;
    int TriggerID = 0;
    glm::vec2 GoalDestination{0.0f, 0.0f};
    float ElevatorSpeed = 0.0f;

private:
    // Several physics sub-steps report the same touch in one frame: act on the first.
    bool spent = false;
};

}  // namespace QX
