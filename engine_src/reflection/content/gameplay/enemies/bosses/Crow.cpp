// The registration of the classes of engine_src/gameplay/enemies/bosses/crow/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Events.h"
#include "gameplay/enemies/bosses/crow/BirdHead.h"
#include "gameplay/enemies/bosses/crow/BirdNode.h"
#include "gameplay/enemies/bosses/crow/BirdSwarm.h"
#include "gameplay/enemies/bosses/crow/BossReconstructSafe.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Describes the bird classes and BossReconstructSafe to the rtti_container, so that their members
// can be found by text. Each function names its class once as C, builds local tables that pair a
// written signature or field name with the address of the member, and ends in one RegisterClass
// call. The functions share nothing but the container passed in. The tables end with the function,
// so RegisterClass must have finished with them, or have copied what it keeps, before it returns.
void RegisterBirdNode(rtti_container& db) {
  using C = QX::BirdNode;
  // The first text of a row is the name, a space and the parameter list, and the second is the
  // return type. The compiler checks the signature given to BindMethodAs but not these literals,
  // so changing a method such as GetLeftSpike means editing the text as well.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"FakeDestroy ()", "void", reg::BindMethodAs<C, void(), &C::FakeDestroy>()},
    {"GetLeftSpike ()", "TransformHandle", reg::BindMethodAs<C, TransformHandle(), &C::GetLeftSpike>()},
    {"GetRightSpike ()", "TransformHandle", reg::BindMethodAs<C, TransformHandle(), &C::GetRightSpike>()},
  };
  // No row here carries reg::Property, not even the plain numbers such as speed or leg_length. The
  // rows stop after the third value and leave the rest at its default. WingState and NodeState
  // need the fifth value, so they write {} for the fourth; without it, true would land in the
  // place of the flags.
  const reg::FieldRow fields[] = {
    {"IAmDead", "bool", reg::FieldOf<C, bool>(&C::IAmDead)},
    {"nodeNumber", "int", reg::FieldOf<C, int>(&C::nodeNumber)},
    {"maxSpeedQuotient", "float", reg::FieldOf<C, float>(&C::maxSpeedQuotient)},
    {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
    {"desiredDistance", "float", reg::FieldOf<C, float>(&C::desiredDistance)},
    {"DisableBehavior", "bool", reg::FieldOf<C, bool>(&C::DisableBehavior)},
    {"head", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::head)},
    {"Next", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::Next)},
    {"Previous", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::Previous)},
    {"leg_Left", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::leg_Left)},
    {"leg_Right", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::leg_Right)},
    {"leg_spread", "float", reg::FieldOf<C, float>(&C::leg_spread)},
    {"leg_length", "float", reg::FieldOf<C, float>(&C::leg_length)},
    {"leg_rotation", "float", reg::FieldOf<C, float>(&C::leg_rotation)},
    {"HasWings", "bool", reg::FieldOf<C, bool>(&C::HasWings)},
    {"HasSpikes", "bool", reg::FieldOf<C, bool>(&C::HasSpikes)},
    {"HasSpikesAtAll", "bool", reg::FieldOf<C, bool>(&C::HasSpikesAtAll)},
    {"SpikeDistanceOffset", "float", reg::FieldOf<C, float>(&C::SpikeDistanceOffset)},
    {"WingState", "QX::BirdNode::WingStates", reg::FieldOf<C, QX::BirdNode::WingStates>(&C::WingState), {}, true},
    {"NodeState", "QX::BirdNode::NodeStates", reg::FieldOf<C, QX::BirdNode::NodeStates>(&C::NodeState), {}, true},
    {"ReverseMovement", "bool", reg::FieldOf<C, bool>(&C::ReverseMovement)},
    {"chase_minSpeed", "float", reg::FieldOf<C, float>(&C::chase_minSpeed)},
    {"chase_maxSpeed", "float", reg::FieldOf<C, float>(&C::chase_maxSpeed)},
    {"chase_acceleration", "float", reg::FieldOf<C, float>(&C::chase_acceleration)},
  };
  reg::RegisterClass<C>(db, "QX::BirdNode", methods, fields);
}

