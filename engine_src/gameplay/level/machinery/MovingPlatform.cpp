#include "gameplay/level/machinery/MovingPlatform.h"

#include <algorithm>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Transform.h"
#include "gameplay/level/machinery/MoveObject.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"

namespace QX {

void MovingPlatform::Initialize() {
    carrying = false;
    riders.clear();
    pressing = holding = false;
    if (Object* self = GetOwner().Get()) self->Connect(this, &MovingPlatform::OnCollision);
}

void MovingPlatform::OnCollision(const CollisionEvent* event) {
    const Object* other = event->other_object.Get();
    const RigidBody* body = other != nullptr ? other->GetComponent<RigidBody>() : nullptr;
    if (body == nullptr) return;
    // Only a body resting on the platform rides it; one touched from below
    // would be pushed down with it, under a lift through the floor.
    const Transform* own = GetOwner()->GetComponent<Transform>();
    if (own != nullptr && event->collision_point.y < own->GetWorldTranslation().y) {
        const Collider* collider = other->GetComponent<Collider>();
        if (body->vpropGetBodyMode() != 1 && (collider == nullptr || !collider->getGhost())) pressing = true;
        return;
    }
    carrying = true;
    if (std::find(riders.begin(), riders.end(), event->other_object) == riders.end())
        riders.push_back(event->other_object);
}

void MovingPlatform::Update(float dt) {
    const Object* self = GetOwner().Get();
    MoveObject* mover = self != nullptr ? self->GetComponent<MoveObject>() : nullptr;
    // Held since the last frame, the platform did not move: nothing to carry.
    if (carrying && mover != nullptr && !holding) {
        const glm::vec2 step = mover->GetVelocity() * dt;
        // A rider deleted since the physics step is skipped.
        for (const GameObjHandle& rider : riders)
            if (Object* o = rider.Get())
                if (Transform* t = o->GetComponent<Transform>()) t->AddWorldTranslation(step);
    }
    // Going down onto a body under it, the platform waits until the body is
    // out from under it rather than crush it through what it stands on.
    // A pause it did not make (a script's) it leaves to its maker.
    if (mover != nullptr) {
        const bool hold = pressing && mover->GetVelocity().y < 0.0f;
        if (hold && (holding || !mover->paused)) {
            mover->PauseMovement();
            holding = true;
        } else if (!hold && holding) {
            mover->ResumeMovement();
            holding = false;
        }
    }
    carrying = pressing = false;
    riders.clear();
}

}  // namespace QX
