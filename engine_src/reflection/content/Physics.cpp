// The registration of the classes of engine_src/physics/, one function a class;
// RegisterAll runs them in the order of registration.

#include "core/Events.h"
#include "core/Transform.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Describes two physics component classes to the reflection database, so that their methods are
// known there by name and signature. Each function builds a constant table on the stack, one row a
// method, and hands it to RegisterClass with the class's text name, an empty field list and a
// dependency on QX::Transform. A row ties the signature as text to a binding of the real member,
// and a row that belongs to a property also carries a Getter or Setter label. The functions share
// no state except the database passed in by reference, which is where the result of each one ends
// up.
void RegisterRigidBody(rtti_container& db) {
  using C = QX::RigidBody;
  // A row spells one signature several times: the text in the first column, the return type in the
  // second, and the template arguments of BindMethodAs. The compiler can check only the last, so
  // the texts must be edited by hand along with it. The halves of a property meet through an
  // identical label: "Velocity" stands on both vpropGetVelocity and vpropSetVelocity, and a label
  // changed on one side alone would split the pair. This holds for the long Body Mode label too,
  // whose legend maps the unsigned int, so 1 means Static. From GetSimBody on, the rows are plain
  // methods without a label.
  const reg::MethodRow methods[] = {
    {"vpropGetPhysMatName ()", "std::string", reg::BindMethodAs<C, std::string(), &C::vpropGetPhysMatName>(), {reg::Getter<"Physics Material">}},
    {"vpropSetPhysMatName (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::vpropSetPhysMatName>(), {reg::Setter<"Physics Material">}},
    {"vpropGetVelocity ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vpropGetVelocity>(), {reg::Getter<"Velocity">}},
    {"vpropSetVelocity (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vpropSetVelocity>(), {reg::Setter<"Velocity">}},
    {"vpropGetAVelocity ()", "float", reg::BindMethodAs<C, float(), &C::vpropGetAVelocity>(), {reg::Getter<"Angular Velocity">}},
    {"vpropSetAVelocity (float)", "void", reg::BindMethodAs<C, void(float), &C::vpropSetAVelocity>(), {reg::Setter<"Angular Velocity">}},
    {"vpropGetAccel ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vpropGetAccel>(), {reg::Getter<"Acceleration">}},
    {"vpropSetAccel (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vpropSetAccel>(), {reg::Setter<"Acceleration">}},
    {"vpropGetAAcceleration ()", "float", reg::BindMethodAs<C, float(), &C::vpropGetAAcceleration>(), {reg::Getter<"Angular Acceleration">}},
    {"vpropSetAAcceleration (float)", "void", reg::BindMethodAs<C, void(float), &C::vpropSetAAcceleration>(), {reg::Setter<"Angular Acceleration">}},
    {"vpropGetGravityMult ()", "float", reg::BindMethodAs<C, float(), &C::vpropGetGravityMult>(), {reg::Getter<"Grav Multiplier">}},
    {"vpropSetGravityMult (float)", "void", reg::BindMethodAs<C, void(float), &C::vpropSetGravityMult>(), {reg::Setter<"Grav Multiplier">}},
    {"vpropGetActive ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetActive>(), {reg::Getter<"Active(Includes collider)">}},
    {"vpropSetActive (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetActive>(), {reg::Setter<"Active(Includes collider)">}},
    {"vpropGetignore_drag ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetignore_drag>(), {reg::Getter<"Ignore Drag">}},
    {"vpropSetignore_drag (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetignore_drag>(), {reg::Setter<"Ignore Drag">}},
    {"vpropGetIgnoreGravity ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetIgnoreGravity>(), {reg::Getter<"Ignore Gravity">}},
    {"vpropSetIgnoreGravity (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetIgnoreGravity>(), {reg::Setter<"Ignore Gravity">}},
    {"vpropGetPositionallyLocked ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetPositionallyLocked>(), {reg::Getter<"Lock Position">}},
    {"vpropSetPositionallyLocked (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetPositionallyLocked>(), {reg::Setter<"Lock Position">}},
    {"vpropGetRotationallLocked ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetRotationallLocked>(), {reg::Getter<"Lock Rotation">}},
    {"vpropSetRotationallLocked (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetRotationallLocked>(), {reg::Setter<"Lock Rotation">}},
    {"vpropGetAllowSleep ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetAllowSleep>(), {reg::Getter<"Allow Sleep">}},
    {"vpropSetAllowSleep (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetAllowSleep>(), {reg::Setter<"Allow Sleep">}},
    {"vpropGetBodyMode ()", "unsigned int", reg::BindMethodAs<C, unsigned int(), &C::vpropGetBodyMode>(), {reg::Getter<"Body Mode(0: Dynamic) (1: Static) (2: CollisionStatic)">}},
    {"vpropSetBodyMode (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::vpropSetBodyMode>(), {reg::Setter<"Body Mode(0: Dynamic) (1: Static) (2: CollisionStatic)">}},
    {"GetSimBody ()", "Phys::RigidBody *", reg::BindMethodAs<C, Phys::RigidBody *(), &C::GetSimBody>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"set_physics_material (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::set_physics_material>()},
    {"lock_position ()", "void", reg::BindMethodAs<C, void(), &C::lock_position>()},
    {"lock_rotation ()", "void", reg::BindMethodAs<C, void(), &C::lock_rotation>()},
    {"unlock_position ()", "void", reg::BindMethodAs<C, void(), &C::unlock_position>()},
    {"unlock_rotation ()", "void", reg::BindMethodAs<C, void(), &C::unlock_rotation>()},
    {"is_positionally_locked ()", "bool", reg::BindMethodAs<C, bool(), &C::is_positionally_locked>()},
    {"is_rotationally_locked ()", "bool", reg::BindMethodAs<C, bool(), &C::is_rotationally_locked>()},
    {"set_angular_velocity (float)", "void", reg::BindMethodAs<C, void(float), &C::set_angular_velocity>()},
    {"add_angular_velocity (float)", "void", reg::BindMethodAs<C, void(float), &C::add_angular_velocity>()},
    {"get_angular_velocity ()", "float", reg::BindMethodAs<C, float(), &C::get_angular_velocity>()},
    {"add_angular_acceleration (float)", "void", reg::BindMethodAs<C, void(float), &C::add_angular_acceleration>()},
    {"set_angular_acceleration (float)", "void", reg::BindMethodAs<C, void(float), &C::set_angular_acceleration>()},
    {"get_angular_acceleration ()", "float", reg::BindMethodAs<C, float(), &C::get_angular_acceleration>()},
  };
  // The empty braces are the field list: the class offers its state through the get and set rows
  // above and not through raw members. The dependency names Transform as text, so it has to match
  // the name under which that class is registered, and renaming the C++ type would not make this
  // line fail to compile. The table is a local that ends with this function, so nothing may keep a
  // pointer into it after the call.
  reg::RegisterClass<C>(db, "QX::RigidBody", methods, {}, reg::Dependencies<C, "QX::Transform">);
}

// Works like RegisterRigidBody, but part of the surface appears twice: ghost, ellipse, event
// sending and the collider name each have a labelled property row and also a plain method under a
// different name. For example, vpropSetGhost carries the label "Ghost" while setGhost carries
// none. The two are separate members of the class, so a change to the signature of one does not
// carry over to the row of the other.
void RegisterCollider(rtti_container& db) {
  using C = QX::Collider;
  // Both vpropRotation rows go through QX_REFLECT_METHOD because the name is overloaded: the bare
  // address of an overload set has no single type, so the signature beside it must pick the
  // member. float() selects the getter and void(float) the setter, and the text in brackets keeps
  // the two rows apart. Labels do not always follow the method names: the ColLayer pair is shown
  // as "Ignore Layer" and the SelfLayer pair as "Collision Layer", so check the label before
  // editing either. Layers cross this table as std::string, not as masks.
  const reg::MethodRow methods[] = {
    {"vpropGetColliderName ()", "std::string", reg::BindMethodAs<C, std::string(), &C::vpropGetColliderName>(), {reg::Getter<"Collider">}},
    {"vpropSetColliderByName (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::vpropSetColliderByName>(), {reg::Setter<"Collider">}},
    {"vpropGetTlateOff ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vpropGetTlateOff>(), {reg::Getter<"Translation Offset">}},
    {"vpropSetTlateOff (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vpropSetTlateOff>(), {reg::Setter<"Translation Offset">}},
    {"vpropGetScaleOff ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vpropGetScaleOff>(), {reg::Getter<"Scale Offset">}},
    {"vpropSetScaleOff (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vpropSetScaleOff>(), {reg::Setter<"Scale Offset">}},
    {"vpropRotation ()", "float", reg::BindMethodAs<C, float(), QX_REFLECT_METHOD(vpropRotation)>(), {reg::Getter<"Rotation Offset">}},
    {"vpropRotation (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(vpropRotation)>(), {reg::Setter<"Rotation Offset">}},
    {"vpropGetSendsEvents ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetSendsEvents>(), {reg::Getter<"SendsEvents">}},
    {"vpropSetSendsEvents (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetSendsEvents>(), {reg::Setter<"SendsEvents">}},
    {"vpropGetGhost ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetGhost>(), {reg::Getter<"Ghost">}},
    {"vpropSetGhost (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetGhost>(), {reg::Setter<"Ghost">}},
    {"vpropGetEllipse ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetEllipse>(), {reg::Getter<"Ellipse">}},
    {"vpropSetEllipse (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetEllipse>(), {reg::Setter<"Ellipse">}},
    {"vpropGetColLayer ()", "std::string", reg::BindMethodAs<C, std::string(), &C::vpropGetColLayer>(), {reg::Getter<"Ignore Layer">}},
    {"vpropSetColLayer (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::vpropSetColLayer>(), {reg::Setter<"Ignore Layer">}},
    {"vpropGetSelfLayer ()", "std::string", reg::BindMethodAs<C, std::string(), &C::vpropGetSelfLayer>(), {reg::Getter<"Collision Layer">}},
    {"vpropSetSelfLayer (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::vpropSetSelfLayer>(), {reg::Setter<"Collision Layer">}},
    {"ignoreObj (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::ignoreObj>()},
    {"unignoreObj (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::unignoreObj>()},
    {"getColliderName ()", "std::string", reg::BindMethodAs<C, std::string(), &C::getColliderName>()},
    {"getIsColliding ()", "bool", reg::BindMethodAs<C, bool(), &C::getIsColliding>()},
    {"setGhost (bool)", "void", reg::BindMethodAs<C, void(bool), &C::setGhost>()},
    {"setEllipse (bool)", "void", reg::BindMethodAs<C, void(bool), &C::setEllipse>()},
    {"getIsEllipse ()", "bool", reg::BindMethodAs<C, bool(), &C::getIsEllipse>()},
    {"getSendEvents ()", "bool", reg::BindMethodAs<C, bool(), &C::getSendEvents>()},
    {"setSendEvents (bool)", "void", reg::BindMethodAs<C, void(bool), &C::setSendEvents>()},
    {"getGhost ()", "bool", reg::BindMethodAs<C, bool(), &C::getGhost>()},
    {"get_aabb ()", "Phys::AABB", reg::BindMethodAs<C, Phys::AABB(), &C::get_aabb>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"onLogicUpdate (const QX::LogicUpdateEvent *)", "void", reg::BindMethodAs<C, void(const QX::LogicUpdateEvent *), &C::onLogicUpdate>()},
  };
  // The class name here is the registered identity of the type, written in full with its namespace
  // even though QX is open in this file. Like the rigid body, a collider declares QX::Transform as
  // what it depends on, and it passes no raw fields.
  reg::RegisterClass<C>(db, "QX::Collider", methods, {}, reg::Dependencies<C, "QX::Transform">);
}

}  // namespace rtti::content
