// The records of the level-object and effect components.
#include "serialization/ComponentRecordLists.h"

#include "gameplay/level/objects/AbilityPickUp.h"
#include "gameplay/level/objects/AmmoPickUp.h"
#include "gameplay/level/breaking/ApplyFracturedVelocity.h"
#include "gameplay/level/objects/Book.h"
#include "gameplay/level/breaking/BreakableObject.h"
#include "gameplay/level/flow/CheatsController.h"
#include "gameplay/level/flow/Checkpoint.h"
#include "gameplay/level/machinery/ConstantRotation.h"
#include "gameplay/level/breaking/Construction.h"
#include "gameplay/level/breaking/ConstructionTrigger.h"
#include "gameplay/level/effects/ControllerRumble.h"
#include "gameplay/level/flow/ElevatorBody.h"
#include "gameplay/level/flow/ElevatorTrigger.h"
#include "gameplay/level/machinery/EnvironmentSprite.h"
#include "gameplay/level/machinery/EnvironmentTrigger.h"
#include "gameplay/level/objects/Explosion.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/effects/FlickeringSprite.h"
#include "gameplay/level/flow/ForceLoadLevel.h"
#include "gameplay/level/machinery/ForceWalkTrigger.h"
#include "gameplay/level/breaking/FractureDebrie.h"
#include "gameplay/level/breaking/FractureFromBoss.h"
#include "gameplay/level/breaking/FractureOnCollide.h"
#include "gameplay/level/breaking/FractureOnStart.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/breaking/FracturingTrigger.h"
#include "gameplay/level/effects/GodRay.h"
#include "gameplay/level/objects/HazardCollider.h"
#include "gameplay/level/objects/HazardSprite.h"
#include "gameplay/level/objects/HoldCollisionInfo.h"
#include "gameplay/level/objects/KillAfterTime.h"
#include "gameplay/level/flow/LevelSwitchTrigger.h"
#include "gameplay/level/effects/LightFlicker.h"
#include "gameplay/level/breaking/LockDebrie.h"
#include "gameplay/level/flow/MainMenuCreator.h"
#include "gameplay/level/flow/MainMenuSkeletonController.h"
#include "gameplay/level/objects/MakeOwnerGhost.h"
#include "gameplay/level/objects/MakeStaticCollide.h"
#include "gameplay/level/objects/MakeSureNotGhost.h"
#include "gameplay/level/machinery/MoveObject.h"
#include "gameplay/level/machinery/MovingPlatform.h"
#include "gameplay/level/machinery/NodeTrail.h"
#include "gameplay/level/machinery/Parallax.h"
#include "gameplay/level/objects/ParentOnInit.h"
#include "gameplay/level/machinery/PistonImpact.h"
#include "gameplay/level/objects/SetCollisionGroup.h"
#include "gameplay/level/machinery/SewerPiston.h"
#include "gameplay/level/machinery/SewerWaterWheel.h"
#include "gameplay/level/machinery/ShadowMover.h"
#include "gameplay/level/machinery/ShadowNode.h"
#include "gameplay/level/machinery/ShadowTrigger.h"
#include "gameplay/level/flow/SkipSplash.h"
#include "gameplay/level/flow/SpriteText.h"
#include "gameplay/level/machinery/SwitchDoor.h"
#include "gameplay/level/objects/Tag.h"
#include "gameplay/level/flow/TestComponent.h"
#include "gameplay/level/flow/TestSkeletonController.h"
#include "gameplay/level/flow/TextPopUp.h"
#include "gameplay/level/flow/TextPopUpTrigger.h"
#include "gameplay/level/flow/TitleManager.h"
#include "gameplay/level/flow/TypingText.h"
#include "gameplay/level/effects/VisualEffect.h"
#include "gameplay/level/breaking/WallDestruction.h"
#include "serialization/ComponentRecord.h"

