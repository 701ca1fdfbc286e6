/*
 * Connects a game object's collider component to its counterpart in the physics simulation. Until
 * Initialize runs, settings live in the serialization record (proxy); building the collider
 * applies the record and drops it, and getters and setters then use simCollider. A built collider
 * is carried by its own body, by a RigidBody's body (carrier) or by a parent's collider. Changes
 * to shapes, bodies and links go through ContactRelay, which holds them until a running step ends,
 * while the component's own pointers change at once.
 */
#include "physics/Collider.h"

#include <charconv>
#include <iostream>
#include <utility>

#include "core/Events.h"
#include "core/EventSys.h"
#include "core/SessionServices.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "graphics/DebugShapes.h"
#include "physics/Phys/Body.h"
#include "physics/Phys/PhysCollider.h"
#include "physics/Phys/PhysicsSimulation.h"
#include "physics/RigidBody.h"
#include "physics/Phys/Shapes.h"
#include "serialization/Assets.h"
#include "serialization/ResourceManager.h"

namespace QX {
namespace {

constexpr glm::vec2 kEllipseRadii{0.5f, 0.5f};
constexpr const char* kEllipseName = "!ELLIPSE!";

// Null as soon as one link is missing: owner, space or session.
ResourceManager* ResourcesOf(const Component& component) {
    Object* owner = component.GetOwner().Get();
    Space* space = owner ? owner->GetSpace().Get() : nullptr;
    GameSession* session = space ? space->GetSession() : nullptr;
    return session ? &SessionServices::Resources(*session) : nullptr;
}

// Never null: an asset without a polygon, or no asset, gives the unit box.
const Phys::BasePolygon* PolygonOf(const ColliderAsset* asset) {
    if (asset && asset->getPoly()) return asset->getPoly();
    return &Phys::BasePolygon::UnitBox();
}

}  // namespace

// ---- ContactRelay

ContactRelay::ContactRelay(Phys::PhysicsSimulation& sim) : simulation(sim) { simulation.SetContactListener(this); }

// The simulation must outlive the relay, which takes its pointer back here.
ContactRelay::~ContactRelay() { simulation.SetContactListener(nullptr); }

// On an exception the flag is lowered and the error passed on; actions already waiting stay until
// a later Step completes.
void ContactRelay::Step(float dt) {
    stepping = true;
    try {
        simulation.Step(dt);
    } catch (...) {
        stepping = false;
        throw;
    }
    stepping = false;
    // An action may queue another (a handler run by it); each runs once, in order.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        // Moved out so the running action does not sit in a vector that could reallocate under it.
        std::function<void()> action = std::move(waiting[i]);
        action();
    }
    waiting.clear();
}

// Inside a step the action waits; otherwise it has run by the time this returns. Callers must be
// right in both cases.
void ContactRelay::AfterStep(std::function<void()> action) {
    if (stepping)
        waiting.push_back(std::move(action));
    else
        action();
}

// The casts are valid only for pointers that were stored as Object*, as BuildCollider passes to
// CreateCollider.
void ContactRelay::OnCollision(void* receiver, void* other, const glm::vec2& point, const glm::vec2& normal,
                               float depth) {
    Collider::SendCollisionEvent(static_cast<Object*>(receiver), static_cast<Object*>(other), point, normal, depth);
}

ContactRelay* ContactRelay::Of(Space* space) { return space ? space->GetContactRelay() : nullptr; }

void ContactRelay::AfterStepIn(Space* space, std::function<void()> action) {
    if (ContactRelay* relay = Of(space))
        relay->AfterStep(std::move(action));
    else
        action();
}

// ---- Collider

Collider::Collider() = default;
Collider::~Collider() = default;

// Ignored once the collider is built, because the live values have taken over.
void Collider::SetSerializationProxy(std::unique_ptr<PhysColliderProxyObject> record) {
    if (!simCollider) proxy = std::move(record);
}

