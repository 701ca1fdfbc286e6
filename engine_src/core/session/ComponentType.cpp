// The component table: every class's name, pool, create, destroy, frame
// steps and Lua push, made here where every class is complete.
#include "core/ComponentType.h"

#include <memory>
#include <unordered_map>

#include "binding/Stack.h"
#include "binding/Userdata.h"

#include "audio/AudioCueTrigger.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioListener.h"
#include "audio/AudioScatter.h"
#include "audio/DSPField.h"
#include "audio/LevelMusic.h"
#include "audio/MusicControl.h"
#include "audio/SoundScapeManager.h"
#include "audio/SoundScapeTrigger.h"
#include "core/ComponentPool.h"
#include "core/ComponentTable.h"
#include "core/HideMouse.h"
#include "core/Object.h"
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

constexpr const char* componentNames[COMPONENT_NUM] = {
#define QX_COMPONENT_NAME(name, ...) #name,
    QX_FOR_EACH_COMPONENT(QX_COMPONENT_NAME)
#undef QX_COMPONENT_NAME
};

// Built on first use, so lookups from other static initialisers are safe.
const std::unordered_map<std::string, ComponentType>& ComponentNameTable() {
    static const std::unordered_map<std::string, ComponentType> table = [] {
        std::unordered_map<std::string, ComponentType> t;
        for (int i = 0; i < COMPONENT_NUM; ++i)
            t.emplace(componentNames[i], static_cast<ComponentType>(i));
        return t;
    }();
    return table;
}

// Built during static initialisation, before any session exists.
[[maybe_unused]] const auto& builtAtLoad = ComponentNameTable();

template <class X>
void PushAs(Component* c, lua_State* L) {
    luabridge::Stack<typename HandleSys<X>::Handle>::push(L, static_cast<X*>(c)->GetHandle());
}

// What a space calls on every component of a class, as the class's row lists it.
enum class FrameStep { None, Update, Flubdate };

// A row that forgets a step would leave it never called: the class's methods
// must be exactly the ones its row lists.
template <class T, FrameStep step, bool editorStep>
constexpr bool RowListsTheClassSteps() {
    constexpr bool hasUpdate = requires(T& c, float dt) { c.Update(dt); };
    constexpr bool hasFlubdate = requires(T& c, float dt) { c.flubdate(dt); };
    constexpr bool hasEditorUpdate = requires(T& c) { c.EditorUpdate(); };
    return hasUpdate == (step == FrameStep::Update) && hasFlubdate == (step == FrameStep::Flubdate) &&
           hasEditorUpdate == editorStep;
}

template <class T>
std::unique_ptr<Memory::Manager_base> MakePool() {
    return std::make_unique<ComponentPool<T>>();
}

template <class T>
Component* CreateOf(Object& object) {
    return object.CreateComponent<T>();
}

template <class T, FrameStep step>
void UpdateAll(Memory::Manager_base& pool, float dt, const ComponentVisitor& visitor) {
    static_cast<ComponentPool<T>&>(pool).ForEachOccupantLive([&](T* component) {
        if (visitor.observe != nullptr) visitor.observe(visitor.context, T::StaticType, component, dt);
        if constexpr (step == FrameStep::Flubdate)
            component->flubdate(dt);
        else if constexpr (step == FrameStep::Update)
            component->Update(dt);
    });
}

template <class T, bool editorStep>
void EditorUpdateAll(Memory::Manager_base& pool, const ComponentVisitor& visitor) {
    static_cast<ComponentPool<T>&>(pool).ForEachOccupantLive([&](T* component) {
        if (visitor.observe != nullptr) visitor.observe(visitor.context, T::StaticType, component, 0.0f);
        if constexpr (editorStep) component->EditorUpdate();
    });
}

template <class T, FrameStep step, bool editorStep>
constexpr ComponentTypeFunctions FunctionsOf() {
    static_assert(RowListsTheClassSteps<T, step, editorStep>(),
                  "the class's row in QX_FOR_EACH_COMPONENT (core/ComponentType.h) must list its "
                  "Update/flubdate and EditorUpdate");
    return {static_cast<int>(sizeof(T)), &MakePool<T>, &CreateOf<T>, &UpdateAll<T, step>, step != FrameStep::None,
            &EditorUpdateAll<T, editorStep>, editorStep, &PushAs<T>};
}

}  // namespace

constinit const std::array<ComponentTypeFunctions, COMPONENT_NUM> kComponentTypes = {{
#define QX_COMPONENT_FUNCTIONS(name, updated, step, editorStep) FunctionsOf<name, FrameStep::step, editorStep>(),
    QX_FOR_EACH_COMPONENT(QX_COMPONENT_FUNCTIONS)
#undef QX_COMPONENT_FUNCTIONS
}};

const std::array<Object::ComponentDestroyer, COMPONENT_NUM> Object::componentDestroyers = {
#define QX_COMPONENT_DESTROYER(name, ...) &Object::DestroyComponent<name>,
    QX_FOR_EACH_COMPONENT(QX_COMPONENT_DESTROYER)
#undef QX_COMPONENT_DESTROYER
};

namespace ComponentHelper {

ComponentType GetComponentID(const std::string& name) {
    const auto& table = ComponentNameTable();
    const auto found = table.find(name);
    return found == table.end() ? ComponentType::INVALID : found->second;
}

ComponentType GetComponentID(const char* name) {
    if (name == nullptr)
        return ComponentType::INVALID;
    return GetComponentID(std::string(name));
}

bool IsValidComponentId(ComponentType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < COMPONENT_NUM;
}

const char* GetComponentName(ComponentType type) {
    return IsValidComponentId(type) ? componentNames[static_cast<int>(type)] : nullptr;
}

void PushToLuaStack(Component* c, ComponentType type, lua_State* L) {
    if (IsValidComponentId(type))
        kComponentTypes[static_cast<int>(type)].pushToLua(c, L);
}

}  // namespace ComponentHelper
}  // namespace QX
