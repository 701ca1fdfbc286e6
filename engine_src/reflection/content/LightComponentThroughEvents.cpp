// The stretch of the registration from the light component, the rigid body and its record, the event base and the event structures, in registration order: each
// type with its methods, then its fields.
#include "core/Events.h"
#include "graphics/LightComponent.h"
#include "physics/Phys/Body.h"
#include "physics/RigidBody.h"
#include "serialization/RigidBodySerializationProxy.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Describes a run of engine types to db so they can be looked up by name at run time: two
// components, a serialization record, the event base and the event payloads. Each type gets its
// own braced block, which aliases the class to C, builds local tables of method or field rows
// where it has some, and ends with one RegisterClass call. The braces matter because C, methods
// and fields are redeclared from block to block. Nothing is returned and no guard stops a second
// call, so running it twice repeats the whole sequence on db. Blocks run top to bottom, which
// fixes the order in which db receives the types.
void RegisterLightComponentThroughEvents(rtti_container& db) {
  {  // QX::LightComponent
    using C = QX::LightComponent;
    // A row holds the signature as text, the return type as text, the binding, and optionally a
    // list of attributes. The types are therefore written twice: making SetDepth take a float
    // means editing both the "(int)" in the text and the void(int) in the template argument. The
    // member pointer is itself a template argument, so it is fixed at compile time. A property is
    // formed by two rows whose Getter and Setter carry the same label, such as "Depth"; the label
    // is free text and need not match the method, as "Quadratic %" shows. ColorProp sits on the
    // getter row only.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"flubdate (float)", "void", reg::BindMethodAs<C, void(float), &C::flubdate>()},
      {"EditorUpdate ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdate>()},
      {"GetDepth ()", "int", reg::BindMethodAs<C, int(), &C::GetDepth>(), {reg::Getter<"Depth">}},
      {"SetDepth (int)", "void", reg::BindMethodAs<C, void(int), &C::SetDepth>(), {reg::Setter<"Depth">}},
      {"GetIntensity ()", "float", reg::BindMethodAs<C, float(), &C::GetIntensity>(), {reg::Getter<"Intensity">}},
      {"SetIntensity (float)", "void", reg::BindMethodAs<C, void(float), &C::SetIntensity>(), {reg::Setter<"Intensity">}},
      {"GetQuadraticvsLinear ()", "float", reg::BindMethodAs<C, float(), &C::GetQuadraticvsLinear>(), {reg::Getter<"Quadratic %">}},
      {"SetQuadraticvsLinear (float)", "void", reg::BindMethodAs<C, void(float), &C::SetQuadraticvsLinear>(), {reg::Setter<"Quadratic %">}},
      {"GetRadius ()", "float", reg::BindMethodAs<C, float(), &C::GetRadius>(), {reg::Getter<"Radius">}},
      {"SetRadius (float)", "void", reg::BindMethodAs<C, void(float), &C::SetRadius>(), {reg::Setter<"Radius">}},
      {"GetColor ()", "glm::vec4", reg::BindMethodAs<C, glm::vec4(), &C::GetColor>(), {reg::ColorProp, reg::Getter<"Color">}},
      {"SetColor (glm::vec4)", "void", reg::BindMethodAs<C, void(glm::vec4), &C::SetColor>(), {reg::Setter<"Color">}},
      {"GetLightType ()", "QX::LightType", reg::BindMethodAs<C, QX::LightType(), &C::GetLightType>(), {reg::Getter<"Light Type">}},
      {"SetLightType (QX::LightType)", "void", reg::BindMethodAs<C, void(QX::LightType), &C::SetLightType>(), {reg::Setter<"Light Type">}},
      {"RecalculateLightConstants ()", "void", reg::BindMethodAs<C, void(), &C::RecalculateLightConstants>(), {reg::Button<"PANIC BUTTON">}},
    };
    // The empty braces hold the place of the field table, so this type is exposed through its
    // methods alone. The last argument names QX::Transform as a dependency in plain text, so
    // renaming that class would not be caught by the compiler here.
    reg::RegisterClass<C>(db, "QX::LightComponent", methods, {}, reg::Dependencies<C, "QX::Transform">);
  }
  {  // QX::RigidBody
    using C = QX::RigidBody;
    // The table has two groups. The vprop rows come in getter and setter pairs and carry property
    // labels; the rows from GetSimBody down have no attributes and are plain callable methods.
    // Some state is reachable through both, for example angular velocity through vpropSetAVelocity
    // and set_angular_velocity. Body mode travels as a bare unsigned int and its meanings live
    // only in the label, so 2 stands for CollisionStatic and nothing in the row limits the value
    // to 0 through 2. That long label has to stay identical in both rows. GetSimBody hands out a
    // raw pointer to Phys::RigidBody, a different class from C.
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
    // As with the light component, the field table is empty and QX::Transform is declared as a
    // dependency. These two components are the only types in this function that pass a dependency
    // list.
    reg::RegisterClass<C>(db, "QX::RigidBody", methods, {}, reg::Dependencies<C, "QX::Transform">);
  }
  {  // QX::RigidBodySerializationProxy
    using C = QX::RigidBodySerializationProxy;
    // With both tables empty, the type is registered by name and class only. A member added to
    // this class stays out of its description until a row is written for it here.
    reg::RegisterClass<C>(db, "QX::RigidBodySerializationProxy", {}, {});
  }
  {  // QX::EventBase
    using C = QX::EventBase;
    // Unlike the component accessors above, GetTypeID and SetTypeID carry no Getter or Setter
    // attribute, so these rows describe them as ordinary methods and do not form a labelled
    // property.
    const reg::MethodRow methods[] = {
      {"IsTypeIDSet ()", "bool", reg::BindMethodAs<C, bool(), &C::IsTypeIDSet>()},
      {"GetTypeID ()", "int", reg::BindMethodAs<C, int(), &C::GetTypeID>()},
      {"SetTypeID (int)", "void", reg::BindMethodAs<C, void(int), &C::SetTypeID>()},
    };
    // FieldOf receives a pointer to the data member, so TypeID has to be accessible from this
    // function; making it private would break the build. The row exposes the member directly,
    // which means a write through it does not pass through SetTypeID.
    const reg::FieldRow fields[] = {
      {"TypeID", "int", reg::FieldOf<C, int>(&C::TypeID)},
    };
    // This is the only block that supplies both tables. Methods go before fields in the argument
    // list, which is why types with fields alone pass empty braces first. The event structures
    // below are registered without naming this type as a base in their calls.
    reg::RegisterClass<C>(db, "QX::EventBase", methods, fields);
  }
  {  // QX::LogicUpdateEvent
    using C = QX::LogicUpdateEvent;
    // The field name and type are given as text while the binding names the real member and type
    // again. Renaming dt breaks the build at &C::dt but leaves the "dt" string as it was, so both
    // need editing together.
    const reg::FieldRow fields[] = {
      {"dt", "float", reg::FieldOf<C, float>(&C::dt)},
    };
    // Both the row table and C end at the closing brace, so RegisterClass has to finish with the
    // array before it returns. The strings inside the rows are literals and live for the whole
    // program.
    reg::RegisterClass<C>(db, "QX::LogicUpdateEvent", {}, fields);
  }
  {  // QX::PickUpEvent
    using C = QX::PickUpEvent;
    // TransformHandle is written without a namespace in the text as well as in the code, while
    // types such as QX::CameraTrigger are written in full. The text is what a lookup by type name
    // would see, so keep the spelling the same wherever the type appears.
    const reg::FieldRow fields[] = {
      {"player", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::player)},
      {"IsActuallyPlayer", "bool", reg::FieldOf<C, bool>(&C::IsActuallyPlayer)},
    };
    reg::RegisterClass<C>(db, "QX::PickUpEvent", {}, fields);
  }
  {  // QX::CollisionEvent
    using C = QX::CollisionEvent;
    // Describes a single contact: one object handle, one point, one normal and one depth.
    // HoldCollisionInfoEvent below carries the same four kinds of value as lists.
    const reg::FieldRow fields[] = {
      {"other_object", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::other_object)},
      {"collision_point", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::collision_point)},
      {"normal", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::normal)},
      {"penetration_depth", "float", reg::FieldOf<C, float>(&C::penetration_depth)},
    };
    reg::RegisterClass<C>(db, "QX::CollisionEvent", {}, fields);
  }
  {  // QX::HoldCollisionInfoEvent
    using C = QX::HoldCollisionInfoEvent;
    // After the owner name, the four vectors follow the order and element types of the
    // CollisionEvent fields: handles, points, normals, depths. They are separate containers, and
    // nothing in these rows ties their lengths together, so code reading them by a shared index
    // has to check the sizes itself.
    const reg::FieldRow fields[] = {
      {"m_OwnerName", "std::string", reg::FieldOf<C, std::string>(&C::m_OwnerName)},
      {"m_CollidingObjects", "std::vector<GameObjHandle>", reg::FieldOf<C, std::vector<GameObjHandle>>(&C::m_CollidingObjects)},
      {"m_CollisionPoints", "std::vector<glm::vec2>", reg::FieldOf<C, std::vector<glm::vec2>>(&C::m_CollisionPoints)},
      {"m_CollisionNormals", "std::vector<glm::vec2>", reg::FieldOf<C, std::vector<glm::vec2>>(&C::m_CollisionNormals)},
      {"m_PenetrationDepths", "std::vector<float>", reg::FieldOf<C, std::vector<float>>(&C::m_PenetrationDepths)},
    };
    reg::RegisterClass<C>(db, "QX::HoldCollisionInfoEvent", {}, fields);
  }
  {  // QX::BossDeadEvent
    using C = QX::BossDeadEvent;
    // An event with no rows has nothing described beyond its type, so code working through the
    // reflection data can tell it apart by type but finds no payload to read.
    reg::RegisterClass<C>(db, "QX::BossDeadEvent", {}, {});
  }
  {  // QX::BossReconstructOverEvent
    using C = QX::BossReconstructOverEvent;
    reg::RegisterClass<C>(db, "QX::BossReconstructOverEvent", {}, {});
  }
  {  // QX::KillBossOnCheatsEvent
    using C = QX::KillBossOnCheatsEvent;
    reg::RegisterClass<C>(db, "QX::KillBossOnCheatsEvent", {}, {});
  }
  {  // QX::CameraTriggerEvent
    using C = QX::CameraTriggerEvent;
    // The two tnt::Axis members, targetAxis and axis, differ only by name, so a swapped binding
    // would still compile; check the text against the member pointer when editing. The same holds
    // for the run of float rows. The self row exposes a raw pointer, and the description says
    // nothing about who owns the object or how long it lives.
    const reg::FieldRow fields[] = {
      {"changeOverTime", "bool", reg::FieldOf<C, bool>(&C::changeOverTime)},
      {"targetAxis", "tnt::Axis", reg::FieldOf<C, tnt::Axis>(&C::targetAxis)},
      {"theTime", "float", reg::FieldOf<C, float>(&C::theTime)},
      {"triggerBegin", "float", reg::FieldOf<C, float>(&C::triggerBegin)},
      {"triggerEnd", "float", reg::FieldOf<C, float>(&C::triggerEnd)},
      {"axis", "tnt::Axis", reg::FieldOf<C, tnt::Axis>(&C::axis)},
      {"newAnchor", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::newAnchor)},
      {"newWeight", "float", reg::FieldOf<C, float>(&C::newWeight)},
      {"newZoom", "float", reg::FieldOf<C, float>(&C::newZoom)},
      {"newTilt", "float", reg::FieldOf<C, float>(&C::newTilt)},
      {"self", "QX::CameraTrigger *", reg::FieldOf<C, QX::CameraTrigger *>(&C::self)},
      {"thisIsAResetTrigger", "bool", reg::FieldOf<C, bool>(&C::thisIsAResetTrigger)},
      {"hardSetTrigger", "bool", reg::FieldOf<C, bool>(&C::hardSetTrigger)},
    };
    reg::RegisterClass<C>(db, "QX::CameraTriggerEvent", {}, fields);
  }
  {  // QX::ToggleInputEvent
    using C = QX::ToggleInputEvent;
    // SetInput is a bool data member despite its verb-like name, so it belongs in a field table
    // and is bound with FieldOf, not BindMethodAs.
    const reg::FieldRow fields[] = {
      {"SetInput", "bool", reg::FieldOf<C, bool>(&C::SetInput)},
    };
    reg::RegisterClass<C>(db, "QX::ToggleInputEvent", {}, fields);
  }
  {  // QX::KillYourselfEvent
    using C = QX::KillYourselfEvent;
    reg::RegisterClass<C>(db, "QX::KillYourselfEvent", {}, {});
  }
  {  // QX::SwitchChangeEvent
    using C = QX::SwitchChangeEvent;
    // Here the second flag is spelled IsSetup, whereas the canvas events further down use IsSetUp.
    // Lookups by name that respect case will treat them as different fields, so copy the spelling
    // from the right block.
    const reg::FieldRow fields[] = {
      {"NewState", "bool", reg::FieldOf<C, bool>(&C::NewState)},
      {"IsSetup", "bool", reg::FieldOf<C, bool>(&C::IsSetup)},
    };
    reg::RegisterClass<C>(db, "QX::SwitchChangeEvent", {}, fields);
  }
  {  // QX::PlayerSpawnedEvent
    using C = QX::PlayerSpawnedEvent;
    // The handle is bound by its exact type, GameObjHandle, the same one that CollisionEvent uses
    // for other_object, so both can be read through the same type.
    const reg::FieldRow fields[] = {
      {"PlayerHandle", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::PlayerHandle)},
    };
    reg::RegisterClass<C>(db, "QX::PlayerSpawnedEvent", {}, fields);
  }
  {  // QX::HudPopUpEvent
    using C = QX::HudPopUpEvent;
    // This row fills two further positions. The empty braces take the fourth, so that true lands
    // in the fifth; dropping them would put true in the wrong place. The same tail appears on the
    // SwitchID, SwitchCanvasID, m_Answer and m_sType rows below, and on no other field rows.
    const reg::FieldRow fields[] = {
      {"m_Type", "QX::HudPopUpType", reg::FieldOf<C, QX::HudPopUpType>(&C::m_Type), {}, true},
    };
    reg::RegisterClass<C>(db, "QX::HudPopUpEvent", {}, fields);
  }
  {  // QX::GotHitEvent
    using C = QX::GotHitEvent;
    // Damage is an int while the contact point is a glm::vec2, so a consumer that reads fields
    // generically has to branch on the type of the row.
    const reg::FieldRow fields[] = {
      {"ContactPoint", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::ContactPoint)},
      {"Damage", "int", reg::FieldOf<C, int>(&C::Damage)},
    };
    reg::RegisterClass<C>(db, "QX::GotHitEvent", {}, fields);
  }
  {  // QX::InitializeComponentEvent
    using C = QX::InitializeComponentEvent;
    reg::RegisterClass<C>(db, "QX::InitializeComponentEvent", {}, {});
  }
  {  // QX::TestEvent
    using C = QX::TestEvent;
    reg::RegisterClass<C>(db, "QX::TestEvent", {}, {});
  }
  {  // QX::ScriptEvent
    using C = QX::ScriptEvent;
    // The data member is a LuaBridge reference, which is tied to the Lua state it was created
    // from. An event holding one must not outlive that state, and copying it makes another
    // reference to the same Lua value, not a copy of a table's contents.
    const reg::FieldRow fields[] = {
      {"type", "unsigned int", reg::FieldOf<C, unsigned int>(&C::type)},
      {"name", "std::string", reg::FieldOf<C, std::string>(&C::name)},
      {"data", "luabridge::LuaRef", reg::FieldOf<C, luabridge::LuaRef>(&C::data)},
    };
    reg::RegisterClass<C>(db, "QX::ScriptEvent", {}, fields);
  }
  {  // QX::KeyPressedEvent
    using C = QX::KeyPressedEvent;
    // The key code and the four modifier flags are separate rows, so a combination such as Control
    // plus Shift shows up as two true bools and not as a bit mask.
    const reg::FieldRow fields[] = {
      {"Keycode", "int", reg::FieldOf<C, int>(&C::Keycode)},
      {"Shift", "bool", reg::FieldOf<C, bool>(&C::Shift)},
      {"Control", "bool", reg::FieldOf<C, bool>(&C::Control)},
      {"Alt", "bool", reg::FieldOf<C, bool>(&C::Alt)},
      {"Super", "bool", reg::FieldOf<C, bool>(&C::Super)},
    };
    reg::RegisterClass<C>(db, "QX::KeyPressedEvent", {}, fields);
  }
  {  // QX::KeyRepeatedEvent
    using C = QX::KeyRepeatedEvent;
    // No rows are given here, so the description of this type shows neither a key code nor
    // modifiers, unlike its pressed and released neighbours.
    reg::RegisterClass<C>(db, "QX::KeyRepeatedEvent", {}, {});
  }
  {  // QX::KeyReleasedEvent
    using C = QX::KeyReleasedEvent;
    // Only the key code is described for a release. Code that handles key events generically
    // should not expect the Shift, Control, Alt and Super rows to be present.
    const reg::FieldRow fields[] = {
      {"Keycode", "int", reg::FieldOf<C, int>(&C::Keycode)},
    };
    reg::RegisterClass<C>(db, "QX::KeyReleasedEvent", {}, fields);
  }
  {  // QX::ChildAddedEvent
    using C = QX::ChildAddedEvent;
    const reg::FieldRow fields[] = {
      {"m_Child", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::m_Child)},
    };
    reg::RegisterClass<C>(db, "QX::ChildAddedEvent", {}, fields);
  }
  {  // QX::PostDestructionEvent
    using C = QX::PostDestructionEvent;
    // The fragment list is a vector of handles, while m_OriginalTransform is a plain glm::vec2 and
    // not a TransformHandle. It therefore carries two floats by value and does not lead back to a
    // transform object.
    const reg::FieldRow fields[] = {
      {"m_FragmentList", "std::vector<GameObjHandle>", reg::FieldOf<C, std::vector<GameObjHandle>>(&C::m_FragmentList)},
      {"m_OriginalObject", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::m_OriginalObject)},
      {"m_OriginalTransform", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::m_OriginalTransform)},
    };
    reg::RegisterClass<C>(db, "QX::PostDestructionEvent", {}, fields);
  }
  {  // QX::FractureObjectEvent
    using C = QX::FractureObjectEvent;
    reg::RegisterClass<C>(db, "QX::FractureObjectEvent", {}, {});
  }
  {  // QX::OpenOrCloseElevator
    using C = QX::OpenOrCloseElevator;
    // The type name has no Event suffix, and neither does CanvasLeaveAnimationOver below. A filter
    // that recognises events by the end of their name would pass over both.
    const reg::FieldRow fields[] = {
      {"m_IsOpening", "bool", reg::FieldOf<C, bool>(&C::m_IsOpening)},
    };
    reg::RegisterClass<C>(db, "QX::OpenOrCloseElevator", {}, fields);
  }
  {  // QX::ConstructObjectEvent
    using C = QX::ConstructObjectEvent;
    reg::RegisterClass<C>(db, "QX::ConstructObjectEvent", {}, {});
  }
  {  // QX::ControllerChangedEvent
    using C = QX::ControllerChangedEvent;
    reg::RegisterClass<C>(db, "QX::ControllerChangedEvent", {}, {});
  }
  {  // QX::ButtonEnterEvent
    using C = QX::ButtonEnterEvent;
    // Button is a GameObjHandle here, but CanvasLeaveAnimateEvent has a Button of type
    // QX::UI_ButtonLogic *. A field name alone does not settle its type, so read the row's type
    // too.
    const reg::FieldRow fields[] = {
      {"Button", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::Button)},
      {"m_forBackworks", "bool", reg::FieldOf<C, bool>(&C::m_forBackworks)},
    };
    reg::RegisterClass<C>(db, "QX::ButtonEnterEvent", {}, fields);
  }
  {  // QX::ButtonExitEvent
    using C = QX::ButtonExitEvent;
    reg::RegisterClass<C>(db, "QX::ButtonExitEvent", {}, {});
  }
  {  // QX::ButtonSwitchEvent
    using C = QX::ButtonSwitchEvent;
    // Keycode also appears in the key events and in UI_ButtonClickedEvent. Each row binds through
    // its own C, so an accessor taken from one class must not be used on an instance of another,
    // even though name and type agree.
    const reg::FieldRow fields[] = {
      {"Keycode", "int", reg::FieldOf<C, int>(&C::Keycode)},
    };
    reg::RegisterClass<C>(db, "QX::ButtonSwitchEvent", {}, fields);
  }
  {  // QX::UI_ButtonClickedEvent
    using C = QX::UI_ButtonClickedEvent;
    // ConfirmDestroyEvent and ConfirmDestroyResponseEvent both hold a whole object of this type as
    // a field. It is registered before either of them; keep that order when moving blocks.
    const reg::FieldRow fields[] = {
      {"Keycode", "int", reg::FieldOf<C, int>(&C::Keycode)},
    };
    reg::RegisterClass<C>(db, "QX::UI_ButtonClickedEvent", {}, fields);
  }
  {  // QX::ButtonInitializationEvent
    using C = QX::ButtonInitializationEvent;
    // The field is a raw pointer to the button logic. Reading it through reflection gives the
    // address only, so the receiver has to know that the object is still alive.
    const reg::FieldRow fields[] = {
      {"newButton", "QX::UI_ButtonLogic *", reg::FieldOf<C, QX::UI_ButtonLogic *>(&C::newButton)},
    };
    reg::RegisterClass<C>(db, "QX::ButtonInitializationEvent", {}, fields);
  }
  {  // QX::CanvasEnterEvent
    using C = QX::CanvasEnterEvent;
    const reg::FieldRow fields[] = {
      {"IsSetUp", "bool", reg::FieldOf<C, bool>(&C::IsSetUp)},
    };
    reg::RegisterClass<C>(db, "QX::CanvasEnterEvent", {}, fields);
  }
  {  // QX::CanvasExitEvent
    using C = QX::CanvasExitEvent;
    // IsSetUp is shared by name with CanvasEnterEvent, while SwitchID is specific to leaving.
    // SwitchID is typed as QX::CanvasID and uses the five-position row form, unlike the bool
    // beside it.
    const reg::FieldRow fields[] = {
      {"IsSetUp", "bool", reg::FieldOf<C, bool>(&C::IsSetUp)},
      {"SwitchID", "QX::CanvasID", reg::FieldOf<C, QX::CanvasID>(&C::SwitchID), {}, true},
    };
    reg::RegisterClass<C>(db, "QX::CanvasExitEvent", {}, fields);
  }
  {  // QX::CanvasEnterAnimateEvent
    using C = QX::CanvasEnterAnimateEvent;
    // The canvas is passed as a pointer to its logic object, and the other canvas as a
    // QX::CanvasID value. The two are different ways of naming a canvas and cannot be exchanged
    // for each other.
    const reg::FieldRow fields[] = {
      {"Canvas", "QX::UI_CanvasLogic *", reg::FieldOf<C, QX::UI_CanvasLogic *>(&C::Canvas)},
      {"SwitchCanvasID", "QX::CanvasID", reg::FieldOf<C, QX::CanvasID>(&C::SwitchCanvasID), {}, true},
    };
    reg::RegisterClass<C>(db, "QX::CanvasEnterAnimateEvent", {}, fields);
  }
  {  // QX::CanvasLeaveAnimateEvent
    using C = QX::CanvasLeaveAnimateEvent;
    // This repeats the two rows of CanvasEnterAnimateEvent and adds a button pointer and a
    // deletion flag. The tables are independent, so a change to the shared fields has to be made
    // in both blocks.
    const reg::FieldRow fields[] = {
      {"Button", "QX::UI_ButtonLogic *", reg::FieldOf<C, QX::UI_ButtonLogic *>(&C::Button)},
      {"Canvas", "QX::UI_CanvasLogic *", reg::FieldOf<C, QX::UI_CanvasLogic *>(&C::Canvas)},
      {"SwitchCanvasID", "QX::CanvasID", reg::FieldOf<C, QX::CanvasID>(&C::SwitchCanvasID), {}, true},
      {"m_IsSpaceDeletion", "bool", reg::FieldOf<C, bool>(&C::m_IsSpaceDeletion)},
    };
    reg::RegisterClass<C>(db, "QX::CanvasLeaveAnimateEvent", {}, fields);
  }
  {  // QX::CanvasInitializationEvent
    using C = QX::CanvasInitializationEvent;
    const reg::FieldRow fields[] = {
      {"CanvasComponent", "QX::UI_CanvasLogic *", reg::FieldOf<C, QX::UI_CanvasLogic *>(&C::CanvasComponent)},
    };
    reg::RegisterClass<C>(db, "QX::CanvasInitializationEvent", {}, fields);
  }
  {  // QX::CanvasLeaveAnimationOver
    using C = QX::CanvasLeaveAnimationOver;
    reg::RegisterClass<C>(db, "QX::CanvasLeaveAnimationOver", {}, {});
  }
  {  // QX::TabEnterEvent
    using C = QX::TabEnterEvent;
    reg::RegisterClass<C>(db, "QX::TabEnterEvent", {}, {});
  }
  {  // QX::TabLeaveEvent
    using C = QX::TabLeaveEvent;
    reg::RegisterClass<C>(db, "QX::TabLeaveEvent", {}, {});
  }
  {  // QX::TabInitializationEvent
    using C = QX::TabInitializationEvent;
    // The text "QX::TabCanvas *" keeps a space before the star, as the other pointer rows do. Type
    // names are compared as text only if they match character for character, so new pointer rows
    // should follow this form.
    const reg::FieldRow fields[] = {
      {"TabCanvasComponent", "QX::TabCanvas *", reg::FieldOf<C, QX::TabCanvas *>(&C::TabCanvasComponent)},
    };
    reg::RegisterClass<C>(db, "QX::TabInitializationEvent", {}, fields);
  }
  {  // QX::TabHighlightMoveEvent
    using C = QX::TabHighlightMoveEvent;
    const reg::FieldRow fields[] = {
      {"TabHandleObject", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::TabHandleObject)},
    };
    reg::RegisterClass<C>(db, "QX::TabHighlightMoveEvent", {}, fields);
  }
  {  // QX::TabHighlightHideOrShowEvent
    using C = QX::TabHighlightHideOrShowEvent;
    // TabHandleObject has the same name and type as in TabHighlightMoveEvent; the extra bool
    // m_StateSwitch is what sets this payload apart.
    const reg::FieldRow fields[] = {
      {"m_StateSwitch", "bool", reg::FieldOf<C, bool>(&C::m_StateSwitch)},
      {"TabHandleObject", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::TabHandleObject)},
    };
    reg::RegisterClass<C>(db, "QX::TabHighlightHideOrShowEvent", {}, fields);
  }
  {  // QX::SliderFillChangeEvent
    using C = QX::SliderFillChangeEvent;
    // Both positions are single floats and not glm::vec2 values, so the slider is described along
    // one axis. Swapping the two bindings would compile without complaint.
    const reg::FieldRow fields[] = {
      {"ZeroPosition", "float", reg::FieldOf<C, float>(&C::ZeroPosition)},
      {"HandlePosition", "float", reg::FieldOf<C, float>(&C::HandlePosition)},
    };
    reg::RegisterClass<C>(db, "QX::SliderFillChangeEvent", {}, fields);
  }
  {  // QX::CheckmarkEvent
    using C = QX::CheckmarkEvent;
    const reg::FieldRow fields[] = {
      {"VisibleStatus", "bool", reg::FieldOf<C, bool>(&C::VisibleStatus)},
      {"ShouldShow", "bool", reg::FieldOf<C, bool>(&C::ShouldShow)},
    };
    reg::RegisterClass<C>(db, "QX::CheckmarkEvent", {}, fields);
  }
  {  // QX::ConfirmDestroyEvent
    using C = QX::ConfirmDestroyEvent;
    // m_ClickEvent is a UI_ButtonClickedEvent stored by value, so this event carries its own click
    // payload, including the Keycode, and does not depend on the lifetime of another event object.
    const reg::FieldRow fields[] = {
      {"m_Button", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::m_Button)},
      {"m_MyDisplay", "std::string", reg::FieldOf<C, std::string>(&C::m_MyDisplay)},
      {"m_ClickEvent", "QX::UI_ButtonClickedEvent", reg::FieldOf<C, QX::UI_ButtonClickedEvent>(&C::m_ClickEvent)},
    };
    reg::RegisterClass<C>(db, "QX::ConfirmDestroyEvent", {}, fields);
  }
  {  // QX::ConfirmDestroyResponseEvent
    using C = QX::ConfirmDestroyResponseEvent;
    // The answer travels together with a click event of the same type as m_ClickEvent above,
    // though under the name m_PressedEvent. Code that passes the click from the request to the
    // response by field name has to map one name to the other.
    const reg::FieldRow fields[] = {
      {"m_Answer", "QX::CODResponse", reg::FieldOf<C, QX::CODResponse>(&C::m_Answer), {}, true},
      {"m_PressedEvent", "QX::UI_ButtonClickedEvent", reg::FieldOf<C, QX::UI_ButtonClickedEvent>(&C::m_PressedEvent)},
    };
    reg::RegisterClass<C>(db, "QX::ConfirmDestroyResponseEvent", {}, fields);
  }
  {  // QX::PostBindingDisplayEvent
    using C = QX::PostBindingDisplayEvent;
    reg::RegisterClass<C>(db, "QX::PostBindingDisplayEvent", {}, {});
  }
  {  // QX::UISoundEvent
    using C = QX::UISoundEvent;
    const reg::FieldRow fields[] = {
      {"m_sType", "QX::UI_SoundType", reg::FieldOf<C, QX::UI_SoundType>(&C::m_sType), {}, true},
    };
    reg::RegisterClass<C>(db, "QX::UISoundEvent", {}, fields);
  }
  {  // QX::UnpauseEvent
    using C = QX::UnpauseEvent;
    const reg::FieldRow fields[] = {
      {"IsRestartEvent", "bool", reg::FieldOf<C, bool>(&C::IsRestartEvent)},
    };
    reg::RegisterClass<C>(db, "QX::UnpauseEvent", {}, fields);
  }
  {  // QX::HazardCollisionEvent
    using C = QX::HazardCollisionEvent;
    const reg::FieldRow fields[] = {
      {"Collider", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::Collider)},
    };
    reg::RegisterClass<C>(db, "QX::HazardCollisionEvent", {}, fields);
  }
  {  // QX::CheckpointCollisionEvent
    using C = QX::CheckpointCollisionEvent;
    // The spawn position is a glm::vec2 and the ID a plain int. ElevatorActivateEvent also has an
    // int named ID, and nothing in the types keeps the two kinds of number apart.
    const reg::FieldRow fields[] = {
      {"SpawnPos", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::SpawnPos)},
      {"ID", "int", reg::FieldOf<C, int>(&C::ID)},
    };
    reg::RegisterClass<C>(db, "QX::CheckpointCollisionEvent", {}, fields);
  }
  {  // QX::ElevatorActivateEvent
    using C = QX::ElevatorActivateEvent;
    const reg::FieldRow fields[] = {
      {"ID", "int", reg::FieldOf<C, int>(&C::ID)},
    };
    reg::RegisterClass<C>(db, "QX::ElevatorActivateEvent", {}, fields);
  }
  {  // QX::ElevatorMoveEvent
    using C = QX::ElevatorMoveEvent;
    const reg::FieldRow fields[] = {
      {"goalLocation", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::goalLocation)},
      {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
    };
    reg::RegisterClass<C>(db, "QX::ElevatorMoveEvent", {}, fields);
  }
  {  // QX::EditorUpdateEvent
    using C = QX::EditorUpdateEvent;
    reg::RegisterClass<C>(db, "QX::EditorUpdateEvent", {}, {});
  }
  {  // QX::SoundScapeTriggerEvent
    using C = QX::SoundScapeTriggerEvent;
    // Six sound names come first and their six volumes follow in the same order, so a name and its
    // volume sit six rows apart: LoopingSound1 is row 1 and LoopingSound1Volume is row 7. Only the
    // naming links them. Adding a fourth looping sound means two new rows, one in each half, and
    // rows of the same type can be cross-bound without a compile error.
    const reg::FieldRow fields[] = {
      {"LoopingSound1", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound1)},
      {"LoopingSound2", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound2)},
      {"LoopingSound3", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound3)},
      {"RandomSound1", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound1)},
      {"RandomSound2", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound2)},
      {"RandomSound3", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound3)},
      {"LoopingSound1Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound1Volume)},
      {"LoopingSound2Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound2Volume)},
      {"LoopingSound3Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound3Volume)},
      {"RandomSound1Volume", "float", reg::FieldOf<C, float>(&C::RandomSound1Volume)},
      {"RandomSound2Volume", "float", reg::FieldOf<C, float>(&C::RandomSound2Volume)},
      {"RandomSound3Volume", "float", reg::FieldOf<C, float>(&C::RandomSound3Volume)},
    };
    reg::RegisterClass<C>(db, "QX::SoundScapeTriggerEvent", {}, fields);
  }
  {  // QX::ShadowNodePassEvent
    using C = QX::ShadowNodePassEvent;
    const reg::FieldRow fields[] = {
      {"nodeName", "std::string", reg::FieldOf<C, std::string>(&C::nodeName)},
    };
    reg::RegisterClass<C>(db, "QX::ShadowNodePassEvent", {}, fields);
  }
  {  // QX::EnvironmentTriggerEvent
    using C = QX::EnvironmentTriggerEvent;
    // The setup flag is named m_SetUp in this type, a third spelling next to IsSetup and IsSetUp,
    // and the string in the row has to follow the member.
    const reg::FieldRow fields[] = {
      {"m_SetUp", "bool", reg::FieldOf<C, bool>(&C::m_SetUp)},
      {"triggerName", "std::string", reg::FieldOf<C, std::string>(&C::triggerName)},
    };
    reg::RegisterClass<C>(db, "QX::EnvironmentTriggerEvent", {}, fields);
  }
  {  // QX::WindowClosedEvent
    using C = QX::WindowClosedEvent;
    // The last entry has no rows. A new type needs its own braced block like this one, with the
    // class name given both in the alias and in the string.
    reg::RegisterClass<C>(db, "QX::WindowClosedEvent", {}, {});
  }
}

}  // namespace rtti::content
