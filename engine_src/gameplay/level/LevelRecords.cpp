// The records of the level-object and effect components.
#include "serialization/ComponentRecordLists.h"

#include "gameplay/level/AbilityPickUp.h"
#include "gameplay/level/ApplyFracturedVelocity.h"
#include "gameplay/level/Book.h"
#include "gameplay/level/CheatsController.h"
#include "gameplay/level/Checkpoint.h"
#include "gameplay/level/ConstantRotation.h"
#include "gameplay/level/Construction.h"
#include "gameplay/level/ConstructionTrigger.h"
#include "gameplay/level/FadeInEffect.h"
#include "gameplay/level/FadeOutEffect.h"
#include "gameplay/level/Feedback.h"
#include "gameplay/level/FlickeringSprite.h"
#include "gameplay/level/FractureOnStart.h"
#include "gameplay/level/Fracturing.h"
#include "gameplay/level/FracturingTrigger.h"
#include "gameplay/level/GodRay.h"
#include "gameplay/level/HazardCollider.h"
#include "gameplay/level/HazardSprite.h"
#include "gameplay/level/MainMenuSkeletonController.h"
#include "gameplay/level/MoveObject.h"
#include "gameplay/level/MovingPlatform.h"
#include "gameplay/level/Parallax.h"
#include "gameplay/level/SpriteText.h"
#include "gameplay/level/TestComponent.h"
#include "gameplay/level/TestSkeletonController.h"
#include "gameplay/level/WallDestruction.h"
#include "serialization/ComponentRecord.h"

namespace QX {

namespace {

const RecordLayout<TestComponent>& TestComponentFields() {
  using C = TestComponent;
  static const RecordLayout<C> fields{
      Field<&C::speed>("speed"),
      Field<&C::var>("var"),
  };
  return fields;
}

const RecordLayout<TestSkeletonController>& TestSkeletonControllerFields() {
  using C = TestSkeletonController;
  static const RecordLayout<C> fields{
      Field<&C::run_speed_threshold>("run_speed_threshold"),
  };
  return fields;
}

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

const RecordLayout<HazardSprite>& HazardSpriteFields() {
  using C = HazardSprite;
  static const RecordLayout<C> fields{
      Field<&C::Type>("Type"),
  };
  return fields;
}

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

const RecordLayout<ApplyFracturedVelocity>& ApplyFracturedVelocityFields() {
  using C = ApplyFracturedVelocity;
  static const RecordLayout<C> fields{
      Field<&C::m_VelType>("m_VelType"),
      Field<&C::m_VelRange>("m_VelRange"),
      Field<&C::m_GravMull>("m_GravMull"),
  };
  return fields;
}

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
  static const RecordLayout<C> fields{
      Field<&C::m_ObjectName>("m_ObjectName"),
      Field<&C::_ThroughSpaceName>("_ThroughSpaceName"),
  };
  return fields;
}

}  // namespace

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
  table.Add<FracturingTrigger>(TriggerTargetFields());
  table.Add<ConstructionTrigger>(TriggerTargetFields());
  table.AddShared<Feedback>();
  table.AddShared<MainMenuSkeletonController>();
  table.AddShared<Book>();
  table.AddShared<HazardCollider>();
  table.AddShared<MovingPlatform>();
  table.AddShared<CheatsController>();
}

}  // namespace QX