namespace QX {

namespace {

// Pairs the name of each saved field with a pointer to the member that holds it, the pattern the
// functions below follow. The compiler checks the member, but the quoted name is plain text:
// renaming a member forces a change to the template argument, while a change to the string alters
// the name used in records and still compiles.
const RecordLayout<TestComponent>& TestComponentFields() {
  using C = TestComponent;
  // A function-local static is built on the first call and lives until the program ends, so the
  // reference handed out stays valid and later calls get the same object.
  static const RecordLayout<C> fields{
      Field<&C::speed>("speed"),
      Field<&C::var>("var"),
  };
  return fields;
}

// One field is enough for a layout; a component with none goes through AddShared in
// AddLevelRecords instead.
const RecordLayout<TestSkeletonController>& TestSkeletonControllerFields() {
  using C = TestSkeletonController;
  static const RecordLayout<C> fields{
      Field<&C::run_speed_threshold>("run_speed_threshold"),
  };
  return fields;
}

// No field's type is written here: Field is given the member pointer, from which the compiler
// knows the type, so a member can change type without an edit to this list.
const RecordLayout<SpriteText>& SpriteTextFields() {
  using C = SpriteText;
  static const RecordLayout<C> fields{
      Field<&C::m_DisplayText>("m_DisplayText"),
      Field<&C::m_SpritePath>("m_SpritePath"),
      Field<&C::m_TextLength>("m_TextLength"),
      Field<&C::m_TextColor>("m_TextColor"),
      Field<&C::m_Alignment>("m_Alignment"),
      Field<&C::m_ZOrder>("m_ZOrder"),
  };
  return fields;
}

// The horizontal and vertical speeds are separate fields rather than one vector, so each has a
// name of its own in the record.
const RecordLayout<Parallax>& ParallaxFields() {
  using C = Parallax;
  static const RecordLayout<C> fields{
      Field<&C::x_scroll_speed>("x_scroll_speed"),
      Field<&C::y_scroll_speed>("y_scroll_speed"),
  };
  return fields;
}

const RecordLayout<ConstantRotation>& ConstantRotationFields() {
  using C = ConstantRotation;
  static const RecordLayout<C> fields{
      Field<&C::rotationSpeed>("rotationSpeed"),
  };
  return fields;
}

// Each range is two separate fields, and the layout says nothing of how they relate; keeping a
// minimum at or below its maximum is up to the data.
const RecordLayout<FlickeringSprite>& FlickeringSpriteFields() {
  using C = FlickeringSprite;
  static const RecordLayout<C> fields{
      Field<&C::startActive>("startActive"),
      Field<&C::minFlickerDelay>("minFlickerDelay"),
      Field<&C::maxFlickerDelay>("maxFlickerDelay"),
      Field<&C::minFlickerStartTime>("minFlickerStartTime"),
      Field<&C::maxFlickerStartTime>("maxFlickerStartTime"),
  };
  return fields;
}

// Type is a scoped enum, yet no codec is named, so Field's default handling applies to it; compare
// TextPopUpTriggerFields, which names one.
const RecordLayout<HazardSprite>& HazardSpriteFields() {
  using C = HazardSprite;
  static const RecordLayout<C> fields{
      Field<&C::Type>("Type"),
  };
  return fields;
}

// IsActive is listed beside the settings, so a checkpoint's starting state is part of its record
// too. CheckpointID starts at 0, and the layout does not keep two checkpoints from sharing an ID.
const RecordLayout<Checkpoint>& CheckpointFields() {
  using C = Checkpoint;
  static const RecordLayout<C> fields{
      Field<&C::IsActive>("IsActive"),
      Field<&C::OnlyOnce>("OnlyOnce"),
      Field<&C::CheckpointID>("CheckpointID"),
      Field<&C::RespawnLocation>("RespawnLocation"),
      Field<&C::SFXName>("SFXName"),
  };
  return fields;
}

// Working values are listed with the settings, but not all of them outlast start-up:
// GodRay::Initialize rolls FadeDelay and FadeRate anew from the min and max fields and takes
// initialColor from the owner's sprite when there is one. ShouldFadeIn and ReadyReRoll are left
// alone there, so values read before Initialize still steer the first fade: with ReadyReRoll true,
// the first update past the delay just rolls again.
const RecordLayout<GodRay>& GodRayFields() {
  using C = GodRay;
  static const RecordLayout<C> fields{
      Field<&C::initialColor>("initialColor"),
      Field<&C::FadeDelay>("FadeDelay"),
      Field<&C::FadeRate>("FadeRate"),
      Field<&C::ShouldFadeIn>("ShouldFadeIn"),
      Field<&C::ReadyReRoll>("ReadyReRoll"),
      Field<&C::minDelay>("minDelay"),
      Field<&C::maxDelay>("maxDelay"),
      Field<&C::minFadeTime>("minFadeTime"),
      Field<&C::maxFadeTime>("maxFadeTime"),
  };
  return fields;
}

// isActive has a place here but not in the fade-out layout, as FadeOutEffect has no such member.
// Since -1 is the unarmed value of fadeDelay, a record that stores -1 leaves the delay unarmed.
const RecordLayout<FadeInEffect>& FadeInEffectFields() {
  using C = FadeInEffect;
  static const RecordLayout<C> fields{
      Field<&C::initialColor>("initialColor"),
      Field<&C::isActive>("isActive"),
      Field<&C::goalAlpha>("goalAlpha"),
      Field<&C::fadeTime>("fadeTime"),
      Field<&C::fadeDelay>("fadeDelay"),
      Field<&C::killWhenFadedIn>("killWhenFadedIn"),
      Field<&C::IsLightFade>("IsLightFade"),
  };
  return fields;
}

// Mirrors the fade-in layout, without isActive and with killWhenFadedOut for killWhenFadedIn.
// Names the two classes share are still listed in both places, since each member pointer belongs
// to its own class.
const RecordLayout<FadeOutEffect>& FadeOutEffectFields() {
  using C = FadeOutEffect;
  static const RecordLayout<C> fields{
      Field<&C::initialColor>("initialColor"),
      Field<&C::goalAlpha>("goalAlpha"),
      Field<&C::fadeTime>("fadeTime"),
      Field<&C::fadeDelay>("fadeDelay"),
      Field<&C::killWhenFadedOut>("killWhenFadedOut"),
      Field<&C::IsLightFade>("IsLightFade"),
  };
  return fields;
}

// All 22 settings of Fracturing are listed in the order the class declares them, which makes a
// missed one easy to spot when a member is added. component_id is left out; the type already comes
// from the template argument of Add.
const RecordLayout<Fracturing>& FracturingFields() {
  using C = Fracturing;
  static const RecordLayout<C> fields{
      Field<&C::_NumSlices>("_NumSlices"),
      Field<&C::_FracturePercent>("_FracturePercent"),
      Field<&C::_ResetFracturedFlagAfterTime>("_ResetFracturedFlagAfterTime"),
      Field<&C::_GravityMull>("_GravityMull"),
      Field<&C::_HasColliders>("_HasColliders"),
      Field<&C::_CollidesWithPlayer>("_CollidesWithPlayer"),
      Field<&C::_CollidesWithSelves>("_CollidesWithSelves"),
      Field<&C::_SoundName>("_SoundName"),
      Field<&C::_SpawnArchetype>("_SpawnArchetype"),
      Field<&C::_ApplyPhysicsMaterial>("_ApplyPhysicsMaterial"),
      Field<&C::_FadeDebrie>("_FadeDebrie"),
      Field<&C::_DestroyAfterFade>("_DestroyAfterFade"),
      Field<&C::_KillOwnerOnFadeDone>("_KillOwnerOnFadeDone"),
      Field<&C::_FadeDelay>("_FadeDelay"),
      Field<&C::_FadeTime>("_FadeTime"),
      Field<&C::_VelMagRange>("_VelMagRange"),
      Field<&C::_VelAngleRange>("_VelAngleRange"),
      Field<&C::_FractureOnStart>("_FractureOnStart"),
      Field<&C::_HideOwnerOnDestruct>("_HideOwnerOnDestruct"),
      Field<&C::_KillOwnerOnDestruct>("_KillOwnerOnDestruct"),
      Field<&C::_MoveOwnerOnDestruct>("_MoveOwnerOnDestruct"),
      Field<&C::_FractureOnEnterCamera>("_FractureOnEnterCamera"),
  };
  return fields;
}

// _DiffLocation is listed whatever _ConstToDiffLocation says: the layout is fixed per class, so a
// location can sit in a record while its flag is off.
const RecordLayout<Construction>& ConstructionFields() {
  using C = Construction;
  static const RecordLayout<C> fields{
      Field<&C::m_RecordInterval>("m_RecordInterval"),
      Field<&C::m_RecordTime>("m_RecordTime"),
      Field<&C::_ConstructOnEnterCamera>("_ConstructOnEnterCamera"),
      Field<&C::m_ConstructMultiplier>("m_ConstructMultiplier"),
      Field<&C::_ConstToDiffLocation>("_ConstToDiffLocation"),
      Field<&C::_DiffLocation>("_DiffLocation"),
  };
  return fields;
}

// The five moves and five times are ten separate members, not arrays, so a sixth step would need
// two new members and two new lines here. movements_amount is a field of its own, and the layout
// does not tie it to how many of the five are filled in.
const RecordLayout<MoveObject>& MoveObjectFields() {
  using C = MoveObject;
  static const RecordLayout<C> fields{
      Field<&C::Triggered>("Triggered"),
      Field<&C::RequireConstantTrigger>("RequireConstantTrigger"),
      Field<&C::TriggerName>("TriggerName"),
      Field<&C::_DelayOnceTriggered>("_DelayOnceTriggered"),
      Field<&C::movements_amount>("movements_amount"),
      Field<&C::move_1>("move_1"),
      Field<&C::move_2>("move_2"),
      Field<&C::move_3>("move_3"),
      Field<&C::move_4>("move_4"),
      Field<&C::move_5>("move_5"),
      Field<&C::time_1>("time_1"),
      Field<&C::time_2>("time_2"),
      Field<&C::time_3>("time_3"),
      Field<&C::time_4>("time_4"),
      Field<&C::time_5>("time_5"),
      Field<&C::m_IsLooping>("m_IsLooping"),
      Field<&C::m_IsReverseLoop>("m_IsReverseLoop"),
      Field<&C::m_MovementType>("m_MovementType"),
  };
  return fields;
}

const RecordLayout<WallDestruction>& WallDestructionFields() {
  using C = WallDestruction;
  static const RecordLayout<C> fields{
      Field<&C::m_FadeTime>("m_FadeTime"),
      Field<&C::m_CollidingTime>("m_CollidingTime"),
  };
  return fields;
}

// m_VelRange is a vec2, so both numbers of the range travel under one name, unlike the split min
// and max fields of FlickeringSprite.
const RecordLayout<ApplyFracturedVelocity>& ApplyFracturedVelocityFields() {
  using C = ApplyFracturedVelocity;
  static const RecordLayout<C> fields{
      Field<&C::m_VelType>("m_VelType"),
      Field<&C::m_VelRange>("m_VelRange"),
      Field<&C::m_GravMull>("m_GravMull"),
  };
  return fields;
}

// The two flags are stored independently; neither implies the other, and both are false in a new
// component.
const RecordLayout<FractureOnStart>& FractureOnStartFields() {
  using C = FractureOnStart;
  static const RecordLayout<C> fields{
      Field<&C::m_WithPlayer>("m_WithPlayer"),
      Field<&C::m_WithEachOther>("m_WithEachOther"),
  };
  return fields;
}

const RecordLayout<AbilityPickUp>& AbilityPickUpFields() {
  using C = AbilityPickUp;
  static const RecordLayout<C> fields{
      Field<&C::m_pickUpType>("m_pickUpType"),
  };
  return fields;
}

// FracturingTrigger and ConstructionTrigger: one table for both.
const RecordLayout<TriggerTargetNames>& TriggerTargetFields() {
  using C = TriggerTargetNames;
  // The member pointers belong to the base TriggerTargetNames, so the table is not tied to either
  // trigger class. In AddLevelRecords the FracturingTrigger line comes first and the
  // ConstructionTrigger line gets the same object back. A field that only one of the triggers has
  // cannot go here, because the base would not have the member.
  static const RecordLayout<C> fields{
      Field<&C::m_ObjectName>("m_ObjectName"),
      Field<&C::_ThroughSpaceName>("_ThroughSpaceName"),
  };
  return fields;
}

// --- types 74 to 147 ---

const RecordLayout<MakeOwnerGhost>& MakeOwnerGhostFields() {
  using C = MakeOwnerGhost;
  static const RecordLayout<C> fields{
      Field<&C::m_VisibleFlag>("m_VisibleFlag"),
      Field<&C::m_GhostFlag>("m_GhostFlag"),
  };
  return fields;
}

const RecordLayout<LockDebrie>& LockDebrieFields() {
  using C = LockDebrie;
  static const RecordLayout<C> fields{
      Field<&C::m_TimeToLock>("m_TimeToLock"),
  };
  return fields;
}

// The time is a field separate from the flag, so TheTime can be stored even while
// ReconstructAfterTime is off; it is 0 in a new component.
const RecordLayout<FractureOnCollide>& FractureOnCollideFields() {
  using C = FractureOnCollide;
  static const RecordLayout<C> fields{
      Field<&C::ReconstructAfterTime>("ReconstructAfterTime"),
      Field<&C::TheTime>("TheTime"),
      Field<&C::FractureOnWeaponAndDash>("FractureOnWeaponAndDash"),
      Field<&C::m_ObjectToFractureOn>("m_ObjectToFractureOn"),
  };
  return fields;
}

const RecordLayout<ParentOnInit>& ParentOnInitFields() {
  using C = ParentOnInit;
  static const RecordLayout<C> fields{
      Field<&C::m_ParentName>("m_ParentName"),
  };
  return fields;
}

// A new component has Delay at -1, so a stored 0 can be told from a delay that was never set.
const RecordLayout<ForceLoadLevel>& ForceLoadLevelFields() {
  using C = ForceLoadLevel;
  static const RecordLayout<C> fields{
      Field<&C::Delay>("Delay"),
      Field<&C::LevelName>("LevelName"),
  };
  return fields;
}

// The delay is called InputDelay here and Delay in ForceLoadLevel, and the level NextLevel instead
// of LevelName, so field names cannot be carried over from one record type to the other.
const RecordLayout<SkipSplash>& SkipSplashFields() {
  using C = SkipSplash;
  static const RecordLayout<C> fields{
      Field<&C::NextLevel>("NextLevel"),
      Field<&C::InputDelay>("InputDelay"),
  };
  return fields;
}

// DisapearFadeOutTime is spelled the same in the member and in the string. Respelling the string
// would make it a different name from the one existing records use; the member can be renamed as
// long as the string stays.
const RecordLayout<TextPopUp>& TextPopUpFields() {
  using C = TextPopUp;
  static const RecordLayout<C> fields{
      Field<&C::HasFadedIn>("HasFadedIn"),
      Field<&C::Active>("Active"),
      Field<&C::TextToShow>("TextToShow"),
      Field<&C::GoalAlpha>("GoalAlpha"),
      Field<&C::StartAppearDelay>("StartAppearDelay"),
      Field<&C::AppearFadeInTime>("AppearFadeInTime"),
      Field<&C::AppearHoldTime>("AppearHoldTime"),
      Field<&C::DisapearFadeOutTime>("DisapearFadeOutTime"),
  };
  return fields;
}

const RecordLayout<SetCollisionGroup>& SetCollisionGroupFields() {
  using C = SetCollisionGroup;
  static const RecordLayout<C> fields{
      Field<&C::SetGhosted>("SetGhosted"),
  };
  return fields;
}

// _PopType is the one field in these layouts with a named codec: UnsignedEnumCodec for
// HudPopUpType takes the place of Field's default. If the member gets another enum type, the
// codec's argument has to change with it.
const RecordLayout<TextPopUpTrigger>& TextPopUpTriggerFields() {
  using C = TextPopUpTrigger;
  static const RecordLayout<C> fields{
      Field<&C::_PopType, UnsignedEnumCodec<HudPopUpType>>("_PopType"),
      Field<&C::_killYourself>("_killYourself"),
  };
  return fields;
}

// The names mix cases, delay beside Speed and WaitTime, and each string copies the case of its
// member exactly; a name with other letters would be a different name.
const RecordLayout<TypingText>& TypingTextFields() {
  using C = TypingText;
  static const RecordLayout<C> fields{
      Field<&C::delay>("delay"),
      Field<&C::i>("i"),
      Field<&C::HasFinished>("HasFinished"),
      Field<&C::PreviouslyTyped>("PreviouslyTyped"),
      Field<&C::Text>("Text"),
      Field<&C::SFXName>("SFXName"),
      Field<&C::UseSFX>("UseSFX"),
      Field<&C::CharactersBeforePlaying>("CharactersBeforePlaying"),
      Field<&C::FadeWhenFinished>("FadeWhenFinished"),
      Field<&C::Speed>("Speed"),
      Field<&C::WaitTime>("WaitTime"),
      Field<&C::EndFadeDelay>("EndFadeDelay"),
      Field<&C::EndFadeDuration>("EndFadeDuration"),
  };
  return fields;
}

// Five numbered members rather than a list, so a sixth tag needs a new member and a new line here.
// The numbers carry a leading zero, Tag_01, unlike move_1 in MoveObject.
const RecordLayout<Tag>& TagFields() {
  using C = Tag;
  static const RecordLayout<C> fields{
      Field<&C::Tag_01>("Tag_01"),
      Field<&C::Tag_02>("Tag_02"),
      Field<&C::Tag_03>("Tag_03"),
      Field<&C::Tag_04>("Tag_04"),
      Field<&C::Tag_05>("Tag_05"),
  };
  return fields;
}

// All seven data members are listed, delayTimer included, so it can be set through the record just
// as respawnDelay can. weaponType and amount are plain ints with no range given here.
const RecordLayout<AmmoPickUp>& AmmoPickUpFields() {
  using C = AmmoPickUp;
  static const RecordLayout<C> fields{
      Field<&C::weaponType>("weaponType"),
      Field<&C::amount>("amount"),
      Field<&C::respawn>("respawn"),
      Field<&C::respawnDelay>("respawnDelay"),
      Field<&C::isActive>("isActive"),
      Field<&C::refillForever>("refillForever"),
      Field<&C::delayTimer>("delayTimer"),
  };
  return fields;
}

// The defaults of IsActive, TriggerID and ElevatorSpeed are placeholders until the record fills
// them, so dropping the ElevatorSpeed line would leave a loaded trigger at speed 0.
const RecordLayout<ElevatorTrigger>& ElevatorTriggerFields() {
  using C = ElevatorTrigger;
  static const RecordLayout<C> fields{
      Field<&C::IsActive>("IsActive"),
      Field<&C::TriggerID>("TriggerID"),
      Field<&C::GoalDestination>("GoalDestination"),
      Field<&C::ElevatorSpeed>("ElevatorSpeed"),
  };
  return fields;
}

// Body and trigger are separate components with separate layouts, so this flag cannot be set
// through an ElevatorTrigger record.
const RecordLayout<ElevatorBody>& ElevatorBodyFields() {
  using C = ElevatorBody;
  static const RecordLayout<C> fields{
      Field<&C::IsCreditsElevator>("IsCreditsElevator"),
  };
  return fields;
}

// Slices starts at 5 by 5, and the layout gives it no upper bound. Bounding such a count is a step
// of its own, for which CountLimit.h has ClampToLimit: with a limit of 10 it turns 12 into 10,
// reports that on stderr and returns false.
const RecordLayout<BreakableObject>& BreakableObjectFields() {
  using C = BreakableObject;
  static const RecordLayout<C> fields{
      Field<&C::WarningThisComponentDeletesOwner>("WarningThisComponentDeletesOwner"),
      Field<&C::Barrier>("Barrier"),
      Field<&C::Slices>("Slices"),
  };
  return fields;
}

// Six of the seven names appear in ShadowTriggerFields too; the sound is the difference, PassSFX
// here and WakeSFX there. The shared names are spelled out in each list, so a respelling has to be
// made twice.
const RecordLayout<ShadowNode>& ShadowNodeFields() {
  using C = ShadowNode;
  static const RecordLayout<C> fields{
      Field<&C::NextNodeName>("NextNodeName"),
      Field<&C::WaitTime>("WaitTime"),
      Field<&C::NextSpeed>("NextSpeed"),
      Field<&C::PassSFX>("PassSFX"),
      Field<&C::AngerShadow>("AngerShadow"),
      Field<&C::StartPlayerStoryState>("StartPlayerStoryState"),
      Field<&C::StopPlayerStoryState>("StopPlayerStoryState"),
  };
  return fields;
}

// The mover uses NodeName and Speed where the node and the trigger have NextNodeName and
// NextSpeed; WaitTime is the one name all three layouts have in common.
const RecordLayout<ShadowMover>& ShadowMoverFields() {
  using C = ShadowMover;
  static const RecordLayout<C> fields{
      Field<&C::NodeName>("NodeName"),
      Field<&C::WaitTime>("WaitTime"),
      Field<&C::Speed>("Speed"),
      Field<&C::DriftMagnitude>("DriftMagnitude"),
  };
  return fields;
}

// ShadowName and WakeSFX are the two names this list has and ShadowNodeFields lacks.
const RecordLayout<ShadowTrigger>& ShadowTriggerFields() {
  using C = ShadowTrigger;
  static const RecordLayout<C> fields{
      Field<&C::ShadowName>("ShadowName"),
      Field<&C::NextNodeName>("NextNodeName"),
      Field<&C::WaitTime>("WaitTime"),
      Field<&C::NextSpeed>("NextSpeed"),
      Field<&C::WakeSFX>("WakeSFX"),
      Field<&C::AngerShadow>("AngerShadow"),
      Field<&C::StartPlayerStoryState>("StartPlayerStoryState"),
      Field<&C::StopPlayerStoryState>("StopPlayerStoryState"),
  };
  return fields;
}

// KillOnTrigger starts true, so without this entry a false in the record would have no member to
// go to and the trigger would keep its default.
const RecordLayout<EnvironmentTrigger>& EnvironmentTriggerFields() {
  using C = EnvironmentTrigger;
  static const RecordLayout<C> fields{
      Field<&C::KillOnTrigger>("KillOnTrigger"),
  };
  return fields;
}

// ActivatorName is also a field name in the water wheel and piston layouts: the same name in three
// record types, each bound through its own class.
const RecordLayout<EnvironmentSprite>& EnvironmentSpriteFields() {
  using C = EnvironmentSprite;
  static const RecordLayout<C> fields{
      Field<&C::ActivatorName>("ActivatorName"),
      Field<&C::NewSprite>("NewSprite"),
  };
  return fields;
}

// StartActive, ActivatorName and Volume recur in SewerPistonFields, but the sound is SFXName here
// and StartSFXName there.
const RecordLayout<SewerWaterWheel>& SewerWaterWheelFields() {
  using C = SewerWaterWheel;
  static const RecordLayout<C> fields{
      Field<&C::StartActive>("StartActive"),
      Field<&C::RotationSpeed>("RotationSpeed"),
      Field<&C::ActivatorName>("ActivatorName"),
      Field<&C::SFXName>("SFXName"),
      Field<&C::Volume>("Volume"),
  };
  return fields;
}

// startLocation and goalPosition begin in lower case, EndLocation and MoveSpeed in upper case.
// Each string follows its member exactly, so evening out the case in the strings would change the
// names used in records.
const RecordLayout<SewerPiston>& SewerPistonFields() {
  using C = SewerPiston;
  static const RecordLayout<C> fields{
      Field<&C::delayTimer>("delayTimer"),
      Field<&C::startLocation>("startLocation"),
      Field<&C::goalPosition>("goalPosition"),
      Field<&C::isMovingUp>("isMovingUp"),
      Field<&C::StartActive>("StartActive"),
      Field<&C::EndLocation>("EndLocation"),
      Field<&C::MoveSpeed>("MoveSpeed"),
      Field<&C::ActivatorName>("ActivatorName"),
      Field<&C::FullyOpenWaitTime>("FullyOpenWaitTime"),
      Field<&C::FullyCloseWaitTime>("FullyCloseWaitTime"),
      Field<&C::StartSFXName>("StartSFXName"),
      Field<&C::Volume>("Volume"),
  };
  return fields;
}

const RecordLayout<ControllerRumble>& ControllerRumbleFields() {
  using C = ControllerRumble;
  static const RecordLayout<C> fields{
      Field<&C::leftMotorVal>("leftMotorVal"),
      Field<&C::rightMotorVal>("rightMotorVal"),
      Field<&C::curLeftMotorVal>("curLeftMotorVal"),
      Field<&C::curRightMotorVal>("curRightMotorVal"),
      Field<&C::fadeInRight>("fadeInRight"),
      Field<&C::fadeInLeft>("fadeInLeft"),
      Field<&C::fadeOutRight>("fadeOutRight"),
      Field<&C::fadeOutLeft>("fadeOutLeft"),
      Field<&C::doRumble>("doRumble"),
      Field<&C::timeForRumble>("timeForRumble"),
      Field<&C::_time>("_time"),
  };
  return fields;
}

// _CurrentState is listed with both positions, so the door's state and its two end points come
// from one record, and nothing here checks that they agree.
const RecordLayout<SwitchDoor>& SwitchDoorFields() {
  using C = SwitchDoor;
  static const RecordLayout<C> fields{
      Field<&C::_TimeToMove>("_TimeToMove"),
      Field<&C::_CurrentState>("_CurrentState"),
      Field<&C::_ClosedPosition>("_ClosedPosition"),
      Field<&C::_OpenPosition>("_OpenPosition"),
  };
  return fields;
}

const RecordLayout<PistonImpact>& PistonImpactFields() {
  using C = PistonImpact;
  static const RecordLayout<C> fields{
      Field<&C::_BreakSprite>("_BreakSprite"),
      Field<&C::_RubbleParticle>("_RubbleParticle"),
      Field<&C::_ConstructDelay>("_ConstructDelay"),
  };
  return fields;
}

// Both a spawn location's name and a spawn location are listed; the layout does not say which one
// wins when a record sets both.
const RecordLayout<LevelSwitchTrigger>& LevelSwitchTriggerFields() {
  using C = LevelSwitchTrigger;
  static const RecordLayout<C> fields{
      Field<&C::_LoadLevelName>("_LoadLevelName"),
      Field<&C::_NextSpawnLocationName>("_NextSpawnLocationName"),
      Field<&C::_SpawnLocation>("_SpawnLocation"),
      Field<&C::_PlayerLockedControlTime>("_PlayerLockedControlTime"),
  };
  return fields;
}

// Both limits are listed whichever way _TriggerType points: with DISTANCE it is _WalkDistance, 50
// by default, that ends the walk, with TIME it is _WalkTime, 2 by default, and the other value
// just travels along.
const RecordLayout<ForceWalkTrigger>& ForceWalkTriggerFields() {
  using C = ForceWalkTrigger;
  static const RecordLayout<C> fields{
      Field<&C::_TriggerType>("_TriggerType"),
      Field<&C::_WalkDirection>("_WalkDirection"),
      Field<&C::_WalkTime>("_WalkTime"),
      Field<&C::_WalkDistance>("_WalkDistance"),
  };
  return fields;
}

// No bound on length is given here. CountLimit.h names the nodes of a trail as a count that would
// stall the game when too large; cutting it is a step separate from this list.
const RecordLayout<NodeTrail>& NodeTrailFields() {
  using C = NodeTrail;
  static const RecordLayout<C> fields{
      Field<&C::length>("length"),
      Field<&C::followDistance>("followDistance"),
      Field<&C::followSpeed>("followSpeed"),
      Field<&C::nodeScale>("nodeScale"),
      Field<&C::NodesHaveWings>("NodesHaveWings"),
      Field<&C::NodesHaveSpikes>("NodesHaveSpikes"),
  };
  return fields;
}

// The title, marker and light are referred to by name, so each of these strings has to match the
// name its object has in the level.
const RecordLayout<TitleManager>& TitleManagerFields() {
  using C = TitleManager;
  static const RecordLayout<C> fields{
      Field<&C::Active>("Active"),
      Field<&C::TitleFirstGoalSize>("TitleFirstGoalSize"),
      Field<&C::Marker_GoalScale>("Marker_GoalScale"),
      Field<&C::LightEndPosition>("LightEndPosition"),
      Field<&C::SlightTitleGoalSize>("SlightTitleGoalSize"),
      Field<&C::TitleObjectName>("TitleObjectName"),
      Field<&C::MarkerObjectName>("MarkerObjectName"),
      Field<&C::LightName>("LightName"),
  };
  return fields;
}

// type is a plain int, so unlike HazardSprite's enum it gives no list of the values that are
// meant.
const RecordLayout<FractureFromBoss>& FractureFromBossFields() {
  using C = FractureFromBoss;
  static const RecordLayout<C> fields{
      Field<&C::type>("type"),
  };
  return fields;
}

// TriggerTurnOn and TriggerTurnOff are two separate fields, so a record can set both or neither;
// the layout does not make them exclusive.
const RecordLayout<LightFlicker>& LightFlickerFields() {
  using C = LightFlicker;
  static const RecordLayout<C> fields{
      Field<&C::flickerRate>("flickerRate"),
      Field<&C::startOff>("startOff"),
      Field<&C::TriggerTurnOn>("TriggerTurnOn"),
      Field<&C::TriggerTurnOff>("TriggerTurnOff"),
  };
  return fields;
}

}  // namespace

// Fills the table with the level components: Add pairs a component with its field layout,
// AddShared registers one without a layout. A new component with settings needs a fields function
// above and a line here; without the line its layout reaches no table, since the functions sit in
// an unnamed namespace and cannot be called from another source file. Each static layout is built
// when its line is first reached, and a second call to this function would hand over the same
// layout objects again.
void AddLevelRecords(ComponentRecordTable& table) {
  table.Add<TestComponent>(TestComponentFields());
  table.Add<TestSkeletonController>(TestSkeletonControllerFields());
  table.Add<SpriteText>(SpriteTextFields());
  table.Add<Parallax>(ParallaxFields());
  table.Add<ConstantRotation>(ConstantRotationFields());
  table.Add<FlickeringSprite>(FlickeringSpriteFields());
  table.Add<HazardSprite>(HazardSpriteFields());
  table.Add<Checkpoint>(CheckpointFields());
  table.Add<GodRay>(GodRayFields());
  table.Add<FadeInEffect>(FadeInEffectFields());
  table.Add<FadeOutEffect>(FadeOutEffectFields());
  table.Add<Fracturing>(FracturingFields());
  table.Add<Construction>(ConstructionFields());
  table.Add<MoveObject>(MoveObjectFields());
  table.Add<WallDestruction>(WallDestructionFields());
  table.Add<ApplyFracturedVelocity>(ApplyFracturedVelocityFields());
  table.Add<FractureOnStart>(FractureOnStartFields());
  table.Add<AbilityPickUp>(AbilityPickUpFields());
  // The layout's type is the base class, not the component named in Add. A pointer to a base
  // member also works on an object of a derived class, which is what lets both triggers use one
  // table.
  table.Add<FracturingTrigger>(TriggerTargetFields());
  table.Add<ConstructionTrigger>(TriggerTargetFields());
  // Feedback, Book, HazardCollider and CheatsController declare nothing beyond their type value,
  // which leaves no fields to list.
  table.AddShared<Feedback>();
  table.AddShared<MainMenuSkeletonController>();
  table.AddShared<Book>();
  table.AddShared<HazardCollider>();
  table.AddShared<MovingPlatform>();
  table.AddShared<CheatsController>();
  // Types 74 to 147.
  table.Add<MakeOwnerGhost>(MakeOwnerGhostFields());
  table.Add<LockDebrie>(LockDebrieFields());
  table.Add<FractureOnCollide>(FractureOnCollideFields());
  table.Add<ParentOnInit>(ParentOnInitFields());
  table.Add<ForceLoadLevel>(ForceLoadLevelFields());
  table.Add<SkipSplash>(SkipSplashFields());
  table.Add<TextPopUp>(TextPopUpFields());
  table.Add<SetCollisionGroup>(SetCollisionGroupFields());
  table.Add<TextPopUpTrigger>(TextPopUpTriggerFields());
  table.Add<TypingText>(TypingTextFields());
  table.Add<Tag>(TagFields());
  table.Add<AmmoPickUp>(AmmoPickUpFields());
  table.Add<ElevatorTrigger>(ElevatorTriggerFields());
  table.Add<ElevatorBody>(ElevatorBodyFields());
  table.Add<BreakableObject>(BreakableObjectFields());
  table.Add<ShadowNode>(ShadowNodeFields());
  table.Add<ShadowMover>(ShadowMoverFields());
  table.Add<ShadowTrigger>(ShadowTriggerFields());
  table.Add<EnvironmentTrigger>(EnvironmentTriggerFields());
  table.Add<EnvironmentSprite>(EnvironmentSpriteFields());
  table.Add<SewerWaterWheel>(SewerWaterWheelFields());
  table.Add<SewerPiston>(SewerPistonFields());
  table.Add<ControllerRumble>(ControllerRumbleFields());
  table.Add<SwitchDoor>(SwitchDoorFields());
  table.Add<PistonImpact>(PistonImpactFields());
  table.Add<LevelSwitchTrigger>(LevelSwitchTriggerFields());
  table.Add<ForceWalkTrigger>(ForceWalkTriggerFields());
  table.Add<NodeTrail>(NodeTrailFields());
  table.Add<TitleManager>(TitleManagerFields());
  table.Add<FractureFromBoss>(FractureFromBossFields());
  table.Add<LightFlicker>(LightFlickerFields());
  table.AddShared<MainMenuCreator>();
  table.AddShared<MakeSureNotGhost>();
  table.AddShared<MakeStaticCollide>();
  table.AddShared<VisualEffect>();
  // Explosion, FractureDebrie, HoldCollisionInfo and KillAfterTime have no member besides
  // component_id. Giving one of them a setting means moving it from AddShared to Add with a layout
  // of its own, or no layout names the new field.
  table.AddShared<Explosion>();
  table.AddShared<FractureDebrie>();
  table.AddShared<HoldCollisionInfo>();
  table.AddShared<KillAfterTime>();
}

}  // namespace QX
