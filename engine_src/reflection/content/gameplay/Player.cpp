// The registration of the classes of engine_src/gameplay/player/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Events.h"
#include "gameplay/player/AutoplayStateMachine.h"
#include "gameplay/player/Camera.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/CameraTrigger.h"
#include "gameplay/player/DashRedirect.h"
#include "gameplay/player/GrappleSwitch.h"
#include "gameplay/player/HealthBuddies.h"
#include "gameplay/player/HealthBuddyHive.h"
#include "gameplay/player/Latch.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerSkeletonController.h"
#include "gameplay/player/PlayerSpawner.h"
#include "gameplay/player/PlayerWeapon.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Publishes the player, camera and helper classes to the reflection database by the same pattern
// throughout: alias the class as C, list its methods and, where there are some to publish, its
// fields, then pass the tables to reg::RegisterClass. The functions depend on nothing but the db
// argument and do not call one another. What differs between them is which members are listed,
// which fields carry reg::Property, and which rows set the trailing flag. Registration describes
// the classes; it creates no player or camera object.
void RegisterAutoplayStateMachine(rtti_container& db) {
  using C = QX::AutoplayStateMachine;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The length of states comes from State_ID::STATE_NUM, so the accessor's type follows the
  // enumeration without an edit here. The template argument needs C:: before State and State_ID
  // because this function is outside the class, while the text omits it. The type text is separate
  // from the bound type: tgt is published as void * but bound as a TransformHandle. The two state
  // rows leave the attribute braces empty to reach the flag.
  const reg::FieldRow fields[] = {
    {"states", "std::array<State, static_cast<size_t>(State_ID::STATE_NUM)>", reg::FieldOf<C, std::array<C::State, static_cast<size_t>(C::State_ID::STATE_NUM)>>(&C::states)},
    {"current_state", "QX::AutoplayStateMachine::State_ID", reg::FieldOf<C, QX::AutoplayStateMachine::State_ID>(&C::current_state), {}, true},
    {"prev_state", "QX::AutoplayStateMachine::State_ID", reg::FieldOf<C, QX::AutoplayStateMachine::State_ID>(&C::prev_state), {}, true},
    {"persist_current_state", "bool", reg::FieldOf<C, bool>(&C::persist_current_state)},
    {"scl", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::scl)},
    {"reset_time_jump", "bool", reg::FieldOf<C, bool>(&C::reset_time_jump)},
    {"cam_speed", "float", reg::FieldOf<C, float>(&C::cam_speed)},
    {"tgt", "void *", reg::FieldOf<C, TransformHandle>(&C::tgt)},
    {"some_random_per_state_val", "int", reg::FieldOf<C, int>(&C::some_random_per_state_val)},
  };
  reg::RegisterClass<C>(db, "QX::AutoplayStateMachine", methods, fields);
}

