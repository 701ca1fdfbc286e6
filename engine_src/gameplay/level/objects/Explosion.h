#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"

namespace QX {

class CollisionEvent;

/// Component type 94: the volume a bomb or missile leaves behind. It grows
/// until its width passes `DeathSize`, hitting what carries a damage tag.
class Explosion : public Component, public HandleFuncs<Explosion> {
public:
    static constexpr ComponentType StaticType = ComponentType::Explosion;

    void Update(float dt);
    void OnCollision(const CollisionEvent* event);

    ComponentType component_id = StaticType;
    float GrowthRate = 50.0f;  // world scale per second
    float DeathSize = 7.0f;    // world scale
    int Damage = 10;
    std::vector<std::string> DamageTags;

    bool started = false;
};

}  // namespace QX
