// The records of the player and camera components.
#include "serialization/ComponentRecordLists.h"

#include "gameplay/player/Camera.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/CameraTrigger.h"
#include "gameplay/player/HealthBuddies.h"
#include "gameplay/player/Latch.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerSkeletonController.h"
#include "serialization/ComponentRecord.h"

namespace QX {

namespace {

const RecordLayout<PlayerController>& PlayerControllerFields() {
  using C = PlayerController;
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

const RecordLayout<Latch>& LatchFields() {
  using C = Latch;
  static const RecordLayout<C> fields{
      Field<&C::IsStationary>("IsStationary"),
  };
  return fields;
}

}  // namespace

void AddPlayerRecords(ComponentRecordTable& table) {
  table.Add<PlayerController>(PlayerControllerFields());
  table.Add<CameraController>(CameraControllerFields());
  table.Add<CameraTrigger>(CameraTriggerFields());
  table.Add<PlayerSkeletonController>(PlayerSkeletonControllerFields());
  table.Add<HealthBuddies>(HealthBuddiesFields());
  table.Add<Latch>(LatchFields());
  table.AddShared<Camera>();
}

}  // namespace QX
