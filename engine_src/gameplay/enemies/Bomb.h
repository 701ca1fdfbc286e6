#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 95: a thrown physics object that turns into an explosion at
/// the first contact it does not ignore.
class Bomb : public Component, public HandleFuncs<Bomb> {
public:
    static constexpr ComponentType StaticType = ComponentType::Bomb;

    void Update(float dt);
    void OnCollision(const CollisionEvent* event);
    /// Leaves an explosion with this bomb's damage and tags where it is, and goes.
    void Explode();

    ComponentType component_id = StaticType;
    bool ExplodeOnCollide = false;
    int Damage = 10;
    std::vector<std::string> DamageTags;
    std::vector<std::string> IgnoreTags;

    bool started = false;
    TransformHandle ownTransform;
};

}  // namespace QX
