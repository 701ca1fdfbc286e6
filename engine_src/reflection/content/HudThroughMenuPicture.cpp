// The last stretch of the classes, from the heads-up display through the
// menu picture switch (audio, rumble, switch, hazard and boss components), in
// registration order: each type with its methods, then its fields.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioCueTrigger.h"
#include "audio/AudioScatter.h"
#include "audio/DSPField.h"
#include "audio/MusicControl.h"
#include "gameplay/enemies/BossDeath.h"
#include "gameplay/enemies/DeathChain.h"
#include "gameplay/enemies/FlyTowardTarget.h"
#include "gameplay/enemies/GenericWeakPoint.h"
#include "gameplay/enemies/Jumper.h"
#include "gameplay/enemies/LaserBeam.h"
#include "gameplay/enemies/Turrent.h"
#include "gameplay/level/ControllerRumble.h"
#include "gameplay/level/FractureFromBoss.h"
#include "gameplay/level/HoldCollisionInfo.h"
#include "gameplay/level/KillAfterTime.h"
#include "gameplay/level/LevelSwitchTrigger.h"
#include "gameplay/level/LightFlicker.h"
#include "gameplay/level/PistonImpact.h"
#include "gameplay/level/SwitchDoor.h"
#include "gameplay/level/TitleManager.h"
#include "gameplay/player/DashRedirect.h"
#include "gameplay/player/GrappleSwitch.h"
#include "gameplay/enemies/BirdSwarm.h"
#include "gameplay/enemies/BossReconstructSafe.h"
#include "gameplay/level/NodeTrail.h"
#include "ui/HudTextManager.h"
#include "ui/SwitchMenuPicWithGamepad.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Fills the given rtti_container with descriptions of a run of component classes, one braced block
// per class. In each block the alias C picks the class, a table of method rows pairs readable text
// with bound member addresses, a second table does the same for fields where there are any, and
// RegisterClass hands both to db under the quoted class name. Component members are named here but
// not called. The blocks share nothing except db, so the names C, methods and fields can be
// reused, and each pair of tables ends its life at the closing brace of its block.
void RegisterHudThroughMenuPicture(rtti_container& db) {
  {  // QX::HudTextManager
    using C = QX::HudTextManager;
    // A method row holds the signature text, the return type text, the bound call and, optionally,
    // a list of attributes. The signature text follows a fixed spelling: name, one space, then the
    // parameter types in parentheses without parameter names. The compiler checks &C::Initialize
    // but cannot check the text beside it, so renaming a method or changing its parameters means
    // editing the quoted strings by hand as well. Members named this way must also be accessible
    // from this function, or the build stops.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnPopupEvent (const QX::HudPopUpEvent *)", "void", reg::BindMethodAs<C, void(const QX::HudPopUpEvent *), &C::OnPopupEvent>()},
    };
    // The empty braces stand for a class that registers methods and no fields. They are needed
    // because standard C++ does not allow an array with zero elements, so an empty fields table
    // cannot be declared in the usual form. When the first field is added, declare the table and
    // pass it here in place of the braces.
    reg::RegisterClass<C>(db, "QX::HudTextManager", methods, {});
  }
  {  // QX::DSPField
    using C = QX::DSPField;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // A field row holds the member name, its type as text, the accessor, an optional attribute
    // list and an optional flag. In these tables the flag is true for the types MY_DSP_TYPES,
    // ComponentType, EnemyDifficulty, BossType and Direction, and left out for numbers, bools,
    // strings, vectors and handles. So whatToDSP carries it while intensity and fieldRange do not.
    // A new field of one of those five types should follow the same pattern.
    const reg::FieldRow fields[] = {
      {"whatToDSP", "QX::MY_DSP_TYPES", reg::FieldOf<C, QX::MY_DSP_TYPES>(&C::whatToDSP), {reg::Property}, true},
      {"intensity", "float", reg::FieldOf<C, float>(&C::intensity), {reg::Property}},
      {"fieldRange", "float", reg::FieldOf<C, float>(&C::fieldRange), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::DSPField", methods, fields);
  }
  {  // QX::AudioCueTrigger
    using C = QX::AudioCueTrigger;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    };
    // The type is written twice in each row, once as text and once as the template argument of
    // FieldOf. For CueName both say std::string. If the member changes type, change the two
    // together, because a stale text would still compile and would describe the field wrongly.
    const reg::FieldRow fields[] = {
      {"PlaysOnce", "bool", reg::FieldOf<C, bool>(&C::PlaysOnce), {reg::Property}},
      {"IsCueNotFilename", "bool", reg::FieldOf<C, bool>(&C::IsCueNotFilename), {reg::Property}},
      {"CueName", "std::string", reg::FieldOf<C, std::string>(&C::CueName), {reg::Property}},
    };
    // The quoted name and the alias C are separate inputs, and nothing here ties one to the other.
    // When a block is copied to add a class, both must be changed, or one class ends up described
    // under the name of another.
    reg::RegisterClass<C>(db, "QX::AudioCueTrigger", methods, fields);
  }
  {  // QX::AudioScatter
    using C = QX::AudioScatter;
    const reg::MethodRow methods[] = {
      {"SetEnabled (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetEnabled>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"IsEnabled ()", "bool", reg::BindMethodAs<C, bool(), &C::IsEnabled>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"RefreshDuration ()", "void", reg::BindMethodAs<C, void(), &C::RefreshDuration>()},
    };
    // The row for enabled gets only the address of the data member, so access through it reaches
    // the bool itself and does not pass through SetEnabled or IsEnabled. Those two are registered
    // as plain methods with no accessor attribute. Code that depends on whatever SetEnabled does
    // has to call that method instead of writing the field.
    const reg::FieldRow fields[] = {
      {"constDuration", "float", reg::FieldOf<C, float>(&C::constDuration), {reg::Property}},
      {"randDuration", "float", reg::FieldOf<C, float>(&C::randDuration), {reg::Property}},
      {"IsCueNotFilename", "bool", reg::FieldOf<C, bool>(&C::IsCueNotFilename), {reg::Property}},
      {"CueName", "std::string", reg::FieldOf<C, std::string>(&C::CueName), {reg::Property}},
      {"enabled", "bool", reg::FieldOf<C, bool>(&C::enabled), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::AudioScatter", methods, fields);
  }
  {  // QX::MusicControl
    using C = QX::MusicControl;
    // The array length is deduced from the rows, so adding or removing a method needs no count to
    // be kept in step. The same goes for the field tables.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    const reg::FieldRow fields[] = {
      {"Volume", "float", reg::FieldOf<C, float>(&C::Volume), {reg::Property}},
      {"FadeTimer", "float", reg::FieldOf<C, float>(&C::FadeTimer), {reg::Property}},
      {"MusicName", "std::string", reg::FieldOf<C, std::string>(&C::MusicName), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::MusicControl", methods, fields);
  }
  {  // QX::Jumper
    using C = QX::Jumper;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // The component_id row has empty braces where the other rows have reg::Property. The braces
    // cannot be dropped, since the flag after them is positional: the attribute list must be
    // filled, even with nothing, before true can be given. The result is a field that is
    // registered with its type flag but without the Property attribute, whereas Difficulty has
    // both.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"StartTriggered", "bool", reg::FieldOf<C, bool>(&C::StartTriggered), {reg::Property}},
      {"TriggerName", "std::string", reg::FieldOf<C, std::string>(&C::TriggerName), {reg::Property}},
      {"TriggerDistance", "float", reg::FieldOf<C, float>(&C::TriggerDistance), {reg::Property}},
      {"Difficulty", "QX::EnemyDifficulty", reg::FieldOf<C, QX::EnemyDifficulty>(&C::Difficulty), {reg::Property}, true},
      {"MovesHorizontally", "bool", reg::FieldOf<C, bool>(&C::MovesHorizontally), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::Jumper", methods, fields);
  }
  {  // QX::BossDeath
    using C = QX::BossDeath;
    // The event handlers are bound with a pointer to a const event, and that const is part of both
    // the quoted signature and the template signature. OnPlayerSpawn and OnDeathEvent take
    // different event types, so the two rows cannot be swapped or share one signature.
    // DeathSequenceDone has no parameters and is listed like the rest.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnPlayerSpawn (const QX::PlayerSpawnedEvent *)", "void", reg::BindMethodAs<C, void(const QX::PlayerSpawnedEvent *), &C::OnPlayerSpawn>()},
      {"OnDeathEvent (const QX::KillYourselfEvent *)", "void", reg::BindMethodAs<C, void(const QX::KillYourselfEvent *), &C::OnDeathEvent>()},
      {"DeathSequenceDone ()", "void", reg::BindMethodAs<C, void(), &C::DeathSequenceDone>()},
    };
    const reg::FieldRow fields[] = {
      {"m_DeathType", "QX::BossType", reg::FieldOf<C, QX::BossType>(&C::m_DeathType), {reg::Property}, true},
    };
    reg::RegisterClass<C>(db, "QX::BossDeath", methods, fields);
  }
  {  // QX::ControllerRumble
    using C = QX::ControllerRumble;
    // This class exposes its settings through methods instead of field rows. A getter and a setter
    // form one property by carrying the same name in reg::Getter and reg::Setter:
    // GetLeftMotorIntensity and SetLeftMotorIntensity meet under Left_Motor_Intensity. That name
    // is independent of the method names, so a typing slip in one of the two would compile and
    // split the pair. Within each pair the type returned equals the type accepted, unsigned short
    // for the motors and float for the times. String literals as template arguments need C++20.
    const reg::MethodRow methods[] = {
      {"GetLeftMotorIntensity ()", "unsigned short", reg::BindMethodAs<C, unsigned short(), &C::GetLeftMotorIntensity>(), {reg::Getter<"Left_Motor_Intensity">}},
      {"SetLeftMotorIntensity (unsigned short)", "void", reg::BindMethodAs<C, void(unsigned short), &C::SetLeftMotorIntensity>(), {reg::Setter<"Left_Motor_Intensity">}},
      {"GetRightMotorIntensity ()", "unsigned short", reg::BindMethodAs<C, unsigned short(), &C::GetRightMotorIntensity>(), {reg::Getter<"Right_Motor_Intensity">}},
      {"SetRightMotorIntensity (unsigned short)", "void", reg::BindMethodAs<C, void(unsigned short), &C::SetRightMotorIntensity>(), {reg::Setter<"Right_Motor_Intensity">}},
      {"GetTimeForRumble ()", "float", reg::BindMethodAs<C, float(), &C::GetTimeForRumble>(), {reg::Getter<"Time_For_Rumble">}},
      {"SetTimeForRumble (float)", "void", reg::BindMethodAs<C, void(float), &C::SetTimeForRumble>(), {reg::Setter<"Time_For_Rumble">}},
      {"GetFadeInRight ()", "float", reg::BindMethodAs<C, float(), &C::GetFadeInRight>(), {reg::Getter<"Fade_In_Right">}},
      {"SetFadeInRight (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeInRight>(), {reg::Setter<"Fade_In_Right">}},
      {"GetFadeInLeft ()", "float", reg::BindMethodAs<C, float(), &C::GetFadeInLeft>(), {reg::Getter<"Fade_In_Left">}},
      {"SetFadeInLeft (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeInLeft>(), {reg::Setter<"Fade_In_Left">}},
      {"GetFadeOutRight ()", "float", reg::BindMethodAs<C, float(), &C::GetFadeOutRight>(), {reg::Getter<"Fade_Out_Right">}},
      {"SetFadeOutRight (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeOutRight>(), {reg::Setter<"Fade_Out_Right">}},
      {"GetFadeOutLeft ()", "float", reg::BindMethodAs<C, float(), &C::GetFadeOutLeft>(), {reg::Getter<"Fade_Out_Left">}},
      {"SetFadeOutLeft (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeOutLeft>(), {reg::Setter<"Fade_Out_Left">}},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Rumble (float)", "void", reg::BindMethodAs<C, void(float), &C::Rumble>()},
      {"SetRumble (unsigned short,unsigned short)", "void", reg::BindMethodAs<C, void(unsigned short, unsigned short), QX_REFLECT_METHOD(SetRumble)>()},
      {"SetRumble ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(SetRumble)>()},
      {"Stop ()", "void", reg::BindMethodAs<C, void(), &C::Stop>()},
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    };
    // SetRumble is overloaded, once with two unsigned shorts and once with no parameters, so the
    // plain form &C::SetRumble would name both functions. Its two rows therefore use
    // QX_REFLECT_METHOD together with the explicit signature, which tells the overloads apart. The
    // quoted texts differ in their parameter lists too, so a search by the bare method name would
    // match two entries. Any other method that gains an overload needs the same treatment.
    reg::RegisterClass<C>(db, "QX::ControllerRumble", methods, {});
  }
  {  // QX::GrappleSwitch
    using C = QX::GrappleSwitch;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnCheckPointCollision (const QX::CheckpointCollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CheckpointCollisionEvent *), &C::OnCheckPointCollision>()},
      {"PerformSwitch (bool)", "void", reg::BindMethodAs<C, void(bool), &C::PerformSwitch>()},
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // The leading underscore belongs to the registered name, because the text repeats the member
    // name exactly. Anything that looks these fields up by name has to ask for _TargetName, not
    // TargetName. FlyTowardTarget, by contrast, registers a TargetName without the underscore, so
    // the two spellings are not interchangeable.
    const reg::FieldRow fields[] = {
      {"_TargetName", "std::string", reg::FieldOf<C, std::string>(&C::_TargetName), {reg::Property}},
      {"_SpaceTarget", "std::string", reg::FieldOf<C, std::string>(&C::_SpaceTarget), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::GrappleSwitch", methods, fields);
  }
  {  // QX::SwitchDoor
    using C = QX::SwitchDoor;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnSwitchChangeEvent (const QX::SwitchChangeEvent *)", "void", reg::BindMethodAs<C, void(const QX::SwitchChangeEvent *), &C::OnSwitchChangeEvent>()},
    };
    // Both door positions are registered as whole glm::vec2 values, one row each, and not as
    // separate x and y floats. A reader of the row for _OpenPosition therefore gets both
    // coordinates in one access.
    const reg::FieldRow fields[] = {
      {"_TimeToMove", "float", reg::FieldOf<C, float>(&C::_TimeToMove), {reg::Property}},
      {"_CurrentState", "bool", reg::FieldOf<C, bool>(&C::_CurrentState), {reg::Property}},
      {"_ClosedPosition", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_ClosedPosition), {reg::Property}},
      {"_OpenPosition", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_OpenPosition), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::SwitchDoor", methods, fields);
  }
  {  // QX::LaserBeam
    using C = QX::LaserBeam;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"CheckPlayerDistance ()", "void", reg::BindMethodAs<C, void(), &C::CheckPlayerDistance>()},
      {"ShootBeam ()", "void", reg::BindMethodAs<C, void(), &C::ShootBeam>()},
    };
    // Each row stands alone: the table states no link between AlwaysActive and _ActiveDistance and
    // gives no limits or units for the floats. Any range a value must keep has to be enforced by
    // the class or by whoever sets it.
    const reg::FieldRow fields[] = {
      {"AlwaysActive", "bool", reg::FieldOf<C, bool>(&C::AlwaysActive), {reg::Property}},
      {"_ActiveDistance", "float", reg::FieldOf<C, float>(&C::_ActiveDistance), {reg::Property}},
      {"_BeamRange", "float", reg::FieldOf<C, float>(&C::_BeamRange), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::LaserBeam", methods, fields);
  }
  {  // QX::PistonImpact
    using C = QX::PistonImpact;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
      {"OnPistonDown ()", "void", reg::BindMethodAs<C, void(), &C::OnPistonDown>()},
    };
    const reg::FieldRow fields[] = {
      {"_BreakSprite", "std::string", reg::FieldOf<C, std::string>(&C::_BreakSprite), {reg::Property}},
      {"_RubbleParticle", "std::string", reg::FieldOf<C, std::string>(&C::_RubbleParticle), {reg::Property}},
      {"_ConstructDelay", "float", reg::FieldOf<C, float>(&C::_ConstructDelay), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::PistonImpact", methods, fields);
  }
  {  // QX::DeathChain
    using C = QX::DeathChain;
    const reg::MethodRow methods[] = {
      {"BetterStartDying ()", "void", reg::BindMethodAs<C, void(), &C::BetterStartDying>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // The next target appears in two forms. NextTarget is a std::string with the Property
    // attribute, while NextTarget_obj is a GameObjHandle whose row stops after the accessor, which
    // leaves its attribute list empty and its flag at the default. Keep the two rows distinct,
    // since they differ in type as well as in attributes.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"NextTarget", "std::string", reg::FieldOf<C, std::string>(&C::NextTarget), {reg::Property}},
      {"DeathTime", "float", reg::FieldOf<C, float>(&C::DeathTime), {reg::Property}},
      {"DeleteObjectInThisScript", "bool", reg::FieldOf<C, bool>(&C::DeleteObjectInThisScript), {reg::Property}},
      {"NextTarget_obj", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::NextTarget_obj)},
    };
    reg::RegisterClass<C>(db, "QX::DeathChain", methods, fields);
  }
  {  // QX::FlyTowardTarget
    using C = QX::FlyTowardTarget;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"SetTarget (TransformHandle)", "void", reg::BindMethodAs<C, void(TransformHandle), &C::SetTarget>()},
      {"GetTarget ()", "TransformHandle", reg::BindMethodAs<C, TransformHandle(), &C::GetTarget>()},
    };
    // Only TargetName, the two speed limits and acceleration carry Property here. The six
    // targetVariance rows are registered without it, so code that selects fields by that attribute
    // will pass over them. They are also split by axis into _x and _y floats, which means that
    // changing one of them to a glm::vec2 would replace two rows with one and alter the registered
    // names.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"TargetName", "std::string", reg::FieldOf<C, std::string>(&C::TargetName), {reg::Property}},
      {"MinimumSpeed", "float", reg::FieldOf<C, float>(&C::MinimumSpeed), {reg::Property}},
      {"MaximumSpeed", "float", reg::FieldOf<C, float>(&C::MaximumSpeed), {reg::Property}},
      {"acceleration", "float", reg::FieldOf<C, float>(&C::acceleration), {reg::Property}},
      {"targetVarianceOffset_x", "float", reg::FieldOf<C, float>(&C::targetVarianceOffset_x)},
      {"targetVarianceOffset_y", "float", reg::FieldOf<C, float>(&C::targetVarianceOffset_y)},
      {"targetVarianceSpeed_x", "float", reg::FieldOf<C, float>(&C::targetVarianceSpeed_x)},
      {"targetVarianceSpeed_y", "float", reg::FieldOf<C, float>(&C::targetVarianceSpeed_y)},
      {"targetVarianceMagnitude_x", "float", reg::FieldOf<C, float>(&C::targetVarianceMagnitude_x)},
      {"targetVarianceMagnitude_y", "float", reg::FieldOf<C, float>(&C::targetVarianceMagnitude_y)},
    };
    reg::RegisterClass<C>(db, "QX::FlyTowardTarget", methods, fields);
  }
  {  // QX::LevelSwitchTrigger
    using C = QX::LevelSwitchTrigger;
    // GetLockTime and GetSpawnLocation return values but carry no reg::Getter, so they count as
    // ordinary methods and not as halves of a property. The Property attributes of this class sit
    // on the field rows below instead. Adding accessor attributes here as well would describe the
    // class in both styles at once.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
      {"GetLockTime ()", "float", reg::BindMethodAs<C, float(), &C::GetLockTime>()},
      {"GetSpawnLocation ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetSpawnLocation>()},
    };
    const reg::FieldRow fields[] = {
      {"_LoadLevelName", "std::string", reg::FieldOf<C, std::string>(&C::_LoadLevelName), {reg::Property}},
      {"_NextSpawnLocationName", "std::string", reg::FieldOf<C, std::string>(&C::_NextSpawnLocationName), {reg::Property}},
      {"_SpawnLocation", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_SpawnLocation), {reg::Property}},
      {"_PlayerLockedControlTime", "float", reg::FieldOf<C, float>(&C::_PlayerLockedControlTime), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::LevelSwitchTrigger", methods, fields);
  }
  {  // QX::Turrent
    using C = QX::Turrent;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"ShootBullet ()", "void", reg::BindMethodAs<C, void(), &C::ShootBullet>()},
    };
    // These member names have to stay as spelled, since the strings are what db receives. Renaming
    // _Frequency in the class breaks the build at the member address, but the quoted name keeps
    // its old spelling until it is edited too.
    const reg::FieldRow fields[] = {
      {"_Frequency", "float", reg::FieldOf<C, float>(&C::_Frequency), {reg::Property}},
      {"_InitialDelay", "float", reg::FieldOf<C, float>(&C::_InitialDelay), {reg::Property}},
      {"_AngleOfShot", "float", reg::FieldOf<C, float>(&C::_AngleOfShot), {reg::Property}},
      {"_SpeedOfShot", "float", reg::FieldOf<C, float>(&C::_SpeedOfShot), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::Turrent", methods, fields);
  }
  {  // QX::DashRedirect
    using C = QX::DashRedirect;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
      {"OnChargeDone ()", "void", reg::BindMethodAs<C, void(), &C::OnChargeDone>()},
    };
    // _ShootDirection shows the full five-part row: name, type text, accessor, Property and the
    // flag. _CoolDown is a plain float and ends after the attribute list.
    const reg::FieldRow fields[] = {
      {"_ShootDirection", "QX::Direction", reg::FieldOf<C, QX::Direction>(&C::_ShootDirection), {reg::Property}, true},
      {"_CoolDown", "float", reg::FieldOf<C, float>(&C::_CoolDown), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::DashRedirect", methods, fields);
  }
  {  // QX::GenericWeakPoint
    using C = QX::GenericWeakPoint;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // Three different kinds of row meet here. component_id has the flag but no attribute, the
    // settings such as offset have Property but no flag, and myWeakPoint has neither. Copying the
    // wrong one as a model for a new field would still compile, so choose by the type and by
    // whether the field should carry Property.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"offset", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::offset), {reg::Property}},
      {"weakPointSize", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::weakPointSize), {reg::Property}},
      {"DeleteObjectOnHit", "bool", reg::FieldOf<C, bool>(&C::DeleteObjectOnHit), {reg::Property}},
      {"myWeakPoint", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::myWeakPoint)},
    };
    reg::RegisterClass<C>(db, "QX::GenericWeakPoint", methods, fields);
  }
  {  // QX::NodeTrail
    using C = QX::NodeTrail;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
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
  {  // QX::HoldCollisionInfo
    using C = QX::HoldCollisionInfo;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
    };
    // Four whole containers are registered, each under its full element type, and none has the
    // Property attribute. The rows are independent, so the table itself says nothing about whether
    // entries at the same index belong together or whether the lengths agree.
    const reg::FieldRow fields[] = {
      {"m_CollidingObjects", "std::vector<GameObjHandle>", reg::FieldOf<C, std::vector<GameObjHandle>>(&C::m_CollidingObjects)},
      {"m_CollisionPoints", "std::vector<glm::vec2>", reg::FieldOf<C, std::vector<glm::vec2>>(&C::m_CollisionPoints)},
      {"m_CollisionNormals", "std::vector<glm::vec2>", reg::FieldOf<C, std::vector<glm::vec2>>(&C::m_CollisionNormals)},
      {"m_PenetrationDepths", "std::vector<float>", reg::FieldOf<C, std::vector<float>>(&C::m_PenetrationDepths)},
    };
    reg::RegisterClass<C>(db, "QX::HoldCollisionInfo", methods, fields);
  }
  {  // QX::BirdSwarm
    using C = QX::BirdSwarm;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // Limits come as separate rows, for example minLength and maxLength, and the tables have no
    // column for a rule between fields. The same holds for the paired bools such as
    // NeverSpringsTrap and AlwaysSpringsTrap: each can be set without regard to the other. Whoever
    // fills in these values must keep the combinations consistent.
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
  {  // QX::TitleManager
    using C = QX::TitleManager;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    const reg::FieldRow fields[] = {
      {"Active", "bool", reg::FieldOf<C, bool>(&C::Active), {reg::Property}},
      {"TitleFirstGoalSize", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::TitleFirstGoalSize), {reg::Property}},
      {"Marker_GoalScale", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::Marker_GoalScale), {reg::Property}},
      {"LightEndPosition", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::LightEndPosition), {reg::Property}},
      {"SlightTitleGoalSize", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::SlightTitleGoalSize), {reg::Property}},
      {"TitleObjectName", "std::string", reg::FieldOf<C, std::string>(&C::TitleObjectName), {reg::Property}},
      {"MarkerObjectName", "std::string", reg::FieldOf<C, std::string>(&C::MarkerObjectName), {reg::Property}},
      {"LightName", "std::string", reg::FieldOf<C, std::string>(&C::LightName), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::TitleManager", methods, fields);
  }
  {  // QX::FractureFromBoss
    using C = QX::FractureFromBoss;
    const reg::MethodRow methods[] = {
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnBossDead (const QX::BossDeadEvent *)", "void", reg::BindMethodAs<C, void(const QX::BossDeadEvent *), &C::OnBossDead>()},
    };
    // The field is registered as a plain int, so it has no type flag, unlike m_DeathType in
    // BossDeath, which is a QX::BossType. Through this row a reader sees just a number, with no
    // named type to explain it.
    const reg::FieldRow fields[] = {
      {"type", "int", reg::FieldOf<C, int>(&C::type), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::FractureFromBoss", methods, fields);
  }
  {  // QX::LightFlicker
    using C = QX::LightFlicker;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    const reg::FieldRow fields[] = {
      {"flickerRate", "float", reg::FieldOf<C, float>(&C::flickerRate), {reg::Property}},
      {"startOff", "bool", reg::FieldOf<C, bool>(&C::startOff), {reg::Property}},
      {"TriggerTurnOn", "std::string", reg::FieldOf<C, std::string>(&C::TriggerTurnOn), {reg::Property}},
      {"TriggerTurnOff", "std::string", reg::FieldOf<C, std::string>(&C::TriggerTurnOff), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::LightFlicker", methods, fields);
  }
  {  // QX::KillAfterTime
    using C = QX::KillAfterTime;
    // These three rows are word for word the same as the first three of Turrent, yet they bind
    // different functions, because C is resolved in its own block. The alias is the one thing that
    // selects the class, and a wrong alias can go unnoticed by the compiler when the member names
    // happen to match.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // Both rows end after the accessor, so the timer and the length are registered without
    // Property, unlike the float settings of LightFlicker above.
    const reg::FieldRow fields[] = {
      {"m_Timer", "float", reg::FieldOf<C, float>(&C::m_Timer)},
      {"m_KillLength", "float", reg::FieldOf<C, float>(&C::m_KillLength)},
    };
    reg::RegisterClass<C>(db, "QX::KillAfterTime", methods, fields);
  }
  {  // QX::BossReconstructSafe
    using C = QX::BossReconstructSafe;
    // The three handlers each take their own event type, and the full type name is part of the
    // registered signature text. Renaming an event class therefore means editing the quoted text
    // here in addition to the template argument.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
      {"OnReconstructOver (const QX::BossReconstructOverEvent *)", "void", reg::BindMethodAs<C, void(const QX::BossReconstructOverEvent *), &C::OnReconstructOver>()},
      {"OnTriggered (const QX::EnvironmentTriggerEvent *)", "void", reg::BindMethodAs<C, void(const QX::EnvironmentTriggerEvent *), &C::OnTriggered>()},
    };
    reg::RegisterClass<C>(db, "QX::BossReconstructSafe", methods, {});
  }
  {  // QX::SwitchMenuPicWithGamepad
    using C = QX::SwitchMenuPicWithGamepad;
    // SetPictureStrings takes its two strings by value, and the bound signature has to say so. If
    // the method moved to const references, the template signature and the quoted text would both
    // need the change. In the text, parameters are separated by a comma without a space, as in the
    // two-argument SetRumble row, so an exact text lookup must use that spelling.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"SetPictureStrings (std::string,std::string)", "void", reg::BindMethodAs<C, void(std::string, std::string), &C::SetPictureStrings>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    reg::RegisterClass<C>(db, "QX::SwitchMenuPicWithGamepad", methods, {});
  }
}

}  // namespace rtti::content
