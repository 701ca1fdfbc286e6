#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "gameplay/player/Direction.h"

namespace QX {

class CollisionEvent;

/// Component type 135: catches a dashing player, holds it below itself until
/// its stamina is full, then lets it go into a dash toward `_ShootDirection`.
class DashRedirect : public Component, public HandleFuncs<DashRedirect> {
public:
    static constexpr ComponentType StaticType = ComponentType::DashRedirect;

    void Initialize() override;
    void OnCollision(const CollisionEvent* event);
    void Update(float dt);
    void OnChargeDone();

    ComponentType component_id = StaticType;
    float cooldownElapsed = 0.0f;
    bool holding = false;
    bool coolingDown = false;
    GameObjHandle player;
    Direction _ShootDirection = Direction::UP;
    float _CoolDown = 1.0f;

private:
    /// 2 units below the redirect, at rest: the caught dash would carry the player straight out again.
    void HoldInPlace(Object& held) const;
};

}  // namespace QX
