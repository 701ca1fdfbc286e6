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

// The index is the enum value: the name table casts it back to a ComponentType and
// GetComponentName reads by it, so the list's rows must stand in enum order. Fewer rows than
// COMPONENT_NUM would still compile here but leave null entries, from which no std::string key can
// be built.
constexpr const char* componentNames[COMPONENT_NUM] = {
#define QX_COMPONENT_NAME(name, ...) #name,
    QX_FOR_EACH_COMPONENT(QX_COMPONENT_NAME)
#undef QX_COMPONENT_NAME
};

// Built on first use, so lookups from other static initialisers are safe.
const std::unordered_map<std::string, ComponentType>& ComponentNameTable() {
    // The lambda runs once, on the first call, so the finished map can be const and is shared by
    // every later lookup.
    static const std::unordered_map<std::string, ComponentType> table = [] {
        std::unordered_map<std::string, ComponentType> t;
        // A class's place in the array becomes its value: "Transform", type 2, is read from
        // componentNames[2] and stored with 2. If a name stood in two rows, emplace would keep the
        // lower index.
        for (int i = 0; i < COMPONENT_NUM; ++i)
            t.emplace(componentNames[i], static_cast<ComponentType>(i));
        return t;
    }();
    return table;
}

// Built during static initialisation, before any session exists.
[[maybe_unused]] const auto& builtAtLoad = ComponentNameTable();

// Pushes a typed handle rather than the raw pointer. The cast is unchecked: c must not be null and
// must really be an X, so the caller has to pick the row by the component's own type.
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
    // Each requires-expression only asks whether the call would compile for a T, so a class
    // without the method gives false and no error. An inherited public method counts as well; a
    // private one does not.
    constexpr bool hasUpdate = requires(T& c, float dt) { c.Update(dt); };
    constexpr bool hasFlubdate = requires(T& c, float dt) { c.flubdate(dt); };
    constexpr bool hasEditorUpdate = requires(T& c) { c.EditorUpdate(); };
    // Equality catches mistakes both ways. A class with only Update passes in a row of Update,
    // false; in a row of None it gives true == false and fails. A class with both Update and
    // flubdate can match no row, because step holds one value.
    return hasUpdate == (step == FrameStep::Update) && hasFlubdate == (step == FrameStep::Flubdate) &&
           hasEditorUpdate == editorStep;
}

// Hands the typed pool out through its base so that all rows share one signature. UpdateAll and
// EditorUpdateAll cast it back unchecked, so a pool may only be given to functions from the row
// that made it.
template <class T>
std::unique_ptr<Memory::Manager_base> MakePool() {
    return std::make_unique<ComponentPool<T>>();
}

template <class T>
Component* CreateOf(Object& object) {
    return object.CreateComponent<T>();
}

// The step is a template argument, so the choice is settled at compile time and costs no test per
// component. The None form still compiles and, if called, only reports to the observer.
template <class T, FrameStep step>
void UpdateAll(Memory::Manager_base& pool, float dt, const ComponentVisitor& visitor) {
    static_cast<ComponentPool<T>&>(pool).ForEachOccupantLive([&](T* component) {
        // The observer comes before the step, so it sees the component as it stood before this
        // step changed it.
        if (visitor.observe != nullptr) visitor.observe(visitor.context, T::StaticType, component, dt);
        // The branches not taken are dropped for each class, so one without flubdate or Update
        // still compiles; a plain if would need both methods everywhere.
        if constexpr (step == FrameStep::Flubdate)
            component->flubdate(dt);
        else if constexpr (step == FrameStep::Update)
            component->Update(dt);
    });
}

template <class T, bool editorStep>
void EditorUpdateAll(Memory::Manager_base& pool, const ComponentVisitor& visitor) {
    static_cast<ComponentPool<T>&>(pool).ForEachOccupantLive([&](T* component) {
        // EditorUpdate takes no time step, so the observer is told 0.
        if (visitor.observe != nullptr) visitor.observe(visitor.context, T::StaticType, component, 0.0f);
        if constexpr (editorStep) component->EditorUpdate();
    });
}

template <class T, FrameStep step, bool editorStep>
constexpr ComponentTypeFunctions FunctionsOf() {
    static_assert(RowListsTheClassSteps<T, step, editorStep>(),
                  "the class's row in QX_FOR_EACH_COMPONENT (core/ComponentType.h) must list its "
                  "Update/flubdate and EditorUpdate");
    // The values fill the struct by position, so their order must follow the fields of
    // ComponentTypeFunctions. Each flag stands right after the function it describes: a row of
    // None, false gives false for both, meaning that neither walk would call a method of the
    // class.
    return {static_cast<int>(sizeof(T)), &MakePool<T>, &CreateOf<T>, &UpdateAll<T, step>, step != FrameStep::None,
            &EditorUpdateAll<T, editorStep>, editorStep, &PushAs<T>};
}

}  // namespace

// Indexed by ComponentType, like componentNames. constinit makes the table ready before any
// dynamic initialiser runs, so FunctionsOf must stay constexpr. The step word is placed after
// FrameStep::, so a row must write it as None, Update or Flubdate.
constinit const std::array<ComponentTypeFunctions, COMPONENT_NUM> kComponentTypes = {{
#define QX_COMPONENT_FUNCTIONS(name, updated, step, editorStep) FunctionsOf<name, FrameStep::step, editorStep>(),
    QX_FOR_EACH_COMPONENT(QX_COMPONENT_FUNCTIONS)
#undef QX_COMPONENT_FUNCTIONS
}};

// Follows the same row order as kComponentTypes, so one type value picks both how a component is
// made and how it is destroyed.
const std::array<Object::ComponentDestroyer, COMPONENT_NUM> Object::componentDestroyers = {
#define QX_COMPONENT_DESTROYER(name, ...) &Object::DestroyComponent<name>,
    QX_FOR_EACH_COMPONENT(QX_COMPONENT_DESTROYER)
#undef QX_COMPONENT_DESTROYER
};

namespace ComponentHelper {

// The match is exact and case-sensitive, and an unknown name gives INVALID.
ComponentType GetComponentID(const std::string& name) {
    const auto& table = ComponentNameTable();
    const auto found = table.find(name);
    return found == table.end() ? ComponentType::INVALID : found->second;
}

ComponentType GetComponentID(const char* name) {
    // Building a std::string from null is undefined, so this test must come first.
    if (name == nullptr)
        return ComponentType::INVALID;
    // The explicit std::string picks the other overload; passing name itself would call this one
    // again without end.
    return GetComponentID(std::string(name));
}

// Guards the array lookups below: 0 to COMPONENT_NUM - 1 pass, while -1 or COMPONENT_NUM itself
// would index outside the tables.
bool IsValidComponentId(ComponentType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < COMPONENT_NUM;
}

// Null for a type outside the table, so test the result before making a std::string of it. The
// text is a string literal and must not be freed.
const char* GetComponentName(ComponentType type) {
    return IsValidComponentId(type) ? componentNames[static_cast<int>(type)] : nullptr;
}

// An invalid type pushes nothing and leaves the Lua stack as it was, so code that counts on one
// new value must check the type first. For a valid type, c must be of that very class, because
// PushAs casts without a check.
void PushToLuaStack(Component* c, ComponentType type, lua_State* L) {
    if (IsValidComponentId(type))
        kComponentTypes[static_cast<int>(type)].pushToLua(c, L);
}

}  // namespace ComponentHelper
}  // namespace QX
