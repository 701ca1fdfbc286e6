/*
 * Locks the body's position, swaps one layer bit for another and sets the ghost flag. Repeating
 * this each frame overrides changes made in between and picks up a body or collider that appears
 * later.
 */
#include "gameplay/level/objects/SetCollisionGroup.h"

#include <iostream>

#include "core/Object.h"
#include "physics/Phys/Body.h"
#include "physics/Collider.h"
#include "physics/Phys/CollisionLayers.h"
#include "physics/Phys/PhysCollider.h"
#include "physics/RigidBody.h"

namespace QX {

void SetCollisionGroup::Update(float) {
    Object* self = GetOwner().Get();
    if (self == nullptr)
        return;
    RigidBody* body = self->GetComponent<RigidBody>();
    Collider* collider = self->GetComponent<Collider>();
    Phys::RigidBody* simBody = body != nullptr ? body->GetSimBody() : nullptr;
    Phys::PhysCollider* simCollider = collider != nullptr ? collider->GetSimCollider() : nullptr;
    if (simBody == nullptr || simCollider == nullptr) {
        // The flag limits the message to one per component, while the check itself goes on.
        if (!complained)
            std::cerr << "SetCollisionGroup on \"" << self->name << "\" needs a RigidBody and a Collider\n";
        complained = true;
        return;
    }
    simBody->LockPosition();
    // Only these two bits change; the collider's other layers are kept.
    simCollider->selfLayers &= ~Phys::LayerBit(0);  // LAYER_DEFAULT
    simCollider->selfLayers |= Phys::LayerBit(1);  // LAYER_GHOST
    collider->setGhost(true);
}

}  // namespace QX
