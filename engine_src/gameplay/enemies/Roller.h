#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/enemies/EnemyDifficulty.h"

namespace QX {

/// Component type 97.
class Roller : public Component, public HandleFuncs<Roller> {
public:
    static constexpr ComponentType StaticType = ComponentType::Roller;

    ComponentType component_id = StaticType;
    bool StartTriggered = false;
    std::string TriggerName;
    float TriggerDistance = 0.0f;
    EnemyDifficulty Difficulty = EnemyDifficulty::GREEN;
};

}  // namespace QX
