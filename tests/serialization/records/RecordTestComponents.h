/*
 * Supplies the input for record round-trip tests: one function turns a component type into a new
 * component, the other takes the JSON written from it and returns a copy with different values.
 * The test joins the two by writing the component through its type's record, mutating that JSON
 * and storing it under the record's name in one object. Differing from the defaults matters,
 * because a field dropped by saving or loading would otherwise come back equal to its default and
 * go unnoticed. Neither function holds state of its own; values that a component rewrites when it
 * starts are adjusted by the test after mutation.
 */
#pragma once
// Builds a default-constructed component of any type with a record of its
// own (Transform, RigidBody and Collider travel as proxies).
#include <json/json.h>

#include <memory>
#include <string>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "gameplay/enemies/bosses/crow/BirdHead.h"
#include "gameplay/enemies/bosses/crow/BirdNode.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/bosses/jack/JackHead.h"
#include "gameplay/enemies/Shooter.h"
#include "gameplay/enemies/Spider.h"
#include "gameplay/level/objects/AbilityPickUp.h"
#include "gameplay/level/breaking/ApplyFracturedVelocity.h"
#include "gameplay/level/objects/Book.h"
#include "gameplay/level/flow/CheatsController.h"
#include "gameplay/level/flow/Checkpoint.h"
#include "gameplay/level/machinery/ConstantRotation.h"
#include "gameplay/level/breaking/Construction.h"
#include "gameplay/level/breaking/ConstructionTrigger.h"
#include "gameplay/level/effects/FadeInEffect.h"
#include "gameplay/level/effects/FadeOutEffect.h"
#include "gameplay/level/effects/Feedback.h"
#include "gameplay/level/effects/FlickeringSprite.h"
#include "gameplay/level/breaking/FractureOnStart.h"
#include "gameplay/level/breaking/Fracturing.h"
#include "gameplay/level/breaking/FracturingTrigger.h"
#include "gameplay/level/effects/GodRay.h"
#include "gameplay/level/objects/HazardCollider.h"
#include "gameplay/level/objects/HazardSprite.h"
#include "gameplay/level/flow/MainMenuSkeletonController.h"
#include "gameplay/level/machinery/MoveObject.h"
#include "gameplay/level/machinery/MovingPlatform.h"
#include "gameplay/level/machinery/Parallax.h"
#include "gameplay/level/flow/SpriteText.h"
#include "gameplay/level/flow/TestComponent.h"
#include "gameplay/level/flow/TestSkeletonController.h"
#include "gameplay/level/breaking/WallDestruction.h"
#include "gameplay/player/Camera.h"
#include "gameplay/player/CameraController.h"
#include "gameplay/player/CameraTrigger.h"
#include "gameplay/player/HealthBuddies.h"
#include "gameplay/player/Latch.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerSkeletonController.h"
#include "graphics/LightComponent.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Skeleton.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "scripting/ScriptComponent.h"
#include "ui/BindingInput.h"
#include "ui/ButtonHighlight.h"
#include "ui/CanvasSwitchAnimation.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/CheckButtonManager.h"
#include "ui/CheckMarkShow.h"
#include "ui/ConfirmDestroyManager.h"
#include "ui/ConfirmDestroyResponse.h"
#include "ui/CreditsManager.h"
#include "ui/PauseManager.h"
#include "ui/QuitGameButton.h"
#include "ui/SaveOptions.h"
#include "ui/SliderFillManager.h"
#include "ui/SliderHandleManager.h"
#include "ui/SpaceSwitchButton.h"
#include "ui/TabCanvas.h"
#include "ui/TabHighlight.h"
#include "ui/TabManager.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UI_Manager.h"
#include "ui/UI_SoundManager.h"
#include "ui/UnpauseButton.h"
// Types 74 to 147.
#include "audio/AudioCueTrigger.h"
#include "audio/AudioScatter.h"
#include "audio/DSPField.h"
#include "audio/LevelMusic.h"
#include "audio/MusicControl.h"
#include "audio/SoundScapeManager.h"
#include "audio/SoundScapeTrigger.h"
#include "core/HideMouse.h"
#include "gameplay/enemies/bosses/planes/Airplane.h"
#include "gameplay/enemies/bosses/planes/AirplaneSingle.h"
#include "gameplay/enemies/bosses/crow/BirdSwarm.h"
#include "gameplay/enemies/Bomb.h"
#include "gameplay/enemies/bosses/BossDeath.h"
#include "gameplay/enemies/bosses/jack/BossMoveTrigger.h"
#include "gameplay/enemies/bosses/crow/BossReconstructSafe.h"
#include "gameplay/enemies/bosses/jack/BossSpawner.h"
#include "gameplay/enemies/DeathChain.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/FlyTowardTarget.h"
#include "gameplay/enemies/GenericWeakPoint.h"
#include "gameplay/enemies/Jumper.h"
#include "gameplay/enemies/LaserBeam.h"
#include "gameplay/enemies/Roller.h"
#include "gameplay/enemies/bosses/tank/Tank.h"
#include "gameplay/enemies/Turrent.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/objects/AmmoPickUp.h"
#include "gameplay/level/breaking/BreakableObject.h"
#include "gameplay/level/effects/ControllerRumble.h"
#include "gameplay/level/flow/ElevatorBody.h"
#include "gameplay/level/flow/ElevatorTrigger.h"
#include "gameplay/level/machinery/EnvironmentSprite.h"
#include "gameplay/level/machinery/EnvironmentTrigger.h"
#include "gameplay/level/objects/Explosion.h"
#include "gameplay/level/flow/ForceLoadLevel.h"
#include "gameplay/level/machinery/ForceWalkTrigger.h"
#include "gameplay/level/breaking/FractureDebrie.h"
#include "gameplay/level/breaking/FractureFromBoss.h"
#include "gameplay/level/breaking/FractureOnCollide.h"
#include "gameplay/level/objects/HoldCollisionInfo.h"
#include "gameplay/level/objects/KillAfterTime.h"
#include "gameplay/level/flow/LevelSwitchTrigger.h"
#include "gameplay/level/effects/LightFlicker.h"
#include "gameplay/level/breaking/LockDebrie.h"
#include "gameplay/level/flow/MainMenuCreator.h"
#include "gameplay/level/objects/MakeOwnerGhost.h"
#include "gameplay/level/objects/MakeStaticCollide.h"
#include "gameplay/level/objects/MakeSureNotGhost.h"
#include "gameplay/level/machinery/NodeTrail.h"
#include "gameplay/level/objects/ParentOnInit.h"
#include "gameplay/level/machinery/PistonImpact.h"
#include "gameplay/level/objects/SetCollisionGroup.h"
#include "gameplay/level/machinery/SewerPiston.h"
#include "gameplay/level/machinery/SewerWaterWheel.h"
#include "gameplay/level/machinery/ShadowMover.h"
#include "gameplay/level/machinery/ShadowNode.h"
#include "gameplay/level/machinery/ShadowTrigger.h"
#include "gameplay/level/flow/SkipSplash.h"
#include "gameplay/level/machinery/SwitchDoor.h"
#include "gameplay/level/objects/Tag.h"
#include "gameplay/level/flow/TextPopUp.h"
#include "gameplay/level/flow/TextPopUpTrigger.h"
#include "gameplay/level/flow/TitleManager.h"
#include "gameplay/level/flow/TypingText.h"
#include "gameplay/level/effects/VisualEffect.h"
#include "gameplay/player/DashRedirect.h"
#include "gameplay/player/GrappleSwitch.h"
#include "gameplay/player/HealthBuddyHive.h"
#include "gameplay/player/PlayerSpawner.h"
#include "gameplay/player/PlayerWeapon.h"
#include "ui/ArrowButtonLogic.h"
#include "ui/ControllerBindDisplay.h"
#include "ui/HudTextManager.h"
#include "ui/SwitchMenuPicWithGamepad.h"

