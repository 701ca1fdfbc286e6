/*
 * Grows the owner until its x scale passes DeathSize, then deletes it, and meanwhile dispatches
 * damage to touching objects that match DamageTags.
 */
#include "gameplay/level/objects/Explosion.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"

namespace QX {

void Explosion::Update(float dt) {
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (self == nullptr || space == nullptr)
        return;
    if (!started) {
        // Until the player exists it neither grows nor hits, since the collision handler is
        // connected only below.
        if (!space->GetObjectByName("Player"))
            return;
        self->Connect(this, &Explosion::OnCollision);
        started = true;
    }
    Transform* t = self->GetComponent<Transform>();
    if (t == nullptr)
        return;
    t->AddWorldScale(GrowthRate * dt);
    // From scale 1 at a GrowthRate of 4, a DeathSize of 3 is passed after about 0.5 seconds.
    if (t->GetWorldScale().x > DeathSize)
        self->Delete();
}

void Explosion::OnCollision(const CollisionEvent* event) {
    // Every contact report hits again: a target inside is hit each sub-step.
    if (!tnt::HasTagInVector(event->other_object, DamageTags))
        return;
    GotHitEvent hit;
    hit.ContactPoint = event->collision_point;
    hit.Damage = Damage;
    if (Object* target = event->other_object.Get())
        target->Dispatch(&hit);
}

}  // namespace QX
