#pragma once
// The closed set of component classes. The number of a class selects its slot in
// every object and its pool in every space; its name is its key in object records.

#include <string>

struct lua_State;

namespace QX {

class Component;

/// Every component class in type order. X(name, updated): `updated` is true for
/// the classes a space updates every frame (their pools take the updated form).
#define QX_FOR_EACH_COMPONENT(X) \
    X(ScriptComponent, false) \
    X(Sprite, false) \
    X(Transform, false) \
    X(RigidBody, false) \
    X(Collider, false) \
    X(SpriteAnimation, true) \
    X(ParticleSystemData, true) \
    X(ParticleEmitter, true) \
    X(LightComponent, false) \
    X(PlayerController, true) \
    X(Bullet, true) \
    X(AudioEmitter, true) \
    X(AudioListener, true) \
    X(BirdHead, true) \
    X(BirdNode, true) \
    X(JackHead, true) \
    X(UI_Manager, true) \
    X(UI_CanvasLogic, false) \
    X(UI_ButtonLogic, false) \
    X(TabManager, false) \
    X(TabCanvas, false) \
    X(SliderHandleManager, false) \
    X(SliderFillManager, false) \
    X(CheckButtonManager, false) \
    X(CanvasSwitchButton, false) \
    X(CanvasSwitchAnimation, true) \
    X(ButtonHighlight, false) \
    X(BindingInput, false) \
    X(TabHighlight, false) \
    X(Camera, true) \
    X(CameraController, true) \
    X(CameraTrigger, true) \
    X(Feedback, true) \
    X(TestComponent, true) \
    X(CheckMarkShow, false) \
    X(Skeleton, true) \
    X(PlayerSkeletonController, true) \
    X(MainMenuSkeletonController, false) \
    X(TestSkeletonController, true) \
    X(SpriteText, false) \
    X(ConfirmDestroyManager, false) \
    X(SaveOptions, false) \
    X(ConfirmDestroyResponse, false) \
    X(Parallax, true) \
    X(ConstantRotation, true) \
    X(Spider, true) \
    X(HealthBuddies, true) \
    X(Shooter, true) \
    X(Book, true) \
    X(UI_SoundManager, false) \
    X(PauseManager, true) \
    X(QuitGameButton, false) \
    X(CreditsManager, true) \
    X(FlickeringSprite, true) \
    X(HazardCollider, false) \
    X(HazardSprite, true) \
    X(Checkpoint, true) \
    X(GodRay, true) \
    X(FadeInEffect, true) \
    X(FadeOutEffect, true) \
    X(UnpauseButton, false) \
    X(Fracturing, true) \
    X(Construction, true) \
    X(MoveObject, true) \
    X(MovingPlatform, true) \
    X(Latch, true) \
    X(CheatsController, true) \
    X(WallDestruction, true) \
    X(FracturingTrigger, false) \
    X(ApplyFracturedVelocity, false) \
    X(ConstructionTrigger, false) \
    X(FractureOnStart, true) \
    X(SpaceSwitchButton, false) \
    X(AbilityPickUp, false) \
    X(MakeOwnerGhost, false) \
    X(LockDebrie, true) \
    X(FractureOnCollide, true) \
    X(ParentOnInit, true) \
    X(BossSpawner, true) \
    X(ForceLoadLevel, true) \
    X(SkipSplash, true) \
    X(MainMenuCreator, true) \
    X(PlayerSpawner, true) \
    X(TextPopUp, true) \
    X(MakeSureNotGhost, true) \
    X(MakeStaticCollide, false) \
    X(SetCollisionGroup, true) \
    X(TextPopUpTrigger, false) \
    X(TypingText, true) \
    X(BossMoveTrigger, false) \
    X(HideMouse, true) \
    X(VisualEffect, true) \
    X(Tag, true) \
    X(PlayerWeapon, true) \
    X(Explosion, true) \
    X(Bomb, true) \
    X(AmmoPickUp, true) \
    X(Roller, true) \
    X(Tank, true) \
    X(Airplane, true) \
    X(WeakSpot, true) \
    X(ElevatorTrigger, false) \
    X(ElevatorBody, true) \
    X(LevelMusic, true) \
    X(SoundScapeManager, true) \
    X(SoundScapeTrigger, false) \
    X(HealthBuddyHive, true) \
    X(ArrowButtonLogic, false) \
    X(ControllerBindDisplay, false) \
    X(BreakableObject, true) \
    X(FractureDebrie, true) \
    X(ShadowNode, false) \
    X(ShadowMover, true) \
    X(ShadowTrigger, false) \
    X(EnvironmentTrigger, false) \
    X(EnvironmentSprite, false) \
    X(SewerWaterWheel, true) \
    X(SewerPiston, true) \
    X(EnemyHealth, true) \
    X(HudTextManager, false) \
    X(DSPField, true) \
    X(AudioCueTrigger, false) \
    X(AudioScatter, true) \
    X(MusicControl, true) \
    X(AirplaneSingle, true) \
    X(BossDeath, true) \
    X(Jumper, true) \
    X(ControllerRumble, true) \
    X(GrappleSwitch, true) \
    X(SwitchDoor, true) \
    X(PistonImpact, true) \
    X(LaserBeam, true) \
    X(DeathChain, true) \
    X(LevelSwitchTrigger, false) \
    X(Turrent, true) \
    X(DashRedirect, true) \
    X(ForceWalkTrigger, true) \
    X(FlyTowardTarget, true) \
    X(GenericWeakPoint, true) \
    X(NodeTrail, true) \
    X(HoldCollisionInfo, true) \
    X(BirdSwarm, true) \
    X(TitleManager, true) \
    X(FractureFromBoss, true) \
    X(LightFlicker, true) \
    X(KillAfterTime, true) \
    X(BossReconstructSafe, true) \
    X(SwitchMenuPicWithGamepad, true)

enum class ComponentType : int {
#define QX_COMPONENT_ENUMERATOR(name, updated) name,
    QX_FOR_EACH_COMPONENT(QX_COMPONENT_ENUMERATOR)
#undef QX_COMPONENT_ENUMERATOR
    COMPONENT_NUM,
    INVALID = 149
};

inline constexpr int COMPONENT_NUM = static_cast<int>(ComponentType::COMPONENT_NUM);

namespace ComponentHelper {

/// The type of the class called `name` (exact, case-sensitive); INVALID for an
/// unknown, empty or null name.
ComponentType GetComponentID(const char* name);
ComponentType GetComponentID(const std::string& name);

/// True for 0..147.
bool IsValidComponentId(ComponentType type);

/// The class name of a valid type; null otherwise.
const char* GetComponentName(ComponentType type);

/// Pushes a copy of c's own handle, as a handle of the class numbered `type`,
/// onto L's stack. `c` must be of that class (callers pass the slot it came
/// from). Pushes nothing for an invalid type.
void PushToLuaStack(Component* c, ComponentType type, lua_State* L);

}  // namespace ComponentHelper
}  // namespace QX
