/*
 * Defines what events carry and how they are numbered. One macro list expands into the
 * enumerators, the script-visible names and the dispatch and connector tables, so these agree in
 * order. Typed dispatch picks a listener list by a class's StaticType, while dispatch by number
 * reads TypeID and checks the class against it. A sender fills the public fields before
 * dispatching, and listeners read them through a const pointer while that synchronous call runs.
 */
#pragma once
// The engine's event kinds: one plain value class per kind, each numbered by
// its position in EventType, which is also its listener list in every owner.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "binding/LuaRef.h"

#include "core/Handle.h"

namespace QX {

// Declarations are enough here because events hold only pointers to these classes.
class CameraTrigger;
class UI_ButtonLogic;
class UI_CanvasLogic;
class TabCanvas;

// Defined with their values by the user interface and the gameplay helpers;
// events only carry them.
enum CanvasID : int;
// The fixed underlying type makes the enum complete without its enumerators, so an event can hold
// it by value; the full definition must name the same type.
enum CODResponse : int;
enum UI_SoundType : int;
enum HudPopUpType : int;
namespace tnt {
enum Axis : int;
}

/// Every event kind in list order. X(name) once per kind.
#define QX_FOR_EACH_EVENT(X) \
    X(LogicUpdateEvent) \
    X(CollisionEvent) \
    X(CameraTriggerEvent) \
    X(InitializeComponentEvent) \
    X(TestEvent) \
    X(ScriptEvent) \
    X(KeyPressedEvent) \
    X(KeyRepeatedEvent) \
    X(KeyReleasedEvent) \
    X(ButtonEnterEvent) \
    X(ButtonExitEvent) \
    X(ButtonSwitchEvent) \
    X(CanvasEnterEvent) \
    X(CanvasExitEvent) \
    X(ButtonInitializationEvent) \
    X(CanvasInitializationEvent) \
    X(UI_ButtonClickedEvent) \
    X(CanvasLeaveAnimateEvent) \
    X(CanvasEnterAnimateEvent) \
    X(TabEnterEvent) \
    X(TabLeaveEvent) \
    X(TabInitializationEvent) \
    X(SliderFillChangeEvent) \
    X(CheckmarkEvent) \
    X(TabHighlightMoveEvent) \
    X(ChildAddedEvent) \
    X(KillYourselfEvent) \
    X(ConfirmDestroyEvent) \
    X(ConfirmDestroyResponseEvent) \
    X(PickUpEvent) \
    X(TabHighlightHideOrShowEvent) \
    X(PostBindingDisplayEvent) \
    X(UISoundEvent) \
    X(ToggleInputEvent) \
    X(HazardCollisionEvent) \
    X(CheckpointCollisionEvent) \
    X(PostDestructionEvent) \
    X(UnpauseEvent) \
    X(FractureObjectEvent) \
    X(ConstructObjectEvent) \
    X(CanvasLeaveAnimationOver) \
    X(OpenOrCloseElevator) \
    X(ElevatorActivateEvent) \
    X(ElevatorMoveEvent) \
    X(EditorUpdateEvent) \
    X(GotHitEvent) \
    X(SoundScapeTriggerEvent) \
    X(ControllerChangedEvent) \
    X(ShadowNodePassEvent) \
    X(EnvironmentTriggerEvent) \
    X(HudPopUpEvent) \
    X(PlayerSpawnedEvent) \
    X(SwitchChangeEvent) \
    X(HoldCollisionInfoEvent) \
    X(BossDeadEvent) \
    X(WindowClosedEvent) \
    X(KillBossOnCheatsEvent) \
    X(BossReconstructOverEvent)

/// Event kinds, 0..57; ids above ENUM_EVENT_NUM are script-defined.
enum class EventType : int {
#define QX_EVENT_ENUMERATOR(name) name,
    // Enumerators count from 0 in list order: CollisionEvent is 1, ScriptEvent is 5 and
    // ENUM_EVENT_NUM comes out as 58. Inserting a kind in the middle renumbers every kind after
    // it.
    QX_FOR_EACH_EVENT(QX_EVENT_ENUMERATOR)
#undef QX_EVENT_ENUMERATOR
    ENUM_EVENT_NUM
};

// A plain int copy of the count, since a scoped enumerator can neither size an array nor be
// compared with an id without a cast.
inline constexpr int ENUM_EVENT_NUM = static_cast<int>(EventType::ENUM_EVENT_NUM);

/// The kinds' names, index = kind (the names scripts see).
inline constexpr const char* EventTypeNames[ENUM_EVENT_NUM] = {
#define QX_EVENT_NAME(name) #name,
    QX_FOR_EACH_EVENT(QX_EVENT_NAME)
#undef QX_EVENT_NAME
};

/// Base of every event. TypeID stays -1 for events that engine code dispatches
/// by their static type; only dispatch by number reads it.
class EventBase {
public:
    // Being virtual, it also makes events polymorphic, so that typeid on an EventBase reference
    // yields the real class; dispatch by number depends on that.
    virtual ~EventBase() = default;

