#pragma once

#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/enemies/EnemyDifficulty.h"

namespace QX {

/// Component type 126.
class Jumper : public Component, public HandleFuncs<Jumper> {
public:
    static constexpr ComponentType StaticType = ComponentType::Jumper;

    ComponentType component_id = StaticType;
    bool StartTriggered = false;
    std::string TriggerName;
    float TriggerDistance = 0.0f;
    EnemyDifficulty Difficulty = EnemyDifficulty::GREEN;
    bool MovesHorizontally = false;
};

}  // namespace QX
