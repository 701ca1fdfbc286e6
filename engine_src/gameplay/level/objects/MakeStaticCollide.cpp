/*
 * Sets staticPairing on the owner's simulation body at initialisation; an owner without a
 * RigidBody or simulation body is left unchanged.
 */
#include "gameplay/level/objects/MakeStaticCollide.h"

#include "core/Object.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {

void MakeStaticCollide::Initialize() {
    Object* self = GetOwner().Get();
    if (self == nullptr)
        return;
    if (RigidBody* body = self->GetComponent<RigidBody>())
        if (Phys::RigidBody* sim = body->GetSimBody())
            sim->staticPairing = true;
}

}  // namespace QX
