#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// What a pick-up gives the player.
enum class AbilityPickUpType : int { NO_TYPE = 0, GRAPPLE = 1, DASH = 2, WEAPON = 3 };

/// Component type 73: unlocks one of the player's abilities when touched and disappears.
class AbilityPickUp : public Component, public HandleFuncs<AbilityPickUp> {
public:
    static constexpr ComponentType StaticType = ComponentType::AbilityPickUp;

    void Initialize() override;
    void OnCollision(const CollisionEvent* event);
    void SetPickUpType(AbilityPickUpType type) { m_pickUpType = static_cast<int>(type); }

    ComponentType component_id = StaticType;
    int m_pickUpType = 0;  // an AbilityPickUpType
};

}  // namespace QX