// Once built, a fresh snapshot of the live collider; before that, the pending record or a default
// one. A setting added here must also be added to ApplyRecord, or a save and load would lose it.
PhysColliderProxyObject Collider::GetSerializationProxy() const {
    if (!simCollider) return proxy ? *proxy : PhysColliderProxyObject{};
    PhysColliderProxyObject record;
    record.tl_offs = simCollider->translationOffset;
    record.scl_offs = simCollider->scaleOffset;
    record.rot_offs = simCollider->rotationOffset;
    record.ghost = simCollider->ghost;
    record.sendsEvents = simCollider->sendsEvents;
    record.slf_lyr = simCollider->selfLayers;
    record.ign_lyr = simCollider->ignoreLayers;
    record.SetShape(simCollider->IsEllipse(), asset ? asset->filename_or_path : std::string("box.json"));
    return record;
}

Phys::PhysicsSimulation* Collider::Simulation() const {
    Object* o = owner.Get();
    Space* space = o ? o->GetSpace().Get() : nullptr;
    return space ? space->GetPhysicsSim() : nullptr;
}

// A second call after success does nothing, and a call without owner or simulation leaves the
// record for a later try. The collider is built before it is attached, and children are linked
// last because LinkChild needs both colliders built.
void Collider::Initialize() {
    if (simCollider) return;
    Object* o = owner.Get();
    Phys::PhysicsSimulation* sim = Simulation();
    if (!o || !sim) return;
    Transform* transform = o->GetComponent<Transform>();
    if (!transform) {
        // Bad data: the record stays, so a save keeps what the designer set.
        std::cerr << "Collider of object \"" << o->name << "\" has no Transform: no collider is built\n";
        return;
    }
    Phys::Transform* node = transform->GetSimTransform();
    BuildCollider(node);
    AttachToBody(node);
    // Children read before this object was initialised wait for it to link them.
    for (const GameObjHandle& child : o->GetChildren())
        if (Object* c = child.Get()) LinkChild(*o, *c);
    if (GameSession* session = GetGameSession()) SessionServices::Events(*session).Connect(this, &Collider::onLogicUpdate);
}

// Relies on Initialize having checked the owner and simulation. An ellipse needs no asset; a
// polygon keeps an asset already held, else takes the recorded name or the default.
void Collider::BuildCollider(Phys::Transform* node) {
    Phys::PhysicsSimulation* sim = Simulation();
    Object* o = owner.Get();
    if (proxy && proxy->ellipse) {
        simCollider = sim->CreateCollider(node, o, kEllipseRadii);
    } else {
        if (!asset) {
            if (ResourceManager* resources = ResourcesOf(*this))
                asset = proxy ? resources->getColliderOrDefault(proxy->col_nm.c_str())
                              : resources->getDefaultCollider();
        }
        simCollider = sim->CreateCollider(node, o, PolygonOf(asset));
    }
    if (proxy) {
        ApplyRecord(*proxy);
        // From here on the live collider is the only source of these settings.
        proxy.reset();
    }
}

void Collider::ApplyRecord(const PhysColliderProxyObject& record) {
    simCollider->ghost = record.ghost;
    simCollider->sendsEvents = record.sendsEvents;
    simCollider->rotationOffset = record.rot_offs;
    simCollider->translationOffset = record.tl_offs;
    simCollider->scaleOffset = record.scl_offs;
    simCollider->ignoreLayers = record.ign_lyr;
    simCollider->selfLayers = record.slf_lyr;
}

// Picks what carries the collider, in this order: a parent's collider, a RigidBody on the same
// object, or a body of its own. A parent with a Collider wins even over a RigidBody here.
void Collider::AttachToBody(Phys::Transform* node) {
    Object* o = owner.Get();
    // Under a parent's collider there is no body: the parent's carries it. The
    // link waits for the parent's Initialize when that has not run yet.
    if (Object* parent = o->GetParent().Get()) {
        if (parent->GetComponent<Collider>() != nullptr) {
            LinkChild(*parent, *o);
            return;
        }
    }
    if (RigidBody* rigidBody = o->GetComponent<RigidBody>()) {
        if (Phys::RigidBody* existing = rigidBody->simBody) {
            // A late collider: the body already there carries it.
            Phys::PhysicsSimulation* sim = Simulation();
            Phys::PhysCollider* collider = simCollider;
            existing->SetCollider(collider);
            ContactRelay::AfterStepIn(o->GetSpace().Get(), [sim, existing, collider] {
                // Checked again, since the body may have lost this collider while the action
                // waited.
                if (existing->GetCollider() == collider) sim->GetBroadPhase().Insert(existing);
            });
        } else {
            rigidBody->BuildBody(node, simCollider);
        }
        // A set carrier tells LinkChild and UnlinkChild to leave this collider alone.
        carrier = rigidBody->simBody;
        return;
    }
    TakeStaticBody(node);
}

