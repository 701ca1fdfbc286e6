/*
 * Checks that the component classes agree with the ComponentType enum. QX_FOR_EACH_COMPONENT
 * expands into one Describe call per class, which boils the class down to a row of plain values in
 * the classes table during static initialisation. The first test then walks that table by number,
 * so a class's position in the list, its StaticType, its component_id and its name lookup must all
 * agree. Adding or moving a component therefore touches the includes, the total of 148 and the
 * literal 122 together. The second test is separate and looks at how the bases of Sprite are laid
 * out.
 */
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

// Satisfied when an object of T has an accessible component_id. It lets Describe compile for the
// classes that have none, and lets the test demand that exactly the exempt ones lack it.
template <class T>
concept HasComponentId = requires(T t) { t.component_id; };

// One row per class. Turning types into plain values is what allows an ordinary loop to visit
// classes that share no common template.
struct ClassInfo {
    const char* name;
    ComponentType staticType;
    bool isComponent;
    // True only when the class derives from HandleFuncs of itself. One that merely inherits its
    // parent's HandleFuncs<Parent> gets false, since its handles would then be typed as the
    // parent.
    bool ownHandle;
    bool hasId;
    // Stays -1 for a class without component_id, a value no component number uses.
    int id;
};

// Gathers the row for one class. The traits are settled at compile time; only the id needs an
// object, because component_id is read from an instance.
template <class T>
ClassInfo Describe(const char* name) {
    int id = -1;
    // The branch is discarded for a class without component_id, so such a class need not be
    // default constructible. For the others a temporary is built and destroyed just to read the
    // id.
    if constexpr (HasComponentId<T>)
        id = static_cast<int>(T().component_id);
    return {name, T::StaticType, std::is_base_of_v<Component, T>, std::is_base_of_v<HandleFuncs<T>, T>, HasComponentId<T>, id};
}

// Built before any test runs, so the default constructors of the listed components run during
// static initialisation and must not depend on globals of other source files. The macro turns the
// class name into a string, which makes the row's name the exact spelling in the list, and it
// ignores any further arguments an entry carries.
const ClassInfo classes[] = {
#define QX_DESCRIBE(name, ...) Describe<name>(#name),
    QX_FOR_EACH_COMPONENT(QX_DESCRIBE)
#undef QX_DESCRIBE
};

TEST(ComponentType, EachClassCarriesItsOwnNumber) {
    // Fatal, because the loop indexes the table up to COMPONENT_NUM and a shorter table would be
    // read past its end.
    ASSERT_EQ(std::size(classes), 148u);
    for (int i = 0; i < COMPONENT_NUM; ++i) {
        const ClassInfo& c = classes[i];
        // The row's position is the expected number: the row at index 2 must describe the class
        // whose StaticType is 2.
        EXPECT_EQ(static_cast<int>(c.staticType), i) << c.name;
        // Looks the number up from the spelled name, so the name table is held to the same order
        // as the classes.
        EXPECT_EQ(ComponentHelper::GetComponentID(c.name), c.staticType) << c.name;
        EXPECT_TRUE(c.isComponent && c.ownHandle) << c.name;
        // These three carry no component_id. The comparison below works both ways: it fails if one
        // of them gains the member and also if another class loses it.
        const bool exempt = std::string(c.name) == "Transform" || std::string(c.name) == "RigidBody" ||
                            std::string(c.name) == "Collider";
        EXPECT_EQ(c.hasId, !exempt) << c.name;
        // An exempt class still has -1 here, which would never equal its index.
        if (c.hasId) {
            EXPECT_EQ(c.id, i) << c.name;
        }
    }
    // A fixed example beside the loop: if the list and the enum were reordered together the loop
    // could still pass, but this number would not.
    EXPECT_EQ(AudioScatter().component_id, ComponentType::AudioScatter);
    EXPECT_EQ(static_cast<int>(AudioScatter().component_id), 122);
}

// The sprite's third base follows its handle base and points at the sprite.
TEST(ComponentType, TheSpriteCarriesItsDebugBaseAfterItsHandle) {
    // Binding a Sprite to a reference to one of its bases selects that base's part of the object,
    // so debug and handle may refer to different addresses within one sprite.
    const Sprite sprite;
    const DebugHandleFuncs<Sprite>& debug = sprite;
    const HandleFuncs<Sprite>& handle = sprite;
    // DebugSelf has to undo that offset and return the start of the whole sprite, not the address
    // of its own base part.
    EXPECT_EQ(debug.DebugSelf(), &sprite);
    // The two bases are unrelated types, so their addresses are compared as untyped pointers. The
    // order holds only while Sprite lists its handle base before its debug base.
    EXPECT_LT(static_cast<const void*>(&handle), static_cast<const void*>(&debug));
}

}  // namespace
}  // namespace QX