void RegisterBirdHead(rtti_container& db) {
  using C = QX::BirdHead;
  const reg::MethodRow methods[] = {
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // These rows also go without reg::Property. A field is flagged class by class, not by its name,
  // so copying a row from another class can change what is registered for it.
  const reg::FieldRow fields[] = {
    {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
    {"acceleration", "float", reg::FieldOf<C, float>(&C::acceleration)},
    {"minimumSpeed", "float", reg::FieldOf<C, float>(&C::minimumSpeed)},
  };
  reg::RegisterClass<C>(db, "QX::BirdHead", methods, fields);
}

void RegisterBirdSwarm(rtti_container& db) {
  using C = QX::BirdSwarm;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The rows take two shapes. The component_id row has empty flags and a closing true, while the
  // settings have reg::Property and no fifth value. For example, amount fills four slots,
  // {"amount", "int", its address, {reg::Property}}, and the fifth keeps its default. A new
  // setting should follow the second shape to be registered like its neighbours.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"amount", "int", reg::FieldOf<C, int>(&C::amount), {reg::Property}},
    {"minLength", "int", reg::FieldOf<C, int>(&C::minLength), {reg::Property}},
    {"maxLength", "int", reg::FieldOf<C, int>(&C::maxLength), {reg::Property}},
    {"minDistanceFromTarget_x", "float", reg::FieldOf<C, float>(&C::minDistanceFromTarget_x), {reg::Property}},
    {"maxDistanceFromTarget_x", "float", reg::FieldOf<C, float>(&C::maxDistanceFromTarget_x), {reg::Property}},
    {"minDistanceFromTarget_y", "float", reg::FieldOf<C, float>(&C::minDistanceFromTarget_y), {reg::Property}},
    {"maxDistanceFromTarget_y", "float", reg::FieldOf<C, float>(&C::maxDistanceFromTarget_y), {reg::Property}},
    {"NeverHasHearts", "bool", reg::FieldOf<C, bool>(&C::NeverHasHearts), {reg::Property}},
    {"AlwaysHasAtLeastOneHeart", "bool", reg::FieldOf<C, bool>(&C::AlwaysHasAtLeastOneHeart), {reg::Property}},
    {"NeverSpringsTrap", "bool", reg::FieldOf<C, bool>(&C::NeverSpringsTrap), {reg::Property}},
    {"AlwaysSpringsTrap", "bool", reg::FieldOf<C, bool>(&C::AlwaysSpringsTrap), {reg::Property}},
    {"secondAnchor", "std::string", reg::FieldOf<C, std::string>(&C::secondAnchor), {reg::Property}},
    {"thirdAnchor", "std::string", reg::FieldOf<C, std::string>(&C::thirdAnchor), {reg::Property}},
    {"trapTriggerName", "std::string", reg::FieldOf<C, std::string>(&C::trapTriggerName), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::BirdSwarm", methods, fields);
}

void RegisterBossReconstructSafe(rtti_container& db) {
  using C = QX::BossReconstructSafe;
  // The event handlers are bound with a pointer to a const event, and the const and the asterisk
  // are part of the text too. A handler changed to take another event needs the new type in both
  // the literal and the signature.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
    {"OnReconstructOver (const QX::BossReconstructOverEvent *)", "void", reg::BindMethodAs<C, void(const QX::BossReconstructOverEvent *), &C::OnReconstructOver>()},
    {"OnTriggered (const QX::EnvironmentTriggerEvent *)", "void", reg::BindMethodAs<C, void(const QX::EnvironmentTriggerEvent *), &C::OnTriggered>()},
  };
  // The class registers no fields, and C++ has no arrays of zero length, so {} stands in for the
  // table. Once a field is to be registered, declare a fields array and pass it here instead.
  reg::RegisterClass<C>(db, "QX::BossReconstructSafe", methods, {});
}

}  // namespace rtti::content
