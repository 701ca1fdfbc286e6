/*
 * Collects contacts and passes them on in one batch. OnCollision appends one entry to each of four
 * lists, and Update moves them into an event with the owner's name and dispatches it.
 */
#include "gameplay/level/objects/HoldCollisionInfo.h"

#include "core/Events.h"
#include "core/Object.h"
#include "core/Space.h"

namespace QX {

void HoldCollisionInfo::Initialize() {
    if (Object* self = GetOwner().Get())
        self->Connect(this, &HoldCollisionInfo::OnCollision);
}

void HoldCollisionInfo::OnCollision(const CollisionEvent* event) {
    m_CollidingObjects.push_back(event->other_object);
    m_CollisionPoints.push_back(event->collision_point);
    m_CollisionNormals.push_back(event->normal);
    m_PenetrationDepths.push_back(event->penetration_depth);
}

void HoldCollisionInfo::Update(float) {
    Object* self = GetOwner().Get();
    if (self == nullptr)
        return;
    HoldCollisionInfoEvent info;
    info.m_OwnerName = self->name;
    // Swapping empties the members without copying, so a contact is not reported twice; without a
    // space, the batch is dropped.
    info.m_CollidingObjects.swap(m_CollidingObjects);
    info.m_CollisionPoints.swap(m_CollisionPoints);
    info.m_CollisionNormals.swap(m_CollisionNormals);
    info.m_PenetrationDepths.swap(m_PenetrationDepths);
    if (Space* space = self->GetSpace().Get())
        space->Dispatch(&info);
}

}  // namespace QX
