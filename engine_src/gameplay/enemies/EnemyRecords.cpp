// The records of the enemy components.
#include "serialization/ComponentRecordLists.h"

#include "gameplay/enemies/bosses/planes/Airplane.h"
#include "gameplay/enemies/bosses/planes/AirplaneSingle.h"
#include "gameplay/enemies/bosses/crow/BirdHead.h"
#include "gameplay/enemies/bosses/crow/BirdNode.h"
#include "gameplay/enemies/bosses/crow/BirdSwarm.h"
#include "gameplay/enemies/Bomb.h"
#include "gameplay/enemies/bosses/BossDeath.h"
#include "gameplay/enemies/bosses/jack/BossMoveTrigger.h"
#include "gameplay/enemies/bosses/crow/BossReconstructSafe.h"
#include "gameplay/enemies/bosses/jack/BossSpawner.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/DeathChain.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/FlyTowardTarget.h"
#include "gameplay/enemies/GenericWeakPoint.h"
#include "gameplay/enemies/bosses/jack/JackHead.h"
#include "gameplay/enemies/Jumper.h"
#include "gameplay/enemies/LaserBeam.h"
#include "gameplay/enemies/Roller.h"
#include "gameplay/enemies/Shooter.h"
#include "gameplay/enemies/Spider.h"
#include "gameplay/enemies/bosses/tank/Tank.h"
#include "gameplay/enemies/Turrent.h"
#include "gameplay/enemies/WeakSpot.h"
#include "serialization/ComponentRecord.h"

