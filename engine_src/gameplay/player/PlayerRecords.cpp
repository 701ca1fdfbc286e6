// The records of the player and camera components.
#include "serialization/ComponentRecordLists.h"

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
#include "serialization/ComponentRecord.h"

namespace QX {

namespace {

// The layout is a function-local static: built on the first call, shared by later ones and alive
// until the program ends, so the returned reference stays valid. The other field functions here
// work the same way. The buddies and the hurt and death timers are not listed, so they are not
// part of the record.
const RecordLayout<PlayerController>& PlayerControllerFields() {
  using C = PlayerController;
  // Each entry ties a text name to a member. The compiler checks the member pointer but not the
  // text, so after renaming a member the name string still has to be kept or changed by hand.
  static const RecordLayout<C> fields{
      Field<&C::grappleEnabled>("grappleEnabled"),
      Field<&C::attackingOn>("attackingOn"),
      Field<&C::gravity>("gravity"),
      Field<&C::frictionWithInput>("frictionWithInput"),
      Field<&C::frictionNoInput>("frictionNoInput"),
      Field<&C::acceleration>("acceleration"),
      Field<&C::jumpPower>("jumpPower"),
      Field<&C::wallJumpPower>("wallJumpPower"),
      Field<&C::attackSpeed>("attackSpeed"),
      Field<&C::gotHitTime>("gotHitTime"),
      Field<&C::maxLatchRange>("maxLatchRange"),
      Field<&C::minLatchRange>("minLatchRange"),
      Field<&C::grappleForce>("grappleForce"),
      Field<&C::staminaUsage>("staminaUsage"),
      Field<&C::maxStamina>("maxStamina"),
      Field<&C::MovementTilt>("MovementTilt"),
      Field<&C::TiltSpeed>("TiltSpeed"),
      Field<&C::currentTilt>("currentTilt"),
      Field<&C::goalTilt>("goalTilt"),
  };
  return fields;
}

// defaultZoom and DefaultZoom are two different members whose names differ only in case, so
// anything that looks up these names has to respect case.
const RecordLayout<CameraController>& CameraControllerFields() {
  using C = CameraController;
  static const RecordLayout<C> fields{
      Field<&C::speed>("speed"),
      Field<&C::zoomSpeed>("zoomSpeed"),
      Field<&C::defaultZoom>("defaultZoom"),
      Field<&C::defaultTilt>("defaultTilt"),
      Field<&C::GoalTilt>("GoalTilt"),
      Field<&C::CurrentTilt>("CurrentTilt"),
      Field<&C::tiltSpeed>("tiltSpeed"),
      Field<&C::PlayerTilt>("PlayerTilt"),
      Field<&C::DefaultZoom>("DefaultZoom"),
      Field<&C::GoalZoom>("GoalZoom"),
  };
  return fields;
}

// Anchor, weight, zoom and tilt come in pairs, one for the positive and one for the negative side.
// Add a new per-side setting to both halves.
const RecordLayout<CameraTrigger>& CameraTriggerFields() {
  using C = CameraTrigger;
  static const RecordLayout<C> fields{
      Field<&C::DestroyAfterUse>("DestroyAfterUse"),
      Field<&C::MainAxis>("MainAxis"),
      Field<&C::positiveAnchorName>("positiveAnchorName"),
      Field<&C::negativeAnchorName>("negativeAnchorName"),
      Field<&C::PositiveWeight>("PositiveWeight"),
      Field<&C::NegativeWeight>("NegativeWeight"),
      Field<&C::PositiveZoom>("PositiveZoom"),
      Field<&C::NegativeZoom>("NegativeZoom"),
      Field<&C::PositiveTilt>("PositiveTilt"),
      Field<&C::NegativeTilt>("NegativeTilt"),
      Field<&C::ChangeBasedOnTime>("ChangeBasedOnTime"),
      Field<&C::theTime>("theTime"),
      Field<&C::TargetAxis>("TargetAxis"),
  };
  return fields;
}

// These limits steer the animation choice: ChooseState compares the sideways speed with
// moving_threshold, BlendBySpeed uses the walking and running ones, and Update holds back the
// landing until minimum_jump_animation_time has passed.
const RecordLayout<PlayerSkeletonController>& PlayerSkeletonControllerFields() {
  using C = PlayerSkeletonController;
  static const RecordLayout<C> fields{
      Field<&C::moving_threshold>("moving_threshold"),
      Field<&C::walking_lower_threshold>("walking_lower_threshold"),
      Field<&C::walking_upper_threshold>("walking_upper_threshold"),
      Field<&C::running_threshold>("running_threshold"),
      Field<&C::jump_velocity_fall_threshold>("jump_velocity_fall_threshold"),
      Field<&C::minimum_jump_animation_time>("minimum_jump_animation_time"),
  };
  return fields;
}

// Blinking, pulsing and dying state is recorded here, but not whom the buddy follows; that is
// handed over by the pick-up event.
const RecordLayout<HealthBuddies>& HealthBuddiesFields() {
  using C = HealthBuddies;
  static const RecordLayout<C> fields{
      Field<&C::blinkDelay>("blinkDelay"),
      Field<&C::isBlinking>("isBlinking"),
      Field<&C::isPulsingDown>("isPulsingDown"),
      Field<&C::isDying>("isDying"),
  };
  return fields;
}

// LaunchPast, which the skeleton controller reads from the latch, is not in the record.
const RecordLayout<Latch>& LatchFields() {
  using C = Latch;
  static const RecordLayout<C> fields{
      Field<&C::IsStationary>("IsStationary"),
  };
  return fields;
}

// --- types 74 to 147 ---

const RecordLayout<PlayerSpawner>& PlayerSpawnerFields() {
  using C = PlayerSpawner;
  // Switches for what the player starts with, together with the first camera zoom. They belong to
  // the spawner and are separate from the player's own record, which has its own grappleEnabled.
  static const RecordLayout<C> fields{
      Field<&C::SpawnWithCheats>("SpawnWithCheats"),
      Field<&C::HasGrapple>("HasGrapple"),
      Field<&C::HasWeapon>("HasWeapon"),
      Field<&C::HasDash>("HasDash"),
      Field<&C::InitialCameraZoom>("InitialCameraZoom"),
  };
  return fields;
}

// Only the starting type is listed. Ammo gained through AddAmmo during play is not part of this
// record.
const RecordLayout<PlayerWeapon>& PlayerWeaponFields() {
  using C = PlayerWeapon;
  static const RecordLayout<C> fields{
      Field<&C::StartType>("StartType"),
  };
  return fields;
}

// isPulsingDown also appears in the HealthBuddies layout. The two do not clash, because each
// layout is bound to its own class.
const RecordLayout<HealthBuddyHive>& HealthBuddyHiveFields() {
  using C = HealthBuddyHive;
  static const RecordLayout<C> fields{
      Field<&C::spawnDelayTimer>("spawnDelayTimer"),
      Field<&C::isActive>("isActive"),
      Field<&C::isPulsingDown>("isPulsingDown"),
      Field<&C::HealthBuddyCount>("HealthBuddyCount"),
      Field<&C::SpawnSpeed>("SpawnSpeed"),
  };
  return fields;
}

// The leading underscores belong to both the members and the record names, so keep them in the
// text as well.
const RecordLayout<GrappleSwitch>& GrappleSwitchFields() {
  using C = GrappleSwitch;
  static const RecordLayout<C> fields{
      Field<&C::_TargetName>("_TargetName"),
      Field<&C::_SpaceTarget>("_SpaceTarget"),
  };
  return fields;
}

// Lists just the direction and the cool-down setting; any other state the component holds stays
// out of the record.
const RecordLayout<DashRedirect>& DashRedirectFields() {
  using C = DashRedirect;
  static const RecordLayout<C> fields{
      Field<&C::_ShootDirection>("_ShootDirection"),
      Field<&C::_CoolDown>("_CoolDown"),
  };
  return fields;
}

}  // namespace

// Hands each component type to the table together with its layout. A layout is typed by its
// component, so the type in the angle brackets and the function passed must belong together. A new
// component needs both a field function above and a line here.
void AddPlayerRecords(ComponentRecordTable& table) {
  table.Add<PlayerController>(PlayerControllerFields());
  table.Add<CameraController>(CameraControllerFields());
  table.Add<CameraTrigger>(CameraTriggerFields());
  table.Add<PlayerSkeletonController>(PlayerSkeletonControllerFields());
  table.Add<HealthBuddies>(HealthBuddiesFields());
  table.Add<Latch>(LatchFields());
  // Camera is added without a layout and has no field function above, unlike its neighbours.
  table.AddShared<Camera>();
  // Types 74 to 147.
  table.Add<PlayerSpawner>(PlayerSpawnerFields());
  table.Add<PlayerWeapon>(PlayerWeaponFields());
  table.Add<HealthBuddyHive>(HealthBuddyHiveFields());
  table.Add<GrappleSwitch>(GrappleSwitchFields());
  table.Add<DashRedirect>(DashRedirectFields());
}

}  // namespace QX
