// The registration of the classes of engine_src/gameplay/level/breaking/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Events.h"
#include "gameplay/level/breaking/ApplyFracturedVelocity.h"
#include "gameplay/level/breaking/BreakableObject.h"
#include "gameplay/level/breaking/Construction.h"
#include "gameplay/level/breaking/ConstructionTrigger.h"
#include "gameplay/level/breaking/FractureDebrie.h"
#include "gameplay/level/breaking/FractureFromBoss.h"
#include "gameplay/level/breaking/FractureOnCollide.h"
#include "gameplay/level/breaking/FractureOnStart.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/breaking/FracturingTrigger.h"
#include "gameplay/level/breaking/FragmentData.h"
#include "gameplay/level/breaking/LockDebrie.h"
#include "gameplay/level/breaking/WallDestruction.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Registers the classes that break objects apart and put them together again, along with their
// triggers and the data of a fragment. Each function pairs text with member addresses in local
// tables and passes them to RegisterClass, which receives the container that all of them fill. The
// classes meet through event types rather than through calls made here: several list handlers for
// PostDestructionEvent or CollisionEvent under names of their own. Settings appear mostly twice,
// as a setter among the methods and as a flagged field.
void RegisterFractureDebrie(rtti_container& db) {
  using C = QX::FractureDebrie;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"SetDebrieTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetDebrieTime>()},
  };
  // SetDebrieTime is the one setter listed, and no field goes with it, so the time can be set
  // through the method table but not read or written as a registered field.
  reg::RegisterClass<C>(db, "QX::FractureDebrie", methods, {});
}

