#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// What ends a forced walk: the distance covered or the time spent.
enum class ForceWalkType : unsigned { DISTANCE = 0, TIME = 1 };
/// The way a forced walk goes.
enum class ForceWalkDir : unsigned { LEFT = 0, RIGHT = 1 };

/// Component type 136.
class ForceWalkTrigger : public Component, public HandleFuncs<ForceWalkTrigger> {
public:
    static constexpr ComponentType StaticType = ComponentType::ForceWalkTrigger;

    ComponentType component_id = StaticType;
    ForceWalkType _TriggerType = ForceWalkType::DISTANCE;
    ForceWalkDir _WalkDirection = ForceWalkDir::RIGHT;
    float _WalkTime = 2.0f;
    float _WalkDistance = 50.0f;
};

}  // namespace QX
