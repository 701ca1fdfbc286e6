#pragma once
// The component that moves an object under its space's simulation: it owns the
// object's body and offers its velocities, locks, mode and material.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "serialization/RigidBodySerializationProxy.h"

namespace Phys {
class PhysCollider;
class RigidBody;
class Transform;
}  // namespace Phys

namespace QX {

class PhysicsMaterialAsset;

/// Component type 3. The body lives in the simulation's pool; a Collider's
/// Initialize builds it when the object has one (so the body carries that
/// collider), else this component's Initialize builds one without a collider.
/// Until then it holds the record the object reader filled.
class RigidBody : public Component, public HandleFuncs<RigidBody> {
public:
    static constexpr ComponentType StaticType = ComponentType::RigidBody;

    RigidBody();
    ~RigidBody() override;
    RigidBody(const RigidBody&) = delete;
    RigidBody& operator=(const RigidBody&) = delete;

    void Initialize() override;
    void Destroy() override;

    // Records.
    void SetSerializationProxy(std::unique_ptr<RigidBodySerializationProxy> record);
    /// The live body's values, else the record still waiting for Initialize.
    RigidBodySerializationProxy GetSerializationProxy() const;

    // Registered methods.
    Phys::RigidBody* GetSimBody() const { return simBody; }
    glm::vec2 vpropGetVelocity() const;
    void vpropSetVelocity(glm::vec2 v);
    glm::vec2 vpropGetAccel() const;
    void vpropSetAccel(glm::vec2 a);
    float vpropGetAVelocity() const;
    float get_angular_velocity() const { return vpropGetAVelocity(); }
    void vpropSetAVelocity(float w);
    void set_angular_velocity(float w) { vpropSetAVelocity(w); }
    void add_angular_velocity(float w);
    float vpropGetAAcceleration() const;
    float get_angular_acceleration() const { return vpropGetAAcceleration(); }
    void vpropSetAAcceleration(float a);
    void set_angular_acceleration(float a) { vpropSetAAcceleration(a); }
    void add_angular_acceleration(float a);
    float vpropGetGravityMult() const;
    void vpropSetGravityMult(float m);
    /// 3 while the body pairs with static bodies (mode 2 was set), else the mode.
    unsigned int vpropGetBodyMode() const;
    /// Values above 2 are ignored.
    void vpropSetBodyMode(unsigned int mode);
    bool vpropGetActive() const;
    void vpropSetActive(bool on);
    bool vpropGetignore_drag() const;
    void vpropSetignore_drag(bool on);
    bool vpropGetIgnoreGravity() const;
    void vpropSetIgnoreGravity(bool on);
    bool vpropGetAllowSleep() const;
    void vpropSetAllowSleep(bool on);
    bool vpropGetPositionallyLocked() const;
    bool is_positionally_locked() const { return vpropGetPositionallyLocked(); }
    void vpropSetPositionallyLocked(bool on);
    bool vpropGetRotationallLocked() const;
    bool is_rotationally_locked() const { return vpropGetRotationallLocked(); }
    void vpropSetRotationallLocked(bool on);
    void lock_position();
    void unlock_position();
    void lock_rotation();
    void unlock_rotation();
    std::string vpropGetPhysMatName() const;
    void vpropSetPhysMatName(std::string name) { set_physics_material(std::move(name)); }
    void set_physics_material(std::string name);

    // For level code, not registered.
    void AddVelocity(const glm::vec2& v);
    /// The body's velocity; a scratch zero before there is a body.
    glm::vec2& GetVelocity();
    void SetVelocity(const glm::vec2& v) { vpropSetVelocity(v); }

    PhysicsMaterialAsset* GetMaterialAsset() const { return material; }

private:
    friend class Collider;

    /// Builds the body carrying the object's collider (or none) with the
    /// record's material, then applies the record and drops it.
    void BuildBody(Phys::Transform* node, Phys::PhysCollider* collider);
    /// Takes the collider's static body as this component's own.
    void AdoptBody(Phys::RigidBody* staticBody);
    void ApplyRecord(const RigidBodySerializationProxy& record);
    void ReleaseMaterial();

    /// The record from the object reader, until the body is built from it.
    std::unique_ptr<RigidBodySerializationProxy> proxy;
    Phys::RigidBody* simBody = nullptr;
    PhysicsMaterialAsset* material = nullptr;
    glm::vec2 noVelocity{0.0f, 0.0f};
};

}  // namespace QX
