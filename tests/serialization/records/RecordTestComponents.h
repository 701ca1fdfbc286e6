#pragma once
// Builds a default-constructed component of any type from 0 to 73 with a
// record of its own (Transform, RigidBody and Collider travel as proxies).
#include <memory>

#include "core/Component.h"
#include "core/ComponentType.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "gameplay/enemies/BirdHead.h"
#include "gameplay/enemies/BirdNode.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/JackHead.h"
#include "gameplay/enemies/Shooter.h"
#include "gameplay/enemies/Spider.h"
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

namespace QX::RecordTest {

inline std::unique_ptr<Component> MakeComponent(ComponentType type) {
  switch (type) {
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
    default: return nullptr;
  }
}

}  // namespace QX::RecordTest