// The body made here, unlike carrier, belongs to this component: Destroy marks it for removal.
void Collider::TakeStaticBody(Phys::Transform* node) {
    body = Simulation()->CreateRigidBody(node, simCollider, nullptr);
    body->mode = 1;
    body->ComputeMass();
}

// Each action captures plain pointers, because the members are cleared below before a waiting
// action runs.
void Collider::Destroy() {
    Object* o = owner.Get();
    Space* space = o ? o->GetSpace().Get() : nullptr;
    Phys::PhysicsSimulation* sim = Simulation();
    if (simCollider && sim) {
        Phys::PhysCollider* collider = simCollider;
        if (Phys::RigidBody* own = body) {
            // Its removal frees the collider with it.
            ContactRelay::AfterStepIn(space, [own] { own->MarkForRemoval(); });
        } else if (Phys::RigidBody* carrying = carrier) {
            // The RigidBody lives on (its Destroy would have handed the body over).
            ContactRelay::AfterStepIn(space, [sim, carrying, collider] {
                // Skipped if the body has taken another collider meanwhile; ours is released
                // either way.
                if (carrying->GetCollider() == collider) {
                    sim->GetBroadPhase().Remove(carrying);
                    carrying->SetCollider(nullptr);
                }
                sim->ReleaseCollider(collider);
            });
        } else {
            // Reached by a collider linked under a parent, which has no body to remove.
            ContactRelay::AfterStepIn(space, [sim, collider] { sim->ReleaseCollider(collider); });
        }
    }
    simCollider = nullptr;
    body = nullptr;
    carrier = nullptr;
    proxy.reset();
    ReleaseAsset();
}

// Hands back the asset taken by BuildCollider or SwapShape. Without a resource manager the pointer
// is only forgotten.
void Collider::ReleaseAsset() {
    if (!asset) return;
    if (ResourceManager* resources = ResourcesOf(*this)) resources->ReleaseCollider(asset);
    asset = nullptr;
}

// Gives up the own body but keeps the collider. The body lets go of it before removal, as removing
// a body frees the collider it still holds.
void Collider::DetachSimBody() {
    Phys::RigidBody* own = body;
    if (!own) return;
    body = nullptr;
    Object* o = owner.Get();
    ContactRelay::AfterStepIn(o->GetSpace().Get(), [own] {
        own->SetCollider(nullptr);
        own->MarkForRemoval();
    });
}

// Called from the Initialize of parent and child alike; nothing happens until both are built, so
// the later one makes the link. Repeating it for an existing link does nothing.
void Collider::LinkChild(Object& parent, Object& child) {
    Collider* up = parent.GetComponent<Collider>();
    Collider* down = child.GetComponent<Collider>();
    if (!up || !down || !up->simCollider || !down->simCollider) return;
    // A collider a RigidBody's body carries is that body's, not the parent's.
    if (down->carrier) return;
    if (down->simCollider->GetParent() == up->simCollider) return;
    // Asked for before AddChild, so that in a shared relay the collider leaves its body first.
    down->DetachSimBody();
    Phys::PhysCollider* above = up->simCollider;
    Phys::PhysCollider* below = down->simCollider;
    ContactRelay::AfterStepIn(parent.GetSpace().Get(), [above, below] { above->AddChild(below); });
}

void Collider::UnlinkChild(Object& parent, Object& child) {
    Collider* up = parent.GetComponent<Collider>();
    Collider* down = child.GetComponent<Collider>();
    // A carrier or own body means the child is not hanging from the parent.
    if (!up || !down || !up->simCollider || !down->simCollider || down->carrier || down->body) return;
    Phys::PhysCollider* above = up->simCollider;
    Phys::PhysCollider* below = down->simCollider;
    Phys::PhysicsSimulation* sim = down->Simulation();
    Transform* transform = child.GetComponent<Transform>();
    if (!sim || !transform) return;
    // The body is made now so the component knows it; it joins the broad phase
    // only once the collider has left the parent's tree.
    Phys::RigidBody* own = sim->CreateRigidBody(transform->GetSimTransform(), nullptr, nullptr);
    own->mode = 1;
    // Set before the action runs, so a second UnlinkChild returns early.
    down->body = own;
    ContactRelay::AfterStepIn(parent.GetSpace().Get(), [sim, above, below, own] {
        above->RemoveChild(below);
        own->SetCollider(below);
        sim->GetBroadPhase().Insert(own);
    });
}

