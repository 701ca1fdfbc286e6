#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 133: starts a full level switch when the player touches it;
/// in the destination level it names the spawn location and how long the
/// player stays locked. One with no level to load is only a spawn point.
class LevelSwitchTrigger : public Component, public HandleFuncs<LevelSwitchTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::LevelSwitchTrigger;

    void Initialize() override;
    void OnCollision(const CollisionEvent* event);
    glm::vec2 GetSpawnLocation() const { return _SpawnLocation; }
    float GetLockTime() const { return _PlayerLockedControlTime; }

    ComponentType component_id = StaticType;
    std::string _LoadLevelName;
    std::string _NextSpawnLocationName;
    glm::vec2 _SpawnLocation{0.0f, 0.0f};
    float _PlayerLockedControlTime = 1.5f;  // seconds
    bool fired = false;
};

}  // namespace QX
