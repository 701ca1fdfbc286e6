#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/player/Direction.h"

namespace QX {

/// Component type 135.
class DashRedirect : public Component, public HandleFuncs<DashRedirect> {
public:
    static constexpr ComponentType StaticType = ComponentType::DashRedirect;

    ComponentType component_id = StaticType;
    Direction _ShootDirection = Direction::UP;
    float _CoolDown = 1.0f;
};

}  // namespace QX
