/*
 * Carries a body's settings through two stages: a stored record while there is no simulation body,
 * then that body itself. Initialize builds a body or takes over the collider's static one,
 * ApplyRecord copies the record into it, and the record is dropped. From then on the accessors
 * work on the live body, and GetSerializationProxy gathers a fresh record from it. Destroy hands
 * the body back to its collider or has it marked for removal. With neither record nor body, reads
 * give the record's defaults and property writes do nothing.
 */
#include "physics/RigidBody.h"

#include <iostream>
#include <utility>

#include "core/SessionServices.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "physics/Phys/Body.h"
#include "physics/Collider.h"
#include "physics/Phys/PhysicsSimulation.h"
#include "serialization/Assets.h"
#include "serialization/ResourceManager.h"

namespace QX {
namespace {

// Walks from owner to space to session and gives null as soon as one link is absent, so callers
// have to test the result.
ResourceManager* ResourcesOf(const Component& component) {
    Object* owner = component.GetOwner().Get();
    Space* space = owner ? owner->GetSpace().Get() : nullptr;
    GameSession* session = space ? space->GetSession() : nullptr;
    return session ? &SessionServices::Resources(*session) : nullptr;
}

// Null without an owner or a space. Initialize tests this before BuildBody, which dereferences the
// result unchecked.
Phys::PhysicsSimulation* SimulationOf(const Component& component) {
    Object* owner = component.GetOwner().Get();
    Space* space = owner ? owner->GetSpace().Get() : nullptr;
    return space ? space->GetPhysicsSim() : nullptr;
}

}  // namespace

RigidBody::RigidBody() = default;
// Neither marks the body for removal nor releases the material; Destroy does both.
RigidBody::~RigidBody() = default;

// Ignored once a body exists, since the live body then holds the settings and the record passed in
// is discarded.
void RigidBody::SetSerializationProxy(std::unique_ptr<RigidBodySerializationProxy> record) {
    if (!simBody) proxy = std::move(record);
}

RigidBodySerializationProxy RigidBody::GetSerializationProxy() const {
    // Without a body the pending record is copied out unchanged, so saving before Initialize loses
    // nothing.
    if (!simBody) return proxy ? *proxy : RigidBodySerializationProxy{};
    RigidBodySerializationProxy record;
    record.velocity = simBody->velocity;
    record.acceleration = simBody->acceleration;
    record.angularVelocity = simBody->angularVelocity;
    record.angularAcceleration = simBody->angularAcceleration;
    record.gravityMultiplier = simBody->gravityMultiplier;
    record.mode = static_cast<unsigned int>(simBody->mode);
    record.active = simBody->active;
    record.ignoreDrag = simBody->ignoreDrag;
    record.ignoreGravity = simBody->ignoreGravity;
    record.positionLocked = simBody->positionLocked;
    record.rotationLocked = simBody->rotationLocked;
    record.sleepAllowed = simBody->allowSleep;
    // Taken through the getter because the body holds a surface, not the file name that a record
    // needs.
    record.material = vpropGetPhysMatName();
    return record;
}

void RigidBody::Initialize() {
    // A second call must not build another body over the one already held.
    if (simBody) return;
    Object* o = owner.Get();
    if (!o || !SimulationOf(*this)) return;
    Transform* transform = o->GetComponent<Transform>();
    if (!transform) {
        // Bad data: the record stays, so a save keeps what the designer set.
        std::cerr << "RigidBody of object \"" << o->name << "\" has no Transform: no body is built\n";
        return;
    }
    if (Collider* collider = o->GetComponent<Collider>()) {
        // The collider builds the body carrying it in its own Initialize.
        if (!collider->simCollider) return;
        // A late RigidBody: the collider's static body becomes this one's.
        if (Phys::RigidBody* own = collider->body) {
            // Ownership moves in one go: the collider keeps the body as its carrier and no longer
            // as its own static body. Destroy recognises the shared body by this carrier pointer.
            collider->body = nullptr;
            collider->carrier = own;
            AdoptBody(own);
            return;
        }
    }
    BuildBody(transform->GetSimTransform(), nullptr);
}

void RigidBody::BuildBody(Phys::Transform* node, Phys::PhysCollider* collider) {
    // The null material gives the body the simulation's default until ApplyRecord sets the
    // recorded one.
    simBody = SimulationOf(*this)->CreateRigidBody(node, collider, nullptr);
    ApplyRecord(proxy ? *proxy : RigidBodySerializationProxy{});
    // Reset only after ApplyRecord, which reads the record through a reference into this very
    // object.
    proxy.reset();
}

void RigidBody::AdoptBody(Phys::RigidBody* staticBody) {
    simBody = staticBody;
    simBody->mode = 0;
    ApplyRecord(proxy ? *proxy : RigidBodySerializationProxy{});
    proxy.reset();
}

// Needs simBody to be set already: the values go straight to it, and set_physics_material would
// otherwise write the name back into the record instead of resolving it.
void RigidBody::ApplyRecord(const RigidBodySerializationProxy& record) {
    simBody->SetVelocity(record.velocity);
    simBody->SetAcceleration(record.acceleration);
    simBody->SetAngularVelocity(record.angularVelocity);
    simBody->SetAngularAcceleration(record.angularAcceleration);
    simBody->gravityMultiplier = record.gravityMultiplier;
    simBody->mode = static_cast<int>(record.mode);
    // A saved mode 2 pairs with static bodies again, as the setter made it.
    simBody->staticPairing = record.mode == 2;
    simBody->active = record.active;
    simBody->ignoreDrag = record.ignoreDrag;
    simBody->ignoreGravity = record.ignoreGravity;
    simBody->allowSleep = record.sleepAllowed;
    // Locks go on after the velocities and accelerations have been handed over. A false flag calls
    // nothing, so a lock already on an adopted body would stay.
    if (record.positionLocked) simBody->LockPosition();
    if (record.rotationLocked) simBody->LockRotation();
    set_physics_material(record.material);
}

void RigidBody::Destroy() {
    // The pointer is kept locally because the member is cleared first; from here on the accessors
    // no longer reach the body.
    Phys::RigidBody* own = simBody;
    simBody = nullptr;
    proxy.reset();
    ReleaseMaterial();
    if (!own) return;
    Object* o = owner.Get();
    Collider* collider = o ? o->GetComponent<Collider>() : nullptr;
    if (collider && collider->carrier == own) {
        // The collider outlives this component (it comes later in the object's
        // end, or stays alone): the body becomes its static one, which its own
        // Destroy removes.
        collider->carrier = nullptr;
        collider->body = own;
        // Undoes what ApplyRecord gave the body: static mode, no static pairing, the default
        // material in place of the one just released, and no motion left over.
        own->mode = 1;
        own->staticPairing = false;
        own->SetMaterial(&own->GetSimulation()->defaultMaterial);
        own->SetVelocity(glm::vec2(0.0f, 0.0f));
        own->SetAngularVelocity(0.0f);
        return;
    }
    // The lambda copies the pointer, since simBody is already null and this component need not
    // exist when it runs.
    ContactRelay::AfterStepIn(o ? o->GetSpace().Get() : nullptr, [own] { own->MarkForRemoval(); });
}

void RigidBody::ReleaseMaterial() {
    if (!material) return;
    // The material goes back to the manager it came from. If no manager can be reached, just the
    // pointer is dropped.
    if (ResourceManager* resources = ResourcesOf(*this)) resources->ReleasePhysicsMaterial(material);
    material = nullptr;
}

// ---- registered methods

glm::vec2 RigidBody::vpropGetVelocity() const {
    // The getters share this pattern: the live body answers if there is one, otherwise a copy of
    // the record, or a default record if none was set.
    return simBody ? simBody->velocity : GetSerializationProxy().velocity;
}

void RigidBody::vpropSetVelocity(glm::vec2 v) {
    if (simBody)
        simBody->SetVelocity(v);
    else if (proxy && !proxy->positionLocked)
        proxy->velocity = v;
}

glm::vec2 RigidBody::vpropGetAccel() const {
    return simBody ? simBody->acceleration : GetSerializationProxy().acceleration;
}

void RigidBody::vpropSetAccel(glm::vec2 a) {
    if (simBody)
        simBody->SetAcceleration(a);
    else if (proxy)
        proxy->acceleration = a;
}

float RigidBody::vpropGetAVelocity() const {
    return simBody ? simBody->angularVelocity : GetSerializationProxy().angularVelocity;
}

void RigidBody::vpropSetAVelocity(float w) {
    if (simBody)
        simBody->SetAngularVelocity(w);
    else if (proxy && !proxy->rotationLocked)
        proxy->angularVelocity = w;
}

void RigidBody::add_angular_velocity(float w) {
    // Has no record branch: an addition made before the body exists is dropped, unlike a set.
    if (simBody) simBody->AddAngularVelocity(w);
}

float RigidBody::vpropGetAAcceleration() const {
    return simBody ? simBody->angularAcceleration : GetSerializationProxy().angularAcceleration;
}

void RigidBody::vpropSetAAcceleration(float a) {
    if (simBody)
        simBody->SetAngularAcceleration(a);
    else if (proxy)
        proxy->angularAcceleration = a;
}

void RigidBody::add_angular_acceleration(float a) {
    if (simBody) simBody->AddAngularAcceleration(a);
}

float RigidBody::vpropGetGravityMult() const {
    return simBody ? simBody->gravityMultiplier : GetSerializationProxy().gravityMultiplier;
}

void RigidBody::vpropSetGravityMult(float m) {
    if (simBody)
        simBody->gravityMultiplier = m;
    else if (proxy)
        proxy->gravityMultiplier = m;
}

unsigned int RigidBody::vpropGetBodyMode() const {
    // Mode 2 is reported as 3, with or without a body. For example, after setting 2 the body holds
    // mode 2 with staticPairing on, and this returns 3; modes 0 and 1 read back as they were set.
    if (!simBody) return GetSerializationProxy().mode == 2 ? 3u : GetSerializationProxy().mode;
    return simBody->staticPairing ? 3u : static_cast<unsigned int>(simBody->mode);
}

void RigidBody::vpropSetBodyMode(unsigned int mode) {
    // Accepts 0, 1 and 2 only, so the 3 that the getter reports for mode 2 is ignored when passed
    // in.
    if (mode > 2) return;
    if (simBody) {
        simBody->mode = static_cast<int>(mode);
        // Kept in step with the mode, so going from 2 to 0 or 1 also ends the pairing.
        simBody->staticPairing = mode == 2;
    } else if (proxy) {
        proxy->mode = mode;
    }
}

bool RigidBody::vpropGetActive() const { return simBody ? simBody->active : GetSerializationProxy().active; }

void RigidBody::vpropSetActive(bool on) {
    if (simBody)
        simBody->active = on;
    else if (proxy)
        proxy->active = on;
}

bool RigidBody::vpropGetignore_drag() const {
    return simBody ? simBody->ignoreDrag : GetSerializationProxy().ignoreDrag;
}

void RigidBody::vpropSetignore_drag(bool on) {
    if (simBody)
        simBody->ignoreDrag = on;
    else if (proxy)
        proxy->ignoreDrag = on;
}

bool RigidBody::vpropGetIgnoreGravity() const {
    return simBody ? simBody->ignoreGravity : GetSerializationProxy().ignoreGravity;
}

void RigidBody::vpropSetIgnoreGravity(bool on) {
    if (simBody)
        simBody->ignoreGravity = on;
    else if (proxy)
        proxy->ignoreGravity = on;
}

bool RigidBody::vpropGetAllowSleep() const {
    return simBody ? simBody->allowSleep : GetSerializationProxy().sleepAllowed;
}

void RigidBody::vpropSetAllowSleep(bool on) {
    if (simBody)
        simBody->allowSleep = on;
    else if (proxy)
        proxy->sleepAllowed = on;
}

bool RigidBody::vpropGetPositionallyLocked() const {
    return simBody ? simBody->positionLocked : GetSerializationProxy().positionLocked;
}

void RigidBody::vpropSetPositionallyLocked(bool on) {
    // Goes through the lock methods rather than the flag, because locking also has to stop motion
    // in the record.
    if (on)
        lock_position();
    else
        unlock_position();
}

bool RigidBody::vpropGetRotationallLocked() const {
    return simBody ? simBody->rotationLocked : GetSerializationProxy().rotationLocked;
}

void RigidBody::vpropSetRotationallLocked(bool on) {
    if (on)
        lock_rotation();
    else
        unlock_rotation();
}

void RigidBody::lock_position() {
    if (simBody) {
        simBody->LockPosition();
    } else if (proxy) {
        proxy->positionLocked = true;
        // The motion is lost, not suspended: a record with velocity (3, 0) that is locked and then
        // unlocked reads (0, 0).
        proxy->velocity = proxy->acceleration = glm::vec2(0.0f, 0.0f);
    }
}

void RigidBody::unlock_position() {
    if (simBody)
        simBody->UnlockPosition();
    else if (proxy)
        proxy->positionLocked = false;
}

void RigidBody::lock_rotation() {
    if (simBody) {
        simBody->LockRotation();
    } else if (proxy) {
        proxy->rotationLocked = true;
        // As with position, unlocking later clears the flag but does not bring the old spin back.
        proxy->angularVelocity = proxy->angularAcceleration = 0.0f;
    }
}

void RigidBody::unlock_rotation() {
    if (simBody)
        simBody->UnlockRotation();
    else if (proxy)
        proxy->rotationLocked = false;
}

std::string RigidBody::vpropGetPhysMatName() const {
    if (material) return material->filename_or_path;
    // A body without a material of its own reports this fixed name, which GetSerializationProxy
    // then stores in the record.
    return simBody ? std::string("dflt.json") : GetSerializationProxy().material;
}

void RigidBody::set_physics_material(std::string name) {
    if (!simBody) {
        // Only the name is kept for now; ApplyRecord passes it in again once there is a body to
        // receive the surface.
        if (proxy) proxy->material = std::move(name);
        return;
    }
    // The old material is released before the new one is requested, so each one obtained is given
    // back once, even when the name is unchanged.
    ReleaseMaterial();
    if (ResourceManager* resources = ResourcesOf(*this)) material = resources->getPhysicsMaterialOrDefault(name.c_str());
    const Phys::PhysicsMaterial* surface = material ? material->getMaterial() : nullptr;
    // Falls back to the simulation's own default if no manager, material or surface is found, so
    // the body is never handed a null one here.
    simBody->SetMaterial(surface ? surface : &simBody->GetSimulation()->defaultMaterial);
}

void RigidBody::AddVelocity(const glm::vec2& v) {
    if (simBody) simBody->AddVelocity(v);
}

glm::vec2& RigidBody::GetVelocity() {
    if (simBody) return simBody->GetVelocity();
    // Callers get a reference they can write to, so the stand-by value is zeroed on each call;
    // otherwise an earlier write would show up as a velocity.
    noVelocity = glm::vec2(0.0f, 0.0f);
    return noVelocity;
}

}  // namespace QX
