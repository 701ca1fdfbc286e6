/*
 * Settings for a component tagged LevelSwitchTrigger: two names that start empty, a 2D spawn point
 * at the origin and a lock time of 1.5, with no logic here.
 */
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 133.
class LevelSwitchTrigger : public Component, public HandleFuncs<LevelSwitchTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::LevelSwitchTrigger;

    ComponentType component_id = StaticType;
    std::string _LoadLevelName;
    std::string _NextSpawnLocationName;
    glm::vec2 _SpawnLocation{0.0f, 0.0f};
    float _PlayerLockedControlTime = 1.5f;
};

}  // namespace QX
