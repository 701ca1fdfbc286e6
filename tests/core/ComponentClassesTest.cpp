#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "core/ComponentType.h"

#include "audio/AudioCueTrigger.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "audio/AudioScatter.h"
#include "audio/DSPField.h"
#include "audio/LevelMusic.h"
#include "audio/MusicControl.h"
#include "audio/SoundScapeManager.h"
#include "audio/SoundScapeTrigger.h"
#include "core/HideMouse.h"
#include "core/Transform.h"
#include "gameplay/enemies/Airplane.h"
#include "gameplay/enemies/AirplaneSingle.h"
#include "gameplay/enemies/BirdHead.h"
#include "gameplay/enemies/BirdNode.h"
#include "gameplay/enemies/BirdSwarm.h"
#include "gameplay/enemies/Bomb.h"
#include "gameplay/enemies/BossDeath.h"
#include "gameplay/enemies/BossMoveTrigger.h"
#include "gameplay/enemies/BossReconstructSafe.h"
#include "gameplay/enemies/BossSpawner.h"
#include "gameplay/enemies/Bullet.h"
#include "gameplay/enemies/DeathChain.h"
#include "gameplay/enemies/EnemyHealth.h"
#include "gameplay/enemies/FlyTowardTarget.h"
#include "gameplay/enemies/GenericWeakPoint.h"
#include "gameplay/enemies/JackHead.h"
#include "gameplay/enemies/Jumper.h"
#include "gameplay/enemies/LaserBeam.h"
#include "gameplay/enemies/Roller.h"
#include "gameplay/enemies/Shooter.h"
#include "gameplay/enemies/Spider.h"
#include "gameplay/enemies/Tank.h"
#include "gameplay/enemies/Turrent.h"
#include "gameplay/enemies/WeakSpot.h"
#include "gameplay/level/AbilityPickUp.h"
#include "gameplay/level/AmmoPickUp.h"
#include "gameplay/level/ApplyFracturedVelocity.h"
#include "gameplay/level/Book.h"
#include "gameplay/level/BreakableObject.h"
#include "gameplay/level/CheatsController.h"
#include "gameplay/level/Checkpoint.h"
#include "gameplay/level/ConstantRotation.h"
#include "gameplay/level/Construction.h"
#include "gameplay/level/ConstructionTrigger.h"
#include "gameplay/level/ControllerRumble.h"
#include "gameplay/level/ElevatorBody.h"
#include "gameplay/level/ElevatorTrigger.h"
#include "gameplay/level/EnvironmentSprite.h"
#include "gameplay/level/EnvironmentTrigger.h"
#include "gameplay/level/Explosion.h"
#include "gameplay/level/FadeInEffect.h"
#include "gameplay/level/FadeOutEffect.h"
#include "gameplay/level/Feedback.h"
#include "gameplay/level/FlickeringSprite.h"
#include "gameplay/level/ForceLoadLevel.h"
#include "gameplay/level/ForceWalkTrigger.h"
#include "gameplay/level/FractureDebrie.h"
#include "gameplay/level/FractureFromBoss.h"
#include "gameplay/level/FractureOnCollide.h"
#include "gameplay/level/FractureOnStart.h"
#include "gameplay/level/Fracturing.h"
#include "gameplay/level/FracturingTrigger.h"
#include "gameplay/level/GodRay.h"
#include "gameplay/level/HazardCollider.h"
#include "gameplay/level/HazardSprite.h"
#include "gameplay/level/HoldCollisionInfo.h"
#include "gameplay/level/KillAfterTime.h"
#include "gameplay/level/LevelSwitchTrigger.h"
#include "gameplay/level/LightFlicker.h"
#include "gameplay/level/LockDebrie.h"
#include "gameplay/level/MainMenuCreator.h"
#include "gameplay/level/MainMenuSkeletonController.h"
#include "gameplay/level/MakeOwnerGhost.h"
#include "gameplay/level/MakeStaticCollide.h"
#include "gameplay/level/MakeSureNotGhost.h"
#include "gameplay/level/MoveObject.h"
#include "gameplay/level/MovingPlatform.h"
#include "gameplay/level/NodeTrail.h"
#include "gameplay/level/Parallax.h"
#include "gameplay/level/ParentOnInit.h"
#include "gameplay/level/PistonImpact.h"
#include "gameplay/level/SetCollisionGroup.h"
#include "gameplay/level/SewerPiston.h"
#include "gameplay/level/SewerWaterWheel.h"
#include "gameplay/level/ShadowMover.h"
#include "gameplay/level/ShadowNode.h"
#include "gameplay/level/ShadowTrigger.h"
#include "gameplay/level/SkipSplash.h"
#include "gameplay/level/SpriteText.h"
#include "gameplay/level/SwitchDoor.h"
#include "gameplay/level/Tag.h"
#include "gameplay/level/TestComponent.h"
#include "gameplay/level/TestSkeletonController.h"
#include "gameplay/level/TextPopUp.h"
#include "gameplay/level/TextPopUpTrigger.h"
#include "gameplay/level/TitleManager.h"
#include "gameplay/level/TypingText.h"
#include "gameplay/level/VisualEffect.h"
#include "gameplay/level/WallDestruction.h"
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
#include "graphics/LightComponent.h"
#include "graphics/ParticleEmitter.h"
#include "graphics/ParticleSystemData.h"
#include "graphics/Skeleton.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteAnimation.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "scripting/ScriptComponent.h"
#include "ui/ArrowButtonLogic.h"
#include "ui/BindingInput.h"
#include "ui/ButtonHighlight.h"
#include "ui/CanvasSwitchAnimation.h"
#include "ui/CanvasSwitchButton.h"
#include "ui/CheckButtonManager.h"
#include "ui/CheckMarkShow.h"
#include "ui/ConfirmDestroyManager.h"
#include "ui/ConfirmDestroyResponse.h"
#include "ui/ControllerBindDisplay.h"
#include "ui/CreditsManager.h"
#include "ui/HudTextManager.h"
#include "ui/PauseManager.h"
#include "ui/QuitGameButton.h"
#include "ui/SaveOptions.h"
#include "ui/SliderFillManager.h"
#include "ui/SliderHandleManager.h"
#include "ui/SpaceSwitchButton.h"
#include "ui/SwitchMenuPicWithGamepad.h"
#include "ui/TabCanvas.h"
#include "ui/TabHighlight.h"
#include "ui/TabManager.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UI_CanvasLogic.h"
#include "ui/UI_Manager.h"
#include "ui/UI_SoundManager.h"
#include "ui/UnpauseButton.h"

