/*
 * Steers the owner's physics body towards a target by changing its velocity on each Update. The
 * first Update that finds a Player stores handles to the target and the own transform; later ones
 * aim at a swaying point near the target, accelerate, hold the speed between two limits and turn
 * the object.
 */
#include "gameplay/enemies/FlyTowardTarget.h"

#include <cmath>
#include <iostream>

#include <glm/geometric.hpp>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {

void FlyTowardTarget::Update(float dt) {
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (self == nullptr || space == nullptr)
        return;
    if (!started) {
        if (!space->GetObjectByName("Player"))
            return;
        // The name is looked up once; if it finds nothing and no handle is set later, the object
        // never steers.
        if (!target)
            if (Object* named = space->GetObjectByName(TargetName).Get())
                if (Transform* t = named->GetComponent<Transform>())
                    target = t->GetHandle();
        if (Transform* own = self->GetComponent<Transform>())
            ownTransform = own->GetHandle();
        started = true;
    }
    Transform* goal = target.Get();
    Transform* own = ownTransform.Get();
    if (goal == nullptr || own == nullptr)
        return;
    RigidBody* body = self->GetComponent<RigidBody>();
    Phys::RigidBody* sim = body != nullptr ? body->GetSimBody() : nullptr;
    if (sim == nullptr) {
        if (!complained)
            std::cerr << "FlyTowardTarget on \"" << self->name << "\" needs a RigidBody\n";
        complained = true;
        return;
    }
    const float t = space->GetElapsedTime();
    // Each axis sways between minus and plus its magnitude.
    aimOffset = {std::sin(targetVarianceSpeed_x * t + targetVarianceOffset_x) * targetVarianceMagnitude_x,
                 std::sin(targetVarianceSpeed_y * t + targetVarianceOffset_y) * targetVarianceMagnitude_y};
    const glm::vec2 d = tnt::normalize(goal->GetWorldTranslation() + aimOffset - own->GetWorldTranslation());
    glm::vec2 v = sim->GetVelocity() + d * acceleration * dt;
    if (glm::length(v) < MinimumSpeed) {
        v = tnt::normalize(v) * MinimumSpeed;
        // An extra push for slow bodies. With minimum 4, v (4, 0), d (0, 1), acceleration 10 and
        // dt 0.02, it has length 1 and gives about (4.97, 0.24).
        v += tnt::normalize(v + d) * acceleration * dt * 5.0f;
    }
    // Comes last because the push can exceed the maximum.
    if (glm::length(v) > MaximumSpeed)
        v = tnt::normalize(v) * MaximumSpeed;
    sim->SetVelocity(v);
    tnt::SetForward(ownTransform, -v, true);
}

}  // namespace QX
