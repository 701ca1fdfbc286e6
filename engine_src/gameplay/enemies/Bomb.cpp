/*
 * Sets a bomb up on the first Update that finds a Player in the space, then waits for collisions.
 * A contact passes the ignored tags and the ExplodeOnCollide switch before Explode swaps the bomb
 * for an explosion. Explode needs the transform handle stored during set-up and does nothing
 * without it.
 */
#include "gameplay/enemies/Bomb.h"

#include <iostream>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/objects/Explosion.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"

namespace QX {

void Bomb::Update(float) {
    if (started)
        return;
    Object* self = GetOwner().Get();
    Space* space = GetSpace().Get();
    if (self == nullptr || space == nullptr || !space->GetObjectByName("Player"))
        return;
    // Set before the body is looked up, so a bomb without one reports it a single time and still
    // collides.
    started = true;
    self->Connect(this, &Bomb::OnCollision);
    RigidBody* body = self->GetComponent<RigidBody>();
    if (Phys::RigidBody* sim = body != nullptr ? body->GetSimBody() : nullptr) {
        sim->gravityMultiplier = 1.4f;
        sim->ignoreDrag = true;
    } else {
        std::cerr << "Bomb on \"" << self->name << "\" needs a RigidBody; it keeps its fall\n";
    }
    if (Transform* t = self->GetComponent<Transform>())
        ownTransform = t->GetHandle();
    // Appended, so tags already in the list stay. The bomb carries Projectile itself, so two bombs
    // that touch do not set each other off.
    for (const char* tag : {"Projectile", "Latch", "Ignore_Bullets"})
        IgnoreTags.emplace_back(tag);
    self->AddTag("Projectile");
    self->AddTag("Bomb");
}

void Bomb::OnCollision(const CollisionEvent* event) {
    Object* other = event->other_object.Get();
    if (other == nullptr)
        return;
    for (const std::string& tag : IgnoreTags)
        if (other->HasTag(tag))
            return;
    if (!ExplodeOnCollide)
        return;
    Explode();
}

void Bomb::Explode() {
    Object* self = GetOwner().Get();
    Transform* own = ownTransform.Get();
    if (self == nullptr || own == nullptr)
        return;
    const glm::vec2 at = own->GetWorldTranslation();
    Object* blast = MadeAtRunTime(ObjectPresets::CreatePresetObject(ObjectPresets::_Explosion, GetSpace(), "Explosion",
                                                                    at.x, at.y, 1.0f, 1.0f))
                        .Get();
    if (blast != nullptr)
        if (Explosion* explosion = blast->GetComponent<Explosion>()) {
            // The blast takes over damage and tags while this bomb still exists; deleting the
            // owner comes last.
            explosion->DamageTags = DamageTags;
            explosion->Damage = Damage;
        }
    self->Delete();
}

}  // namespace QX