namespace QX {

namespace {

// Each function from here to BirdSwarmFields builds the field list of one component class, pairing
// a pointer to member with a name. The compiler checks the pointer but not the string, so renaming
// a member leaves the old name in the list until the string is changed as well. The type id is in
// none of the lists.
const RecordLayout<BirdHead>& BirdHeadFields() {
  using C = BirdHead;
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid however long the table holds on to it.
  static const RecordLayout<C> fields{
      Field<&C::speed>("speed"),
      Field<&C::acceleration>("acceleration"),
      Field<&C::minimumSpeed>("minimumSpeed"),
  };
  return fields;
}

// The first three names match those of BirdHead, but a layout is typed by its class, so the two
// lists are separate and a change to one does not reach the other.
const RecordLayout<JackHead>& JackHeadFields() {
  using C = JackHead;
  static const RecordLayout<C> fields{
      Field<&C::speed>("speed"),
      Field<&C::acceleration>("acceleration"),
      Field<&C::minimumSpeed>("minimumSpeed"),
      Field<&C::groundPosition>("groundPosition"),
      Field<&C::leftPosition>("leftPosition"),
      Field<&C::rightPosition>("rightPosition"),
      Field<&C::dropPositionY>("dropPositionY"),
      Field<&C::dropPositionX>("dropPositionX"),
      Field<&C::rubbleMinPosition>("rubbleMinPosition"),
      Field<&C::rubbleMaxPosition>("rubbleMaxPosition"),
      Field<&C::state>("state"),
  };
  return fields;
}

// Attacks is a setting and a live switch at once: EnemyHealth::TimeToDie clears it when a spider
// dies.
const RecordLayout<Spider>& SpiderFields() {
  using C = Spider;
  static const RecordLayout<C> fields{
      Field<&C::Attacks>("Attacks"),
      Field<&C::StringScale>("StringScale"),
  };
  return fields;
}

// --- types 74 to 147 ---

const RecordLayout<AirplanePartner>& AirplanePartnerFields() {
  using C = AirplanePartner;
  // Typed on AirplanePartner rather than on one airplane class, so that Airplane and
  // AirplaneSingle can both be added with this one list.
  static const RecordLayout<C> fields{
      Field<&C::PartnerName>("PartnerName"),
  };
  return fields;
}

const RecordLayout<BossSpawner>& BossSpawnerFields() {
  using C = BossSpawner;
  static const RecordLayout<C> fields{
      Field<&C::state>("state"),
      Field<&C::speed>("speed"),
      Field<&C::acceleration>("acceleration"),
      Field<&C::minimumSpeed>("minimumSpeed"),
      Field<&C::groundPosition>("groundPosition"),
      Field<&C::leftPosition>("leftPosition"),
      Field<&C::rightPosition>("rightPosition"),
      Field<&C::dropPositionY>("dropPositionY"),
      Field<&C::dropPositionX>("dropPositionX"),
      Field<&C::rubbleMinPosition>("rubbleMinPosition"),
      Field<&C::rubbleMaxPosition>("rubbleMaxPosition"),
  };
  return fields;
}

// Jumper repeats these four names in its own list, so a setting meant for both has to be added in
// both places.
const RecordLayout<Roller>& RollerFields() {
  using C = Roller;
  static const RecordLayout<C> fields{
      Field<&C::StartTriggered>("StartTriggered"),
      Field<&C::TriggerName>("TriggerName"),
      Field<&C::TriggerDistance>("TriggerDistance"),
      Field<&C::Difficulty>("Difficulty"),
  };
  return fields;
}

// The Idle_ names are fields of their own beside the general ones: MoveSpeed and
// Idle_LaserMoveSpeed, for example, are two separate values, and neither stands in for the other.
const RecordLayout<Tank>& TankFields() {
  using C = Tank;
  static const RecordLayout<C> fields{
      Field<&C::FlipLaser>("FlipLaser"),
      Field<&C::MoveSpeed>("MoveSpeed"),
      Field<&C::FireSpeed>("FireSpeed"),
      Field<&C::ActivateDistance>("ActivateDistance"),
      Field<&C::Idle_BehaviorUntilFirstHit>("Idle_BehaviorUntilFirstHit"),
      Field<&C::Idle_LaserOn>("Idle_LaserOn"),
      Field<&C::Idle_MinMaxLaserAngleDegrees>("Idle_MinMaxLaserAngleDegrees"),
      Field<&C::Idle_LaserMoveSpeed>("Idle_LaserMoveSpeed"),
      Field<&C::Idle_LaserPauseTime>("Idle_LaserPauseTime"),
      Field<&C::Idle_BombsOn>("Idle_BombsOn"),
      Field<&C::Idle_BombThrowDirection>("Idle_BombThrowDirection"),
      Field<&C::Idle_BombThrowForce>("Idle_BombThrowForce"),
      Field<&C::Idle_BombThrowDelay>("Idle_BombThrowDelay"),
  };
  return fields;
}

// Only the starting health and the way of dying are listed. currentHealth, dying and the timer are
// running state and have no entry, so a value for the starting health does not carry over to
// currentHealth through this list.
const RecordLayout<EnemyHealth>& EnemyHealthFields() {
  using C = EnemyHealth;
  static const RecordLayout<C> fields{
      Field<&C::m_StartingHealth>("m_StartingHealth"),
      Field<&C::m_MyEnemyType>("m_MyEnemyType"),
  };
  return fields;
}

// An object whose death type is never set keeps the member's default, DOCTOR.
const RecordLayout<BossDeath>& BossDeathFields() {
  using C = BossDeath;
  static const RecordLayout<C> fields{
      Field<&C::m_DeathType>("m_DeathType"),
  };
  return fields;
}

// Roller's four settings in the same order, followed by MovesHorizontally, which only the jumper
// has.
const RecordLayout<Jumper>& JumperFields() {
  using C = Jumper;
  static const RecordLayout<C> fields{
      Field<&C::StartTriggered>("StartTriggered"),
      Field<&C::TriggerName>("TriggerName"),
      Field<&C::TriggerDistance>("TriggerDistance"),
      Field<&C::Difficulty>("Difficulty"),
      Field<&C::MovesHorizontally>("MovesHorizontally"),
  };
  return fields;
}

// The names keep the leading underscore where the member has one; AlwaysActive has none.
const RecordLayout<LaserBeam>& LaserBeamFields() {
  using C = LaserBeam;
  static const RecordLayout<C> fields{
      Field<&C::AlwaysActive>("AlwaysActive"),
      Field<&C::_ActiveDistance>("_ActiveDistance"),
      Field<&C::_BeamRange>("_BeamRange"),
  };
  return fields;
}

// The next link is listed by name only. NextTarget_obj, the handle, is left out and is looked up
// from NextTarget on the link's first active Update, when nothing has filled it before.
const RecordLayout<DeathChain>& DeathChainFields() {
  using C = DeathChain;
  static const RecordLayout<C> fields{
      Field<&C::NextTarget>("NextTarget"),
      Field<&C::DeathTime>("DeathTime"),
      Field<&C::DeleteObjectInThisScript>("DeleteObjectInThisScript"),
  };
  return fields;
}

// All four names start with an underscore, as the members do, and the class name is spelt as
// declared.
const RecordLayout<Turrent>& TurrentFields() {
  using C = Turrent;
  static const RecordLayout<C> fields{
      Field<&C::_Frequency>("_Frequency"),
      Field<&C::_InitialDelay>("_InitialDelay"),
      Field<&C::_AngleOfShot>("_AngleOfShot"),
      Field<&C::_SpeedOfShot>("_SpeedOfShot"),
  };
  return fields;
}

// Covers the target's name and the limits of the flight. The targetVariance values that shape the
// wobble in FlyTowardTarget::Update are not listed, nor is the target handle, which Update finds
// from TargetName.
const RecordLayout<FlyTowardTarget>& FlyTowardTargetFields() {
  using C = FlyTowardTarget;
  static const RecordLayout<C> fields{
      Field<&C::TargetName>("TargetName"),
      Field<&C::MinimumSpeed>("MinimumSpeed"),
      Field<&C::MaximumSpeed>("MaximumSpeed"),
      Field<&C::acceleration>("acceleration"),
  };
  return fields;
}

const RecordLayout<GenericWeakPoint>& GenericWeakPointFields() {
  using C = GenericWeakPoint;
  static const RecordLayout<C> fields{
      Field<&C::offset>("offset"),
      Field<&C::weakPointSize>("weakPointSize"),
      Field<&C::DeleteObjectOnHit>("DeleteObjectOnHit"),
  };
  return fields;
}

// Lists every setting of the swarm in the order of its declaration. Opposite flags such as
// NeverHasHearts and AlwaysHasAtLeastOneHeart are separate entries, so nothing at this level stops
// both from being true.
const RecordLayout<BirdSwarm>& BirdSwarmFields() {
  using C = BirdSwarm;
  static const RecordLayout<C> fields{
      Field<&C::amount>("amount"),
      Field<&C::minLength>("minLength"),
      Field<&C::maxLength>("maxLength"),
      Field<&C::minDistanceFromTarget_x>("minDistanceFromTarget_x"),
      Field<&C::maxDistanceFromTarget_x>("maxDistanceFromTarget_x"),
      Field<&C::minDistanceFromTarget_y>("minDistanceFromTarget_y"),
      Field<&C::maxDistanceFromTarget_y>("maxDistanceFromTarget_y"),
      Field<&C::NeverHasHearts>("NeverHasHearts"),
      Field<&C::AlwaysHasAtLeastOneHeart>("AlwaysHasAtLeastOneHeart"),
      Field<&C::NeverSpringsTrap>("NeverSpringsTrap"),
      Field<&C::AlwaysSpringsTrap>("AlwaysSpringsTrap"),
      Field<&C::secondAnchor>("secondAnchor"),
      Field<&C::thirdAnchor>("thirdAnchor"),
      Field<&C::trapTriggerName>("trapTriggerName"),
  };
  return fields;
}

}  // namespace

// Enters the enemy components into the given table. Add takes the class and its field list, and
// the two have to belong together; a new component with settings needs a list function above and a
// line here.
void AddEnemyRecords(ComponentRecordTable& table) {
  table.Add<BirdHead>(BirdHeadFields());
  table.Add<JackHead>(JackHeadFields());
  table.Add<Spider>(SpiderFields());
  // AddShared is given no list, so Bullet's many settings, like those of Bomb further down, are
  // not covered by the functions above.
  table.AddShared<Bullet>();
  table.AddShared<BirdNode>();
  table.AddShared<Shooter>();
  // Types 74 to 147.
  table.Add<BossSpawner>(BossSpawnerFields());
  table.Add<Roller>(RollerFields());
  table.Add<Tank>(TankFields());
  // Both airplane classes use the same list object, so a field added there shows up for both.
  table.Add<Airplane>(AirplanePartnerFields());
  table.Add<AirplaneSingle>(AirplanePartnerFields());
  table.Add<EnemyHealth>(EnemyHealthFields());
  table.Add<BossDeath>(BossDeathFields());
  table.Add<Jumper>(JumperFields());
  table.Add<LaserBeam>(LaserBeamFields());
  table.Add<DeathChain>(DeathChainFields());
  table.Add<Turrent>(TurrentFields());
  table.Add<FlyTowardTarget>(FlyTowardTargetFields());
  table.Add<GenericWeakPoint>(GenericWeakPointFields());
  table.Add<BirdSwarm>(BirdSwarmFields());
  table.AddShared<BossMoveTrigger>();
  table.AddShared<Bomb>();
  table.AddShared<WeakSpot>();
  table.AddShared<BossReconstructSafe>();
}

}  // namespace QX