namespace QX::RecordTest {

// The caller owns the result, and in EveryTypeRecord it is a temporary: it lives until the end of
// the expression that writes and mutates it, which is long enough because only the JSON is kept.
// That caller dereferences the pointer without a null check once FindComponentRecord has found a
// record, so a type with a record must have a case here. Each class must derive publicly from
// Component for its pointer to convert to the return type, and it is later destroyed through that
// base.
inline std::unique_ptr<Component> MakeComponent(ComponentType type) {
  // Label and class are paired by hand. A label used twice does not compile, but a label that
  // builds the wrong class does, since both pointers convert to the same base; the record for that
  // type would then be handed an object of another class. Each call to make_unique uses empty
  // parentheses, so a class without a constructor of its own starts with its plain fields at zero
  // rather than undefined, which keeps the written defaults the same from run to run.
  switch (type) {
    // The cases come in two groups. The first has 71, which with the three proxy types covers
    // types 0 to 73; the second has 74, for types 74 to 147. Together that is 145 cases plus 3
    // proxies, matching the 148 component keys the test puts in its object.
    case ComponentType::ScriptComponent: return std::make_unique<ScriptComponent>();
    case ComponentType::Sprite: return std::make_unique<Sprite>();
    case ComponentType::SpriteAnimation: return std::make_unique<SpriteAnimation>();
    case ComponentType::ParticleSystemData: return std::make_unique<ParticleSystemData>();
    case ComponentType::ParticleEmitter: return std::make_unique<ParticleEmitter>();
    case ComponentType::LightComponent: return std::make_unique<LightComponent>();
    case ComponentType::PlayerController: return std::make_unique<PlayerController>();
    case ComponentType::Bullet: return std::make_unique<Bullet>();
    case ComponentType::AudioEmitter: return std::make_unique<AudioEmitter>();
    case ComponentType::AudioListener: return std::make_unique<AudioListener>();
    case ComponentType::BirdHead: return std::make_unique<BirdHead>();
    case ComponentType::BirdNode: return std::make_unique<BirdNode>();
    case ComponentType::JackHead: return std::make_unique<JackHead>();
    case ComponentType::UI_Manager: return std::make_unique<UI_Manager>();
    case ComponentType::UI_CanvasLogic: return std::make_unique<UI_CanvasLogic>();
    case ComponentType::UI_ButtonLogic: return std::make_unique<UI_ButtonLogic>();
    case ComponentType::TabManager: return std::make_unique<TabManager>();
    case ComponentType::TabCanvas: return std::make_unique<TabCanvas>();
    case ComponentType::SliderHandleManager: return std::make_unique<SliderHandleManager>();
    case ComponentType::SliderFillManager: return std::make_unique<SliderFillManager>();
    case ComponentType::CheckButtonManager: return std::make_unique<CheckButtonManager>();
    case ComponentType::CanvasSwitchButton: return std::make_unique<CanvasSwitchButton>();
    case ComponentType::CanvasSwitchAnimation: return std::make_unique<CanvasSwitchAnimation>();
    case ComponentType::ButtonHighlight: return std::make_unique<ButtonHighlight>();
    case ComponentType::BindingInput: return std::make_unique<BindingInput>();
    case ComponentType::TabHighlight: return std::make_unique<TabHighlight>();
    case ComponentType::Camera: return std::make_unique<Camera>();
    case ComponentType::CameraController: return std::make_unique<CameraController>();
    case ComponentType::CameraTrigger: return std::make_unique<CameraTrigger>();
    case ComponentType::Feedback: return std::make_unique<Feedback>();
    case ComponentType::TestComponent: return std::make_unique<TestComponent>();
    case ComponentType::CheckMarkShow: return std::make_unique<CheckMarkShow>();
    case ComponentType::Skeleton: return std::make_unique<Skeleton>();
    case ComponentType::PlayerSkeletonController: return std::make_unique<PlayerSkeletonController>();
    case ComponentType::MainMenuSkeletonController: return std::make_unique<MainMenuSkeletonController>();
    case ComponentType::TestSkeletonController: return std::make_unique<TestSkeletonController>();
    // Mutate changes the fields of a record one by one and knows no link between them. A text of 4
    // characters grows to 6, while a stored length of 4 becomes 7, so the two no longer agree.
    // That is why the test works out m_TextLength again from the changed string instead of keeping
    // the mutated number.
    case ComponentType::SpriteText: return std::make_unique<SpriteText>();
    case ComponentType::ConfirmDestroyManager: return std::make_unique<ConfirmDestroyManager>();
    case ComponentType::SaveOptions: return std::make_unique<SaveOptions>();
    case ComponentType::ConfirmDestroyResponse: return std::make_unique<ConfirmDestroyResponse>();
    case ComponentType::Parallax: return std::make_unique<Parallax>();
    case ComponentType::ConstantRotation: return std::make_unique<ConstantRotation>();
    case ComponentType::Spider: return std::make_unique<Spider>();
    case ComponentType::HealthBuddies: return std::make_unique<HealthBuddies>();
    case ComponentType::Shooter: return std::make_unique<Shooter>();
    case ComponentType::Book: return std::make_unique<Book>();
    case ComponentType::UI_SoundManager: return std::make_unique<UI_SoundManager>();
    case ComponentType::PauseManager: return std::make_unique<PauseManager>();
    case ComponentType::QuitGameButton: return std::make_unique<QuitGameButton>();
    case ComponentType::CreditsManager: return std::make_unique<CreditsManager>();
    case ComponentType::FlickeringSprite: return std::make_unique<FlickeringSprite>();
    case ComponentType::HazardCollider: return std::make_unique<HazardCollider>();
    case ComponentType::HazardSprite: return std::make_unique<HazardSprite>();
    case ComponentType::Checkpoint: return std::make_unique<Checkpoint>();
    // Mutation shifts both ends of a float range by the same amount, so the range keeps its width:
    // a minimum of 2.0 and a maximum of 5.0 become 2.5 and 5.5. A value rolled between them could
    // still be anything in that span, so the test lowers each maximum to its mutated minimum, here
    // 2.5, to make the outcome predictable.
    case ComponentType::GodRay: return std::make_unique<GodRay>();
    case ComponentType::FadeInEffect: return std::make_unique<FadeInEffect>();
    case ComponentType::FadeOutEffect: return std::make_unique<FadeOutEffect>();
    case ComponentType::UnpauseButton: return std::make_unique<UnpauseButton>();
    case ComponentType::Fracturing: return std::make_unique<Fracturing>();
    case ComponentType::Construction: return std::make_unique<Construction>();
    case ComponentType::MoveObject: return std::make_unique<MoveObject>();
    case ComponentType::MovingPlatform: return std::make_unique<MovingPlatform>();
    case ComponentType::Latch: return std::make_unique<Latch>();
    case ComponentType::CheatsController: return std::make_unique<CheatsController>();
    case ComponentType::WallDestruction: return std::make_unique<WallDestruction>();
    case ComponentType::FracturingTrigger: return std::make_unique<FracturingTrigger>();
    case ComponentType::ApplyFracturedVelocity: return std::make_unique<ApplyFracturedVelocity>();
    case ComponentType::ConstructionTrigger: return std::make_unique<ConstructionTrigger>();
    case ComponentType::FractureOnStart: return std::make_unique<FractureOnStart>();
    case ComponentType::SpaceSwitchButton: return std::make_unique<SpaceSwitchButton>();
    case ComponentType::AbilityPickUp: return std::make_unique<AbilityPickUp>();
    // Types 74 to 147.
    case ComponentType::MakeOwnerGhost: return std::make_unique<MakeOwnerGhost>();
    case ComponentType::LockDebrie: return std::make_unique<LockDebrie>();
    case ComponentType::FractureOnCollide: return std::make_unique<FractureOnCollide>();
    case ComponentType::ParentOnInit: return std::make_unique<ParentOnInit>();
    case ComponentType::BossSpawner: return std::make_unique<BossSpawner>();
    case ComponentType::ForceLoadLevel: return std::make_unique<ForceLoadLevel>();
    case ComponentType::SkipSplash: return std::make_unique<SkipSplash>();
    case ComponentType::MainMenuCreator: return std::make_unique<MainMenuCreator>();
    case ComponentType::PlayerSpawner: return std::make_unique<PlayerSpawner>();
    case ComponentType::TextPopUp: return std::make_unique<TextPopUp>();
    case ComponentType::MakeSureNotGhost: return std::make_unique<MakeSureNotGhost>();
    case ComponentType::MakeStaticCollide: return std::make_unique<MakeStaticCollide>();
    case ComponentType::SetCollisionGroup: return std::make_unique<SetCollisionGroup>();
    case ComponentType::TextPopUpTrigger: return std::make_unique<TextPopUpTrigger>();
    case ComponentType::TypingText: return std::make_unique<TypingText>();
    case ComponentType::BossMoveTrigger: return std::make_unique<BossMoveTrigger>();
    case ComponentType::HideMouse: return std::make_unique<HideMouse>();
    case ComponentType::VisualEffect: return std::make_unique<VisualEffect>();
    case ComponentType::Tag: return std::make_unique<Tag>();
    case ComponentType::PlayerWeapon: return std::make_unique<PlayerWeapon>();
    case ComponentType::Explosion: return std::make_unique<Explosion>();
    case ComponentType::Bomb: return std::make_unique<Bomb>();
    case ComponentType::AmmoPickUp: return std::make_unique<AmmoPickUp>();
    case ComponentType::Roller: return std::make_unique<Roller>();
    case ComponentType::Tank: return std::make_unique<Tank>();
    case ComponentType::Airplane: return std::make_unique<Airplane>();
    case ComponentType::WeakSpot: return std::make_unique<WeakSpot>();
    case ComponentType::ElevatorTrigger: return std::make_unique<ElevatorTrigger>();
    case ComponentType::ElevatorBody: return std::make_unique<ElevatorBody>();
    case ComponentType::LevelMusic: return std::make_unique<LevelMusic>();
    case ComponentType::SoundScapeManager: return std::make_unique<SoundScapeManager>();
    case ComponentType::SoundScapeTrigger: return std::make_unique<SoundScapeTrigger>();
    case ComponentType::HealthBuddyHive: return std::make_unique<HealthBuddyHive>();
    case ComponentType::ArrowButtonLogic: return std::make_unique<ArrowButtonLogic>();
    case ComponentType::ControllerBindDisplay: return std::make_unique<ControllerBindDisplay>();
    case ComponentType::BreakableObject: return std::make_unique<BreakableObject>();
    case ComponentType::FractureDebrie: return std::make_unique<FractureDebrie>();
    case ComponentType::ShadowNode: return std::make_unique<ShadowNode>();
    case ComponentType::ShadowMover: return std::make_unique<ShadowMover>();
    case ComponentType::ShadowTrigger: return std::make_unique<ShadowTrigger>();
    case ComponentType::EnvironmentTrigger: return std::make_unique<EnvironmentTrigger>();
    case ComponentType::EnvironmentSprite: return std::make_unique<EnvironmentSprite>();
    case ComponentType::SewerWaterWheel: return std::make_unique<SewerWaterWheel>();
    case ComponentType::SewerPiston: return std::make_unique<SewerPiston>();
    case ComponentType::EnemyHealth: return std::make_unique<EnemyHealth>();
    case ComponentType::HudTextManager: return std::make_unique<HudTextManager>();
    case ComponentType::DSPField: return std::make_unique<DSPField>();
    case ComponentType::AudioCueTrigger: return std::make_unique<AudioCueTrigger>();
    case ComponentType::AudioScatter: return std::make_unique<AudioScatter>();
    case ComponentType::MusicControl: return std::make_unique<MusicControl>();
    case ComponentType::AirplaneSingle: return std::make_unique<AirplaneSingle>();
    case ComponentType::BossDeath: return std::make_unique<BossDeath>();
    case ComponentType::Jumper: return std::make_unique<Jumper>();
    case ComponentType::ControllerRumble: return std::make_unique<ControllerRumble>();
    case ComponentType::GrappleSwitch: return std::make_unique<GrappleSwitch>();
    case ComponentType::SwitchDoor: return std::make_unique<SwitchDoor>();
    case ComponentType::PistonImpact: return std::make_unique<PistonImpact>();
    case ComponentType::LaserBeam: return std::make_unique<LaserBeam>();
    case ComponentType::DeathChain: return std::make_unique<DeathChain>();
    case ComponentType::LevelSwitchTrigger: return std::make_unique<LevelSwitchTrigger>();
    case ComponentType::Turrent: return std::make_unique<Turrent>();
    case ComponentType::DashRedirect: return std::make_unique<DashRedirect>();
    case ComponentType::ForceWalkTrigger: return std::make_unique<ForceWalkTrigger>();
    case ComponentType::FlyTowardTarget: return std::make_unique<FlyTowardTarget>();
    case ComponentType::GenericWeakPoint: return std::make_unique<GenericWeakPoint>();
    case ComponentType::NodeTrail: return std::make_unique<NodeTrail>();
    case ComponentType::HoldCollisionInfo: return std::make_unique<HoldCollisionInfo>();
    case ComponentType::BirdSwarm: return std::make_unique<BirdSwarm>();
    case ComponentType::TitleManager: return std::make_unique<TitleManager>();
    case ComponentType::FractureFromBoss: return std::make_unique<FractureFromBoss>();
    case ComponentType::LightFlicker: return std::make_unique<LightFlicker>();
    case ComponentType::KillAfterTime: return std::make_unique<KillAfterTime>();
    case ComponentType::BossReconstructSafe: return std::make_unique<BossReconstructSafe>();
    // To add a component type with a record, include its header above, because make_unique needs
    // the complete class, and give it a case in this switch. If starting or initialising the
    // component changes a saved field, EveryTypeRecord also needs a line that sets the field to
    // the value left afterwards, or the comparison of given and saved text fails.
    case ComponentType::SwitchMenuPicWithGamepad: return std::make_unique<SwitchMenuPicWithGamepad>();
    // Reached by the three proxy types and by a value that has no case. The proxies never get this
    // far from EveryTypeRecord, which writes them through their own layouts and skips types
    // without a component record. Because a default is present, the usual compiler warning about
    // an unhandled enumerator stays quiet, so a forgotten type shows up only at run time, when the
    // caller dereferences the null pointer.
    default: return nullptr;
  }
}

// Every value changed to another of the same kind that a float keeps exactly;
// an array gains one element.
inline Json::Value Mutate(const Json::Value& v) {
  // The choice follows the type stored in the JSON value, not the field's name, and the result
  // keeps that type: a signed 0 becomes a signed 3, while a real 0.0 becomes 0.5. This matters for
  // the text comparison in the test, where a whole number and a real number can print differently.
  // The input is left untouched, since each branch returns a new value.
  switch (v.type()) {
    // A flag has only one other value, so flipping it is the one change that shows whether it was
    // really read back. It also switches behaviour on or off in the loaded object, which is why
    // the test sets some flags again after mutation.
    case Json::booleanValue: return Json::Value(!v.asBool());
    // For example, -1 becomes 2. The value has to fit an int and leave room for 3 more. An enum
    // stored as a number is shifted in the same way, with no check that the result names one of
    // its values.
    case Json::intValue: return Json::Value(v.asInt() + 3);
    // Read at 64 bits so that a large identifier is not cut to 32. The sum is unsigned and
    // therefore wraps instead of overflowing: the largest 64-bit value would become 2. The cast
    // names the exact type, so the result is stored as unsigned again.
    case Json::uintValue: return Json::Value(static_cast<Json::UInt64>(v.asUInt64() + 3));
    // The sum is made in float and only then widened. With 0.1 the float result is about
    // 0.6000000238, which a float field stores and writes back unchanged. Adding in double would
    // give 0.6, which no float holds exactly, so the saved text could differ from the given text
    // although nothing was lost. The half is large enough to change a float whose magnitude is
    // below 2^23, where neighbouring values are at most 0.5 apart.
    case Json::realValue: return Json::Value(static_cast<double>(v.asFloat() + 0.5f));
    // Appending keeps the old text as a prefix, so a failed comparison still shows which default
    // it came from: "idle" becomes "idle_m". A string used as a file or object name therefore
    // refers to something other than the default did.
    case Json::stringValue: return Json::Value(v.asString() + "_m");
    case Json::arrayValue: {
      // Starts from a full copy, so the elements already there keep their values and order; they
      // are not mutated. The change is in the length alone: an empty list comes out with one
      // element and a list of two with three, so a default empty list is tested with content too.
      Json::Value out = v;
      Json::Value element(Json::objectValue);
      // 0.25 and 0.75 are sums of powers of two, exact in both float and double, so they print the
      // same after a trip through float fields. They differ from each other so that swapped
      // coordinates would be noticed. The element has this shape whatever the array already holds.
      element["x"] = 0.25;
      element["y"] = 0.75;
      out.append(element);
      return out;
    }
    case Json::objectValue: {
      // Created as an object because a default Json::Value is null: a record without members must
      // stay {} and not turn into null.
      Json::Value out(Json::objectValue);
      // Recursion reaches nested values, so a vector {x: 1.0, y: 2.0} becomes {x: 1.5, y: 2.5},
      // and the set of keys stays the same. No key is exempt: an integer "component_id" of 5 would
      // come out as 8, which is why EveryTypeRecord writes the real id after this call.
      for (const std::string& k : v.getMemberNames()) out[k] = Mutate(v[k]);
      return out;
    }
    // Only null is left at this point. It has no other value of its own kind, so it passes through
    // unchanged.
    default: return v;
  }
}

}  // namespace QX::RecordTest
