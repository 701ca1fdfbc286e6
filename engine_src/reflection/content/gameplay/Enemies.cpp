// The registration of the classes of engine_src/gameplay/enemies/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Events.h"
#include "gameplay/enemies/Beam.h"
#include "gameplay/enemies/Bomb.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/DeathChain.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/FlyTowardTarget.h"
#include "gameplay/enemies/GenericWeakPoint.h"
#include "gameplay/enemies/Jumper.h"
#include "gameplay/enemies/LaserBeam.h"
#include "gameplay/enemies/Roller.h"
#include "gameplay/enemies/Shooter.h"
#include "gameplay/enemies/Spider.h"
#include "gameplay/enemies/Turrent.h"
#include "gameplay/enemies/WeakSpot.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "reflection/content/OverloadValues.h"

namespace rtti::content {

using namespace QX;

// Publishes the enemy gameplay classes to the reflection database, so that their methods and
// fields can be reached by name. Each function has the same shape: an alias C for the class, a
// local table of method rows, a local table of field rows, and a closing call to
// reg::RegisterClass that hands both to db. The functions share no state except the database
// passed in, and none of them calls another. Within a row, the text columns describe a member and
// the bound column reaches it through C, so the two have to be edited together.
void RegisterBeam(rtti_container& db) {
  using C = QX::Beam;
  // Construct and Cast have a row for each argument count, and the shorter rows carry fixed values
  // for the trailing arguments their callers leave out. Construct totals four each time: Construct
  // (SpaceHandle) takes one and fixes BeamRange, BT_Hazardous and NullTransform, while the row
  // with a float takes two and fixes the last two. Cast () likewise fixes its one float through
  // FixedZero. The fixed values must keep the parameter order and match any default the class
  // uses. Names with several rows go through QX_REFLECT_METHOD, because a plain member address
  // cannot say which form is meant.
  const reg::MethodRow methods[] = {
    {"Construct (SpaceHandle)", "void", reg::BindMethodAs<C, void(SpaceHandle), QX_REFLECT_METHOD(Construct), &BeamRange, QX::Beam::BT_Hazardous, &NullTransform>()},
    {"Construct (SpaceHandle,float)", "void", reg::BindMethodAs<C, void(SpaceHandle, float), QX_REFLECT_METHOD(Construct), QX::Beam::BT_Hazardous, &NullTransform>()},
    {"Construct (SpaceHandle,float,QX::Beam::BeamType)", "void", reg::BindMethodAs<C, void(SpaceHandle, float, QX::Beam::BeamType), QX_REFLECT_METHOD(Construct), &NullTransform>()},
    {"Construct (SpaceHandle,float,QX::Beam::BeamType,TransformHandle)", "void", reg::BindMethodAs<C, void(SpaceHandle, float, QX::Beam::BeamType, TransformHandle), QX_REFLECT_METHOD(Construct)>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Cast ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Cast), &reg::FixedZero>()},
    {"Cast (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(Cast)>()},
    {"StopCasting ()", "void", reg::BindMethodAs<C, void(), &C::StopCasting>()},
    {"GetObjectHit ()", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(), &C::GetObjectHit>()},
    {"GetStopPoint ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetStopPoint>()},
    {"GetColorChangePoint ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetColorChangePoint>()},
    {"SetCastDirection (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetCastDirection>()},
    {"SetCastPosition (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetCastPosition>()},
    {"SetCastingObject (TransformHandle)", "void", reg::BindMethodAs<C, void(TransformHandle), &C::SetCastingObject>()},
    {"SetStopperTags (std::vector<std::string>)", "void", reg::BindMethodAs<C, void(std::vector<std::string>), &C::SetStopperTags>()},
  };
  // A field row is positional: name, type text, accessor, attribute list, then a flag. Type needs
  // the flag but no attribute, so the empty braces hold the fourth place; without them, true would
  // land in the attribute column. Range, ChargeTime and EndParticles stop after the accessor and
  // leave both last columns at their defaults. The stopper tags have no row here and are reached
  // through SetStopperTags.
  const reg::FieldRow fields[] = {
    {"Type", "QX::Beam::BeamType", reg::FieldOf<C, QX::Beam::BeamType>(&C::Type), {}, true},
    {"Range", "float", reg::FieldOf<C, float>(&C::Range)},
    {"ChargeTime", "float", reg::FieldOf<C, float>(&C::ChargeTime)},
    {"EndParticles", "bool", reg::FieldOf<C, bool>(&C::EndParticles)},
  };
  // The class name is passed as text besides the template argument C, so renaming the class means
  // changing the alias, this string and every row that spells the name, such as the one for Type.
  // The tables are locals that end with this function, so RegisterClass has to take what it needs
  // from them before it returns.
  reg::RegisterClass<C>(db, "QX::Beam", methods, fields);
}

void RegisterBullet(rtti_container& db) {
  using C = QX::Bullet;
  // Rows name members by address, so removing or renaming a bound method stops the build here.
  // Adding a method to the class does not: it stays unpublished until a row is written for it. Row
  // position is not a call order either, since Update stands before Initialize here and after it
  // in RegisterBomb.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
  };
  // Published names copy the member's exact case, so this class has damage where Bomb has Damage,
  // and a caller cannot reuse one spelling for both. None of these rows carries reg::Property. The
  // nested types ItemSpawn and ChangeDirection are written with their full QX::Bullet:: path, both
  // in the text and in the template argument, because this function stands outside the class.
  const reg::FieldRow fields[] = {
    {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
    {"direction", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::direction)},
    {"spinSpeed", "float", reg::FieldOf<C, float>(&C::spinSpeed)},
    {"scaleDirection", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::scaleDirection)},
    {"scaleSpeed", "float", reg::FieldOf<C, float>(&C::scaleSpeed)},
    {"lifetime", "float", reg::FieldOf<C, float>(&C::lifetime)},
    {"parent", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::parent)},
    {"fadeRate", "float", reg::FieldOf<C, float>(&C::fadeRate)},
    {"damage", "int", reg::FieldOf<C, int>(&C::damage)},
    {"turnTowardDirection", "bool", reg::FieldOf<C, bool>(&C::turnTowardDirection)},
    {"IsSpear", "bool", reg::FieldOf<C, bool>(&C::IsSpear)},
    {"itemSpawn", "QX::Bullet::ItemSpawn", reg::FieldOf<C, QX::Bullet::ItemSpawn>(&C::itemSpawn)},
    {"changeDirection", "QX::Bullet::ChangeDirection", reg::FieldOf<C, QX::Bullet::ChangeDirection>(&C::changeDirection)},
    {"DamageTags", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::DamageTags)},
    {"StopperTags", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::StopperTags)},
  };
  reg::RegisterClass<C>(db, "QX::Bullet", methods, fields);
}

