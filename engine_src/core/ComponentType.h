#pragma once
// The closed set of component classes. The number of a class selects its slot in
// every object and its pool in every space; its name is its key in object records.

#include <string>

struct lua_State;

namespace QX {

class Component;

/// Every component class in type order. X(name, updated, step, editorStep):
/// `updated` is true for the classes whose pools take the updated form; `step`
/// is what a space calls on each component every frame (None, Update or
/// Flubdate) and `editorStep` whether the editor's frozen frame calls its
/// EditorUpdate. Steps are listed rather than detected so that a step renamed or
/// removed fails to build instead of silently never running.
#define QX_FOR_EACH_COMPONENT(X) \
    X(ScriptComponent, false, None, false) \
    X(Sprite, false, Flubdate, true) \
    X(Transform, false, None, false) \
    X(RigidBody, false, None, false) \
    X(Collider, false, None, false) \
    X(SpriteAnimation, true, Update, true) \
    X(ParticleSystemData, true, Update, true) \
    X(ParticleEmitter, true, Update, true) \
    X(LightComponent, false, Flubdate, true) \
    X(PlayerController, true, Update, false) \
    X(Bullet, true, Update, false) \
    X(AudioEmitter, true, Update, false) \
    X(AudioListener, true, Update, false) \
    X(BirdHead, true, Update, false) \
    X(BirdNode, true, Update, false) \
    X(JackHead, true, Update, false) \
    X(UI_Manager, true, Update, false) \
    X(UI_CanvasLogic, false, None, false) \
    X(UI_ButtonLogic, false, None, false) \
    X(TabManager, false, None, false) \
    X(TabCanvas, false, None, false) \
    X(SliderHandleManager, false, None, false) \
    X(SliderFillManager, false, None, false) \
    X(CheckButtonManager, false, None, false) \
    X(CanvasSwitchButton, false, None, false) \
    X(CanvasSwitchAnimation, true, Update, false) \
    X(ButtonHighlight, false, None, false) \
    X(BindingInput, false, None, false) \
    X(TabHighlight, false, None, false) \
    X(Camera, true, Update, false) \
    X(CameraController, true, Update, false) \
    X(CameraTrigger, true, Update, false) \
    X(Feedback, true, Update, false) \
    X(TestComponent, true, Update, true) \
    X(CheckMarkShow, false, None, false) \
    X(Skeleton, true, Update, true) \
    X(PlayerSkeletonController, true, Update, false) \
    X(MainMenuSkeletonController, false, None, false) \
    X(TestSkeletonController, true, Update, false) \
    X(SpriteText, false, None, false) \
    X(ConfirmDestroyManager, false, None, false) \
    X(SaveOptions, false, None, false) \
    X(ConfirmDestroyResponse, false, None, false) \
    X(Parallax, true, Update, false) \
    X(ConstantRotation, true, Update, false) \
    X(Spider, true, Update, false) \
    X(HealthBuddies, true, Update, false) \
    X(Shooter, true, Update, false) \
    X(Book, true, Update, false) \
    X(UI_SoundManager, false, None, false) \
    X(PauseManager, true, Update, false) \
    X(QuitGameButton, false, None, false) \
    X(CreditsManager, true, Update, false) \
    X(FlickeringSprite, true, Update, false) \
    X(HazardCollider, false, None, false) \
    X(HazardSprite, true, Update, false) \
    X(Checkpoint, true, Update, false) \
    X(GodRay, true, Update, false) \
    X(FadeInEffect, true, Update, false) \
    X(FadeOutEffect, true, Update, false) \
    X(UnpauseButton, false, None, false) \
    X(Fracturing, true, Update, false) \
    X(Construction, true, Update, false) \
    X(MoveObject, true, Update, false) \
    X(MovingPlatform, true, Update, false) \
    X(Latch, true, Update, false) \
    X(CheatsController, true, Update, false) \
    X(WallDestruction, true, Update, false) \
    X(FracturingTrigger, false, None, false) \
    X(ApplyFracturedVelocity, false, None, false) \
    X(ConstructionTrigger, false, None, false) \
    X(FractureOnStart, true, Update, false) \
    X(SpaceSwitchButton, false, None, false) \
    X(AbilityPickUp, false, None, false) \
    X(MakeOwnerGhost, false, None, false) \
    X(LockDebrie, true, Update, false) \
    X(FractureOnCollide, true, Update, false) \
    X(ParentOnInit, true, Update, false) \
    X(BossSpawner, true, Update, false) \
    X(ForceLoadLevel, true, Update, false) \
    X(SkipSplash, true, Update, false) \
    X(MainMenuCreator, true, Update, false) \
    X(PlayerSpawner, true, Update, false) \
    X(TextPopUp, true, Update, false) \
    X(MakeSureNotGhost, true, Update, false) \
    X(MakeStaticCollide, false, None, false) \
    X(SetCollisionGroup, true, Update, false) \
    X(TextPopUpTrigger, false, None, false) \
    X(TypingText, true, Update, false) \
    X(BossMoveTrigger, false, None, false) \
    X(HideMouse, true, Update, false) \
    X(VisualEffect, true, Update, false) \
    X(Tag, true, Update, false) \
    X(PlayerWeapon, true, Update, false) \
    X(Explosion, true, Update, false) \
    X(Bomb, true, Update, false) \
    X(AmmoPickUp, true, Update, false) \
    X(Roller, true, Update, false) \
    X(Tank, true, Update, false) \
    X(Airplane, true, Update, false) \
    X(WeakSpot, true, Update, false) \
    X(ElevatorTrigger, false, None, false) \
    X(ElevatorBody, true, Update, false) \
    X(LevelMusic, true, Update, false) \
    X(SoundScapeManager, true, Update, false) \
    X(SoundScapeTrigger, false, None, false) \
    X(HealthBuddyHive, true, Update, false) \
    X(ArrowButtonLogic, false, None, false) \
    X(ControllerBindDisplay, false, None, false) \
    X(BreakableObject, true, Update, false) \
    X(FractureDebrie, true, Update, false) \
    X(ShadowNode, false, None, false) \
    X(ShadowMover, true, Update, false) \
    X(ShadowTrigger, false, None, false) \
    X(EnvironmentTrigger, false, None, false) \
    X(EnvironmentSprite, false, None, false) \
    X(SewerWaterWheel, true, Update, false) \
    X(SewerPiston, true, Update, false) \
    X(EnemyHealth, true, Update, false) \
    X(HudTextManager, false, None, false) \
    X(DSPField, true, Update, false) \
    X(AudioCueTrigger, false, None, false) \
    X(AudioScatter, true, Update, false) \
    X(MusicControl, true, Update, false) \
    X(AirplaneSingle, true, Update, false) \
    X(BossDeath, true, Update, false) \
    X(Jumper, true, Update, false) \
    X(ControllerRumble, true, Update, false) \
    X(GrappleSwitch, true, Update, false) \
    X(SwitchDoor, true, Update, false) \
    X(PistonImpact, true, Update, false) \
    X(LaserBeam, true, Update, false) \
    X(DeathChain, true, Update, false) \
    X(LevelSwitchTrigger, false, None, false) \
    X(Turrent, true, Update, false) \
    X(DashRedirect, true, Update, false) \
    X(ForceWalkTrigger, true, Update, false) \
    X(FlyTowardTarget, true, Update, false) \
    X(GenericWeakPoint, true, Update, false) \
    X(NodeTrail, true, Update, false) \
    X(HoldCollisionInfo, true, Update, false) \
    X(BirdSwarm, true, Update, false) \
    X(TitleManager, true, Update, false) \
    X(FractureFromBoss, true, Update, false) \
    X(LightFlicker, true, Update, false) \
    X(KillAfterTime, true, Update, false) \
    X(BossReconstructSafe, true, Update, false) \
    X(SwitchMenuPicWithGamepad, true, Update, false)

enum class ComponentType : int {
#define QX_COMPONENT_ENUMERATOR(name, ...) name,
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
