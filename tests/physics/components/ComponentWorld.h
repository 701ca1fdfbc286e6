#pragma once
// A space of a scratch session with the default assets, objects made with a
// Transform and the physics components, and frames stepped by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "EventRecorder.h"
#include "LevelTestSupport.h"
#include "core/EventFunctors.h"
#include "core/Events.h"
#include "physics/Phys/Body.h"
#include "physics/Phys/PhysCollider.h"
#include "physics/Phys/PhysicsSimulation.h"
#include "serialization/FieldCodecs.h"
#include "serialization/PhysColliderProxyObject.h"
#include "serialization/RigidBodySerializationProxy.h"

namespace QX::Testing {

// Calls a function for every event of kind E the owner dispatches.
template <class E>
class Handler final : public EventFunctors::FunctorBase {
 public:
  explicit Handler(std::function<void(const E&)> f) : call(std::move(f)) { type = E::StaticType; }
  void Invoke(const EventBase* event) override { call(*static_cast<const E*>(event)); }
  const std::type_info& EventClass() const override { return typeid(E); }

 private:
  std::function<void(const E&)> call;
};

template <class E, class Owner>
void OnEvent(Owner& owner, std::function<void(const E&)> f) {
  owner.AddFunctor(new Handler<E>(std::move(f)));
}

class ComponentWorld : public LevelTest {
 protected:
  enum Parts { kCollider = 1, kBody = 2, kBoth = 3 };

  Phys::PhysicsSimulation& Sim() { return *space->GetPhysicsSim(); }

  // An object with a Transform at `position` and the asked components, not initialised.
  Object* Make(const std::string& name, glm::vec2 position, int parts, glm::vec2 scale = {1, 1}) {
    Object* o = space->CreateObject(name).Get();
    Transform* t = o->CreateComponent<Transform>();
    t->SetLocalTranslation(position);
    t->SetLocalScale(scale);
    if (parts & kBody) o->CreateComponent<RigidBody>();
    if (parts & kCollider) o->CreateComponent<Collider>();
    return o;
  }

  Object* Place(const std::string& name, glm::vec2 position, int parts, glm::vec2 scale = {1, 1}) {
    Object* o = Make(name, position, parts, scale);
    o->InitializeObject();
    return o;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) space->Update(1.0f / 60.0f);
  }

  using Changes = std::vector<std::pair<const char*, Json::Value>>;
  // Whole records as the engine writes them (every key), with some values changed;
  // an absent key would read as the zero value.
  static Json::Value ColliderRecord(const Changes& changes) {
    PhysColliderProxyObject defaults;
    defaults.ign_lyr = 0;  // meets everything on layer 0
    return Changed(Serialize(defaults), changes);
  }
  static Json::Value BodyRecord(const Changes& changes) { return Changed(Serialize(RigidBodySerializationProxy{}), changes); }
  static Json::Value Record(const std::string& name, glm::vec2 position, const Json::Value& body,
                            const Json::Value& collider, glm::vec2 scale = {1, 1}) {
    Json::Value r;
    r["name"] = name;
    r["Transform"]["localpos"]["x"] = position.x;
    r["Transform"]["localpos"]["y"] = position.y;
    r["Transform"]["localscl"]["x"] = scale.x;
    r["Transform"]["localscl"]["y"] = scale.y;
    r["Transform"]["rotation"] = 0.0f;
    if (!body.isNull()) r["RigidBody"] = body;
    if (!collider.isNull()) r["Collider"] = collider;
    return r;
  }
  static Json::Value Changed(Json::Value record, const Changes& changes) {
    for (const auto& [key, value] : changes) record[key] = value;
    return record;
  }

  static glm::vec2 At(Object* o) { return o->GetComponent<Transform>()->GetWorldTranslation(); }

  // Live bodies of the simulation after its last step.
  int LiveBodies() {
    int n = 0;
    for (Phys::RigidBody* b : Sim().GetBodies()) n += !b->IsMarkedForRemoval();
    return n;
  }
};

}  // namespace QX::Testing
