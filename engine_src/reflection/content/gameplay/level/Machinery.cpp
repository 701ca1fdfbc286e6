// The registration of the classes of engine_src/gameplay/level/machinery/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Events.h"
#include "gameplay/level/machinery/ConstantRotation.h"
#include "gameplay/level/machinery/EnvironmentSprite.h"
#include "gameplay/level/machinery/EnvironmentTrigger.h"
#include "gameplay/level/machinery/ForceWalkTrigger.h"
#include "gameplay/level/machinery/MoveObject.h"
#include "gameplay/level/machinery/MovingPlatform.h"
#include "gameplay/level/machinery/NodeTrail.h"
#include "gameplay/level/machinery/Parallax.h"
#include "gameplay/level/machinery/PistonImpact.h"
#include "gameplay/level/machinery/SewerPiston.h"
#include "gameplay/level/machinery/SewerWaterWheel.h"
#include "gameplay/level/machinery/ShadowMover.h"
#include "gameplay/level/machinery/ShadowNode.h"
#include "gameplay/level/machinery/ShadowTrigger.h"
#include "gameplay/level/machinery/SwitchDoor.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Describes each machinery class to the type database it is given: the class name, the methods
// that can be called and the data fields that can be reached. Each function builds its tables as
// local arrays, pairing the text of a signature or type with the bound C++ member, and ends by
// passing them to reg::RegisterClass. The functions do not call one another and share nothing but
// the db argument. Text and member are written separately in every row, so a change to a class has
// to be carried into both by hand.
void RegisterParallax(rtti_container& db) {
  using C = QX::Parallax;
  // A row holds the signature as text, the return type as text, and the bound method. The class,
  // function type and member are template arguments, so the binding is fixed at compile time:
  // renaming Update in the class stops the build here, while an outdated string still compiles.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  // The columns are positional: name, type text, accessor, attribute list, flag. The component_id
  // row has no attributes but still writes {}, because true has to land in the fifth column;
  // without the braces it would stand where the list belongs. The two speeds carry reg::Property
  // and leave the flag out.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"x_scroll_speed", "float", reg::FieldOf<C, float>(&C::x_scroll_speed), {reg::Property}},
    {"y_scroll_speed", "float", reg::FieldOf<C, float>(&C::y_scroll_speed), {reg::Property}},
  };
  // The template argument and the string name the class independently. A function copied for a new
  // class needs both changed, or the new type is registered under the old name. The call comes
  // last because it needs both tables, which are locals and end with the function.
  reg::RegisterClass<C>(db, "QX::Parallax", methods, fields);
}

void RegisterConstantRotation(rtti_container& db) {
  using C = QX::ConstantRotation;
  // A table lists only what is written into it. Nothing but Update is bound here, so a lookup in
  // this table for Initialize or Destroy finds no row.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  const reg::FieldRow fields[] = {
    {"rotationSpeed", "float", reg::FieldOf<C, float>(&C::rotationSpeed), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::ConstantRotation", methods, fields);
}

// The numbered members are registered one by one, not as a container, so a reader of the table
// meets them as separate names such as move_3 and time_3.
void RegisterMoveObject(rtti_container& db) {
  using C = QX::MoveObject;
  // The three movement controls take no arguments and so bind as void(), in the same form as
  // Initialize. Giving one a parameter means two edits in its row: with a float, the text becomes
  // "PauseMovement (float)" and the function type void(float).
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"CancelMovement ()", "void", reg::BindMethodAs<C, void(), &C::CancelMovement>()},
    {"PauseMovement ()", "void", reg::BindMethodAs<C, void(), &C::PauseMovement>()},
    {"ResumeMovement ()", "void", reg::BindMethodAs<C, void(), &C::ResumeMovement>()},
  };
  // All five move rows and all five time rows are present whatever movements_amount holds, since
  // the table describes the class and not an instance. A sixth pair would need the two members
  // plus a glm::vec2 row and a float row. Only m_MovementType ends with true, and it is the only
  // field here whose type belongs to QX.
  const reg::FieldRow fields[] = {
    {"Triggered", "bool", reg::FieldOf<C, bool>(&C::Triggered), {reg::Property}},
    {"RequireConstantTrigger", "bool", reg::FieldOf<C, bool>(&C::RequireConstantTrigger), {reg::Property}},
    {"TriggerName", "std::string", reg::FieldOf<C, std::string>(&C::TriggerName), {reg::Property}},
    {"_DelayOnceTriggered", "float", reg::FieldOf<C, float>(&C::_DelayOnceTriggered), {reg::Property}},
    {"movements_amount", "int", reg::FieldOf<C, int>(&C::movements_amount), {reg::Property}},
    {"move_1", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::move_1), {reg::Property}},
    {"move_2", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::move_2), {reg::Property}},
    {"move_3", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::move_3), {reg::Property}},
    {"move_4", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::move_4), {reg::Property}},
    {"move_5", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::move_5), {reg::Property}},
    {"time_1", "float", reg::FieldOf<C, float>(&C::time_1), {reg::Property}},
    {"time_2", "float", reg::FieldOf<C, float>(&C::time_2), {reg::Property}},
    {"time_3", "float", reg::FieldOf<C, float>(&C::time_3), {reg::Property}},
    {"time_4", "float", reg::FieldOf<C, float>(&C::time_4), {reg::Property}},
    {"time_5", "float", reg::FieldOf<C, float>(&C::time_5), {reg::Property}},
    {"m_IsLooping", "bool", reg::FieldOf<C, bool>(&C::m_IsLooping), {reg::Property}},
    {"m_IsReverseLoop", "bool", reg::FieldOf<C, bool>(&C::m_IsReverseLoop), {reg::Property}},
    {"m_MovementType", "QX::MoveObjectType", reg::FieldOf<C, QX::MoveObjectType>(&C::m_MovementType), {reg::Property}, true},
  };
  reg::RegisterClass<C>(db, "QX::MoveObject", methods, fields);
}

