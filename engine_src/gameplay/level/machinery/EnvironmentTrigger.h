#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 114: turns a player's touch into an EnvironmentTriggerEvent
/// for the whole space, named after its object.
class EnvironmentTrigger : public Component, public HandleFuncs<EnvironmentTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::EnvironmentTrigger;

    void Initialize() override;
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    bool KillOnTrigger = true;
    bool fired = false;  // deleted by its touch: later contacts of that frame do nothing
};

}  // namespace QX