void RegisterSpider(rtti_container& db) {
  using C = QX::Spider;
  // A signature text has one space before the parenthesis and no space after a comma, as in Update
  // (float) here or SetMaxHealth (int,bool) in RegisterWeakSpot. Keep new rows in that form so
  // that the names stay uniform for whoever searches by them.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The braces around reg::Property form a list, which is why a row without attributes can leave
  // them out or write them empty. Both fields here are marked, and neither needs the flag that
  // follows, so the rows end at the list.
  const reg::FieldRow fields[] = {
    {"Attacks", "bool", reg::FieldOf<C, bool>(&C::Attacks), {reg::Property}},
    {"StringScale", "float", reg::FieldOf<C, float>(&C::StringScale), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::Spider", methods, fields);
}

void RegisterShooter(rtti_container& db) {
  using C = QX::Shooter;
  // Start is published here and Initialize is not, so code that works through the tables cannot
  // assume one common set of lifecycle methods for the classes in this file.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
  };
  // The component_id row appears for some of these classes and not for others; Beam, Bullet and
  // Spider, for instance, have none. Code that reads it through reflection has to allow for its
  // absence. Where it does appear, it carries the flag and an empty attribute list.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"shootDelay", "float", reg::FieldOf<C, float>(&C::shootDelay)},
    {"shootDelayVariance", "float", reg::FieldOf<C, float>(&C::shootDelayVariance)},
    {"bulletSpeed", "float", reg::FieldOf<C, float>(&C::bulletSpeed)},
    {"direction", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::direction)},
    {"targetTag", "std::string", reg::FieldOf<C, std::string>(&C::targetTag)},
  };
  reg::RegisterClass<C>(db, "QX::Shooter", methods, fields);
}

