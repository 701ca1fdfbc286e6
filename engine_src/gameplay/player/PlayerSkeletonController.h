#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

/// Component type 36.
class PlayerSkeletonController : public Component, public HandleFuncs<PlayerSkeletonController> {
public:
    static constexpr ComponentType StaticType = ComponentType::PlayerSkeletonController;

    ComponentType component_id = StaticType;
    float moving_threshold = 0.0f;
    float walking_lower_threshold = 0.0f;
    float walking_upper_threshold = 0.0f;
    float running_threshold = 0.0f;
    float jump_velocity_fall_threshold = 0.0f;
    float minimum_jump_animation_time = 0.0f;
};

}  // namespace QX
