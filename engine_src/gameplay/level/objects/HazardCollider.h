#pragma once

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 54: the deadly part of a hazard. The player controller hurts
/// the player on contact with any object that carries one; the collider
/// announces each contact to the space.
class HazardCollider : public Component, public HandleFuncs<HazardCollider> {
public:
    static constexpr ComponentType StaticType = ComponentType::HazardCollider;

    void Initialize() override;
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
};

}  // namespace QX
