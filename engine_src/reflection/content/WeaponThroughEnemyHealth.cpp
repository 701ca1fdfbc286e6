// The stretch of the registration from the player weapon through the enemy
// health (weapon, enemy, elevator, sound-scape and shadow components), in
// registration order: each type with its methods, then its fields.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/LevelMusic.h"
#include "audio/SoundScapeManager.h"
#include "audio/SoundScapeTrigger.h"
#include "gameplay/enemies/Bomb.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/AmmoPickUp.h"
#include "gameplay/level/BreakableObject.h"
#include "gameplay/level/ElevatorBody.h"
#include "gameplay/level/ElevatorTrigger.h"
#include "gameplay/level/EnvironmentSprite.h"
#include "gameplay/level/EnvironmentTrigger.h"
#include "gameplay/level/Explosion.h"
#include "gameplay/level/ForceWalkTrigger.h"
#include "gameplay/level/SewerPiston.h"
#include "gameplay/level/SewerWaterWheel.h"
#include "gameplay/level/ShadowMover.h"
#include "gameplay/level/ShadowNode.h"
#include "gameplay/level/ShadowTrigger.h"
#include "gameplay/player/HealthBuddyHive.h"
#include "gameplay/player/PlayerWeapon.h"
#include "gameplay/enemies/Roller.h"
#include "gameplay/enemies/Tank.h"
#include "gameplay/enemies/Airplane.h"
#include "gameplay/enemies/AirplaneSingle.h"
#include "ui/ArrowButtonLogic.h"
#include "ui/ControllerBindDisplay.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Fills db one type at a time, in straight-line code with no branch and no return value. Each
// block aliases C to its type, lists rows for methods and then fields, and hands both tables to
// reg::RegisterClass under the type's quoted name. The braces let every block reuse the names C,
// methods and fields, and db is the one thing the blocks share. Block order is therefore call
// order, and moving a block changes when its type reaches db.
void RegisterWeaponThroughEnemyHealth(rtti_container& db) {
  {  // QX::PlayerWeapon
    using C = QX::PlayerWeapon;
    // A method row holds the signature text, the return type text and a binder. The binder repeats
    // the signature as a function type and takes the member pointer as a template argument, so it
    // is fixed at compile time. For AddAmmo these are "AddAmmo (QX::WeaponType,int)", "void", and
    // void(QX::WeaponType, int) with &C::AddAmmo. The compiler cannot compare the strings with the
    // code, so a changed parameter must be edited in the text as well as in the function type.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"IsThrowing ()", "bool", reg::BindMethodAs<C, bool(), &C::IsThrowing>()},
      {"IsThrown ()", "bool", reg::BindMethodAs<C, bool(), &C::IsThrown>()},
      {"AddAmmo (QX::WeaponType,int)", "void", reg::BindMethodAs<C, void(QX::WeaponType, int), &C::AddAmmo>()},
      {"IsCharging ()", "bool", reg::BindMethodAs<C, bool(), &C::IsCharging>()},
      {"UnSlowTime ()", "void", reg::BindMethodAs<C, void(), &C::UnSlowTime>()},
    };
    // A field row holds the name, the type text, an accessor built from the member pointer, a flag
    // list and a final bool. Slots are filled by position, which is why component_id writes {} for
    // its flags: without it, true would not land in the fifth slot. StartType sets the flags and
    // leaves the bool out, and autoplay leaves out both, so those slots take their defaults.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"StartType", "int", reg::FieldOf<C, int>(&C::StartType), {reg::Property}},
      {"autoplay", "bool", reg::FieldOf<C, bool>(&C::autoplay)},
    };
    // Both tables are locals that end with this block, so the call has to sit inside the same
    // braces. They are passed without a row count, which means a row can be added or removed
    // without touching this line.
    reg::RegisterClass<C>(db, "QX::PlayerWeapon", methods, fields);
  }
  {  // QX::Bomb
    using C = QX::Bomb;
    // The signature texts here are the same as in many other blocks, so "Update (float)"
    // identifies a method only together with its type. &C::Update follows the alias: a copied
    // block whose using line is left unchanged would still compile and would bind the other
    // class's methods under this block's name.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // No row here carries reg::Property, so Damage and both tag lists are registered as plain
    // fields. The tag lists spell out std::vector<std::string> twice, once as text and once as the
    // template argument, and a change of element type has to reach both.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"ExplodeOnCollide", "bool", reg::FieldOf<C, bool>(&C::ExplodeOnCollide)},
      {"Damage", "int", reg::FieldOf<C, int>(&C::Damage)},
      {"DamageTags", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::DamageTags)},
      {"IgnoreTags", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::IgnoreTags)},
    };
    reg::RegisterClass<C>(db, "QX::Bomb", methods, fields);
  }
  {  // QX::Explosion
    using C = QX::Explosion;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // Damage and DamageTags share their names and types with rows of QX::Bomb, but each row points
    // at its own class's member. Nothing here links the two, so a change to one type's row leaves
    // the other as it was.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"GrowthRate", "float", reg::FieldOf<C, float>(&C::GrowthRate)},
      {"DeathSize", "float", reg::FieldOf<C, float>(&C::DeathSize)},
      {"Damage", "int", reg::FieldOf<C, int>(&C::Damage)},
      {"DamageTags", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::DamageTags)},
    };
    reg::RegisterClass<C>(db, "QX::Explosion", methods, fields);
  }
  {  // QX::AmmoPickUp
    using C = QX::AmmoPickUp;
    // Row order is not call order: PickedUp stands ahead of Initialize here, whereas most blocks
    // begin with Initialize. The rows describe what can be called and say nothing about when.
    const reg::MethodRow methods[] = {
      {"PickedUp ()", "void", reg::BindMethodAs<C, void(), &C::PickedUp>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"GetActiveState ()", "bool", reg::BindMethodAs<C, bool(), &C::GetActiveState>()},
    };
    // isActive is the one row besides component_id without reg::Property; the other five carry it.
    // weaponType is registered as int, while the AddAmmo row of QX::PlayerWeapon takes a
    // QX::WeaponType, so a value read through this field does not have the type that method's
    // signature names.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"weaponType", "int", reg::FieldOf<C, int>(&C::weaponType), {reg::Property}},
      {"amount", "int", reg::FieldOf<C, int>(&C::amount), {reg::Property}},
      {"respawn", "bool", reg::FieldOf<C, bool>(&C::respawn), {reg::Property}},
      {"respawnDelay", "float", reg::FieldOf<C, float>(&C::respawnDelay), {reg::Property}},
      {"isActive", "bool", reg::FieldOf<C, bool>(&C::isActive)},
      {"refillForever", "bool", reg::FieldOf<C, bool>(&C::refillForever), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::AmmoPickUp", methods, fields);
  }
  {  // QX::Roller
    using C = QX::Roller;
    // Destroy gets a row of its own here, as it does in five later blocks. A type without that
    // row, such as QX::Bomb, offers no Destroy through its table, whatever the class itself
    // declares.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    };
    // The flag list and the final bool are independent, and this table shows all four
    // combinations: component_id has the bool alone, StartTriggered has reg::Property alone,
    // Difficulty has both, and Shoots has neither. The last five rows, from Shoots to
    // OuterWeakSpots, are plain fields. In this function the bool is set on fields of type
    // QX::ComponentType, QX::EnemyDifficulty, QX::ForceWalkType, QX::ForceWalkDir and
    // QX::EnemyType, and on no others.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"StartTriggered", "bool", reg::FieldOf<C, bool>(&C::StartTriggered), {reg::Property}},
      {"TriggerName", "std::string", reg::FieldOf<C, std::string>(&C::TriggerName), {reg::Property}},
      {"TriggerDistance", "float", reg::FieldOf<C, float>(&C::TriggerDistance), {reg::Property}},
      {"Difficulty", "QX::EnemyDifficulty", reg::FieldOf<C, QX::EnemyDifficulty>(&C::Difficulty), {reg::Property}, true},
      {"Shoots", "bool", reg::FieldOf<C, bool>(&C::Shoots)},
      {"ShootDelay", "float", reg::FieldOf<C, float>(&C::ShootDelay)},
      {"OuterWeakSpotsHealth", "int", reg::FieldOf<C, int>(&C::OuterWeakSpotsHealth)},
      {"Scale", "float", reg::FieldOf<C, float>(&C::Scale)},
      {"OuterWeakSpots", "int", reg::FieldOf<C, int>(&C::OuterWeakSpots)},
    };
    reg::RegisterClass<C>(db, "QX::Roller", methods, fields);
  }
  {  // QX::Tank
    using C = QX::Tank;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // Every row but component_id carries reg::Property, thirteen in all.
    // Idle_MinMaxLaserAngleDegrees and Idle_BombThrowDirection are each one glm::vec2, so a single
    // name covers two floats and there are no separate rows for the components. The table enforces
    // neither a unit nor an order between the two values; the member name is the one hint that the
    // angles are in degrees.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"FlipLaser", "bool", reg::FieldOf<C, bool>(&C::FlipLaser), {reg::Property}},
      {"MoveSpeed", "float", reg::FieldOf<C, float>(&C::MoveSpeed), {reg::Property}},
      {"FireSpeed", "float", reg::FieldOf<C, float>(&C::FireSpeed), {reg::Property}},
      {"ActivateDistance", "float", reg::FieldOf<C, float>(&C::ActivateDistance), {reg::Property}},
      {"Idle_BehaviorUntilFirstHit", "bool", reg::FieldOf<C, bool>(&C::Idle_BehaviorUntilFirstHit), {reg::Property}},
      {"Idle_LaserOn", "bool", reg::FieldOf<C, bool>(&C::Idle_LaserOn), {reg::Property}},
      {"Idle_MinMaxLaserAngleDegrees", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::Idle_MinMaxLaserAngleDegrees), {reg::Property}},
      {"Idle_LaserMoveSpeed", "float", reg::FieldOf<C, float>(&C::Idle_LaserMoveSpeed), {reg::Property}},
      {"Idle_LaserPauseTime", "float", reg::FieldOf<C, float>(&C::Idle_LaserPauseTime), {reg::Property}},
      {"Idle_BombsOn", "bool", reg::FieldOf<C, bool>(&C::Idle_BombsOn), {reg::Property}},
      {"Idle_BombThrowDirection", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::Idle_BombThrowDirection), {reg::Property}},
      {"Idle_BombThrowForce", "float", reg::FieldOf<C, float>(&C::Idle_BombThrowForce), {reg::Property}},
      {"Idle_BombThrowDelay", "float", reg::FieldOf<C, float>(&C::Idle_BombThrowDelay), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::Tank", methods, fields);
  }
  {  // QX::Airplane
    using C = QX::Airplane;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // PartnerName is a std::string, so what is registered is a name and not a pointer or handle to
    // another object. Registration does not check that the name is filled in or matches anything.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"PartnerName", "std::string", reg::FieldOf<C, std::string>(&C::PartnerName), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::Airplane", methods, fields);
  }
  {  // QX::AirplaneSingle
    using C = QX::AirplaneSingle;
    // Next to the lifecycle methods stands a handler that takes its event as a pointer to const.
    // The const belongs to the parameter type, so it appears in the signature text and in the
    // function type alike, and dropping it from the function type would no longer describe the
    // same signature.
    const reg::MethodRow methods[] = {
      {"OnCheatsKill (const QX::KillBossOnCheatsEvent *)", "void", reg::BindMethodAs<C, void(const QX::KillBossOnCheatsEvent *), &C::OnCheatsKill>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"PartnerName", "std::string", reg::FieldOf<C, std::string>(&C::PartnerName), {reg::Property}},
    };
    // This name begins with the whole of "QX::Airplane", which is registered separately just
    // before. Code that looks types up by text has to compare complete names, because a prefix
    // test would match both.
    reg::RegisterClass<C>(db, "QX::AirplaneSingle", methods, fields);
  }
  {  // QX::WeakSpot
    using C = QX::WeakSpot;
    // A pointer to a member function carries no default arguments. A call through the SetMaxHealth
    // binding therefore has to supply both the int and the bool, even if the class declares a
    // default for either. The text writes the parameters with no space after the comma, as the
    // other rows with several parameters do.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"IsDead ()", "bool", reg::BindMethodAs<C, bool(), &C::IsDead>()},
      {"IsDamaged ()", "bool", reg::BindMethodAs<C, bool(), &C::IsDamaged>()},
      {"SetMaxHealth (int,bool)", "void", reg::BindMethodAs<C, void(int, bool), &C::SetMaxHealth>()},
    };
    // IsDeadFlag is a data member and IsDead a method, two entries in two tables. C++ does not let
    // one class use the same name for both, so they cannot be merged under one name. None of these
    // rows carries reg::Property.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
      {"MaxHealth", "int", reg::FieldOf<C, int>(&C::MaxHealth)},
      {"IsDeadFlag", "bool", reg::FieldOf<C, bool>(&C::IsDeadFlag)},
      {"Active", "bool", reg::FieldOf<C, bool>(&C::Active)},
      {"Latched", "bool", reg::FieldOf<C, bool>(&C::Latched)},
    };
    reg::RegisterClass<C>(db, "QX::WeakSpot", methods, fields);
  }
  {  // QX::ElevatorTrigger
    using C = QX::ElevatorTrigger;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    };
    // From this type on, no field table has a component_id row, while each of the nine types
    // before it starts with one. Code that walks the registered fields therefore cannot count on
    // finding component_id in every type.
    const reg::FieldRow fields[] = {
      {"IsActive", "bool", reg::FieldOf<C, bool>(&C::IsActive), {reg::Property}},
      {"TriggerID", "int", reg::FieldOf<C, int>(&C::TriggerID), {reg::Property}},
      {"GoalDestination", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::GoalDestination), {reg::Property}},
      {"ElevatorSpeed", "float", reg::FieldOf<C, float>(&C::ElevatorSpeed), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::ElevatorTrigger", methods, fields);
  }
  {  // QX::ForceWalkTrigger
    using C = QX::ForceWalkTrigger;
    // Three setters match the fields for time, distance and type, but no method row sets the
    // direction. Through these tables _WalkDirection can be reached as a field and not by a
    // setter. The two enumerator-like parameters of the class are kept apart by their full type
    // names, so SetWalkType accepts QX::ForceWalkType and not QX::ForceWalkDir.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"SetWalkTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetWalkTime>()},
      {"SetWalkDistance (float)", "void", reg::BindMethodAs<C, void(float), &C::SetWalkDistance>()},
      {"SetWalkType (QX::ForceWalkType)", "void", reg::BindMethodAs<C, void(QX::ForceWalkType), &C::SetWalkType>()},
      {"OnCollisionTrigger (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollisionTrigger>()},
    };
    // The leading underscores are part of the registered names, so a lookup for "WalkTime" does
    // not match "_WalkTime". The first two rows need both the flag list and the final true; the
    // two floats stop after the flags.
    const reg::FieldRow fields[] = {
      {"_TriggerType", "QX::ForceWalkType", reg::FieldOf<C, QX::ForceWalkType>(&C::_TriggerType), {reg::Property}, true},
      {"_WalkDirection", "QX::ForceWalkDir", reg::FieldOf<C, QX::ForceWalkDir>(&C::_WalkDirection), {reg::Property}, true},
      {"_WalkTime", "float", reg::FieldOf<C, float>(&C::_WalkTime), {reg::Property}},
      {"_WalkDistance", "float", reg::FieldOf<C, float>(&C::_WalkDistance), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::ForceWalkTrigger", methods, fields);
  }
  {  // QX::ElevatorBody
    using C = QX::ElevatorBody;
    // Two of these methods are event handlers, each with its own event type. The name
    // ChangeElevatorDesination is spelled the same way in the text and in the member pointer.
    // Renaming the method breaks the pointer at compile time, but the string would keep the old
    // name until it is edited by hand.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"ChangeElevatorDesination (const QX::ElevatorMoveEvent *)", "void", reg::BindMethodAs<C, void(const QX::ElevatorMoveEvent *), &C::ChangeElevatorDesination>()},
      {"OnCheckPointCollision (const QX::CheckpointCollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CheckpointCollisionEvent *), &C::OnCheckPointCollision>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // A single field still needs an array, since reg::RegisterClass receives a table and not a
    // lone row. The inner braces are the row and the outer ones the table.
    const reg::FieldRow fields[] = {
      {"IsCreditsElevator", "bool", reg::FieldOf<C, bool>(&C::IsCreditsElevator), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::ElevatorBody", methods, fields);
  }
  {  // QX::LevelMusic
    using C = QX::LevelMusic;
    // MusicType is nested in the class, and its text is written in full as
    // QX::LevelMusic::MusicType. The compiler would accept C::MusicType in the function type, but
    // the alias means nothing inside a string, so the text has to keep the complete name.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"PlayMusic (QX::LevelMusic::MusicType)", "void", reg::BindMethodAs<C, void(QX::LevelMusic::MusicType), &C::PlayMusic>()},
    };
    // The three music entries are separate strings, each its own property, with no list behind
    // them. PlayMusic selects by a MusicType value instead of by one of these names, so a new kind
    // of music would need its own row here if it is to be set the same way.
    const reg::FieldRow fields[] = {
      {"StartPlaying", "bool", reg::FieldOf<C, bool>(&C::StartPlaying), {reg::Property}},
      {"NormalMusic", "std::string", reg::FieldOf<C, std::string>(&C::NormalMusic), {reg::Property}},
      {"LowPassMusic", "std::string", reg::FieldOf<C, std::string>(&C::LowPassMusic), {reg::Property}},
      {"HighPassMusic", "std::string", reg::FieldOf<C, std::string>(&C::HighPassMusic), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::LevelMusic", methods, fields);
  }
  {  // QX::SoundScapeManager
    using C = QX::SoundScapeManager;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"ChangeSFX (const QX::SoundScapeTriggerEvent *)", "void", reg::BindMethodAs<C, void(const QX::SoundScapeTriggerEvent *), &C::ChangeSFX>()},
    };
    // The table is laid out by numbered slot. Each of three looping slots has a name and a volume,
    // and each of three random slots has a name, a volume and a minimum and maximum delay: 3 * 2 +
    // 3 * 4 = 18 rows. The numbers are part of the member names and not indices, so a fourth
    // random slot would take four new members and four rows. Minimum and maximum are independent
    // floats, and registration does not check that one is below the other.
    const reg::FieldRow fields[] = {
      {"LoopingSound1", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound1), {reg::Property}},
      {"LoopingSound1Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound1Volume), {reg::Property}},
      {"LoopingSound2", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound2), {reg::Property}},
      {"LoopingSound2Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound2Volume), {reg::Property}},
      {"LoopingSound3", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound3), {reg::Property}},
      {"LoopingSound3Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound3Volume), {reg::Property}},
      {"RandomSound1", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound1), {reg::Property}},
      {"RandomSound1Volume", "float", reg::FieldOf<C, float>(&C::RandomSound1Volume), {reg::Property}},
      {"RandomSound1MinDelay", "float", reg::FieldOf<C, float>(&C::RandomSound1MinDelay), {reg::Property}},
      {"RandomSound1MaxDelay", "float", reg::FieldOf<C, float>(&C::RandomSound1MaxDelay), {reg::Property}},
      {"RandomSound2", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound2), {reg::Property}},
      {"RandomSound2Volume", "float", reg::FieldOf<C, float>(&C::RandomSound2Volume), {reg::Property}},
      {"RandomSound2MinDelay", "float", reg::FieldOf<C, float>(&C::RandomSound2MinDelay), {reg::Property}},
      {"RandomSound2MaxDelay", "float", reg::FieldOf<C, float>(&C::RandomSound2MaxDelay), {reg::Property}},
      {"RandomSound3", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound3), {reg::Property}},
      {"RandomSound3Volume", "float", reg::FieldOf<C, float>(&C::RandomSound3Volume), {reg::Property}},
      {"RandomSound3MinDelay", "float", reg::FieldOf<C, float>(&C::RandomSound3MinDelay), {reg::Property}},
      {"RandomSound3MaxDelay", "float", reg::FieldOf<C, float>(&C::RandomSound3MaxDelay), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::SoundScapeManager", methods, fields);
  }
  {  // QX::SoundScapeTrigger
    using C = QX::SoundScapeTrigger;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    };
    // All twelve names also occur in the QX::SoundScapeManager table with the same types, so the
    // two can be matched by name. They cannot be matched by position: here the six sound names
    // come first and then the six volumes, while the manager keeps each slot together. The random
    // delays have no counterpart in this table.
    const reg::FieldRow fields[] = {
      {"LoopingSound1", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound1), {reg::Property}},
      {"LoopingSound2", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound2), {reg::Property}},
      {"LoopingSound3", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound3), {reg::Property}},
      {"RandomSound1", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound1), {reg::Property}},
      {"RandomSound2", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound2), {reg::Property}},
      {"RandomSound3", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound3), {reg::Property}},
      {"LoopingSound1Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound1Volume), {reg::Property}},
      {"LoopingSound2Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound2Volume), {reg::Property}},
      {"LoopingSound3Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound3Volume), {reg::Property}},
      {"RandomSound1Volume", "float", reg::FieldOf<C, float>(&C::RandomSound1Volume), {reg::Property}},
      {"RandomSound2Volume", "float", reg::FieldOf<C, float>(&C::RandomSound2Volume), {reg::Property}},
      {"RandomSound3Volume", "float", reg::FieldOf<C, float>(&C::RandomSound3Volume), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::SoundScapeTrigger", methods, fields);
  }
  {  // QX::HealthBuddyHive
    using C = QX::HealthBuddyHive;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // The count is an int and the speed a float, and both carry reg::Property. No range is
    // attached to either row, so zero and negative values are not ruled out by the registration.
    const reg::FieldRow fields[] = {
      {"HealthBuddyCount", "int", reg::FieldOf<C, int>(&C::HealthBuddyCount), {reg::Property}},
      {"SpawnSpeed", "float", reg::FieldOf<C, float>(&C::SpawnSpeed), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::HealthBuddyHive", methods, fields);
  }
  {  // QX::ArrowButtonLogic
    using C = QX::ArrowButtonLogic;
    // Initialize and Destroy are both bound here, along with one click handler and two methods
    // without parameters. There is no Update row, so code that finds per-frame work through this
    // table finds none for this type.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnButtonClickEvent (const QX::UI_ButtonClickedEvent *)", "void", reg::BindMethodAs<C, void(const QX::UI_ButtonClickedEvent *), &C::OnButtonClickEvent>()},
      {"ChangeDisplay ()", "void", reg::BindMethodAs<C, void(), &C::ChangeDisplay>()},
      {"UpdateAllButtons ()", "void", reg::BindMethodAs<C, void(), &C::UpdateAllButtons>()},
    };
    // The type registers no fields, and {} stands in for the table because standard C++ has no
    // zero-length arrays. When the first field is added, a fields array has to be declared in this
    // block and passed here in place of the braces.
    reg::RegisterClass<C>(db, "QX::ArrowButtonLogic", methods, {});
  }
  {  // QX::ControllerBindDisplay
    using C = QX::ControllerBindDisplay;
    // OnBindingEvent names QX::ControllerChangedEvent, a different event type from the one in the
    // previous block, so the two handlers are not interchangeable even though both take a single
    // pointer and return void.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"OnBindingEvent (const QX::ControllerChangedEvent *)", "void", reg::BindMethodAs<C, void(const QX::ControllerChangedEvent *), &C::OnBindingEvent>()},
    };
    reg::RegisterClass<C>(db, "QX::ControllerBindDisplay", methods, {});
  }
  {  // QX::BreakableObject
    using C = QX::BreakableObject;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // dummyCollider is the one row without reg::Property, and its type text is "GameObjHandle"
    // with no namespace, as in the template argument. Anything that matches type names as text has
    // to use that exact form. Slices is a glm::vec2 and so holds two floats, which means the type
    // does not keep the values whole.
    const reg::FieldRow fields[] = {
      {"WarningThisComponentDeletesOwner", "bool", reg::FieldOf<C, bool>(&C::WarningThisComponentDeletesOwner), {reg::Property}},
      {"Barrier", "bool", reg::FieldOf<C, bool>(&C::Barrier), {reg::Property}},
      {"Slices", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::Slices), {reg::Property}},
      {"dummyCollider", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::dummyCollider)},
    };
    reg::RegisterClass<C>(db, "QX::BreakableObject", methods, fields);
  }
  {  // QX::ShadowNode
    using C = QX::ShadowNode;
    // OnPassed is the sole method row, so neither Initialize nor Update can be reached through
    // this table. The contrast with QX::ShadowMover, which does list Update, shows up directly in
    // the two tables.
    const reg::MethodRow methods[] = {
      {"OnPassed ()", "void", reg::BindMethodAs<C, void(), &C::OnPassed>()},
    };
    // The next node is given as a string, so the connection is by name. An empty or unknown name,
    // or a chain of names that leads back to its start, passes through registration unnoticed.
    // Whoever follows the names has to deal with those cases.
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
  {  // QX::ShadowMover
    using C = QX::ShadowMover;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"AngerExplosion ()", "void", reg::BindMethodAs<C, void(), &C::AngerExplosion>()},
    };
    // WaitTime has the same name and type as in QX::ShadowNode, but the speed is called Speed here
    // and NextSpeed there, and the node name is NodeName here and NextNodeName there. Copying
    // values between the two types by field name would carry over WaitTime alone.
    const reg::FieldRow fields[] = {
      {"NodeName", "std::string", reg::FieldOf<C, std::string>(&C::NodeName), {reg::Property}},
      {"WaitTime", "float", reg::FieldOf<C, float>(&C::WaitTime), {reg::Property}},
      {"Speed", "float", reg::FieldOf<C, float>(&C::Speed), {reg::Property}},
      {"DriftMagnitude", "float", reg::FieldOf<C, float>(&C::DriftMagnitude), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::ShadowMover", methods, fields);
  }
  {  // QX::ShadowTrigger
    using C = QX::ShadowTrigger;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    };
    // Six rows repeat names and types from QX::ShadowNode; ShadowName and WakeSFX are the ones
    // that do not, and the node has PassSFX instead. StartPlayerStoryState and
    // StopPlayerStoryState are separate bools, so the data can hold all four combinations,
    // including both true, and the table favours neither.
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
  {  // QX::EnvironmentTrigger
    using C = QX::EnvironmentTrigger;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    };
    // KillOnTrigger is registered as a property of this type alone. No row names the object it
    // applies to, so that choice lies in the class's own code and cannot be read from the table.
    const reg::FieldRow fields[] = {
      {"KillOnTrigger", "bool", reg::FieldOf<C, bool>(&C::KillOnTrigger), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::EnvironmentTrigger", methods, fields);
  }
  {  // QX::EnvironmentSprite
    using C = QX::EnvironmentSprite;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    };
    // Both values are plain strings. ActivatorName appears again in the next two blocks with the
    // same type, but each block registers its own class's member, so a rename has to be made block
    // by block.
    const reg::FieldRow fields[] = {
      {"ActivatorName", "std::string", reg::FieldOf<C, std::string>(&C::ActivatorName), {reg::Property}},
      {"NewSprite", "std::string", reg::FieldOf<C, std::string>(&C::NewSprite), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::EnvironmentSprite", methods, fields);
  }
  {  // QX::SewerWaterWheel
    using C = QX::SewerWaterWheel;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // The sound is described by two rows, a name and a volume, with no check here that the name is
    // set or that the volume lies in some range. RotationSpeed is a signed float, so the
    // registration accepts a negative value as readily as a positive one.
    const reg::FieldRow fields[] = {
      {"StartActive", "bool", reg::FieldOf<C, bool>(&C::StartActive), {reg::Property}},
      {"RotationSpeed", "float", reg::FieldOf<C, float>(&C::RotationSpeed), {reg::Property}},
      {"ActivatorName", "std::string", reg::FieldOf<C, std::string>(&C::ActivatorName), {reg::Property}},
      {"SFXName", "std::string", reg::FieldOf<C, std::string>(&C::SFXName), {reg::Property}},
      {"Volume", "float", reg::FieldOf<C, float>(&C::Volume), {reg::Property}},
    };
    reg::RegisterClass<C>(db, "QX::SewerWaterWheel", methods, fields);
  }
  {  // QX::SewerPiston
    using C = QX::SewerPiston;
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // StartActive, ActivatorName and Volume match rows of QX::SewerWaterWheel, but the sound name
    // is StartSFXName here and SFXName there, so shared handling of the two types has to know both
    // names. The waits for fully open and fully closed are separate floats, and EndLocation is one
    // glm::vec2. No row gives a start location.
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
  {  // QX::EnemyHealth
    using C = QX::EnemyHealth;
    // GetCurrentHealth has no matching setter row, and no field row exposes current health, so
    // through these tables that value can be read but not set directly. GetDeathType and
    // SetEnemyType both use QX::EnemyType although their names differ, so pairing getters with
    // setters by name would miss them. Shake takes three floats of the same type, which means
    // arguments passed in the wrong order would still fit the signature.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Shake (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::Shake>()},
      {"TimeThenDelete (float)", "void", reg::BindMethodAs<C, void(float), &C::TimeThenDelete>()},
      {"Explode ()", "void", reg::BindMethodAs<C, void(), &C::Explode>()},
      {"TimeToDie (const QX::KillYourselfEvent *)", "void", reg::BindMethodAs<C, void(const QX::KillYourselfEvent *), &C::TimeToDie>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"GetDeathType ()", "QX::EnemyType", reg::BindMethodAs<C, QX::EnemyType(), &C::GetDeathType>()},
      {"SetEnemyType (QX::EnemyType)", "void", reg::BindMethodAs<C, void(QX::EnemyType), &C::SetEnemyType>()},
      {"GetStartingHealth ()", "int", reg::BindMethodAs<C, int(), &C::GetStartingHealth>()},
      {"SetStartingHealth (int)", "void", reg::BindMethodAs<C, void(int), &C::SetStartingHealth>()},
      {"GetCurrentHealth ()", "int", reg::BindMethodAs<C, int(), &C::GetCurrentHealth>()},
    };
    // Starting health can be reached by this row or through GetStartingHealth and
    // SetStartingHealth. A pointer to a data member runs no method, so access by the field skips
    // whatever the setter does besides storing the value. Taking these addresses also requires the
    // members to be accessible from this function, so making them private without granting access
    // stops the build.
    const reg::FieldRow fields[] = {
      {"m_StartingHealth", "int", reg::FieldOf<C, int>(&C::m_StartingHealth), {reg::Property}},
      {"m_MyEnemyType", "QX::EnemyType", reg::FieldOf<C, QX::EnemyType>(&C::m_MyEnemyType), {reg::Property}, true},
    };
    reg::RegisterClass<C>(db, "QX::EnemyHealth", methods, fields);
  }
}

}  // namespace rtti::content