namespace QX {
namespace {

template <class T>
concept HasComponentId = requires(T t) { t.component_id; };

struct ClassInfo {
    const char* name;
    ComponentType staticType;
    bool isComponent;
    bool ownHandle;
    bool hasId;
    int id;
};

template <class T>
ClassInfo Describe(const char* name) {
    int id = -1;
    if constexpr (HasComponentId<T>)
        id = static_cast<int>(T().component_id);
    return {name, T::StaticType, std::is_base_of_v<Component, T>, std::is_base_of_v<HandleFuncs<T>, T>, HasComponentId<T>, id};
}

const ClassInfo classes[] = {
#define QX_DESCRIBE(name, ...) Describe<name>(#name),
    QX_FOR_EACH_COMPONENT(QX_DESCRIBE)
#undef QX_DESCRIBE
};

TEST(ComponentType, EachClassCarriesItsOwnNumber) {
    ASSERT_EQ(std::size(classes), 148u);
    for (int i = 0; i < COMPONENT_NUM; ++i) {
        const ClassInfo& c = classes[i];
        EXPECT_EQ(static_cast<int>(c.staticType), i) << c.name;
        EXPECT_EQ(ComponentHelper::GetComponentID(c.name), c.staticType) << c.name;
        EXPECT_TRUE(c.isComponent && c.ownHandle) << c.name;
        const bool exempt = std::string(c.name) == "Transform" || std::string(c.name) == "RigidBody" ||
                            std::string(c.name) == "Collider";
        EXPECT_EQ(c.hasId, !exempt) << c.name;
        if (c.hasId) {
            EXPECT_EQ(c.id, i) << c.name;
        }
    }
    EXPECT_EQ(AudioScatter().component_id, ComponentType::AudioScatter);
    EXPECT_EQ(static_cast<int>(AudioScatter().component_id), 122);
}

// The sprite's third base follows its handle base and points at the sprite.
TEST(ComponentType, TheSpriteCarriesItsDebugBaseAfterItsHandle) {
    const Sprite sprite;
    const DebugHandleFuncs<Sprite>& debug = sprite;
    const HandleFuncs<Sprite>& handle = sprite;
    EXPECT_EQ(debug.DebugSelf(), &sprite);
    EXPECT_LT(static_cast<const void*>(&handle), static_cast<const void*>(&debug));
}

}  // namespace
}  // namespace QX