void RegisterMovingPlatform(rtti_container& db) {
  using C = QX::MovingPlatform;
  // The parameter of OnCollision is a pointer to const, and that const has to appear both in the
  // text and in the function type, since void(QX::CollisionEvent *) is a different type in C++.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
  };
  // The empty braces take the place of a field table. C++ has no arrays of zero length, so a class
  // without field rows passes {} instead of declaring an empty fields array.
  reg::RegisterClass<C>(db, "QX::MovingPlatform", methods, {});
}

// The field accessors are built from member pointers alone, so writing _WalkTime through its row
// does not run SetWalkTime. Logic added to a setter is therefore skipped by code that writes
// through the field. _WalkDirection has a field row but no setter row.
void RegisterForceWalkTrigger(rtti_container& db) {
  using C = QX::ForceWalkTrigger;
  // The parameter list is part of the name column, with a space before the bracket: the text is
  // "SetWalkTime (float)", not "SetWalkTime". Code that looks methods up by this text has to match
  // it exactly.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"SetWalkTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetWalkTime>()},
    {"SetWalkDistance (float)", "void", reg::BindMethodAs<C, void(float), &C::SetWalkDistance>()},
    {"SetWalkType (QX::ForceWalkType)", "void", reg::BindMethodAs<C, void(QX::ForceWalkType), &C::SetWalkType>()},
    {"OnCollisionTrigger (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollisionTrigger>()},
  };
  // The attribute list and the flag are independent of each other. The first two rows have both
  // reg::Property and true, the two floats have only the attribute, and a component_id row
  // elsewhere has only the flag.
  const reg::FieldRow fields[] = {
    {"_TriggerType", "QX::ForceWalkType", reg::FieldOf<C, QX::ForceWalkType>(&C::_TriggerType), {reg::Property}, true},
    {"_WalkDirection", "QX::ForceWalkDir", reg::FieldOf<C, QX::ForceWalkDir>(&C::_WalkDirection), {reg::Property}, true},
    {"_WalkTime", "float", reg::FieldOf<C, float>(&C::_WalkTime), {reg::Property}},
    {"_WalkDistance", "float", reg::FieldOf<C, float>(&C::_WalkDistance), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::ForceWalkTrigger", methods, fields);
}

void RegisterShadowNode(rtti_container& db) {
  using C = QX::ShadowNode;
  const reg::MethodRow methods[] = {
    {"OnPassed ()", "void", reg::BindMethodAs<C, void(), &C::OnPassed>()},
  };
  // NextNodeName is registered as a std::string, not as a pointer or handle, so the table itself
  // says nothing about whether a node of that name exists.
  const reg::FieldRow fields[] = {
    {"NextNodeName", "std::string", reg::FieldOf<C, std::string>(&C::NextNodeName), {reg::Property}},
    {"WaitTime", "float", reg::FieldOf<C, float>(&C::WaitTime), {reg::Property}},
    {"NextSpeed", "float", reg::FieldOf<C, float>(&C::NextSpeed), {reg::Property}},
    {"PassSFX", "std::string", reg::FieldOf<C, std::string>(&C::PassSFX), {reg::Property}},
    {"AngerShadow", "bool", reg::FieldOf<C, bool>(&C::AngerShadow), {reg::Property}},
    {"StartPlayerStoryState", "bool", reg::FieldOf<C, bool>(&C::StartPlayerStoryState), {reg::Property}},
    {"StopPlayerStoryState", "bool", reg::FieldOf<C, bool>(&C::StopPlayerStoryState), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::ShadowNode", methods, fields);
}

void RegisterShadowMover(rtti_container& db) {
  using C = QX::ShadowMover;
  // AngerExplosion is bound beside Update, so it can be called through the table as well as from
  // C++. The AngerShadow fields of ShadowNode and ShadowTrigger are plain bools and have no link
  // to it in the registration.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"AngerExplosion ()", "void", reg::BindMethodAs<C, void(), &C::AngerExplosion>()},
  };
  // WaitTime is also a field of ShadowNode and ShadowTrigger. The rows have the same text, but C
  // differs in each function, so each accessor refers to the member of its own class.
  const reg::FieldRow fields[] = {
    {"NodeName", "std::string", reg::FieldOf<C, std::string>(&C::NodeName), {reg::Property}},
    {"WaitTime", "float", reg::FieldOf<C, float>(&C::WaitTime), {reg::Property}},
    {"Speed", "float", reg::FieldOf<C, float>(&C::Speed), {reg::Property}},
    {"DriftMagnitude", "float", reg::FieldOf<C, float>(&C::DriftMagnitude), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::ShadowMover", methods, fields);
}

void RegisterShadowTrigger(rtti_container& db) {
  using C = QX::ShadowTrigger;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
  };
  // Six of these rows match ShadowNode in name and type: NextNodeName, WaitTime, NextSpeed,
  // AngerShadow, StartPlayerStoryState and StopPlayerStoryState. The tables are not shared, so a
  // type change made to both classes has to be entered in both functions. ShadowName and WakeSFX
  // are found only here.
  const reg::FieldRow fields[] = {
    {"ShadowName", "std::string", reg::FieldOf<C, std::string>(&C::ShadowName), {reg::Property}},
    {"NextNodeName", "std::string", reg::FieldOf<C, std::string>(&C::NextNodeName), {reg::Property}},
    {"WaitTime", "float", reg::FieldOf<C, float>(&C::WaitTime), {reg::Property}},
    {"NextSpeed", "float", reg::FieldOf<C, float>(&C::NextSpeed), {reg::Property}},
    {"WakeSFX", "std::string", reg::FieldOf<C, std::string>(&C::WakeSFX), {reg::Property}},
    {"AngerShadow", "bool", reg::FieldOf<C, bool>(&C::AngerShadow), {reg::Property}},
    {"StartPlayerStoryState", "bool", reg::FieldOf<C, bool>(&C::StartPlayerStoryState), {reg::Property}},
    {"StopPlayerStoryState", "bool", reg::FieldOf<C, bool>(&C::StopPlayerStoryState), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::ShadowTrigger", methods, fields);
}

void RegisterEnvironmentTrigger(rtti_container& db) {
  using C = QX::EnvironmentTrigger;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
  };
  // A table with one row is still declared as an array, so that RegisterClass receives the same
  // kind of argument as for the larger classes.
  const reg::FieldRow fields[] = {
    {"KillOnTrigger", "bool", reg::FieldOf<C, bool>(&C::KillOnTrigger), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::EnvironmentTrigger", methods, fields);
}

void RegisterEnvironmentSprite(rtti_container& db) {
  using C = QX::EnvironmentSprite;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
  };
  // ActivatorName appears under the same name and type in SewerWaterWheel and SewerPiston. A
  // rename meant for all three has to be made in three classes and three tables.
  const reg::FieldRow fields[] = {
    {"ActivatorName", "std::string", reg::FieldOf<C, std::string>(&C::ActivatorName), {reg::Property}},
    {"NewSprite", "std::string", reg::FieldOf<C, std::string>(&C::NewSprite), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::EnvironmentSprite", methods, fields);
}

void RegisterSewerWaterWheel(rtti_container& db) {
  using C = QX::SewerWaterWheel;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The strings keep the spelling of the members, including case: RotationSpeed here and
  // rotationSpeed in ConstantRotation are different names to a case-sensitive lookup.
  const reg::FieldRow fields[] = {
    {"StartActive", "bool", reg::FieldOf<C, bool>(&C::StartActive), {reg::Property}},
    {"RotationSpeed", "float", reg::FieldOf<C, float>(&C::RotationSpeed), {reg::Property}},
    {"ActivatorName", "std::string", reg::FieldOf<C, std::string>(&C::ActivatorName), {reg::Property}},
    {"SFXName", "std::string", reg::FieldOf<C, std::string>(&C::SFXName), {reg::Property}},
    {"Volume", "float", reg::FieldOf<C, float>(&C::Volume), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::SewerWaterWheel", methods, fields);
}

void RegisterSewerPiston(rtti_container& db) {
  using C = QX::SewerPiston;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // EndLocation is one row for the whole glm::vec2, so its x and y are reached through the vector
  // and have no names of their own in the table. The two wait times, by contrast, are separate
  // floats and can be set independently.
  const reg::FieldRow fields[] = {
    {"StartActive", "bool", reg::FieldOf<C, bool>(&C::StartActive), {reg::Property}},
    {"EndLocation", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::EndLocation), {reg::Property}},
    {"MoveSpeed", "float", reg::FieldOf<C, float>(&C::MoveSpeed), {reg::Property}},
    {"ActivatorName", "std::string", reg::FieldOf<C, std::string>(&C::ActivatorName), {reg::Property}},
    {"FullyOpenWaitTime", "float", reg::FieldOf<C, float>(&C::FullyOpenWaitTime), {reg::Property}},
    {"FullyCloseWaitTime", "float", reg::FieldOf<C, float>(&C::FullyCloseWaitTime), {reg::Property}},
    {"StartSFXName", "std::string", reg::FieldOf<C, std::string>(&C::StartSFXName), {reg::Property}},
    {"Volume", "float", reg::FieldOf<C, float>(&C::Volume), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::SewerPiston", methods, fields);
}

void RegisterSwitchDoor(rtti_container& db) {
  using C = QX::SwitchDoor;
  // OnSwitchChangeEvent receives its own event type, so its row differs from the OnCollision rows
  // in both the text and the function type. A row copied from one to the other needs both places
  // changed.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnSwitchChangeEvent (const QX::SwitchChangeEvent *)", "void", reg::BindMethodAs<C, void(const QX::SwitchChangeEvent *), &C::OnSwitchChangeEvent>()},
  };
  // _CurrentState carries reg::Property just like the positions and the move time, so code that
  // selects fields by that attribute will include it. The leading underscores belong to the
  // registered names.
  const reg::FieldRow fields[] = {
    {"_TimeToMove", "float", reg::FieldOf<C, float>(&C::_TimeToMove), {reg::Property}},
    {"_CurrentState", "bool", reg::FieldOf<C, bool>(&C::_CurrentState), {reg::Property}},
    {"_ClosedPosition", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_ClosedPosition), {reg::Property}},
    {"_OpenPosition", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_OpenPosition), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::SwitchDoor", methods, fields);
}

void RegisterPistonImpact(rtti_container& db) {
  using C = QX::PistonImpact;
  // The order of rows is not an order of calls: Start stands after Destroy here. PistonImpact is
  // the only machinery class with a Start row in addition to Initialize.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
    {"OnPistonDown ()", "void", reg::BindMethodAs<C, void(), &C::OnPistonDown>()},
  };
  // These are the only members reachable through this table. A new setting has to be added here as
  // well as in the class, because nothing collects members automatically.
  const reg::FieldRow fields[] = {
    {"_BreakSprite", "std::string", reg::FieldOf<C, std::string>(&C::_BreakSprite), {reg::Property}},
    {"_RubbleParticle", "std::string", reg::FieldOf<C, std::string>(&C::_RubbleParticle), {reg::Property}},
    {"_ConstructDelay", "float", reg::FieldOf<C, float>(&C::_ConstructDelay), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::PistonImpact", methods, fields);
}

void RegisterNodeTrail(rtti_container& db) {
  using C = QX::NodeTrail;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // Of the machinery classes, only NodeTrail and Parallax register component_id. It has no
  // reg::Property, so selecting by that attribute yields the six rows after it and leaves the
  // identifier out. length is an int while followDistance is a float, and each accessor has to
  // name the matching type.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"length", "int", reg::FieldOf<C, int>(&C::length), {reg::Property}},
    {"followDistance", "float", reg::FieldOf<C, float>(&C::followDistance), {reg::Property}},
    {"followSpeed", "float", reg::FieldOf<C, float>(&C::followSpeed), {reg::Property}},
    {"nodeScale", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::nodeScale), {reg::Property}},
    {"NodesHaveWings", "bool", reg::FieldOf<C, bool>(&C::NodesHaveWings), {reg::Property}},
    {"NodesHaveSpikes", "bool", reg::FieldOf<C, bool>(&C::NodesHaveSpikes), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::NodeTrail", methods, fields);
}

}  // namespace rtti::content
