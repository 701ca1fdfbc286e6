#include "gameplay/enemies/Bullet.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Tnt.h"
#include "core/Transform.h"
#include "graphics/ParticleSystemData.h"

namespace QX {
namespace {

// A trail outlives the flight by this many of its particle durations.
constexpr float kTrailFactor = 1.2f;

ParticleSystemData* TrailOf(const GameObjHandle& owner) {
    Object* self = owner.Get();
    return self != nullptr ? self->GetComponent<ParticleSystemData>() : nullptr;
}

}  // namespace

void Bullet::Initialize() {
    Object* self = GetOwner().Get();
    Transform* t = self != nullptr ? self->GetComponent<Transform>() : nullptr;
    if (t == nullptr)
        return;
    ownTransform = t->GetHandle();
    if (turnTowardDirection && spinSpeed < 0.1f)
        t->SetRotation(tnt::AngleFromVec(direction));
}

void Bullet::Start() {
    Object* self = GetOwner().Get();
    Transform* own = ownTransform.Get();
    if (own != nullptr) {
        position = own->GetWorldTranslation();
        followsParent = static_cast<bool>(parent);
        if (followsParent)
            position -= parent->GetWorldTranslation();
    }
    killTimer = lifetime;
    if (ParticleSystemData* trail = TrailOf(GetOwner()))
        killTimer = lifetime + kTrailFactor * trail->duration;
    self->Connect(this, &Bullet::OnKillYourself);
    self->Connect(this, &Bullet::OnCollision);
    started = true;
}

void Bullet::PlaceOwner() {
    Transform* own = ownTransform.Get();
    if (own == nullptr)
        return;
    own->SetWorldTranslation(followsParent ? position + parent->GetWorldTranslation() : position);
}

void Bullet::Update(float dt) {
    if (!started) {
        Space* space = GetSpace().Get();
        if (space == nullptr || !space->GetObjectByName("Player"))
            return;
        Start();
    }
    ParticleSystemData* trail = TrailOf(GetOwner());
    if (stopped && trail != nullptr)
        trail->emissionRate = 400;
    if (killTimer < 0.0f) {
        // A spent spear stays where it is, frozen.
        if (!IsSpear)
            if (Object* self = GetOwner().Get())
                self->Delete();
        return;
    }
    if (trail != nullptr && kTrailFactor * trail->duration > killTimer)
        trail->emissionRate = 0;  // the trail dies out before the object goes
    killTimer -= dt;
    Transform* own = ownTransform.Get();
    if (own == nullptr)
        return;
    if (followsParent && !parent) {
        // The parent died: the offset would put the bullet near the origin, so
        // it carries on from where it is.
        followsParent = false;
        position = own->GetWorldTranslation();
    }
    if (speed != 0.0f) {
        // A zero direction normalises to zero: the bullet stays.
        position += tnt::normalize(direction) * speed * dt;
        PlaceOwner();
    } else if (followsParent) {
        PlaceOwner();  // a still bullet keeps its offset from a moving parent
    }
    own->AddRotation(spinSpeed * dt);
    own->AddWorldScale(tnt::normalize(scaleDirection) * scaleSpeed * dt);
    if (turnTowardDirection && spinSpeed < 0.1f)
        own->SetRotation(tnt::AngleFromVec(direction));
    if (changeDirection.active) {
        if (Transform* target = changeDirection.target.Get())
            changeDirection.vector = target->GetWorldTranslation() - own->GetWorldTranslation();
        direction += changeDirection.vector * changeDirection.rate * dt;
    }
}

void Bullet::Stop() {
    if (killTimer > 0.0f) {
        const float left = TrailOf(GetOwner()) != nullptr ? 0.2f : 0.0f;
        lifetime = left;
        killTimer = left;
    }
    scaleSpeed = 0.0f;
    speed = 0.0f;
    stopped = true;
}

void Bullet::OnKillYourself(const KillYourselfEvent*) { Stop(); }

void Bullet::OnCollision(const CollisionEvent* event) {
    const GameObjHandle& other = event->other_object;
    if (!stopped && tnt::HasTagInVector(other, DamageTags)) {
        Stop();
        GotHitEvent hit;
        hit.ContactPoint = event->collision_point;
        hit.Damage = damage;
        if (Object* target = other.Get())
            target->Dispatch(&hit);
    } else if (!stopped && tnt::HasTagInVector(other, StopperTags)) {
        Stop();
    }
    if (killTimer == 0.0f) {
        // Without a trail the bullet breaks apart on impact (when it can).
        FractureObjectEvent fracture;
        if (Object* self = GetOwner().Get())
            self->Dispatch(&fracture);
    }
}

}  // namespace QX
