#pragma once

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 106: a level object that hands the player health buddies
/// while it has fewer than its maximum health.
class HealthBuddyHive : public Component, public HandleFuncs<HealthBuddyHive> {
public:
    static constexpr ComponentType StaticType = ComponentType::HealthBuddyHive;

    void Initialize() override;
    void Update(float dt);
    void OnCollision(const CollisionEvent* event);
    void SpawnBuddy(glm::vec2 position);

    ComponentType component_id = StaticType;
    float spawnDelayTimer = 0.0f;
    bool isActive = false;  // recomputed every update
    bool isPulsingDown = true;
    int HealthBuddyCount = 0;  // overwritten by the player's maximum health
    // Without a value a hive would spawn on every contact.
    float SpawnSpeed = 1.0f;
};

}  // namespace QX