void RegisterBomb(rtti_container& db) {
  using C = QX::Bomb;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // DamageTags and IgnoreTags are published as whole vectors, one row each, so a caller works with
  // the complete list and not with single tags. The element type is part of the type text and must
  // change together with the template argument.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"ExplodeOnCollide", "bool", reg::FieldOf<C, bool>(&C::ExplodeOnCollide)},
    {"Damage", "int", reg::FieldOf<C, int>(&C::Damage)},
    {"DamageTags", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::DamageTags)},
    {"IgnoreTags", "std::vector<std::string>", reg::FieldOf<C, std::vector<std::string>>(&C::IgnoreTags)},
  };
  reg::RegisterClass<C>(db, "QX::Bomb", methods, fields);
}

void RegisterRoller(rtti_container& db) {
  using C = QX::Roller;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  // Four of the ten rows carry reg::Property: StartTriggered, TriggerName, TriggerDistance and
  // Difficulty. Difficulty also sets the flag, so it fills all five columns. The rows from Shoots
  // to OuterWeakSpots are reachable by name but unmarked, so adding the attribute to one of them
  // changes how it is published, not whether it is.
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

void RegisterWeakSpot(rtti_container& db) {
  using C = QX::WeakSpot;
  // SetMaxHealth takes a bool besides the new maximum. The MaxHealth row below is bound to the
  // bare member, so a write through that row passes no such bool and does not go through this
  // method.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"IsDead ()", "bool", reg::BindMethodAs<C, bool(), &C::IsDead>()},
    {"IsDamaged ()", "bool", reg::BindMethodAs<C, bool(), &C::IsDamaged>()},
    {"SetMaxHealth (int,bool)", "void", reg::BindMethodAs<C, void(int, bool), &C::SetMaxHealth>()},
  };
  // IsDeadFlag is the data member and IsDead the method; C++ does not let one class use a single
  // name for both. Keep the two apart when looking members up, since one is read and the other is
  // called.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"MaxHealth", "int", reg::FieldOf<C, int>(&C::MaxHealth)},
    {"IsDeadFlag", "bool", reg::FieldOf<C, bool>(&C::IsDeadFlag)},
    {"Active", "bool", reg::FieldOf<C, bool>(&C::Active)},
    {"Latched", "bool", reg::FieldOf<C, bool>(&C::Latched)},
  };
  reg::RegisterClass<C>(db, "QX::WeakSpot", methods, fields);
}

void RegisterEnemyHealth(rtti_container& db) {
  using C = QX::EnemyHealth;
  // Health is published unevenly on purpose of its rows: starting health has a getter, a setter
  // and a field row, while current health has GetCurrentHealth and neither a setter nor a field
  // row. The enemy type is set by SetEnemyType but read by GetDeathType, so the two names do not
  // form the usual pair. TimeToDie takes its event by const pointer, and both the const and the
  // asterisk belong to the signature text.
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
  // These rows take the members' addresses, not the setters, so a write through them bypasses
  // SetStartingHealth and SetEnemyType. Any work added to those setters would therefore be missed
  // by code that uses the fields. Taking the addresses also requires that this function may access
  // the members.
  const reg::FieldRow fields[] = {
    {"m_StartingHealth", "int", reg::FieldOf<C, int>(&C::m_StartingHealth), {reg::Property}},
    {"m_MyEnemyType", "QX::EnemyType", reg::FieldOf<C, QX::EnemyType>(&C::m_MyEnemyType), {reg::Property}, true},
  };
  reg::RegisterClass<C>(db, "QX::EnemyHealth", methods, fields);
}