void Collider::SendCollisionEvent(Object* receiver, Object* other, glm::vec2 point, glm::vec2 normal, float depth) {
    if (!receiver) return;
    // A local, so handlers must not keep a pointer to it.
    CollisionEvent event;
    if (other) event.other_object = other->GetHandle();
    event.collision_point = point;
    event.normal = normal;
    event.penetration_depth = depth;
    // TypeID stays -1: listeners are found through the list of the event's class.
    // A faulty script handler must not abort the physics step it is called from.
    receiver->DispatchReportingScriptErrors(&event);
}

// ---- registered methods

bool Collider::getGhost() const { return simCollider ? simCollider->ghost : (proxy && proxy->ghost); }

// Writes the live collider if built, else the pending record; with neither, the value is dropped.
// The setters for events, offsets, rotation and layers follow the same rule.
void Collider::setGhost(bool on) {
    if (simCollider)
        simCollider->ghost = on;
    else if (proxy)
        proxy->ghost = on;
}

// With neither collider nor record the answer is true, unlike getGhost's false.
bool Collider::getSendEvents() const { return simCollider ? simCollider->sendsEvents : (!proxy || proxy->sendsEvents); }

void Collider::setSendEvents(bool on) {
    if (simCollider)
        simCollider->sendsEvents = on;
    else if (proxy)
        proxy->sendsEvents = on;
}

bool Collider::getIsColliding() const { return simCollider && simCollider->IsColliding(); }

Phys::AABB Collider::get_aabb() const { return simCollider ? simCollider->GetAABB() : Phys::AABB(); }

glm::vec2 Collider::vpropGetTlateOff() const {
    return simCollider ? simCollider->translationOffset : GetSerializationProxy().tl_offs;
}

void Collider::vpropSetTlateOff(glm::vec2 offset) {
    if (simCollider)
        simCollider->translationOffset = offset;
    else if (proxy)
        proxy->tl_offs = offset;
}

glm::vec2 Collider::vpropGetScaleOff() const {
    return simCollider ? simCollider->scaleOffset : GetSerializationProxy().scl_offs;
}

void Collider::vpropSetScaleOff(glm::vec2 offset) {
    if (simCollider)
        simCollider->scaleOffset = offset;
    else if (proxy)
        proxy->scl_offs = offset;
}

float Collider::vpropRotation() const {
    return simCollider ? simCollider->rotationOffset : GetSerializationProxy().rot_offs;
}

void Collider::vpropRotation(float radians) {
    if (!simCollider) {
        if (proxy) proxy->rot_offs = radians;
        return;
    }
    simCollider->rotationOffset = radians;
    Phys::AABB scratch;
    // Applies the new angle at once; the box it fills is not needed.
    simCollider->UpdateWorldTransform(scratch);
}

bool Collider::getIsEllipse() const {
    return simCollider ? simCollider->IsEllipse() : (proxy && proxy->ellipse);
}

// The ellipse is asked first, since it holds no asset and its recorded name can be empty.
std::string Collider::getColliderName() const {
    if (getIsEllipse()) return kEllipseName;
    if (asset) return asset->filename_or_path;
    return proxy ? proxy->col_nm : std::string("box.json");
}

// Turning the ellipse off selects the default polygon, not the one used before.
void Collider::setEllipse(bool on) {
    if (!simCollider) {
        if (proxy) proxy->SetShape(on, on ? std::string() : std::string("box.json"));
        return;
    }
    SwapShape(on, std::string());
}

// A name is ignored while the shape is an ellipse; call setEllipse(false) first.
void Collider::vpropSetColliderByName(std::string name) {
    if (!simCollider) {
        if (proxy && !proxy->ellipse) proxy->col_nm = std::move(name);
        return;
    }
    if (simCollider->IsEllipse()) return;
    SwapShape(false, name);
}

