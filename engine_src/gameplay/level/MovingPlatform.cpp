/*
 * Carries rigid bodies along with a moving platform. Collision events gather riders, then Update
 * shifts them by the velocity of the owner's MoveObject times dt and empties the list, so a
 * contact must be reported again before the next Update for the ride to go on.
 */
#include "gameplay/level/MovingPlatform.h"

#include <algorithm>

#include "core/Events.h"
#include "core/Object.h"
#include "core/Transform.h"
#include "gameplay/level/MoveObject.h"
#include "physics/RigidBody.h"

namespace QX {

void MovingPlatform::Initialize() {
    carrying = false;
    riders.clear();
    if (Object* self = GetOwner().Get()) self->Connect(this, &MovingPlatform::OnCollision);
}

void MovingPlatform::OnCollision(const CollisionEvent* event) {
    const Object* other = event->other_object.Get();
    if (other == nullptr || other->GetComponent<RigidBody>() == nullptr) return;
    carrying = true;
    // Repeated events for one body must not list it twice, or Update would add the step twice.
    if (std::find(riders.begin(), riders.end(), event->other_object) == riders.end())
        riders.push_back(event->other_object);
}

void MovingPlatform::Update(float dt) {
    const Object* self = GetOwner().Get();
    const MoveObject* mover = self != nullptr ? self->GetComponent<MoveObject>() : nullptr;
    if (carrying && mover != nullptr) {
        const glm::vec2 step = mover->GetVelocity() * dt;
        // A rider deleted since the physics step is skipped.
        for (const GameObjHandle& rider : riders)
            if (Object* o = rider.Get())
                if (Transform* t = o->GetComponent<Transform>()) t->AddWorldTranslation(step);
    }
    // Reset even when there is no mover, so old contacts never reach a later frame.
    carrying = false;
    riders.clear();
}

}  // namespace QX