    int GetTypeID() const { return TypeID; }
    // Tells only whether the id differs from -1. An id of 900 counts as set, though dispatch by
    // number drops it.
    bool IsTypeIDSet() const { return TypeID != -1; }
    void SetTypeID(int id) { TypeID = id; }

    // Independent of the class's StaticType: a CollisionEvent given TypeID 0 still reaches
    // collision listeners by typed dispatch, but nobody by number.
    int TypeID = -1;
};

class LogicUpdateEvent : public EventBase {
public:
    // The list that typed dispatch walks and that Connect puts a listener in. Each event class
    // needs its own, equal to its name in the kind list.
    static constexpr EventType StaticType = EventType::LogicUpdateEvent;

    float dt{};
};

class CollisionEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::CollisionEvent;

    // A handle rather than a pointer, so a listener must resolve it and be ready to find the
    // object gone.
    GameObjHandle other_object{};
    glm::vec2 collision_point{};
    // Zero unless the sender sets it, and a zero vector has no direction to normalise.
    glm::vec2 normal{};
    float penetration_depth{};
};

// Carries one of three requests, chosen by the constructor: a blend by position, a blend over time
// or a reset. The fields of the other modes keep their zero defaults, so a listener has to look at
// the flags before it reads the numbers.
class CameraTriggerEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::CameraTriggerEvent;

    // Needed explicitly because the constructors below suppress the implicit one. The result has
    // both mode flags false, the same as a position blend with an empty range.
    CameraTriggerEvent() = default;
    /// A blend driven by the player's position from triggerBegin to triggerEnd along axis.
    CameraTriggerEvent(float begin, float end, tnt::Axis along, TransformHandle anchor, float weight, float zoom,
                       float tilt, CameraTrigger* source, tnt::Axis pullAxis)
        : targetAxis(pullAxis), triggerBegin(begin), triggerEnd(end), axis(along), newAnchor(std::move(anchor)),
          newWeight(weight), newZoom(zoom), newTilt(tilt), self(source) {}
    /// A blend over `time` seconds.
    CameraTriggerEvent(float time, TransformHandle anchor, float weight, float zoom, float tilt, CameraTrigger* source,
                       tnt::Axis pullAxis)
        : changeOverTime(true), targetAxis(pullAxis), theTime(time), newAnchor(std::move(anchor)), newWeight(weight),
          newZoom(zoom), newTilt(tilt), self(source) {}
    /// A reset of the camera to its defaults.
    explicit CameraTriggerEvent(bool reset) : thisIsAResetTrigger(reset) {}

    // True only from the timed constructor, where theTime counts and triggerBegin, triggerEnd and
    // axis stay zero. When false, the reverse holds.
    bool changeOverTime{};
    // Filled from the last constructor argument, while `axis` takes the third argument of the
    // position blend. Both have the same type, so the compiler will not notice them swapped.
    tnt::Axis targetAxis{};
    float theTime{};
    float triggerBegin{};
    float triggerEnd{};
    tnt::Axis axis{};
    // Empty in a reset event, as are the weight, zoom and tilt, which read 0 there and are not
    // values to apply.
    TransformHandle newAnchor{};
    float newWeight{};
    float newZoom{};
    float newTilt{};
    CameraTrigger* self{};
    // Taken from the constructor's argument, so passing false gives the same event as the default
    // constructor.
    bool thisIsAResetTrigger{};
    // No constructor sets this; a sender that wants it assigns it afterwards.
    bool hardSetTrigger{};
};

// Has no fields: the kind itself is the whole message, as in the other empty classes below.
class InitializeComponentEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::InitializeComponentEvent;
};

class TestEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::TestEvent;
};

// One class serves every script-defined kind. By number it is found under TypeID 5, and `type`
// then selects the listener list, so a script event sent that way needs both.
class ScriptEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ScriptEvent;

    // Separate from TypeID and 0 by default. With 300 here the event goes to list 300, if a
    // connection has made the table that long.
    unsigned int type{};
    std::string name{};
    // A reference into a Lua state, so the event must not outlive that state.
    luabridge::LuaRef data{};
};

class KeyPressedEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::KeyPressedEvent;

    int Keycode{};
    bool Shift{};
    bool Control{};
    bool Alt{};
    bool Super{};
};

// Carries no key code, so a listener cannot tell from the event which key repeats.
class KeyRepeatedEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::KeyRepeatedEvent;
};

// Unlike a press, a release brings no modifier states; a listener that needs them must remember
// them from the press.
class KeyReleasedEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::KeyReleasedEvent;

    int Keycode{};
};

class ButtonEnterEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ButtonEnterEvent;

    GameObjHandle Button{};
    bool m_forBackworks{};
};

// Does not name the button, unlike ButtonEnterEvent; a listener can go only by the owner it
// connected on.
class ButtonExitEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ButtonExitEvent;
};

// Has a key code like KeyPressedEvent but its own list, so listeners of one do not hear the other.
class ButtonSwitchEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ButtonSwitchEvent;

    int Keycode{};
};

class CanvasEnterEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::CanvasEnterEvent;

    bool IsSetUp{};
};

class CanvasExitEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::CanvasExitEvent;

    bool IsSetUp{};
    // Defaults to the value 0, which a listener cannot tell from a 0 set on purpose.
    CanvasID SwitchID{};
};

class ButtonInitializationEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ButtonInitializationEvent;

    // A raw pointer, null by default, that cannot show whether the component still exists. Use it
    // during the dispatch; to keep the component longer, hold a handle to it.
    UI_ButtonLogic* newButton{};
};

class CanvasInitializationEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::CanvasInitializationEvent;

    UI_CanvasLogic* CanvasComponent{};
};

class UI_ButtonClickedEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::UI_ButtonClickedEvent;

    int Keycode{};
};

// Shares the canvas pointer and target id with CanvasEnterAnimateEvent, and adds the button and
// the deletion flag. Both pointers are plain and may be null, so each needs its own test.
class CanvasLeaveAnimateEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::CanvasLeaveAnimateEvent;

    UI_ButtonLogic* Button{};
    UI_CanvasLogic* Canvas{};
    CanvasID SwitchCanvasID{};
    bool m_IsSpaceDeletion{};
};

class CanvasEnterAnimateEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::CanvasEnterAnimateEvent;

    UI_CanvasLogic* Canvas{};
    CanvasID SwitchCanvasID{};
};

class TabEnterEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::TabEnterEvent;
};

class TabLeaveEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::TabLeaveEvent;
};

class TabInitializationEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::TabInitializationEvent;

    TabCanvas* TabCanvasComponent{};
};

// Sends two positions and no computed fill: 2 and 5 lie 3 apart, and turning that into a fraction
// needs a length the listener must supply.
class SliderFillChangeEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::SliderFillChangeEvent;

    float ZeroPosition{};
    float HandlePosition{};
};

// Nothing ties the two flags together; all four combinations can arrive.
class CheckmarkEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::CheckmarkEvent;

    bool VisibleStatus{};
    bool ShouldShow{};
};

class TabHighlightMoveEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::TabHighlightMoveEvent;

    GameObjHandle TabHandleObject{};
};

class ChildAddedEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ChildAddedEvent;

    GameObjHandle m_Child{};
};

class KillYourselfEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::KillYourselfEvent;
};

// Wraps a click event as data. Dispatching this one does not dispatch the click; a receiver that
// wants it heard must send it itself.
class ConfirmDestroyEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ConfirmDestroyEvent;

    GameObjHandle m_Button{};
    std::string m_MyDisplay{};
    // Held by value, so UI_ButtonClickedEvent has to be defined above this class. The copy keeps
    // its own Keycode and TypeID.
    UI_ButtonClickedEvent m_ClickEvent{};
};

class ConfirmDestroyResponseEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ConfirmDestroyResponseEvent;

    // The default is the value 0, so a sender has to set the real answer before dispatching.
    CODResponse m_Answer{};
    UI_ButtonClickedEvent m_PressedEvent{};
};

class PickUpEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::PickUpEvent;

    // A transform's handle, not an object's as in most events here, and set independently of the
    // flag below.
    TransformHandle player{};
    bool IsActuallyPlayer{};
};

// The tab handle of TabHighlightMoveEvent plus a state; as a separate kind it needs its own
// connection.
class TabHighlightHideOrShowEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::TabHighlightHideOrShowEvent;

    bool m_StateSwitch{};
    GameObjHandle TabHandleObject{};
};

class PostBindingDisplayEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::PostBindingDisplayEvent;
};

class UISoundEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::UISoundEvent;

    UI_SoundType m_sType{};
};

class ToggleInputEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ToggleInputEvent;

    bool SetInput{};
};

// Gives only the object: contact point, normal and depth travel in CollisionEvent alone or, as
// lists, in HoldCollisionInfoEvent.
class HazardCollisionEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::HazardCollisionEvent;

    GameObjHandle Collider{};
};

class CheckpointCollisionEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::CheckpointCollisionEvent;

    glm::vec2 SpawnPos{};
    int ID{};
};

class PostDestructionEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::PostDestructionEvent;

    // Each handle must be resolved separately, since one fragment may be gone while the others
    // remain.
    std::vector<GameObjHandle> m_FragmentList{};
    GameObjHandle m_OriginalObject{};
    // Two floats only, with no rotation or scale. Stored by value, it stays readable even when
    // m_OriginalObject no longer resolves.
    glm::vec2 m_OriginalTransform{};
};

class UnpauseEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::UnpauseEvent;

    bool IsRestartEvent{};
};

class FractureObjectEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::FractureObjectEvent;
};

class ConstructObjectEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ConstructObjectEvent;
};

// The name lacks the usual ending; the kind list, the enumerator and the script global must all
// spell it exactly this way.
class CanvasLeaveAnimationOver : public EventBase {
public:
    static constexpr EventType StaticType = EventType::CanvasLeaveAnimationOver;
};

class OpenOrCloseElevator : public EventBase {
public:
    static constexpr EventType StaticType = EventType::OpenOrCloseElevator;

    // One kind covers both directions, and an event sent without setting this reads as false.
    bool m_IsOpening{};
};

class ElevatorActivateEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ElevatorActivateEvent;

    int ID{};
};

class ElevatorMoveEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ElevatorMoveEvent;

    glm::vec2 goalLocation{};
    // Starts at 0, so a goal sent without a speed describes no movement.
    float speed{};
};

class EditorUpdateEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::EditorUpdateEvent;
};

class GotHitEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::GotHitEvent;

    glm::vec2 ContactPoint{};
    int Damage{};
};

// Six slots, each a name and a volume matched by field name: RandomSound2 goes with
// RandomSound2Volume. Volumes start at 0, so naming a sound is not enough to give it a level.
class SoundScapeTriggerEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::SoundScapeTriggerEvent;

    std::string LoopingSound1{};
    std::string LoopingSound2{};
    std::string LoopingSound3{};
    std::string RandomSound1{};
    std::string RandomSound2{};
    std::string RandomSound3{};
    float LoopingSound1Volume{};
    float LoopingSound2Volume{};
    float LoopingSound3Volume{};
    float RandomSound1Volume{};
    float RandomSound2Volume{};
    float RandomSound3Volume{};
};

class ControllerChangedEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ControllerChangedEvent;
};

class ShadowNodePassEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::ShadowNodePassEvent;

    // The event owns this text; a listener that needs it after the dispatch must copy it.
    std::string nodeName{};
};

class EnvironmentTriggerEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::EnvironmentTriggerEvent;

    bool m_SetUp{};
    std::string triggerName{};
};

class HudPopUpEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::HudPopUpEvent;

    HudPopUpType m_Type{};
};

class PlayerSpawnedEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::PlayerSpawnedEvent;

    GameObjHandle PlayerHandle{};
};

class SwitchChangeEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::SwitchChangeEvent;

    bool NewState{};
    bool IsSetup{};
};

// Holds several contacts at once, in lists whose element types match the fields of CollisionEvent.
// Entry i of each list belongs to the same contact, so a sender must append to all four; the class
// does not check that their lengths agree.
class HoldCollisionInfoEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::HoldCollisionInfoEvent;

    std::string m_OwnerName{};
    std::vector<GameObjHandle> m_CollidingObjects{};
    std::vector<glm::vec2> m_CollisionPoints{};
    std::vector<glm::vec2> m_CollisionNormals{};
    std::vector<float> m_PenetrationDepths{};
};

class BossDeadEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::BossDeadEvent;
};

class WindowClosedEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::WindowClosedEvent;
};

class KillBossOnCheatsEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::KillBossOnCheatsEvent;
};

// The last kind, number 57. A kind added after it takes 58, until then a script id, so scripts
// using that literal number would have to move.
class BossReconstructOverEvent : public EventBase {
public:
    static constexpr EventType StaticType = EventType::BossReconstructOverEvent;
};

}  // namespace QX