void RegisterPlayerController(rtti_container& db) {
  using C = QX::PlayerController;
  // GetCurrentLatch returns a pointer to const, so a caller can inspect the latch but not change
  // it through that pointer. The const is written in the text and in the bound signature, and both
  // must agree with the class. DrainStamina returns a bool that a caller can test, whereas
  // StopDrainingStamina returns nothing. Health has two getters and no setter or field row, so
  // these tables offer no direct write to it.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"UpdateLatchVector ()", "void", reg::BindMethodAs<C, void(), &C::UpdateLatchVector>()},
    {"GetInvincible ()", "bool", reg::BindMethodAs<C, bool(), &C::GetInvincible>()},
    {"SetInvincible (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetInvincible>()},
    {"GetCurrentLatch ()", "const QX::Latch *", reg::BindMethodAs<C, const QX::Latch *(), &C::GetCurrentLatch>()},
    {"GetStamina ()", "float", reg::BindMethodAs<C, float(), &C::GetStamina>()},
    {"DrainStamina (float)", "bool", reg::BindMethodAs<C, bool(float), &C::DrainStamina>()},
    {"StopDrainingStamina ()", "void", reg::BindMethodAs<C, void(), &C::StopDrainingStamina>()},
    {"IsGroundedDown ()", "bool", reg::BindMethodAs<C, bool(), &C::IsGroundedDown>()},
    {"IsGrounded ()", "bool", reg::BindMethodAs<C, bool(), &C::IsGrounded>()},
    {"IsGroundedDownLong ()", "bool", reg::BindMethodAs<C, bool(), &C::IsGroundedDownLong>()},
    {"IsGroundedLong ()", "bool", reg::BindMethodAs<C, bool(), &C::IsGroundedLong>()},
    {"StaminaUsableEffect (float)", "void", reg::BindMethodAs<C, void(float), &C::StaminaUsableEffect>()},
    {"StaminaUpdate (float)", "void", reg::BindMethodAs<C, void(float), &C::StaminaUpdate>()},
    {"GetHealth ()", "int", reg::BindMethodAs<C, int(), &C::GetHealth>()},
    {"GetMaxHealth ()", "int", reg::BindMethodAs<C, int(), &C::GetMaxHealth>()},
  };
  // Seventeen of the 27 rows carry reg::Property, and the marks do not follow the grouping of the
  // names: frictionWithInput and frictionNoInput have it, frictionInAir does not. Likewise
  // attackingOn is marked and attacking, a separate member, is not. Check the row itself before
  // relying on the attribute. Maximum stamina is a field here, while the current value is read
  // through GetStamina. Buddies exposes the whole std::list as one value.
  const reg::FieldRow fields[] = {
    {"InputEnabled", "bool", reg::FieldOf<C, bool>(&C::InputEnabled)},
    {"grappleEnabled", "bool", reg::FieldOf<C, bool>(&C::grappleEnabled), {reg::Property}},
    {"attackingOn", "bool", reg::FieldOf<C, bool>(&C::attackingOn), {reg::Property}},
    {"gravity", "float", reg::FieldOf<C, float>(&C::gravity), {reg::Property}},
    {"frictionWithInput", "float", reg::FieldOf<C, float>(&C::frictionWithInput), {reg::Property}},
    {"frictionNoInput", "float", reg::FieldOf<C, float>(&C::frictionNoInput), {reg::Property}},
    {"acceleration", "float", reg::FieldOf<C, float>(&C::acceleration), {reg::Property}},
    {"jumpPower", "float", reg::FieldOf<C, float>(&C::jumpPower), {reg::Property}},
    {"wallJumpPower", "float", reg::FieldOf<C, float>(&C::wallJumpPower), {reg::Property}},
    {"attackSpeed", "float", reg::FieldOf<C, float>(&C::attackSpeed), {reg::Property}},
    {"gotHitTime", "float", reg::FieldOf<C, float>(&C::gotHitTime), {reg::Property}},
    {"maxLatchRange", "float", reg::FieldOf<C, float>(&C::maxLatchRange), {reg::Property}},
    {"minLatchRange", "float", reg::FieldOf<C, float>(&C::minLatchRange), {reg::Property}},
    {"grappleForce", "float", reg::FieldOf<C, float>(&C::grappleForce), {reg::Property}},
    {"frictionInAir", "float", reg::FieldOf<C, float>(&C::frictionInAir)},
    {"staminaUsage", "float", reg::FieldOf<C, float>(&C::staminaUsage), {reg::Property}},
    {"maxStamina", "float", reg::FieldOf<C, float>(&C::maxStamina), {reg::Property}},
    {"MovementTilt", "float", reg::FieldOf<C, float>(&C::MovementTilt), {reg::Property}},
    {"TiltSpeed", "float", reg::FieldOf<C, float>(&C::TiltSpeed), {reg::Property}},
    {"bounceOffRatWall", "bool", reg::FieldOf<C, bool>(&C::bounceOffRatWall)},
    {"attacking", "bool", reg::FieldOf<C, bool>(&C::attacking)},
    {"LockControls", "bool", reg::FieldOf<C, bool>(&C::LockControls)},
    {"RedirectedDash", "bool", reg::FieldOf<C, bool>(&C::RedirectedDash)},
    {"DontClearInput", "bool", reg::FieldOf<C, bool>(&C::DontClearInput)},
    {"RedirectedDashDirection", "QX::Direction", reg::FieldOf<C, QX::Direction>(&C::RedirectedDashDirection), {}, true},
    {"weaponOn", "bool", reg::FieldOf<C, bool>(&C::weaponOn)},
    {"Buddies", "std::list<GameObjHandle>", reg::FieldOf<C, std::list<GameObjHandle>>(&C::Buddies)},
  };
  reg::RegisterClass<C>(db, "QX::PlayerController", methods, fields);
}

void RegisterCamera(rtti_container& db) {
  using C = QX::Camera;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // Camera publishes no fields, and the empty braces say so. A local table with no rows is not an
  // option, because standard C++ does not allow an array of zero length. The first field to be
  // published needs a table, and its name in place of the braces.
  reg::RegisterClass<C>(db, "QX::Camera", methods, {});
}