void Collider::SwapShape(bool ellipse, const std::string& name) {
    ReleaseAsset();
    if (!ellipse) {
        if (ResourceManager* resources = ResourcesOf(*this))
            asset = name.empty() ? resources->getDefaultCollider() : resources->getColliderOrDefault(name.c_str());
    }
    // The narrow phase may be walking the old shape: it is replaced after the step.
    Phys::PhysCollider* collider = simCollider;
    // Null stands for the ellipse in the action below, which works because PolygonOf never returns
    // null.
    const Phys::BasePolygon* polygon = ellipse ? nullptr : PolygonOf(asset);
    ContactRelay::AfterStepIn(owner->GetSpace().Get(), [collider, polygon] {
        if (polygon)
            collider->SetPolygonShape(polygon);
        else
            collider->SetEllipseShape(kEllipseRadii);
        Phys::AABB scratch;
        collider->UpdateWorldTransform(scratch);
    });
}

// Layers 1 and 3 give "1, 3"; an empty mask gives empty text.
std::string Collider::LayersToText(Phys::ColLayerMask mask) {
    std::string text;
    for (int layer = 0; layer < 64; ++layer) {
        if ((mask & Phys::LayerBit(layer)) == 0) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(layer);
    }
    return text;
}

// Splits at spaces only. "3, 5" yields "3," and "5"; from_chars stops at the comma, so both count
// and the output of LayersToText reads back. "3,5" without the space yields only 3. Empty text
// gives an empty mask.
Phys::ColLayerMask Collider::LayersFromText(const std::string& text) {
    Phys::ColLayerMask mask = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        int layer = -1;
        const char* first = text.data() + start;
        const auto [ptr, error] = std::from_chars(first, text.data() + end, layer);
        // Not a number, or too long for one: skipped.
        if (error == std::errc() && ptr != first && layer >= 0 && layer < 64) mask |= Phys::LayerBit(layer);
        // When the last piece ends at size(), start becomes size() + 1 and the loop stops.
        start = end + 1;
    }
    return mask;
}

std::string Collider::vpropGetColLayer() const {
    return LayersToText(simCollider ? simCollider->ignoreLayers : GetSerializationProxy().ign_lyr);
}

// Replaces the whole mask, so text without a valid number clears it.
void Collider::vpropSetColLayer(std::string text) {
    const Phys::ColLayerMask mask = LayersFromText(text);
    if (simCollider)
        simCollider->ignoreLayers = mask;
    else if (proxy)
        proxy->ign_lyr = mask;
}

std::string Collider::vpropGetSelfLayer() const {
    return LayersToText(simCollider ? simCollider->selfLayers : GetSerializationProxy().slf_lyr);
}

void Collider::vpropSetSelfLayer(std::string text) {
    const Phys::ColLayerMask mask = LayersFromText(text);
    if (simCollider)
        simCollider->selfLayers = mask;
    else if (proxy)
        proxy->slf_lyr = mask;
}

// Needs both colliders built; a call made earlier is not remembered.
void Collider::ignoreObj(GameObjHandle other) {
    Object* o = other.Get();
    Collider* theirs = o ? o->GetComponent<Collider>() : nullptr;
    if (!theirs || !theirs->simCollider || !simCollider) return;
    Phys::PhysCollider::IgnoreEachOther(simCollider, theirs->simCollider);
}

void Collider::unignoreObj(GameObjHandle other) {
    Object* o = other.Get();
    Collider* theirs = o ? o->GetComponent<Collider>() : nullptr;
    if (!theirs || !theirs->simCollider || !simCollider) return;
    Phys::PhysCollider::StopIgnoringEachOther(simCollider, theirs->simCollider);
}

void Collider::onLogicUpdate(const LogicUpdateEvent*) {
    Phys::PhysicsSimulation* sim = Simulation();
    // Draws only when the simulation has a debug drawer and collider drawing is on.
    if (!sim || !simCollider || !sim->debugDraw || !sim->drawColliders) return;
    const glm::vec3 colour = simCollider->IsColliding() ? sim->hitColour : sim->normalColour;
    DrawDebugShape(simCollider->GetShape(), colour, owner->GetSpace(), 3.0f);
}

}  // namespace QX