void RegisterJumper(rtti_container& db) {
  using C = QX::Jumper;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // StartTriggered, TriggerName, TriggerDistance and Difficulty repeat the rows of RegisterRoller,
  // but each accessor is bound to its own C. A change to one class's trigger settings has to be
  // repeated in the other function if both are to stay alike.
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

void RegisterLaserBeam(rtti_container& db) {
  using C = QX::LaserBeam;
  // CheckPlayerDistance and ShootBeam are published beside Update, so each can be called by name
  // on its own, outside the frame update.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"CheckPlayerDistance ()", "void", reg::BindMethodAs<C, void(), &C::CheckPlayerDistance>()},
    {"ShootBeam ()", "void", reg::BindMethodAs<C, void(), &C::ShootBeam>()},
  };
  // The leading underscores belong to the member names and are kept in the published text, so a
  // lookup has to include them. _BeamRange is a member of this class and is not the BeamRange
  // whose address fills an argument in RegisterBeam.
  const reg::FieldRow fields[] = {
    {"AlwaysActive", "bool", reg::FieldOf<C, bool>(&C::AlwaysActive), {reg::Property}},
    {"_ActiveDistance", "float", reg::FieldOf<C, float>(&C::_ActiveDistance), {reg::Property}},
    {"_BeamRange", "float", reg::FieldOf<C, float>(&C::_BeamRange), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::LaserBeam", methods, fields);
}

void RegisterDeathChain(rtti_container& db) {
  using C = QX::DeathChain;
  const reg::MethodRow methods[] = {
    {"BetterStartDying ()", "void", reg::BindMethodAs<C, void(), &C::BetterStartDying>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The next target is published twice: as the marked text NextTarget and as the unmarked handle
  // NextTarget_obj. Each row reaches just its own member, so setting the text through reflection
  // does not by itself change the handle.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"NextTarget", "std::string", reg::FieldOf<C, std::string>(&C::NextTarget), {reg::Property}},
    {"DeathTime", "float", reg::FieldOf<C, float>(&C::DeathTime), {reg::Property}},
    {"DeleteObjectInThisScript", "bool", reg::FieldOf<C, bool>(&C::DeleteObjectInThisScript), {reg::Property}},
    {"NextTarget_obj", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::NextTarget_obj)},
  };
  reg::RegisterClass<C>(db, "QX::DeathChain", methods, fields);
}

void RegisterFlyTowardTarget(rtti_container& db) {
  using C = QX::FlyTowardTarget;
  // The target handle has no field row, so SetTarget and GetTarget are the way to it through these
  // tables. Writing TargetName below sets a string and does not call SetTarget.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"SetTarget (TransformHandle)", "void", reg::BindMethodAs<C, void(TransformHandle), &C::SetTarget>()},
    {"GetTarget ()", "TransformHandle", reg::BindMethodAs<C, TransformHandle(), &C::GetTarget>()},
  };
  // The variance settings are six floats, three quantities times two axes, instead of three
  // glm::vec2 fields. A caller that wants both axes changed has to write two rows, for example
  // targetVarianceSpeed_x and targetVarianceSpeed_y. They are unmarked, while the name, the two
  // speed limits and the acceleration carry reg::Property.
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

void RegisterTurrent(rtti_container& db) {
  using C = QX::Turrent;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"ShootBullet ()", "void", reg::BindMethodAs<C, void(), &C::ShootBullet>()},
  };
  // All four settings are marked, and all are plain floats, so none needs the flag. The values
  // pass without a unit or range in the row; the class itself decides how they are read.
  const reg::FieldRow fields[] = {
    {"_Frequency", "float", reg::FieldOf<C, float>(&C::_Frequency), {reg::Property}},
    {"_InitialDelay", "float", reg::FieldOf<C, float>(&C::_InitialDelay), {reg::Property}},
    {"_AngleOfShot", "float", reg::FieldOf<C, float>(&C::_AngleOfShot), {reg::Property}},
    {"_SpeedOfShot", "float", reg::FieldOf<C, float>(&C::_SpeedOfShot), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::Turrent", methods, fields);
}

void RegisterGenericWeakPoint(rtti_container& db) {
  using C = QX::GenericWeakPoint;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The size, the offset and the delete switch are marked as properties, whereas myWeakPoint, a
  // handle to a game object, is published without the mark. Both glm::vec2 rows expose the vector
  // as one value, not as separate axes.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"offset", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::offset), {reg::Property}},
    {"weakPointSize", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::weakPointSize), {reg::Property}},
    {"DeleteObjectOnHit", "bool", reg::FieldOf<C, bool>(&C::DeleteObjectOnHit), {reg::Property}},
    {"myWeakPoint", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::myWeakPoint)},
  };
  // No row count is passed, so lengthening a table needs no second edit. A class added after this
  // one needs its own function in the same form, and that function must also be run before the
  // class appears in db.
  reg::RegisterClass<C>(db, "QX::GenericWeakPoint", methods, fields);
}

}  // namespace rtti::content