void RegisterCameraTrigger(rtti_container& db) {
  using C = QX::CameraTrigger;
  // UpdateAnchorInfo spells its first parameter tnt::Direction, where other rows in this file
  // write QX::Direction. The text repeats the spelling of the bound signature, so a lookup by full
  // signature has to use that form. The method takes all four arguments; there is no shorter row
  // that fills any of them in.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"UpdateAnchorInfo (tnt::Direction,TransformHandle,float,float)", "void", reg::BindMethodAs<C, void(tnt::Direction, TransformHandle, float, float), &C::UpdateAnchorInfo>()},
  };
  // Eight rows form four pairs, positive and negative, for anchor name, weight, zoom and tilt, and
  // a setting meant for both sides has to be written twice. The pairs are not spelled alike: the
  // anchor names begin in lower case and the others in upper case. MainAxis and TargetAxis are
  // plain ints, so the row states no set of valid values. ResetTrigger is the one row without
  // reg::Property.
  const reg::FieldRow fields[] = {
    {"DestroyAfterUse", "bool", reg::FieldOf<C, bool>(&C::DestroyAfterUse), {reg::Property}},
    {"MainAxis", "int", reg::FieldOf<C, int>(&C::MainAxis), {reg::Property}},
    {"positiveAnchorName", "std::string", reg::FieldOf<C, std::string>(&C::positiveAnchorName), {reg::Property}},
    {"negativeAnchorName", "std::string", reg::FieldOf<C, std::string>(&C::negativeAnchorName), {reg::Property}},
    {"PositiveWeight", "float", reg::FieldOf<C, float>(&C::PositiveWeight), {reg::Property}},
    {"NegativeWeight", "float", reg::FieldOf<C, float>(&C::NegativeWeight), {reg::Property}},
    {"PositiveZoom", "float", reg::FieldOf<C, float>(&C::PositiveZoom), {reg::Property}},
    {"NegativeZoom", "float", reg::FieldOf<C, float>(&C::NegativeZoom), {reg::Property}},
    {"PositiveTilt", "float", reg::FieldOf<C, float>(&C::PositiveTilt), {reg::Property}},
    {"NegativeTilt", "float", reg::FieldOf<C, float>(&C::NegativeTilt), {reg::Property}},
    {"ChangeBasedOnTime", "bool", reg::FieldOf<C, bool>(&C::ChangeBasedOnTime), {reg::Property}},
    {"theTime", "float", reg::FieldOf<C, float>(&C::theTime), {reg::Property}},
    {"TargetAxis", "int", reg::FieldOf<C, int>(&C::TargetAxis), {reg::Property}},
    {"ResetTrigger", "bool", reg::FieldOf<C, bool>(&C::ResetTrigger)},
  };
  reg::RegisterClass<C>(db, "QX::CameraTrigger", methods, fields);
}