void RegisterFracturing(rtti_container& db) {
  using C = QX::Fracturing;
  // SetSlices has two overloads, and &C::SetSlices alone would name the whole set rather than one
  // function. Both rows therefore go through QX_REFLECT_METHOD, with the signature void(int) or
  // void(int, int) telling them apart. The text differs as well, "SetSlices (int)" against
  // "SetSlices (int,int)", so the pair stays distinct by full signature but not by bare name. Note
  // that there is no space after the comma; code that compares this text has to write it the same
  // way.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"CheckCameraEnter ()", "void", reg::BindMethodAs<C, void(), &C::CheckCameraEnter>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"ApplyFadingEffect (float)", "void", reg::BindMethodAs<C, void(float), &C::ApplyFadingEffect>()},
    {"ApplyFractureVelocities ()", "void", reg::BindMethodAs<C, void(), &C::ApplyFractureVelocities>()},
    {"SetSlices (int)", "void", reg::BindMethodAs<C, void(int), QX_REFLECT_METHOD(SetSlices)>()},
    {"SetSlices (int,int)", "void", reg::BindMethodAs<C, void(int, int), QX_REFLECT_METHOD(SetSlices)>()},
    {"SetGravMull (float)", "void", reg::BindMethodAs<C, void(float), &C::SetGravMull>()},
    {"SetHasColliders (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetHasColliders>()},
    {"SetCollidesWithPlayer (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetCollidesWithPlayer>()},
    {"SetCollidesWithSelves (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetCollidesWithSelves>()},
    {"SetWithSound (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetWithSound>()},
    {"SetFadeDebrieFlag (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetFadeDebrieFlag>()},
    {"SetDestroyAfterFade (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetDestroyAfterFade>()},
    {"SetFadeTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeTime>()},
    {"SetFadeDelay (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeDelay>()},
    {"SetKillOwnerOnFadeDone (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetKillOwnerOnFadeDone>()},
    {"SetAlreadyFractured (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetAlreadyFractured>()},
    {"SetVelMagRange (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetVelMagRange>()},
    {"SetVelAngleRange (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetVelAngleRange>()},
    {"SetFractureOnStart (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetFractureOnStart>()},
    {"SetKillOwnerOnFracture (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetKillOwnerOnFracture>()},
    {"SetMoveOwnerOnDestruct (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetMoveOwnerOnDestruct>()},
    {"SetHideOwnerOnDestruct (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetHideOwnerOnDestruct>()},
    {"SetArchetypeSpawn (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetArchetypeSpawn>()},
    {"PerformDestruction (const QX::FractureObjectEvent *)", "void", reg::BindMethodAs<C, void(const QX::FractureObjectEvent *), &C::PerformDestruction>()},
    {"SetSound (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetSound>()},
  };
  // Fields and setters do not match one to one. _FracturePercent, _ResetFracturedFlagAfterTime,
  // _ApplyPhysicsMaterial and _FractureOnEnterCamera have no setter row of a like name, while
  // SetAlreadyFractured has no field row. Some names also differ, as with SetKillOwnerOnFracture
  // beside _KillOwnerOnDestruct, so a setter's name cannot be derived from the field by rule.
  // _NumSlices is a glm::vec2 and holds floats, although both SetSlices rows take ints.
  const reg::FieldRow fields[] = {
    {"_NumSlices", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_NumSlices), {reg::Property}},
    {"_FracturePercent", "float", reg::FieldOf<C, float>(&C::_FracturePercent), {reg::Property}},
    {"_ResetFracturedFlagAfterTime", "bool", reg::FieldOf<C, bool>(&C::_ResetFracturedFlagAfterTime), {reg::Property}},
    {"_GravityMull", "float", reg::FieldOf<C, float>(&C::_GravityMull), {reg::Property}},
    {"_HasColliders", "bool", reg::FieldOf<C, bool>(&C::_HasColliders), {reg::Property}},
    {"_CollidesWithPlayer", "bool", reg::FieldOf<C, bool>(&C::_CollidesWithPlayer), {reg::Property}},
    {"_CollidesWithSelves", "bool", reg::FieldOf<C, bool>(&C::_CollidesWithSelves), {reg::Property}},
    {"_SoundName", "std::string", reg::FieldOf<C, std::string>(&C::_SoundName), {reg::Property}},
    {"_SpawnArchetype", "std::string", reg::FieldOf<C, std::string>(&C::_SpawnArchetype), {reg::Property}},
    {"_ApplyPhysicsMaterial", "std::string", reg::FieldOf<C, std::string>(&C::_ApplyPhysicsMaterial), {reg::Property}},
    {"_FadeDebrie", "bool", reg::FieldOf<C, bool>(&C::_FadeDebrie), {reg::Property}},
    {"_DestroyAfterFade", "bool", reg::FieldOf<C, bool>(&C::_DestroyAfterFade), {reg::Property}},
    {"_KillOwnerOnFadeDone", "bool", reg::FieldOf<C, bool>(&C::_KillOwnerOnFadeDone), {reg::Property}},
    {"_FadeDelay", "float", reg::FieldOf<C, float>(&C::_FadeDelay), {reg::Property}},
    {"_FadeTime", "float", reg::FieldOf<C, float>(&C::_FadeTime), {reg::Property}},
    {"_VelMagRange", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_VelMagRange), {reg::Property}},
    {"_VelAngleRange", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_VelAngleRange), {reg::Property}},
    {"_FractureOnStart", "bool", reg::FieldOf<C, bool>(&C::_FractureOnStart), {reg::Property}},
    {"_HideOwnerOnDestruct", "bool", reg::FieldOf<C, bool>(&C::_HideOwnerOnDestruct), {reg::Property}},
    {"_KillOwnerOnDestruct", "bool", reg::FieldOf<C, bool>(&C::_KillOwnerOnDestruct), {reg::Property}},
    {"_MoveOwnerOnDestruct", "bool", reg::FieldOf<C, bool>(&C::_MoveOwnerOnDestruct), {reg::Property}},
    {"_FractureOnEnterCamera", "bool", reg::FieldOf<C, bool>(&C::_FractureOnEnterCamera), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::Fracturing", methods, fields);
}

void RegisterFragmentData(rtti_container& db) {
  using C = QX::FragmentData;
  // Division is overloaded for int and float, so these rows need QX_REFLECT_METHOD for the same
  // reason as SetSlices. The name before the space is "operator/", and the result is a new
  // FragmentData returned by value. Both rows are needed: each binding has one fixed parameter
  // type, so the int row does not stand for the float one.
  const reg::MethodRow methods[] = {
    {"operator/ (int)", "QX::FragmentData", reg::BindMethodAs<C, QX::FragmentData(int), QX_REFLECT_METHOD(operator/)>()},
    {"operator/ (float)", "QX::FragmentData", reg::BindMethodAs<C, QX::FragmentData(float), QX_REFLECT_METHOD(operator/)>()},
  };
  // None of these rows carries reg::Property, unlike nearly all other fields registered alongside
  // them. The colour is a glm::vec4, position and scale are glm::vec2, and rotation is a single
  // float, so code that walks the rows must go by the type and not assume a common size.
  const reg::FieldRow fields[] = {
    {"objColor", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::objColor)},
    {"position", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::position)},
    {"rotation", "float", reg::FieldOf<C, float>(&C::rotation)},
    {"scale", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::scale)},
  };
  reg::RegisterClass<C>(db, "QX::FragmentData", methods, fields);
}

void RegisterConstruction(rtti_container& db) {
  using C = QX::Construction;
  // OnDestruction and ConstructObject take different event types, so a handler cannot be rebound
  // to the other event by changing the text alone. The spelling SetConstuctTimeMultiplier is that
  // of the member itself; a rename has to cover the literal and the address together, or a lookup
  // by the new name will miss the row.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnDestruction (const QX::PostDestructionEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostDestructionEvent *), &C::OnDestruction>()},
    {"ConstructObject (const QX::ConstructObjectEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConstructObjectEvent *), &C::ConstructObject>()},
    {"SetRecordTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetRecordTime>()},
    {"SetRecordInterval (int)", "void", reg::BindMethodAs<C, void(int), &C::SetRecordInterval>()},
    {"SetConstuctTimeMultiplier (float)", "void", reg::BindMethodAs<C, void(float), &C::SetConstuctTimeMultiplier>()},
    {"StopRecording ()", "void", reg::BindMethodAs<C, void(), &C::StopRecording>()},
  };
  // m_RecordInterval is an int while m_RecordTime is a float, and their setters take the same
  // types. The interval therefore cannot hold a fraction: a value such as 0.5 would be cut to 0 on
  // conversion to int. The member prefixes m_ and _ are part of the registered names and have to
  // be kept in lookups.
  const reg::FieldRow fields[] = {
    {"m_RecordInterval", "int", reg::FieldOf<C, int>(&C::m_RecordInterval), {reg::Property}},
    {"m_RecordTime", "float", reg::FieldOf<C, float>(&C::m_RecordTime), {reg::Property}},
    {"_ConstructOnEnterCamera", "bool", reg::FieldOf<C, bool>(&C::_ConstructOnEnterCamera), {reg::Property}},
    {"m_ConstructMultiplier", "float", reg::FieldOf<C, float>(&C::m_ConstructMultiplier), {reg::Property}},
    {"_ConstToDiffLocation", "bool", reg::FieldOf<C, bool>(&C::_ConstToDiffLocation), {reg::Property}},
    {"_DiffLocation", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::_DiffLocation), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::Construction", methods, fields);
}

void RegisterWallDestruction(rtti_container& db) {
  using C = QX::WallDestruction;
  // The two handlers take different events: OnCollision a CollisionEvent and OnPostFracturedEvent
  // a PostDestructionEvent. SetFadeTime also exists on Fracturing with the same text, so the
  // signature identifies a method only together with its class.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
    {"OnPostFracturedEvent (const QX::PostDestructionEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostDestructionEvent *), &C::OnPostFracturedEvent>()},
    {"SetFadeTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFadeTime>()},
    {"SetCollidingTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetCollidingTime>()},
  };
  // Each field has a setter above that takes a float as well. The field row holds the address of
  // the member, so a write through it does not by itself run the setter; anything the setter does
  // beyond storing the value would be left out.
  const reg::FieldRow fields[] = {
    {"m_FadeTime", "float", reg::FieldOf<C, float>(&C::m_FadeTime), {reg::Property}},
    {"m_CollidingTime", "float", reg::FieldOf<C, float>(&C::m_CollidingTime), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::WallDestruction", methods, fields);
}

void RegisterFracturingTrigger(rtti_container& db) {
  using C = QX::FracturingTrigger;
  // SetTargetName takes a std::string by value in the bound signature, so a caller passes a string
  // and not a handle to an object. There is no Update row, which means that a lookup of "Update
  // (float)" finds nothing in this table.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"SetTargetName (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetTargetName>()},
    {"OnCollisionTrigger (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollisionTrigger>()},
  };
  // Both names are plain std::string fields, so an empty string is a value they can hold. The
  // table puts no limit on the text and does not check that an object or a space of that name
  // exists.
  const reg::FieldRow fields[] = {
    {"m_ObjectName", "std::string", reg::FieldOf<C, std::string>(&C::m_ObjectName), {reg::Property}},
    {"_ThroughSpaceName", "std::string", reg::FieldOf<C, std::string>(&C::_ThroughSpaceName), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::FracturingTrigger", methods, fields);
}

void RegisterApplyFracturedVelocity(rtti_container& db) {
  using C = QX::ApplyFracturedVelocity;
  // SetVelocityRange takes two floats, unlike SetVelMagRange and SetVelAngleRange on Fracturing,
  // which take one glm::vec2. Its text is therefore "SetVelocityRange (float,float)", and a caller
  // must supply two arguments. OnPostFracturing takes the same event as OnDestruction of
  // Construction, so the event type and not the method name shows which handlers belong together.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"SetVelocityType (QX::FractureVelocityType)", "void", reg::BindMethodAs<C, void(QX::FractureVelocityType), &C::SetVelocityType>()},
    {"SetVelocityRange (float,float)", "void", reg::BindMethodAs<C, void(float, float), &C::SetVelocityRange>()},
    {"SetGravityMultiplier (float)", "void", reg::BindMethodAs<C, void(float), &C::SetGravityMultiplier>()},
    {"OnPostFracturing (const QX::PostDestructionEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostDestructionEvent *), &C::OnPostFracturing>()},
  };
  // m_VelType is registered as an int, although SetVelocityType takes a QX::FractureVelocityType.
  // A reader of the field gets the number and has to convert it, and a write can store a number
  // that matches no enumerator. The row keeps the member's own type in both the text and the
  // template argument; changing only one would make the description disagree with the storage.
  const reg::FieldRow fields[] = {
    {"m_VelType", "int", reg::FieldOf<C, int>(&C::m_VelType), {reg::Property}},
    {"m_VelRange", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::m_VelRange), {reg::Property}},
    {"m_GravMull", "float", reg::FieldOf<C, float>(&C::m_GravMull), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::ApplyFracturedVelocity", methods, fields);
}

void RegisterConstructionTrigger(rtti_container& db) {
  using C = QX::ConstructionTrigger;
  // The target is set here by GameObjHandle, while FracturingTrigger takes a name. The two classes
  // otherwise list the same methods and the same fields, so code that treats them alike must still
  // choose the right setter for each.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"SetTargetObject (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::SetTargetObject>()},
    {"OnCollisionTrigger (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollisionTrigger>()},
  };
  // There is no row for the handle passed to SetTargetObject; the fields offer only the two
  // strings. A target given by handle cannot be read back through this table.
  const reg::FieldRow fields[] = {
    {"m_ObjectName", "std::string", reg::FieldOf<C, std::string>(&C::m_ObjectName), {reg::Property}},
    {"_ThroughSpaceName", "std::string", reg::FieldOf<C, std::string>(&C::_ThroughSpaceName), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::ConstructionTrigger", methods, fields);
}

void RegisterFractureOnStart(rtti_container& db) {
  using C = QX::FractureOnStart;
  // SetCollidersOption covers two settings in one call, and both parameters are bool, so swapping
  // the arguments compiles without complaint. The text "(bool,bool)" does not say which is which.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"SetCollidersOption (bool,bool)", "void", reg::BindMethodAs<C, void(bool, bool), &C::SetCollidersOption>()},
  };
  // Unlike the setter, which takes both values at once, the rows let each flag be read or written
  // alone under its own name.
  const reg::FieldRow fields[] = {
    {"m_WithPlayer", "bool", reg::FieldOf<C, bool>(&C::m_WithPlayer), {reg::Property}},
    {"m_WithEachOther", "bool", reg::FieldOf<C, bool>(&C::m_WithEachOther), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::FractureOnStart", methods, fields);
}

void RegisterLockDebrie(rtti_container& db) {
  using C = QX::LockDebrie;
  // Two handlers serve opposite events: PostFracturing takes the PostDestructionEvent and
  // OnConstructObject the ConstructObjectEvent that Construction also handles. Changing either
  // event type affects the rows of both classes.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnConstructObject (const QX::ConstructObjectEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConstructObjectEvent *), &C::OnConstructObject>()},
    {"PostFracturing (const QX::PostDestructionEvent *)", "void", reg::BindMethodAs<C, void(const QX::PostDestructionEvent *), &C::PostFracturing>()},
    {"SetLockTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetLockTime>()},
  };
  const reg::FieldRow fields[] = {
    {"m_TimeToLock", "float", reg::FieldOf<C, float>(&C::m_TimeToLock), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::LockDebrie", methods, fields);
}

void RegisterFractureOnCollide(rtti_container& db) {
  using C = QX::FractureOnCollide;
  // The table lists Start and has no Initialize or Destroy, unlike most of its neighbours. Code
  // that looks up a lifecycle method by text must therefore allow for a missing row.
  const reg::MethodRow methods[] = {
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
  };
  // TheTime is a separate float beside the bool ReconstructAfterTime, and the table does not link
  // them: either can be set without the other. Both keep their exact capitals in the text, without
  // the prefix that m_ObjectToFractureOn has.
  const reg::FieldRow fields[] = {
    {"ReconstructAfterTime", "bool", reg::FieldOf<C, bool>(&C::ReconstructAfterTime), {reg::Property}},
    {"TheTime", "float", reg::FieldOf<C, float>(&C::TheTime), {reg::Property}},
    {"FractureOnWeaponAndDash", "bool", reg::FieldOf<C, bool>(&C::FractureOnWeaponAndDash), {reg::Property}},
    {"m_ObjectToFractureOn", "std::string", reg::FieldOf<C, std::string>(&C::m_ObjectToFractureOn), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::FractureOnCollide", methods, fields);
}

void RegisterBreakableObject(rtti_container& db) {
  using C = QX::BreakableObject;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // dummyCollider is the only row without reg::Property and the only one that holds a handle; the
  // settings above it are flagged. Its type text is "GameObjHandle" with no QX:: in front, so a
  // comparison with the qualified form would fail.
  const reg::FieldRow fields[] = {
    {"WarningThisComponentDeletesOwner", "bool", reg::FieldOf<C, bool>(&C::WarningThisComponentDeletesOwner), {reg::Property}},
    {"Barrier", "bool", reg::FieldOf<C, bool>(&C::Barrier), {reg::Property}},
    {"Slices", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::Slices), {reg::Property}},
    {"dummyCollider", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::dummyCollider)},
  };
  reg::RegisterClass<C>(db, "QX::BreakableObject", methods, fields);
}

void RegisterFractureFromBoss(rtti_container& db) {
  using C = QX::FractureFromBoss;
  const reg::MethodRow methods[] = {
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnBossDead (const QX::BossDeadEvent *)", "void", reg::BindMethodAs<C, void(const QX::BossDeadEvent *), &C::OnBossDead>()},
  };
  // The field is registered as a plain int under the name "type", so the row needs neither an enum
  // name nor the closing true given to m_DeathType of BossDeath. The table sets no range for it,
  // and any int can be stored.
  const reg::FieldRow fields[] = {
    {"type", "int", reg::FieldOf<C, int>(&C::type), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::FractureFromBoss", methods, fields);
}

}  // namespace rtti::content
