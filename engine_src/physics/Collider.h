#pragma once
// The component that gives an object a collision shape in its space's
// simulation, and the space's relay that turns the simulation's contact
// reports into the objects' collision events.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "core/Handle.h"
#include "physics/Phys/AABB.h"
#include "physics/Phys/CollisionLayers.h"
#include "physics/Phys/ContactListener.h"
#include "serialization/PhysColliderProxyObject.h"

namespace Phys {
class PhysCollider;
class PhysicsSimulation;
class RigidBody;
class Transform;
}  // namespace Phys

namespace QX {

class ColliderAsset;
class LogicUpdateEvent;
class Object;
class RigidBody;
class Space;

/// Component type 4. Owns its simulation collider from Initialize on (the
/// collider lives in the simulation's pool and goes with the body carrying it,
/// or with this component when it hangs under a parent's collider). Until
/// Initialize it holds the record the object reader filled.
class Collider : public Component, public HandleFuncs<Collider> {
public:
    static constexpr ComponentType StaticType = ComponentType::Collider;

    Collider();
    ~Collider() override;
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    void Initialize() override;
    void Destroy() override;

    // Records.
    void SetSerializationProxy(std::unique_ptr<PhysColliderProxyObject> record);
    /// The live collider's values, else the record still waiting for Initialize.
    PhysColliderProxyObject GetSerializationProxy() const;

    // Registered methods.
    bool getGhost() const;
    bool vpropGetGhost() const { return getGhost(); }
    void setGhost(bool on);
    void vpropSetGhost(bool on) { setGhost(on); }
    bool getSendEvents() const;
    bool vpropGetSendsEvents() const { return getSendEvents(); }
    void setSendEvents(bool on);
    void vpropSetSendsEvents(bool on) { setSendEvents(on); }
    bool getIsColliding() const;
    Phys::AABB get_aabb() const;
    glm::vec2 vpropGetTlateOff() const;
    void vpropSetTlateOff(glm::vec2 offset);
    glm::vec2 vpropGetScaleOff() const;
    void vpropSetScaleOff(glm::vec2 offset);
    float vpropRotation() const;
    void vpropRotation(float radians);
    bool getIsEllipse() const;
    bool vpropGetEllipse() const { return getIsEllipse(); }
    void setEllipse(bool on);
    void vpropSetEllipse(bool on) { setEllipse(on); }
    std::string getColliderName() const;
    std::string vpropGetColliderName() const { return getColliderName(); }
    void vpropSetColliderByName(std::string name);
    std::string vpropGetColLayer() const;
    void vpropSetColLayer(std::string text);
    std::string vpropGetSelfLayer() const;
    void vpropSetSelfLayer(std::string text);
    void ignoreObj(GameObjHandle other);
    void unignoreObj(GameObjHandle other);
    void onLogicUpdate(const LogicUpdateEvent* event);

    /// The object became a child: its own static body goes, the collider stays.
    void DetachSimBody();
    /// Hangs the child object's collider under the parent object's, once both
    /// are initialised; a linked collider has no body.
    static void LinkChild(Object& parent, Object& child);
    /// Takes the child's collider from under the parent's and gives it a body of its own.
    static void UnlinkChild(Object& parent, Object& child);

    /// Calls every CollisionEvent listener of the receiver (the list length is
    /// re-read, so one connected during the dispatch is called too).
    static void SendCollisionEvent(Object* receiver, Object* other, glm::vec2 point, glm::vec2 normal,
                                   float depth);

    /// The simulation collider; null before Initialize.
    Phys::PhysCollider* GetSimCollider() const { return simCollider; }
    /// The static body this collider made for itself; null when a RigidBody's
    /// body carries it or it hangs under a parent.
    Phys::RigidBody* GetOwnBody() const { return body; }
    ColliderAsset* GetAsset() const { return asset; }

    // Layer masks as text: set bits in ascending order joined by ", ".
    static std::string LayersToText(Phys::ColLayerMask mask);
    /// Pieces split at blanks, each read as a leading decimal number; numbers
    /// outside 0..63 and pieces that are not numbers are skipped.
    static Phys::ColLayerMask LayersFromText(const std::string& text);

private:
    friend class RigidBody;

    Phys::PhysicsSimulation* Simulation() const;
    void BuildCollider(Phys::Transform* node);
    void ApplyRecord(const PhysColliderProxyObject& record);
    void AttachToBody(Phys::Transform* node);
    void TakeStaticBody(Phys::Transform* node);
    /// Replaces the shape, after the running step when one runs.
    void SwapShape(bool ellipse, const std::string& name);
    void ReleaseAsset();

    Phys::RigidBody* body = nullptr;
    ColliderAsset* asset = nullptr;
    /// The record from the object reader, until Initialize builds from it.
    std::unique_ptr<PhysColliderProxyObject> proxy;
    Phys::PhysCollider* simCollider = nullptr;
    /// The RigidBody's body that carries the collider, when one does.
    Phys::RigidBody* carrier = nullptr;
};

/// A space's listener of its simulation's contact reports, and the guard of
/// its steps: while a step runs, anything that would free or move what the
/// narrow phase walks (colliders, shapes, collider links) waits for its end.
class ContactRelay : public Phys::ContactListener {
public:
    explicit ContactRelay(Phys::PhysicsSimulation& simulation);
    ~ContactRelay() override;
    ContactRelay(const ContactRelay&) = delete;
    ContactRelay& operator=(const ContactRelay&) = delete;

    /// Steps the simulation, then runs what waited for the step's end.
    void Step(float dt);
    bool Stepping() const { return stepping; }
    /// Runs the action now, or after the running step.
    void AfterStep(std::function<void()> action);

    void OnCollision(void* receiver, void* other, const glm::vec2& point, const glm::vec2& normal,
                     float depth) override;

    /// The relay of the space's simulation.
    static ContactRelay* Of(Space* space);
    /// AfterStep on the space's relay; at once when there is none.
    static void AfterStepIn(Space* space, std::function<void()> action);

private:
    Phys::PhysicsSimulation& simulation;
    bool stepping = false;
    std::vector<std::function<void()>> waiting;
};

}  // namespace QX