void RegisterCameraController(rtti_container& db) {
  using C = QX::CameraController;
  // The method is spelled OnCheckPointCollision with a capital P, while its event type is
  // CheckpointCollisionEvent. Both spellings come from the code and must stay as they are in the
  // text. SetDisabledCamera has no matching getter or field row, so the state it sets cannot be
  // read back through these tables.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"OnCheckPointCollision (const QX::CheckpointCollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CheckpointCollisionEvent *), &C::OnCheckPointCollision>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Shake (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::Shake>()},
    {"SetDisabledCamera (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetDisabledCamera>()},
  };
  // defaultZoom and DefaultZoom are two different members whose names differ in the first letter
  // alone. A lookup that ignored case could not tell them apart, and swapping them would still
  // compile, since both are floats. Only defaultZoom carries reg::Property. The goal and current
  // tilt are separate rows too, so writing GoalTilt does not itself move CurrentTilt.
  const reg::FieldRow fields[] = {
    {"editorVisibleFlag", "bool", reg::FieldOf<C, bool>(&C::editorVisibleFlag)},
    {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
    {"zoomSpeed", "float", reg::FieldOf<C, float>(&C::zoomSpeed)},
    {"defaultZoom", "float", reg::FieldOf<C, float>(&C::defaultZoom), {reg::Property}},
    {"defaultTilt", "float", reg::FieldOf<C, float>(&C::defaultTilt)},
    {"GoalTilt", "float", reg::FieldOf<C, float>(&C::GoalTilt)},
    {"CurrentTilt", "float", reg::FieldOf<C, float>(&C::CurrentTilt)},
    {"tiltSpeed", "float", reg::FieldOf<C, float>(&C::tiltSpeed)},
    {"PlayerTilt", "float", reg::FieldOf<C, float>(&C::PlayerTilt)},
    {"DefaultZoom", "float", reg::FieldOf<C, float>(&C::DefaultZoom)},
    {"GoalZoom", "float", reg::FieldOf<C, float>(&C::GoalZoom)},
  };
  reg::RegisterClass<C>(db, "QX::CameraController", methods, fields);
}

void RegisterPlayerSkeletonController(rtti_container& db) {
  using C = QX::PlayerSkeletonController;
  // Each tentacle setter has two forms, one taking two floats and one taking a glm::vec2, so their
  // rows go through QX_REFLECT_METHOD and let the listed signature choose. Unlike the shorter
  // Construct rows of Beam, these add no fixed values, because each form receives all its
  // arguments from the caller: two floats or one vector. The getters have a single form and are
  // bound by plain address. Dash has no row without its bool, so a caller must supply one.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"SetLeftTentacleTarget (float,float)", "void", reg::BindMethodAs<C, void(float, float), QX_REFLECT_METHOD(SetLeftTentacleTarget)>()},
    {"SetLeftTentacleTarget (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), QX_REFLECT_METHOD(SetLeftTentacleTarget)>()},
    {"SetRightTentacleTarget (float,float)", "void", reg::BindMethodAs<C, void(float, float), QX_REFLECT_METHOD(SetRightTentacleTarget)>()},
    {"SetRightTentacleTarget (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), QX_REFLECT_METHOD(SetRightTentacleTarget)>()},
    {"GetLeftTentacleTarget ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetLeftTentacleTarget>()},
    {"GetRightTentacleTarget ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetRightTentacleTarget>()},
    {"Jump ()", "void", reg::BindMethodAs<C, void(), &C::Jump>()},
    {"Dash (bool)", "void", reg::BindMethodAs<C, void(bool), &C::Dash>()},
    {"Idle ()", "void", reg::BindMethodAs<C, void(), &C::Idle>()},
    {"SetFlip (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetFlip>()},
  };
  // The tentacle targets are reached through the setters and getters above, so the field argument
  // stays empty.
  reg::RegisterClass<C>(db, "QX::PlayerSkeletonController", methods, {});
}

void RegisterHealthBuddies(rtti_container& db) {
  using C = QX::HealthBuddies;
  // IsOnPlayer and GetStarted report state as bools, and no row offers a setter or the members
  // behind them. Through these tables that state can be asked for but not assigned.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"IsOnPlayer ()", "bool", reg::BindMethodAs<C, bool(), &C::IsOnPlayer>()},
    {"GetStarted ()", "bool", reg::BindMethodAs<C, bool(), &C::GetStarted>()},
  };
  reg::RegisterClass<C>(db, "QX::HealthBuddies", methods, {});
}

void RegisterLatch(rtti_container& db) {
  using C = QX::Latch;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
  };
  // IsStationary alone is marked as a property; the other bools and the Particles handle are
  // published without the mark. OnPlayer and WasOnPlayer are independent rows, so code that writes
  // one by name leaves the other as it was and has to keep the pair consistent itself.
  const reg::FieldRow fields[] = {
    {"IsStationary", "bool", reg::FieldOf<C, bool>(&C::IsStationary), {reg::Property}},
    {"Activated", "bool", reg::FieldOf<C, bool>(&C::Activated)},
    {"OnPlayer", "bool", reg::FieldOf<C, bool>(&C::OnPlayer)},
    {"WasOnPlayer", "bool", reg::FieldOf<C, bool>(&C::WasOnPlayer)},
    {"LaunchPast", "bool", reg::FieldOf<C, bool>(&C::LaunchPast)},
    {"VisibleLatch", "bool", reg::FieldOf<C, bool>(&C::VisibleLatch)},
    {"Particles", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::Particles)},
  };
  reg::RegisterClass<C>(db, "QX::Latch", methods, fields);
}

void RegisterPlayerSpawner(rtti_container& db) {
  using C = QX::PlayerSpawner;
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // All five rows are marked, and together they are the whole published surface besides Update.
  // HasGrapple, HasWeapon and HasDash are separate switches, so any combination can be expressed;
  // nothing in the table ties them to SpawnWithCheats.
  const reg::FieldRow fields[] = {
    {"SpawnWithCheats", "bool", reg::FieldOf<C, bool>(&C::SpawnWithCheats), {reg::Property}},
    {"HasGrapple", "bool", reg::FieldOf<C, bool>(&C::HasGrapple), {reg::Property}},
    {"HasWeapon", "bool", reg::FieldOf<C, bool>(&C::HasWeapon), {reg::Property}},
    {"HasDash", "bool", reg::FieldOf<C, bool>(&C::HasDash), {reg::Property}},
    {"InitialCameraZoom", "float", reg::FieldOf<C, float>(&C::InitialCameraZoom), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::PlayerSpawner", methods, fields);
}

void RegisterPlayerWeapon(rtti_container& db) {
  using C = QX::PlayerWeapon;
  // AddAmmo takes the weapon type before the amount, and the text keeps that order. An enumeration
  // and an int are easy to swap when arguments are supplied by name lookup, so follow the
  // signature. IsThrowing and IsThrown are two separate queries, not two names for one.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"IsThrowing ()", "bool", reg::BindMethodAs<C, bool(), &C::IsThrowing>()},
    {"IsThrown ()", "bool", reg::BindMethodAs<C, bool(), &C::IsThrown>()},
    {"AddAmmo (QX::WeaponType,int)", "void", reg::BindMethodAs<C, void(QX::WeaponType, int), &C::AddAmmo>()},
    {"IsCharging ()", "bool", reg::BindMethodAs<C, bool(), &C::IsCharging>()},
    {"UnSlowTime ()", "void", reg::BindMethodAs<C, void(), &C::UnSlowTime>()},
  };
  // StartType is declared as an int although AddAmmo takes a QX::WeaponType, so its row says int
  // and leaves the flag at its default. If the member's type changes, the text and the template
  // argument must both follow. This is the one class in this file with a component_id row.
  const reg::FieldRow fields[] = {
    {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    {"StartType", "int", reg::FieldOf<C, int>(&C::StartType), {reg::Property}},
    {"autoplay", "bool", reg::FieldOf<C, bool>(&C::autoplay)},
  };
  reg::RegisterClass<C>(db, "QX::PlayerWeapon", methods, fields);
}

void RegisterHealthBuddyHive(rtti_container& db) {
  using C = QX::HealthBuddyHive;
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // The count is an int and the speed a float, and both are marked. The hive is registered apart
  // from HealthBuddies, so its settings are looked up under this class name and not under that of
  // the buddies.
  const reg::FieldRow fields[] = {
    {"HealthBuddyCount", "int", reg::FieldOf<C, int>(&C::HealthBuddyCount), {reg::Property}},
    {"SpawnSpeed", "float", reg::FieldOf<C, float>(&C::SpawnSpeed), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::HealthBuddyHive", methods, fields);
}

void RegisterGrappleSwitch(rtti_container& db) {
  using C = QX::GrappleSwitch;
  // PerformSwitch is published beside the collision handler, so a caller can invoke the switch by
  // name with a bool and without building a CheckpointCollisionEvent.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"OnCheckPointCollision (const QX::CheckpointCollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CheckpointCollisionEvent *), &C::OnCheckPointCollision>()},
    {"PerformSwitch (bool)", "void", reg::BindMethodAs<C, void(bool), &C::PerformSwitch>()},
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  // Both targets are published as strings, and the rows give access to the text alone. Code that
  // changes one by name should not expect the write itself to look up an object or a space.
  const reg::FieldRow fields[] = {
    {"_TargetName", "std::string", reg::FieldOf<C, std::string>(&C::_TargetName), {reg::Property}},
    {"_SpaceTarget", "std::string", reg::FieldOf<C, std::string>(&C::_SpaceTarget), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::GrappleSwitch", methods, fields);
}

void RegisterDashRedirect(rtti_container& db) {
  using C = QX::DashRedirect;
  // OnCollision needs a CollisionEvent pointer from its caller, while OnChargeDone takes nothing
  // and can be invoked by name directly.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    {"OnCollision (const QX::CollisionEvent *)", "void", reg::BindMethodAs<C, void(const QX::CollisionEvent *), &C::OnCollision>()},
    {"OnChargeDone ()", "void", reg::BindMethodAs<C, void(), &C::OnChargeDone>()},
  };
  // _ShootDirection is the one row in this file that has both an attribute and the flag, so its
  // fourth column is filled where the other flagged rows leave empty braces. Dropping
  // reg::Property here means keeping the braces, or the flag would move into the wrong column.
  // RedirectedDashDirection in PlayerController has the same type but no attribute.
  const reg::FieldRow fields[] = {
    {"_ShootDirection", "QX::Direction", reg::FieldOf<C, QX::Direction>(&C::_ShootDirection), {reg::Property}, true},
    {"_CoolDown", "float", reg::FieldOf<C, float>(&C::_CoolDown), {reg::Property}},
  };
  reg::RegisterClass<C>(db, "QX::DashRedirect", methods, fields);
}

}  // namespace rtti::content
