// The registration of the classes of engine_src/core/, one function a class;
// RegisterAll runs them in the order of registration.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioSystem.h"
#include "core/Component.h"
#include "core/EventFunctors.h"
#include "core/Events.h"
#include "core/Handle.h"
#include "core/HideMouse.h"
#include "core/MemoryManager.h"
#include "core/Object.h"
#include "core/ObjectID.h"
#include "core/ScratchPad.h"
#include "core/Settings.h"
#include "core/Space.h"
#include "core/TagSystem.h"
#include "core/TemplateMeta.h"
#include "core/Timer.h"
#include "core/Transform.h"
#include "core/session/GameSession.h"
#include "gameplay/player/CameraTrigger.h"
#include "graphics/DeferredRenderer.h"
#include "graphics/ParticleCache.h"
#include "graphics/Sprite.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "reflection/content/OverloadValues.h"
#include "serialization/Assets.h"
#include "ui/TabCanvas.h"
#include "ui/UI_ButtonLogic.h"
#include "ui/UI_CanvasLogic.h"

namespace rtti::content {

using namespace QX;

// Describes the core classes of the engine to db, one class per function, so that each can be
// placed separately in the calling order. Each function follows the same path: it names the class
// C, lays out method or field rows in local arrays where there are any, and ends in one
// reg::RegisterClass call with the class's qualified name. The functions share no state except db
// and none calls another, so the sequence is entirely the caller's. Much of the list is events,
// whose rows are plain payload members, while Object and Space have the largest tables and adapt
// several overloads to simpler signatures.
void RegisterHandleException(rtti_container& db) {
  using C = QX::HandleException;
  // Methods go third and fields fourth. Empty braces are used when there are no rows, because an
  // array of zero length is not valid in standard C++.
  reg::RegisterClass<C>(db, "QX::HandleException", {}, {});
}

// The owner and the space are passed as handles, while the game session is returned as a raw
// pointer, so a caller that keeps the session pointer has nothing in its type that tells when it
// stops being valid.
void RegisterComponent(rtti_container& db) {
  using C = QX::Component;
  // Each row gives the name with parameter types, the return type and the binding. The first two
  // are mere text: a renamed method stops the build at &C::, but an outdated string or return type
  // compiles, so a change of signature has to be made in three places.
  const reg::MethodRow methods[] = {
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"SetOwner (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::SetOwner>()},
    {"GetOwner ()", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(), &C::GetOwner>()},
    {"GetSpace ()", "SpaceHandle", reg::BindMethodAs<C, SpaceHandle(), &C::GetSpace>()},
    {"GetGameSession ()", "QX::GameSession *", reg::BindMethodAs<C, QX::GameSession *(), &C::GetGameSession>()},
  };
  // The rows are local and vanish when the function returns, so the registration has to take what
  // it needs from them within this call.
  reg::RegisterClass<C>(db, "QX::Component", methods, {});
}

void RegisterTransform(rtti_container& db) {
  using C = QX::Transform;
  // The leading ten rows make up five properties. A getter and its setter are joined by equal
  // text, such as "World Position", and a spelling change in one half alone would leave the names
  // different. The Rotation accessors use double and the ordinary rotation methods use float, so
  // passing values between them may round.
  const reg::MethodRow methods[] = {
    {"vprop_getLocalPosition ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vprop_getLocalPosition>(), {reg::Getter<"Local Position">}},
    {"vprop_setLocalPosition (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vprop_setLocalPosition>(), {reg::Setter<"Local Position">}},
    {"vprop_getWorldPosition ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vprop_getWorldPosition>(), {reg::Getter<"World Position">}},
    {"vprop_setWorldPosition (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vprop_setWorldPosition>(), {reg::Setter<"World Position">}},
    {"vprop_getLocalScale ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vprop_getLocalScale>(), {reg::Getter<"Local Scale">}},
    {"vprop_setLocalScale (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vprop_setLocalScale>(), {reg::Setter<"Local Scale">}},
    {"vprop_getWorldScale ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vprop_getWorldScale>(), {reg::Getter<"World Scale">}},
    {"vprop_setWorldScale (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vprop_setWorldScale>(), {reg::Setter<"World Scale">}},
    {"vprop_getRotation ()", "double", reg::BindMethodAs<C, double(), &C::vprop_getRotation>(), {reg::Getter<"Rotation">}},
    {"vprop_setRotation (double)", "void", reg::BindMethodAs<C, void(double), &C::vprop_setRotation>(), {reg::Setter<"Rotation">}},
    {"GetInvTransform ()", "glm::mat3", reg::BindMethodAs<C, glm::mat3(), &C::GetInvTransform>()},
    {"GetSimTransform ()", "Phys::Transform *", reg::BindMethodAs<C, Phys::Transform *(), &C::GetSimTransform>()},
    {"SetLocalScale (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(SetLocalScale)>()},
    {"SetWorldScale (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(SetWorldScale)>()},
    {"AddLocalScale (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(AddLocalScale)>()},
    {"AddWorldScale (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(AddWorldScale)>()},
    {"SetRotation (float)", "void", reg::BindMethodAs<C, void(float), &C::SetRotation>()},
    {"AddRotation (float)", "void", reg::BindMethodAs<C, void(float), &C::AddRotation>()},
    {"GetWorldRotation ()", "float", reg::BindMethodAs<C, float(), &C::GetWorldRotation>()},
    {"GetLocalRotation ()", "float", reg::BindMethodAs<C, float(), &C::GetLocalRotation>()},
    {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
  };
  // With no field rows, the transform's data can be reached by way of this table only through its
  // methods, which keeps their code in the path of each change.
  reg::RegisterClass<C>(db, "QX::Transform", methods, {});
}

void RegisterMemoryManager_base(rtti_container& db) {
  using C = QX::Memory::Manager_base;
  // The void * types leave out what the manager holds. A caller of deleteblock has to pair the
  // block with the right manager itself, as the bound signature offers no check of it.
  const reg::MethodRow methods[] = {
    {"getInstance_kek ()", "void *", reg::BindMethodAs<C, void *(), &C::getInstance_kek>()},
    {"deleteblock (void *)", "void", reg::BindMethodAs<C, void(void *), &C::deleteblock>()},
  };
  reg::RegisterClass<C>(db, "QX::Memory::Manager_base", methods, {});
}

void RegisterMemoryHasIteratedPastEndException(rtti_container& db) {
  using C = QX::Memory::HasIteratedPastEndException;
  // what() hands back a pointer to characters, not a std::string, so a caller who needs the text
  // after the exception is gone should copy it.
  const reg::MethodRow methods[] = {
    {"what ()", "const char *", reg::BindMethodAs<C, const char *(), &C::what>()},
  };
  reg::RegisterClass<C>(db, "QX::Memory::HasIteratedPastEndException", methods, {});
}

// The table has the same shape as that of the past-end exception. The alias C decides which
// class's what() is bound, so it has to be changed along with the string if this function is taken
// as a pattern for another.
void RegisterMemoryHasIteratedBeforeEndException(rtti_container& db) {
  using C = QX::Memory::HasIteratedBeforeEndException;
  const reg::MethodRow methods[] = {
    {"what ()", "const char *", reg::BindMethodAs<C, const char *(), &C::what>()},
  };
  reg::RegisterClass<C>(db, "QX::Memory::HasIteratedBeforeEndException", methods, {});
}

void RegisterEventBase(rtti_container& db) {
  using C = QX::EventBase;
  // TypeID can be reached in two ways: through these methods and as the bare member below. A write
  // through the field row does not run SetTypeID.
  const reg::MethodRow methods[] = {
    {"IsTypeIDSet ()", "bool", reg::BindMethodAs<C, bool(), &C::IsTypeIDSet>()},
    {"GetTypeID ()", "int", reg::BindMethodAs<C, int(), &C::GetTypeID>()},
    {"SetTypeID (int)", "void", reg::BindMethodAs<C, void(int), &C::SetTypeID>()},
  };
  const reg::FieldRow fields[] = {
    {"TypeID", "int", reg::FieldOf<C, int>(&C::TypeID)},
  };
  reg::RegisterClass<C>(db, "QX::EventBase", methods, fields);
}

// From this event on, up to the window closed event, the method position is empty throughout: the
// events are registered by their data alone.
void RegisterLogicUpdateEvent(rtti_container& db) {
  using C = QX::LogicUpdateEvent;
  const reg::FieldRow fields[] = {
    {"dt", "float", reg::FieldOf<C, float>(&C::dt)},
  };
  reg::RegisterClass<C>(db, "QX::LogicUpdateEvent", {}, fields);
}

// The player is given as a TransformHandle, whereas most object references in the events are
// GameObjHandle, so a handler cannot treat the two alike.
void RegisterPickUpEvent(rtti_container& db) {
  using C = QX::PickUpEvent;
  const reg::FieldRow fields[] = {
    {"player", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::player)},
    {"IsActuallyPlayer", "bool", reg::FieldOf<C, bool>(&C::IsActuallyPlayer)},
  };
  reg::RegisterClass<C>(db, "QX::PickUpEvent", {}, fields);
}

// This event describes a single contact, with one point, one normal and one depth.
void RegisterCollisionEvent(rtti_container& db) {
  using C = QX::CollisionEvent;
  const reg::FieldRow fields[] = {
    {"other_object", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::other_object)},
    {"collision_point", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::collision_point)},
    {"normal", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::normal)},
    {"penetration_depth", "float", reg::FieldOf<C, float>(&C::penetration_depth)},
  };
  reg::RegisterClass<C>(db, "QX::CollisionEvent", {}, fields);
}

void RegisterHoldCollisionInfoEvent(rtti_container& db) {
  using C = QX::HoldCollisionInfoEvent;
  // Objects, points, normals and depths sit in four separate vectors. Nothing in the rows ties
  // their lengths together, so a reader who pairs them by index has to check that each is long
  // enough; with three objects and two points, index 2 is valid in the first and out of range in
  // the second.
  const reg::FieldRow fields[] = {
    {"m_OwnerName", "std::string", reg::FieldOf<C, std::string>(&C::m_OwnerName)},
    {"m_CollidingObjects", "std::vector<GameObjHandle>", reg::FieldOf<C, std::vector<GameObjHandle>>(&C::m_CollidingObjects)},
    {"m_CollisionPoints", "std::vector<glm::vec2>", reg::FieldOf<C, std::vector<glm::vec2>>(&C::m_CollisionPoints)},
    {"m_CollisionNormals", "std::vector<glm::vec2>", reg::FieldOf<C, std::vector<glm::vec2>>(&C::m_CollisionNormals)},
    {"m_PenetrationDepths", "std::vector<float>", reg::FieldOf<C, std::vector<float>>(&C::m_PenetrationDepths)},
  };
  reg::RegisterClass<C>(db, "QX::HoldCollisionInfoEvent", {}, fields);
}

// A class with no rows is still worth registering: its name becomes known to db, and for a plain
// signal the name is all the table has to tell.
void RegisterBossDeadEvent(rtti_container& db) {
  using C = QX::BossDeadEvent;
  reg::RegisterClass<C>(db, "QX::BossDeadEvent", {}, {});
}

void RegisterBossReconstructOverEvent(rtti_container& db) {
  using C = QX::BossReconstructOverEvent;
  reg::RegisterClass<C>(db, "QX::BossReconstructOverEvent", {}, {});
}

void RegisterKillBossOnCheatsEvent(rtti_container& db) {
  using C = QX::KillBossOnCheatsEvent;
  reg::RegisterClass<C>(db, "QX::KillBossOnCheatsEvent", {}, {});
}

void RegisterCameraTriggerEvent(rtti_container& db) {
  using C = QX::CameraTriggerEvent;
  // Several neighbouring members share a type, so the compiler cannot catch a mix-up: binding
  // "triggerBegin" to &C::triggerEnd would build, since both are float, and reads by name would
  // then return the wrong number. The same goes for targetAxis and axis. The tnt::Axis rows end at
  // the binding and do not set the trailing true that the QX enumerations below carry.
  const reg::FieldRow fields[] = {
    {"changeOverTime", "bool", reg::FieldOf<C, bool>(&C::changeOverTime)},
    {"targetAxis", "tnt::Axis", reg::FieldOf<C, tnt::Axis>(&C::targetAxis)},
    {"theTime", "float", reg::FieldOf<C, float>(&C::theTime)},
    {"triggerBegin", "float", reg::FieldOf<C, float>(&C::triggerBegin)},
    {"triggerEnd", "float", reg::FieldOf<C, float>(&C::triggerEnd)},
    {"axis", "tnt::Axis", reg::FieldOf<C, tnt::Axis>(&C::axis)},
    {"newAnchor", "TransformHandle", reg::FieldOf<C, TransformHandle>(&C::newAnchor)},
    {"newWeight", "float", reg::FieldOf<C, float>(&C::newWeight)},
    {"newZoom", "float", reg::FieldOf<C, float>(&C::newZoom)},
    {"newTilt", "float", reg::FieldOf<C, float>(&C::newTilt)},
    {"self", "QX::CameraTrigger *", reg::FieldOf<C, QX::CameraTrigger *>(&C::self)},
    {"thisIsAResetTrigger", "bool", reg::FieldOf<C, bool>(&C::thisIsAResetTrigger)},
    {"hardSetTrigger", "bool", reg::FieldOf<C, bool>(&C::hardSetTrigger)},
  };
  reg::RegisterClass<C>(db, "QX::CameraTriggerEvent", {}, fields);
}

// Despite its verb, SetInput is a bool member and not a method, which is why it stands among the
// field rows.
void RegisterToggleInputEvent(rtti_container& db) {
  using C = QX::ToggleInputEvent;
  const reg::FieldRow fields[] = {
    {"SetInput", "bool", reg::FieldOf<C, bool>(&C::SetInput)},
  };
  reg::RegisterClass<C>(db, "QX::ToggleInputEvent", {}, fields);
}

void RegisterKillYourselfEvent(rtti_container& db) {
  using C = QX::KillYourselfEvent;
  reg::RegisterClass<C>(db, "QX::KillYourselfEvent", {}, {});
}

// The two bools are independent rows, so setting NewState by name leaves IsSetup as it was.
void RegisterSwitchChangeEvent(rtti_container& db) {
  using C = QX::SwitchChangeEvent;
  const reg::FieldRow fields[] = {
    {"NewState", "bool", reg::FieldOf<C, bool>(&C::NewState)},
    {"IsSetup", "bool", reg::FieldOf<C, bool>(&C::IsSetup)},
  };
  reg::RegisterClass<C>(db, "QX::SwitchChangeEvent", {}, fields);
}

// The event passes a handle to the player and not the object itself, so a receiver has to go
// through the handle to reach it.
void RegisterPlayerSpawnedEvent(rtti_container& db) {
  using C = QX::PlayerSpawnedEvent;
  const reg::FieldRow fields[] = {
    {"PlayerHandle", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::PlayerHandle)},
  };
  reg::RegisterClass<C>(db, "QX::PlayerSpawnedEvent", {}, fields);
}

void RegisterHudPopUpEvent(rtti_container& db) {
  using C = QX::HudPopUpEvent;
  // The order within a row is name, type, binding, attributes, flag. The empty braces stand for no
  // attributes and must stay, as they let true reach the last position.
  const reg::FieldRow fields[] = {
    {"m_Type", "QX::HudPopUpType", reg::FieldOf<C, QX::HudPopUpType>(&C::m_Type), {}, true},
  };
  reg::RegisterClass<C>(db, "QX::HudPopUpEvent", {}, fields);
}

void RegisterGotHitEvent(rtti_container& db) {
  using C = QX::GotHitEvent;
  // Damage is an int, so a fractional amount stored in it loses its fraction: 2.7 becomes 2.
  const reg::FieldRow fields[] = {
    {"ContactPoint", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::ContactPoint)},
    {"Damage", "int", reg::FieldOf<C, int>(&C::Damage)},
  };
  reg::RegisterClass<C>(db, "QX::GotHitEvent", {}, fields);
}

void RegisterInitializeComponentEvent(rtti_container& db) {
  using C = QX::InitializeComponentEvent;
  reg::RegisterClass<C>(db, "QX::InitializeComponentEvent", {}, {});
}

void RegisterTestEvent(rtti_container& db) {
  using C = QX::TestEvent;
  reg::RegisterClass<C>(db, "QX::TestEvent", {}, {});
}

void RegisterScriptEvent(rtti_container& db) {
  using C = QX::ScriptEvent;
  // The type here is unsigned while EventBase keeps TypeID as a signed int; a value of -1 in one
  // reads as 4294967295 in the other with 32-bit integers. The data member is a LuaBridge
  // reference, which holds on to a value inside a Lua state, so an event that carries one must be
  // destroyed before that state is closed.
  const reg::FieldRow fields[] = {
    {"type", "unsigned int", reg::FieldOf<C, unsigned int>(&C::type)},
    {"name", "std::string", reg::FieldOf<C, std::string>(&C::name)},
    {"data", "luabridge::LuaRef", reg::FieldOf<C, luabridge::LuaRef>(&C::data)},
  };
  reg::RegisterClass<C>(db, "QX::ScriptEvent", {}, fields);
}

void RegisterKeyPressedEvent(rtti_container& db) {
  using C = QX::KeyPressedEvent;
  // The modifier keys are four separate bools and not bits of one number, so each can be read by
  // name without masking.
  const reg::FieldRow fields[] = {
    {"Keycode", "int", reg::FieldOf<C, int>(&C::Keycode)},
    {"Shift", "bool", reg::FieldOf<C, bool>(&C::Shift)},
    {"Control", "bool", reg::FieldOf<C, bool>(&C::Control)},
    {"Alt", "bool", reg::FieldOf<C, bool>(&C::Alt)},
    {"Super", "bool", reg::FieldOf<C, bool>(&C::Super)},
  };
  reg::RegisterClass<C>(db, "QX::KeyPressedEvent", {}, fields);
}

// No rows are listed here, so the table under this name offers no Keycode, unlike those of the
// pressed and released events.
void RegisterKeyRepeatedEvent(rtti_container& db) {
  using C = QX::KeyRepeatedEvent;
  reg::RegisterClass<C>(db, "QX::KeyRepeatedEvent", {}, {});
}

// Keycode is the only row. Code that expects Shift or Control by name will find them under the
// pressed event but not here.
void RegisterKeyReleasedEvent(rtti_container& db) {
  using C = QX::KeyReleasedEvent;
  const reg::FieldRow fields[] = {
    {"Keycode", "int", reg::FieldOf<C, int>(&C::Keycode)},
  };
  reg::RegisterClass<C>(db, "QX::KeyReleasedEvent", {}, fields);
}

// The child is passed by handle, the same type that Object's AddChild takes, so a receiver can
// hand it on unchanged.
void RegisterChildAddedEvent(rtti_container& db) {
  using C = QX::ChildAddedEvent;
  const reg::FieldRow fields[] = {
    {"m_Child", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::m_Child)},
  };
  reg::RegisterClass<C>(db, "QX::ChildAddedEvent", {}, fields);
}

void RegisterPostDestructionEvent(rtti_container& db) {
  using C = QX::PostDestructionEvent;
  // The m_OriginalTransform member is a glm::vec2 and holds two floats, so it cannot be used as a
  // QX::Transform. The fragment list is a vector and its row promises no minimum size, so a
  // receiver should cope with an empty one.
  const reg::FieldRow fields[] = {
    {"m_FragmentList", "std::vector<GameObjHandle>", reg::FieldOf<C, std::vector<GameObjHandle>>(&C::m_FragmentList)},
    {"m_OriginalObject", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::m_OriginalObject)},
    {"m_OriginalTransform", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::m_OriginalTransform)},
  };
  reg::RegisterClass<C>(db, "QX::PostDestructionEvent", {}, fields);
}

void RegisterFractureObjectEvent(rtti_container& db) {
  using C = QX::FractureObjectEvent;
  reg::RegisterClass<C>(db, "QX::FractureObjectEvent", {}, {});
}

// The class name has no Event suffix and the registered string follows it exactly. Adding the
// suffix in the string alone would register a name that no class has.
void RegisterOpenOrCloseElevator(rtti_container& db) {
  using C = QX::OpenOrCloseElevator;
  const reg::FieldRow fields[] = {
    {"m_IsOpening", "bool", reg::FieldOf<C, bool>(&C::m_IsOpening)},
  };
  reg::RegisterClass<C>(db, "QX::OpenOrCloseElevator", {}, fields);
}

void RegisterConstructObjectEvent(rtti_container& db) {
  using C = QX::ConstructObjectEvent;
  reg::RegisterClass<C>(db, "QX::ConstructObjectEvent", {}, {});
}

void RegisterControllerChangedEvent(rtti_container& db) {
  using C = QX::ControllerChangedEvent;
  reg::RegisterClass<C>(db, "QX::ControllerChangedEvent", {}, {});
}

void RegisterButtonEnterEvent(rtti_container& db) {
  using C = QX::ButtonEnterEvent;
  // Button is a handle to an object here, while the canvas leave animation uses the same member
  // name for a QX::UI_ButtonLogic pointer. Generic code has to go by the type text and not by the
  // name.
  const reg::FieldRow fields[] = {
    {"Button", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::Button)},
    {"m_forBackworks", "bool", reg::FieldOf<C, bool>(&C::m_forBackworks)},
  };
  reg::RegisterClass<C>(db, "QX::ButtonEnterEvent", {}, fields);
}

void RegisterButtonExitEvent(rtti_container& db) {
  using C = QX::ButtonExitEvent;
  reg::RegisterClass<C>(db, "QX::ButtonExitEvent", {}, {});
}

// The layout equals that of the clicked event, one int called Keycode, but they are different
// classes, and a binding made for one does not fit the other.
void RegisterButtonSwitchEvent(rtti_container& db) {
  using C = QX::ButtonSwitchEvent;
  const reg::FieldRow fields[] = {
    {"Keycode", "int", reg::FieldOf<C, int>(&C::Keycode)},
  };
  reg::RegisterClass<C>(db, "QX::ButtonSwitchEvent", {}, fields);
}

// Two later events hold a whole QX::UI_ButtonClickedEvent as a member, so this table is what
// describes the inside of those members.
void RegisterUI_ButtonClickedEvent(rtti_container& db) {
  using C = QX::UI_ButtonClickedEvent;
  const reg::FieldRow fields[] = {
    {"Keycode", "int", reg::FieldOf<C, int>(&C::Keycode)},
  };
  reg::RegisterClass<C>(db, "QX::UI_ButtonClickedEvent", {}, fields);
}

void RegisterButtonInitializationEvent(rtti_container& db) {
  using C = QX::ButtonInitializationEvent;
  // The button arrives as a raw pointer to its logic component, not as a handle. The row says
  // nothing of ownership or lifetime, so a receiver should not assume that it may keep or delete
  // it.
  const reg::FieldRow fields[] = {
    {"newButton", "QX::UI_ButtonLogic *", reg::FieldOf<C, QX::UI_ButtonLogic *>(&C::newButton)},
  };
  reg::RegisterClass<C>(db, "QX::ButtonInitializationEvent", {}, fields);
}

// IsSetUp is spelled with a capital U, while the switch event has IsSetup. Lookups by text have to
// use the exact form for each class.
void RegisterCanvasEnterEvent(rtti_container& db) {
  using C = QX::CanvasEnterEvent;
  const reg::FieldRow fields[] = {
    {"IsSetUp", "bool", reg::FieldOf<C, bool>(&C::IsSetUp)},
  };
  reg::RegisterClass<C>(db, "QX::CanvasEnterEvent", {}, fields);
}

void RegisterCanvasExitEvent(rtti_container& db) {
  using C = QX::CanvasExitEvent;
  // SwitchID has the trailing true that goes with QX::CanvasID throughout these tables, and
  // IsSetUp leaves out both attributes and flag, which then take their defaults.
  const reg::FieldRow fields[] = {
    {"IsSetUp", "bool", reg::FieldOf<C, bool>(&C::IsSetUp)},
    {"SwitchID", "QX::CanvasID", reg::FieldOf<C, QX::CanvasID>(&C::SwitchID), {}, true},
  };
  reg::RegisterClass<C>(db, "QX::CanvasExitEvent", {}, fields);
}

void RegisterCanvasEnterAnimateEvent(rtti_container& db) {
  using C = QX::CanvasEnterAnimateEvent;
  // One row is a pointer to the canvas logic and the other a QX::CanvasID value. Reading the
  // pointer row yields an address, so its target has to be checked before use, while the
  // identifier can be copied freely.
  const reg::FieldRow fields[] = {
    {"Canvas", "QX::UI_CanvasLogic *", reg::FieldOf<C, QX::UI_CanvasLogic *>(&C::Canvas)},
    {"SwitchCanvasID", "QX::CanvasID", reg::FieldOf<C, QX::CanvasID>(&C::SwitchCanvasID), {}, true},
  };
  reg::RegisterClass<C>(db, "QX::CanvasEnterAnimateEvent", {}, fields);
}

void RegisterCanvasLeaveAnimateEvent(rtti_container& db) {
  using C = QX::CanvasLeaveAnimateEvent;
  // The two pointer rows have distinct types, so swapping their member pointers would not fit the
  // stated template arguments. That protection is missing where neighbours share a type.
  const reg::FieldRow fields[] = {
    {"Button", "QX::UI_ButtonLogic *", reg::FieldOf<C, QX::UI_ButtonLogic *>(&C::Button)},
    {"Canvas", "QX::UI_CanvasLogic *", reg::FieldOf<C, QX::UI_CanvasLogic *>(&C::Canvas)},
    {"SwitchCanvasID", "QX::CanvasID", reg::FieldOf<C, QX::CanvasID>(&C::SwitchCanvasID), {}, true},
    {"m_IsSpaceDeletion", "bool", reg::FieldOf<C, bool>(&C::m_IsSpaceDeletion)},
  };
  reg::RegisterClass<C>(db, "QX::CanvasLeaveAnimateEvent", {}, fields);
}

// The canvas is passed as a raw pointer, like the button in its own initialization event, and the
// same care about lifetime applies.
void RegisterCanvasInitializationEvent(rtti_container& db) {
  using C = QX::CanvasInitializationEvent;
  const reg::FieldRow fields[] = {
    {"CanvasComponent", "QX::UI_CanvasLogic *", reg::FieldOf<C, QX::UI_CanvasLogic *>(&C::CanvasComponent)},
  };
  reg::RegisterClass<C>(db, "QX::CanvasInitializationEvent", {}, fields);
}

// As with the elevator class, the name carries no Event suffix, and anyone searching the registry
// by that ending will miss it.
void RegisterCanvasLeaveAnimationOver(rtti_container& db) {
  using C = QX::CanvasLeaveAnimationOver;
  reg::RegisterClass<C>(db, "QX::CanvasLeaveAnimationOver", {}, {});
}

void RegisterTabEnterEvent(rtti_container& db) {
  using C = QX::TabEnterEvent;
  reg::RegisterClass<C>(db, "QX::TabEnterEvent", {}, {});
}

void RegisterTabLeaveEvent(rtti_container& db) {
  using C = QX::TabLeaveEvent;
  reg::RegisterClass<C>(db, "QX::TabLeaveEvent", {}, {});
}

// The pointer's type is QX::TabCanvas, not QX::UI_CanvasLogic, so a handler for canvas
// initialization cannot be reused here without a conversion.
void RegisterTabInitializationEvent(rtti_container& db) {
  using C = QX::TabInitializationEvent;
  const reg::FieldRow fields[] = {
    {"TabCanvasComponent", "QX::TabCanvas *", reg::FieldOf<C, QX::TabCanvas *>(&C::TabCanvasComponent)},
  };
  reg::RegisterClass<C>(db, "QX::TabInitializationEvent", {}, fields);
}

// The tab is identified by an object handle and not by a component pointer, unlike in the tab
// initialization event.
void RegisterTabHighlightMoveEvent(rtti_container& db) {
  using C = QX::TabHighlightMoveEvent;
  const reg::FieldRow fields[] = {
    {"TabHandleObject", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::TabHandleObject)},
  };
  reg::RegisterClass<C>(db, "QX::TabHighlightMoveEvent", {}, fields);
}

void RegisterTabHighlightHideOrShowEvent(rtti_container& db) {
  using C = QX::TabHighlightHideOrShowEvent;
  // The handle shares its name and type with that of the highlight move event, so code that reads
  // TabHandleObject by name works on either one.
  const reg::FieldRow fields[] = {
    {"m_StateSwitch", "bool", reg::FieldOf<C, bool>(&C::m_StateSwitch)},
    {"TabHandleObject", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::TabHandleObject)},
  };
  reg::RegisterClass<C>(db, "QX::TabHighlightHideOrShowEvent", {}, fields);
}

// Both positions are plain floats with no range attached, and nothing in the table promises that
// HandlePosition is the larger.
void RegisterSliderFillChangeEvent(rtti_container& db) {
  using C = QX::SliderFillChangeEvent;
  const reg::FieldRow fields[] = {
    {"ZeroPosition", "float", reg::FieldOf<C, float>(&C::ZeroPosition)},
    {"HandlePosition", "float", reg::FieldOf<C, float>(&C::HandlePosition)},
  };
  reg::RegisterClass<C>(db, "QX::SliderFillChangeEvent", {}, fields);
}

// VisibleStatus and ShouldShow are separate members of the same type. Take care when editing,
// since exchanging the two bindings would still compile.
void RegisterCheckmarkEvent(rtti_container& db) {
  using C = QX::CheckmarkEvent;
  const reg::FieldRow fields[] = {
    {"VisibleStatus", "bool", reg::FieldOf<C, bool>(&C::VisibleStatus)},
    {"ShouldShow", "bool", reg::FieldOf<C, bool>(&C::ShouldShow)},
  };
  reg::RegisterClass<C>(db, "QX::CheckmarkEvent", {}, fields);
}

void RegisterConfirmDestroyEvent(rtti_container& db) {
  using C = QX::ConfirmDestroyEvent;
  // The click that started the question travels inside this event as a complete
  // QX::UI_ButtonClickedEvent held by value, so it stays readable for as long as this event does,
  // without pointing back to the first one.
  const reg::FieldRow fields[] = {
    {"m_Button", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::m_Button)},
    {"m_MyDisplay", "std::string", reg::FieldOf<C, std::string>(&C::m_MyDisplay)},
    {"m_ClickEvent", "QX::UI_ButtonClickedEvent", reg::FieldOf<C, QX::UI_ButtonClickedEvent>(&C::m_ClickEvent)},
  };
  reg::RegisterClass<C>(db, "QX::ConfirmDestroyEvent", {}, fields);
}

void RegisterConfirmDestroyResponseEvent(rtti_container& db) {
  using C = QX::ConfirmDestroyResponseEvent;
  // The response again holds a clicked event by value, under the name m_PressedEvent where the
  // question has m_ClickEvent. Code that carries the click from question to answer has to map one
  // name to the other.
  const reg::FieldRow fields[] = {
    {"m_Answer", "QX::CODResponse", reg::FieldOf<C, QX::CODResponse>(&C::m_Answer), {}, true},
    {"m_PressedEvent", "QX::UI_ButtonClickedEvent", reg::FieldOf<C, QX::UI_ButtonClickedEvent>(&C::m_PressedEvent)},
  };
  reg::RegisterClass<C>(db, "QX::ConfirmDestroyResponseEvent", {}, fields);
}

void RegisterPostBindingDisplayEvent(rtti_container& db) {
  using C = QX::PostBindingDisplayEvent;
  reg::RegisterClass<C>(db, "QX::PostBindingDisplayEvent", {}, {});
}

void RegisterUISoundEvent(rtti_container& db) {
  using C = QX::UISoundEvent;
  // The member's name is m_sType, and the text has to repeat the small s, because lookups go by
  // this string.
  const reg::FieldRow fields[] = {
    {"m_sType", "QX::UI_SoundType", reg::FieldOf<C, QX::UI_SoundType>(&C::m_sType), {}, true},
  };
  reg::RegisterClass<C>(db, "QX::UISoundEvent", {}, fields);
}

// IsRestartEvent lets one event class serve two cases, so a receiver has to read it instead of
// going by the class name alone.
void RegisterUnpauseEvent(rtti_container& db) {
  using C = QX::UnpauseEvent;
  const reg::FieldRow fields[] = {
    {"IsRestartEvent", "bool", reg::FieldOf<C, bool>(&C::IsRestartEvent)},
  };
  reg::RegisterClass<C>(db, "QX::UnpauseEvent", {}, fields);
}

// Collider is a GameObjHandle here, a handle to a game object and not to a collider component.
void RegisterHazardCollisionEvent(rtti_container& db) {
  using C = QX::HazardCollisionEvent;
  const reg::FieldRow fields[] = {
    {"Collider", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::Collider)},
  };
  reg::RegisterClass<C>(db, "QX::HazardCollisionEvent", {}, fields);
}

// ID is a plain int, and the elevator event has a member of the same name and type. The tables do
// not link the two, so equal numbers in both say nothing about each other.
void RegisterCheckpointCollisionEvent(rtti_container& db) {
  using C = QX::CheckpointCollisionEvent;
  const reg::FieldRow fields[] = {
    {"SpawnPos", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::SpawnPos)},
    {"ID", "int", reg::FieldOf<C, int>(&C::ID)},
  };
  reg::RegisterClass<C>(db, "QX::CheckpointCollisionEvent", {}, fields);
}

void RegisterElevatorActivateEvent(rtti_container& db) {
  using C = QX::ElevatorActivateEvent;
  const reg::FieldRow fields[] = {
    {"ID", "int", reg::FieldOf<C, int>(&C::ID)},
  };
  reg::RegisterClass<C>(db, "QX::ElevatorActivateEvent", {}, fields);
}

void RegisterElevatorMoveEvent(rtti_container& db) {
  using C = QX::ElevatorMoveEvent;
  // The target is a two-dimensional point and the speed a separate float, so a change of one by
  // name leaves the other as it was.
  const reg::FieldRow fields[] = {
    {"goalLocation", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::goalLocation)},
    {"speed", "float", reg::FieldOf<C, float>(&C::speed)},
  };
  reg::RegisterClass<C>(db, "QX::ElevatorMoveEvent", {}, fields);
}

void RegisterEditorUpdateEvent(rtti_container& db) {
  using C = QX::EditorUpdateEvent;
  reg::RegisterClass<C>(db, "QX::EditorUpdateEvent", {}, {});
}

void RegisterSoundScapeTriggerEvent(rtti_container& db) {
  using C = QX::SoundScapeTriggerEvent;
  // The sounds are numbered members and not arrays, so each needs a row of its own, and a sound
  // and its volume belong together only by their names: RandomSound2 goes with RandomSound2Volume.
  // Adding a fourth looping sound means two new rows, one std::string and one float. As six rows
  // share each type, a wrong number in a binding would go unnoticed by the compiler.
  const reg::FieldRow fields[] = {
    {"LoopingSound1", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound1)},
    {"LoopingSound2", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound2)},
    {"LoopingSound3", "std::string", reg::FieldOf<C, std::string>(&C::LoopingSound3)},
    {"RandomSound1", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound1)},
    {"RandomSound2", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound2)},
    {"RandomSound3", "std::string", reg::FieldOf<C, std::string>(&C::RandomSound3)},
    {"LoopingSound1Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound1Volume)},
    {"LoopingSound2Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound2Volume)},
    {"LoopingSound3Volume", "float", reg::FieldOf<C, float>(&C::LoopingSound3Volume)},
    {"RandomSound1Volume", "float", reg::FieldOf<C, float>(&C::RandomSound1Volume)},
    {"RandomSound2Volume", "float", reg::FieldOf<C, float>(&C::RandomSound2Volume)},
    {"RandomSound3Volume", "float", reg::FieldOf<C, float>(&C::RandomSound3Volume)},
  };
  reg::RegisterClass<C>(db, "QX::SoundScapeTriggerEvent", {}, fields);
}

// The node is named by a std::string and not by a handle, so a receiver has to compare or look up
// the text, and upper and lower case count in such a comparison.
void RegisterShadowNodePassEvent(rtti_container& db) {
  using C = QX::ShadowNodePassEvent;
  const reg::FieldRow fields[] = {
    {"nodeName", "std::string", reg::FieldOf<C, std::string>(&C::nodeName)},
  };
  reg::RegisterClass<C>(db, "QX::ShadowNodePassEvent", {}, fields);
}

// The string and the bool are listed in the order shown, but lookups by name do not depend on it.
void RegisterEnvironmentTriggerEvent(rtti_container& db) {
  using C = QX::EnvironmentTriggerEvent;
  const reg::FieldRow fields[] = {
    {"m_SetUp", "bool", reg::FieldOf<C, bool>(&C::m_SetUp)},
    {"triggerName", "std::string", reg::FieldOf<C, std::string>(&C::triggerName)},
  };
  reg::RegisterClass<C>(db, "QX::EnvironmentTriggerEvent", {}, fields);
}

void RegisterWindowClosedEvent(rtti_container& db) {
  using C = QX::WindowClosedEvent;
  reg::RegisterClass<C>(db, "QX::WindowClosedEvent", {}, {});
}

void RegisterTimer(rtti_container& db) {
  using C = QX::Timer;
  // GetTime and the conversion operator both give a float, so the elapsed value can be fetched by
  // an ordinary name or by "operator float ()", whose text has to include the word operator. The
  // conversion goes through QX_REFLECT_METHOD, which is given the operator's name without C:: in
  // front.
  const reg::MethodRow methods[] = {
    {"Reset ()", "void", reg::BindMethodAs<C, void(), &C::Reset>()},
    {"Pause ()", "void", reg::BindMethodAs<C, void(), &C::Pause>()},
    {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
    {"Ended ()", "bool", reg::BindMethodAs<C, bool(), &C::Ended>()},
    {"GetPercentComplete ()", "float", reg::BindMethodAs<C, float(), &C::GetPercentComplete>()},
    {"SetEndTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetEndTime>()},
    {"GetTime ()", "float", reg::BindMethodAs<C, float(), &C::GetTime>()},
    {"IsPaused ()", "bool", reg::BindMethodAs<C, bool(), &C::IsPaused>()},
    {"operator float ()", "float", reg::BindMethodAs<C, float(), QX_REFLECT_METHOD(operator float)>()},
  };
  // The timer lists no fields, so by name it can be changed only through methods such as Reset,
  // Pause and SetEndTime.
  reg::RegisterClass<C>(db, "QX::Timer", methods, {});
}

void RegisterEventFunctorsFunctorHandle(rtti_container& db) {
  using C = QX::EventFunctors::FunctorHandle;
  // RetargetFunctor takes the Lua state next to two references. LuaBridge references belong to a
  // particular state, so the caller has to pass ones that come from the state given as the third
  // argument.
  const reg::MethodRow methods[] = {
    {"RemoveFunctor ()", "void", reg::BindMethodAs<C, void(), &C::RemoveFunctor>()},
    {"RetargetFunctor (luabridge::LuaRef,luabridge::LuaRef,lua_State *)", "void", reg::BindMethodAs<C, void(luabridge::LuaRef, luabridge::LuaRef, lua_State *), &C::RetargetFunctor>()},
  };
  // The row exposes the pointer itself and not the functor behind it. Writing a new pointer here
  // does not run RemoveFunctor on the old one.
  const reg::FieldRow fields[] = {
    {"functor", "QX::EventFunctors::FunctorBase *", reg::FieldOf<C, QX::EventFunctors::FunctorBase *>(&C::functor)},
  };
  reg::RegisterClass<C>(db, "QX::EventFunctors::FunctorHandle", methods, fields);
}

void RegisterEventFunctorsFunctorBase(rtti_container& db) {
  using C = QX::EventFunctors::FunctorBase;
  // The index is a size_t and therefore unsigned, so -1 stored in it wraps to the largest value
  // and a test for less than zero never succeeds. The type member sets the trailing flag as the
  // other QX enumeration rows do.
  const reg::FieldRow fields[] = {
    {"type", "QX::EventType", reg::FieldOf<C, QX::EventType>(&C::type), {}, true},
    {"index", "size_t", reg::FieldOf<C, size_t>(&C::index)},
  };
  reg::RegisterClass<C>(db, "QX::EventFunctors::FunctorBase", {}, fields);
}

void RegisterKeyControlSettings(rtti_container& db) {
  using C = QX::KeyControlSettings;
  // The eleven bindings are all int, so the compiler cannot tell LeftKey from RightKey if a row is
  // miscopied. A new control has to be given its own row here, or it will be missing for code that
  // walks the settings by name.
  const reg::FieldRow fields[] = {
    {"UpKey", "int", reg::FieldOf<C, int>(&C::UpKey)},
    {"DownKey", "int", reg::FieldOf<C, int>(&C::DownKey)},
    {"LeftKey", "int", reg::FieldOf<C, int>(&C::LeftKey)},
    {"RightKey", "int", reg::FieldOf<C, int>(&C::RightKey)},
    {"R_GrappleKey", "int", reg::FieldOf<C, int>(&C::R_GrappleKey)},
    {"L_GrappleKey", "int", reg::FieldOf<C, int>(&C::L_GrappleKey)},
    {"AttackKey", "int", reg::FieldOf<C, int>(&C::AttackKey)},
    {"JumpKey", "int", reg::FieldOf<C, int>(&C::JumpKey)},
    {"DashKey", "int", reg::FieldOf<C, int>(&C::DashKey)},
    {"PauseKey", "int", reg::FieldOf<C, int>(&C::PauseKey)},
    {"AutoplayKey", "int", reg::FieldOf<C, int>(&C::AutoplayKey)},
  };
  reg::RegisterClass<C>(db, "QX::KeyControlSettings", {}, fields);
}

void RegisterGamePadControlSettings(rtti_container& db) {
  using C = QX::GamePadControlSettings;
  // ControllerType stands beside the axes and buttons with the same int type, so code that loops
  // over every row and treats it as an input number would take this one along too.
  const reg::FieldRow fields[] = {
    {"MovementHorizontal", "int", reg::FieldOf<C, int>(&C::MovementHorizontal)},
    {"MovementVertical", "int", reg::FieldOf<C, int>(&C::MovementVertical)},
    {"R_GrappleButton", "int", reg::FieldOf<C, int>(&C::R_GrappleButton)},
    {"L_GrappleButton", "int", reg::FieldOf<C, int>(&C::L_GrappleButton)},
    {"DashButton", "int", reg::FieldOf<C, int>(&C::DashButton)},
    {"AttackButton", "int", reg::FieldOf<C, int>(&C::AttackButton)},
    {"JumpButton", "int", reg::FieldOf<C, int>(&C::JumpButton)},
    {"PauseButton", "int", reg::FieldOf<C, int>(&C::PauseButton)},
    {"ControllerType", "int", reg::FieldOf<C, int>(&C::ControllerType)},
  };
  reg::RegisterClass<C>(db, "QX::GamePadControlSettings", {}, fields);
}

void RegisterSoundSettings(rtti_container& db) {
  using C = QX::SoundSettings;
  // The volumes are bare floats and the rows state no limits. A value that needs clamping has to
  // be clamped by whoever writes or uses it.
  const reg::FieldRow fields[] = {
    {"MusicVolume", "float", reg::FieldOf<C, float>(&C::MusicVolume)},
    {"SFXVolume", "float", reg::FieldOf<C, float>(&C::SFXVolume)},
    {"MasterVolume", "float", reg::FieldOf<C, float>(&C::MasterVolume)},
  };
  reg::RegisterClass<C>(db, "QX::SoundSettings", {}, fields);
}

void RegisterGeneralSettings(rtti_container& db) {
  using C = QX::GeneralSettings;
  // The aspect ratio is a member of its own beside ResolutionType, so writing one by name does not
  // recompute the other: if ResolutionType is changed while aspectRatio holds 1.7777778, it goes
  // on holding that. FPS is a double where aspectRatio is a float, so the type text and the
  // template argument differ between these rows and should not be copied blindly.
  const reg::FieldRow fields[] = {
    {"FullScreen", "bool", reg::FieldOf<C, bool>(&C::FullScreen)},
    {"Lights_HQ", "bool", reg::FieldOf<C, bool>(&C::Lights_HQ)},
    {"Particles_HQ", "bool", reg::FieldOf<C, bool>(&C::Particles_HQ)},
    {"DifficultySetting", "int", reg::FieldOf<C, int>(&C::DifficultySetting)},
    {"ResolutionType", "int", reg::FieldOf<C, int>(&C::ResolutionType)},
    {"aspectRatio", "float", reg::FieldOf<C, float>(&C::aspectRatio)},
    {"pixelsPerUnit", "int", reg::FieldOf<C, int>(&C::pixelsPerUnit)},
    {"FPS", "double", reg::FieldOf<C, double>(&C::FPS)},
  };
  reg::RegisterClass<C>(db, "QX::GeneralSettings", {}, fields);
}

// The class is nested, and its registered name spells out the whole path through QX::TemplateMeta,
// in the same way as for the memory and functor classes.
void RegisterTemplateMetaSink(rtti_container& db) {
  using C = QX::TemplateMeta::sink;
  reg::RegisterClass<C>(db, "QX::TemplateMeta::sink", {}, {});
}

void RegisterTagSystem(rtti_container& db) {
  using C = QX::TagSystem;
  // As bound, Get returns its vector by value, so adding to or clearing the result does not change
  // what the tag system holds; Add and Remove are the way to do that. Both take the string first
  // and the handle second.
  const reg::MethodRow methods[] = {
    {"Get (std::string)", "std::vector<GameObjHandle>", reg::BindMethodAs<C, std::vector<GameObjHandle>(std::string), &C::Get>()},
    {"Remove (std::string,GameObjHandle)", "void", reg::BindMethodAs<C, void(std::string, GameObjHandle), &C::Remove>()},
    {"Add (std::string,GameObjHandle)", "void", reg::BindMethodAs<C, void(std::string, GameObjHandle), &C::Add>()},
  };
  reg::RegisterClass<C>(db, "QX::TagSystem", methods, {});
}

// The value is one member made of two 64-bit halves, 2 x 64 = 128 bits. Code that reads it by name
// gets a two-component glm vector and has to handle both halves, since comparing only one would
// treat different values as equal.
void RegisterUint_128(rtti_container& db) {
  using C = QX::uint_128;
  const reg::FieldRow fields[] = {
    {"part", "glm::tvec2<uint64_t>", reg::FieldOf<C, glm::tvec2<uint64_t>>(&C::part)},
  };
  reg::RegisterClass<C>(db, "QX::uint_128", {}, fields);
}

// Only randomize is listed. The table has no row that reads or sets the value, so code going by
// name can call for a new one but cannot restore an earlier one.
void RegisterObject_ID(rtti_container& db) {
  using C = QX::Object_ID;
  const reg::MethodRow methods[] = {
    {"randomize ()", "void", reg::BindMethodAs<C, void(), &C::randomize>()},
  };
  reg::RegisterClass<C>(db, "QX::Object_ID", methods, {});
}

void RegisterUint_128hash(rtti_container& db) {
  using C = QX::uint_128hash;
  reg::RegisterClass<C>(db, "QX::uint_128hash", {}, {});
}

void RegisterObject(rtti_container& db) {
  using C = QX::Object;
  // Several names appear twice with different signatures, so the parameter types in the text are
  // part of what tells rows apart. The getter of the Name property is the SetName_vprop overload
  // without parameters and the setter is the one taking a string; the attribute decides the role,
  // not the method's name. Tag Argument works the same way with GetTagArgument_vprop. The Button
  // rows are all void and take nothing, since a press has no argument to supply. AddTag and
  // RemoveTag therefore carry a button on the empty form only. For GetComponent, the int form uses
  // a captureless lambda that casts to ComponentType: 3 is passed on as
  // static_cast<ComponentType>(3), with no range check before the call.
  const reg::MethodRow methods[] = {
    {"SetName_vprop ()", "std::string", reg::BindMethodAs<C, std::string(), QX_REFLECT_METHOD(SetName_vprop)>(), {reg::Getter<"Name">}},
    {"SetName_vprop (std::string)", "void", reg::BindMethodAs<C, void(std::string), QX_REFLECT_METHOD(SetName_vprop)>(), {reg::Setter<"Name">}},
    {"SetArchetypeName_vprop (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetArchetypeName_vprop>(), {reg::Setter<"Archetype Name">}},
    {"GetArchetypeName_vprop ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetArchetypeName_vprop>(), {reg::Getter<"Archetype Name">}},
    {"UpdateArchetype ()", "void", reg::BindMethodAs<C, void(), &C::UpdateArchetype>(), {reg::Button<"Update Archetype Brothers">}},
    {"ResetToArchetype ()", "void", reg::BindMethodAs<C, void(), &C::ResetToArchetype>(), {reg::Button<"Reset this to Archetype">}},
    {"GetTagArgument_vprop ()", "std::string", reg::BindMethodAs<C, std::string(), QX_REFLECT_METHOD(GetTagArgument_vprop)>(), {reg::Getter<"Tag Argument">}},
    {"GetTagArgument_vprop (std::string)", "void", reg::BindMethodAs<C, void(std::string), QX_REFLECT_METHOD(GetTagArgument_vprop)>(), {reg::Setter<"Tag Argument">}},
    {"PrintTags ()", "void", reg::BindMethodAs<C, void(), &C::PrintTags>(), {reg::Button<"Print Tags">}},
    {"AddTag ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(AddTag)>(), {reg::Button<"Add Tag">}},
    {"RemoveTag ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(RemoveTag)>(), {reg::Button<"Remove Tag">}},
    {"SetName (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetName>()},
    {"GetSpace ()", "SpaceHandle", reg::BindMethodAs<C, SpaceHandle(), &C::GetSpace>()},
    {"GetGameSession ()", "QX::GameSession *", reg::BindMethodAs<C, QX::GameSession *(), &C::GetGameSession>()},
    {"InitializeObject ()", "void", reg::BindMethodAs<C, void(), &C::InitializeObject>()},
    {"Delete ()", "void", reg::BindMethodAs<C, void(), &C::Delete>()},
    {"GetComponent (int)", "QX::Component *", reg::BindMethodAs<C, QX::Component *(int), [](Object& object, int type) { return object.GetComponent(static_cast<ComponentType>(type)); }>()},
    {"GetComponent (QX::ComponentType)", "QX::Component *", reg::BindMethodAs<C, QX::Component *(QX::ComponentType), QX_REFLECT_METHOD(GetComponent)>()},
    {"AddChild (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::AddChild>()},
    {"AddChildLocal (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::AddChildLocal>()},
    {"RemoveChild (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::RemoveChild>()},
    {"CleanChildren ()", "void", reg::BindMethodAs<C, void(), &C::CleanChildren>()},
    {"GetParent ()", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(), &C::GetParent>()},
    {"FindRootParent ()", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(), &C::FindRootParent>()},
    {"AddEventFunctorHandle (EventFunctors::FunctorHandle)", "void", reg::BindMethodAs<C, void(EventFunctors::FunctorHandle), &C::AddEventFunctorHandle>()},
    {"ComponentLookupExtensionProperty (lua_State *)", "int", reg::BindMethodAs<C, int(lua_State *), &C::ComponentLookupExtensionProperty>()},
    {"AddTag (std::string)", "void", reg::BindMethodAs<C, void(std::string), QX_REFLECT_METHOD(AddTag)>()},
    {"RemoveTag (std::string)", "void", reg::BindMethodAs<C, void(std::string), QX_REFLECT_METHOD(RemoveTag)>()},
    {"HasTag (std::string)", "bool", reg::BindMethodAs<C, bool(std::string), &C::HasTag>()},
    {"GetInstanceOf ()", "const QX::ArchetypeAsset *", reg::BindMethodAs<C, const QX::ArchetypeAsset *(), &C::GetInstanceOf>()},
  };
  // The functor handles are exposed as the vector itself. Changing it through this row does not go
  // through AddEventFunctorHandle, so any work done there is skipped.
  const reg::FieldRow fields[] = {
    {"serializable", "bool", reg::FieldOf<C, bool>(&C::serializable)},
    {"EventFunctorHandles", "std::vector<EventFunctors::FunctorHandle>", reg::FieldOf<C, std::vector<EventFunctors::FunctorHandle>>(&C::EventFunctorHandles)},
  };
  // This is one of the few calls in the group that pass both lists; the arrays are different row
  // types, so exchanging them would not compile.
  reg::RegisterClass<C>(db, "QX::Object", methods, fields);
}

void RegisterMemoryScratchPad(rtti_container& db) {
  using C = QX::Memory::ScratchPad;
  // Allocate takes a size and returns untyped memory, and Deallocate takes the pointer alone, so
  // the size is not handed back. The caller has to keep the pointer it was given, and a void *
  // tells it nothing of what was built there or whether a destructor still has to run.
  const reg::MethodRow methods[] = {
    {"Allocate (size_t)", "void *", reg::BindMethodAs<C, void *(size_t), &C::Allocate>()},
    {"Deallocate (void *)", "void", reg::BindMethodAs<C, void(void *), &C::Deallocate>()},
    {"GetBlockSize ()", "size_t", reg::BindMethodAs<C, size_t(), &C::GetBlockSize>()},
  };
  reg::RegisterClass<C>(db, "QX::Memory::ScratchPad", methods, {});
}

void RegisterSpace(rtti_container& db) {
  using C = QX::Space;
  // InstantiateArchetype appears three times over one full signature. With the asset alone, the
  // binding adds ZeroPosition and true; with a position it adds true; with all three the caller
  // decides. A call with (asset, p) thus acts as (asset, p, true). ZeroPosition is passed by
  // address and needs static storage, while true is passed as a value. C++ drops const on a
  // by-value parameter from a function's type, so const glm::vec2 shows only in the text.
  // convertScreenToWorld takes ints and getMouseScreenPos returns floats: 100.7 passed on becomes
  // 100.
  const reg::MethodRow methods[] = {
    {"Load ()", "void", reg::BindMethodAs<C, void(), &C::Load>()},
    {"Reset ()", "void", reg::BindMethodAs<C, void(), &C::Reset>()},
    {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
    {"Pause ()", "void", reg::BindMethodAs<C, void(), &C::Pause>()},
    {"Unpause ()", "void", reg::BindMethodAs<C, void(), &C::Unpause>()},
    {"IsSpaceDead ()", "bool", reg::BindMethodAs<C, bool(), &C::IsSpaceDead>()},
    {"GetGameSession ()", "QX::GameSession *", reg::BindMethodAs<C, QX::GameSession *(), &C::GetGameSession>()},
    {"GetElapsedTime ()", "float", reg::BindMethodAs<C, float(), &C::GetElapsedTime>()},
    {"GetIsPaused ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsPaused>()},
    {"IsPaused ()", "bool", reg::BindMethodAs<C, bool(), &C::IsPaused>()},
    {"CreateObject (const std::string)", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(reg::Kept<std::string>), &C::CreateObject>()},
    {"CreateObjectFromArchetype (const std::string)", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(reg::Kept<std::string>), QX_REFLECT_METHOD(CreateObjectFromArchetype)>()},
    {"CreateObjectFromArchetype (const QX::ArchetypeAsset *)", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(const QX::ArchetypeAsset *), QX_REFLECT_METHOD(CreateObjectFromArchetype)>()},
    {"ResetAllArchetypeInstances (QX::ArchetypeAsset *)", "void", reg::BindMethodAs<C, void(QX::ArchetypeAsset *), &C::ResetAllArchetypeInstances>()},
    {"InstantiateArchetype (const QX::ArchetypeAsset *)", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(const QX::ArchetypeAsset *), QX_REFLECT_METHOD(InstantiateArchetype), &ZeroPosition, true>()},
    {"InstantiateArchetype (const QX::ArchetypeAsset *,const glm::vec2)", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(const QX::ArchetypeAsset *, const glm::vec2), QX_REFLECT_METHOD(InstantiateArchetype), true>()},
    {"InstantiateArchetype (const QX::ArchetypeAsset *,const glm::vec2,bool)", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(const QX::ArchetypeAsset *, const glm::vec2, bool), QX_REFLECT_METHOD(InstantiateArchetype)>()},
    {"getCameraBoundingCircle ()", "Phys::BoundingCircle", reg::BindMethodAs<C, Phys::BoundingCircle(), &C::getCameraBoundingCircle>()},
    {"convertScreenToWorld (int,int)", "glm::vec2", reg::BindMethodAs<C, glm::vec2(int, int), &C::convertScreenToWorld>()},
    {"getMouseScreenPos ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::getMouseScreenPos>()},
    {"getMouseWorldPos ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::getMouseWorldPos>()},
    {"addSpriteToRender (QX::Sprite *)", "void", reg::BindMethodAs<C, void(QX::Sprite *), &C::addSpriteToRender>()},
    {"UpdateRendererWithParticleSystems ()", "void", reg::BindMethodAs<C, void(), &C::UpdateRendererWithParticleSystems>()},
    {"RenderSpace ()", "void", reg::BindMethodAs<C, void(), &C::RenderSpace>()},
    {"RenderSpaceNoClear ()", "void", reg::BindMethodAs<C, void(), &C::RenderSpaceNoClear>()},
    {"RenderGridlinesBack ()", "void", reg::BindMethodAs<C, void(), &C::RenderGridlinesBack>()},
    {"GetPhysicsSim ()", "Phys::PhysicsSimulation *", reg::BindMethodAs<C, Phys::PhysicsSimulation *(), &C::GetPhysicsSim>()},
    {"GetSoundSpace ()", "QX::AudioSystem *", reg::BindMethodAs<C, QX::AudioSystem *(), &C::GetSoundSpace>()},
    {"GetUIManager ()", "UI_ManagerHandle", reg::BindMethodAs<C, UI_ManagerHandle(), &C::GetUIManager>()},
    {"SetUIManager (UI_ManagerHandle)", "void", reg::BindMethodAs<C, void(UI_ManagerHandle), &C::SetUIManager>()},
  };
  // Writes through these rows touch one member each. A new viewPos does not rebuild viewMat or
  // actual_view, which keep their numbers until other code computes them again. Only renderer
  // carries reg::Property. The objs_by_name map is unordered, so walking it gives no dependable
  // order, and inserting into it through the row runs none of the creation methods above.
  const reg::FieldRow fields[] = {
    {"timeScale", "float", reg::FieldOf<C, float>(&C::timeScale)},
    {"name", "std::string", reg::FieldOf<C, std::string>(&C::name)},
    {"particleCache", "QX::ParticleCache", reg::FieldOf<C, QX::ParticleCache>(&C::particleCache)},
    {"camera", "GameObjHandle", reg::FieldOf<C, GameObjHandle>(&C::camera)},
    {"viewPos", "glm::vec3", reg::FieldOf<C, glm::vec3>(&C::viewPos)},
    {"viewScale", "glm::vec3", reg::FieldOf<C, glm::vec3>(&C::viewScale)},
    {"viewRot", "float", reg::FieldOf<C, float>(&C::viewRot)},
    {"ortho", "glm::mat4", reg::FieldOf<C, glm::mat4>(&C::ortho)},
    {"viewMat", "glm::mat4", reg::FieldOf<C, glm::mat4>(&C::viewMat)},
    {"actual_view", "glm::mat4", reg::FieldOf<C, glm::mat4>(&C::actual_view)},
    {"clearColor", "glm::vec4", reg::FieldOf<C, glm::vec4>(&C::clearColor)},
    {"renderer", "QX::DeferredRenderer", reg::FieldOf<C, QX::DeferredRenderer>(&C::renderer), {reg::Property}},
    {"objectManager", "Memory::Manager<Object>", reg::FieldOf<C, Memory::Manager<Object>>(&C::objectManager)},
    {"sp", "Memory::ScratchPad *", reg::FieldOf<C, Memory::ScratchPad *>(&C::sp)},
    {"objs_by_name", "std::unordered_map<std::string, GameObjHandle>", reg::FieldOf<C, std::unordered_map<std::string, GameObjHandle>>(&C::objs_by_name)},
  };
  // The space passes both tables but no dependency list, so the optional fifth argument takes its
  // default.
  reg::RegisterClass<C>(db, "QX::Space", methods, fields);
}

void RegisterHideMouse(rtti_container& db) {
  using C = QX::HideMouse;
  // Update takes its float directly, where the logic update event carries dt as a member, so a
  // caller going by name has to take the number out of an event before passing it here.
  const reg::MethodRow methods[] = {
    {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
  };
  reg::RegisterClass<C>(db, "QX::HideMouse", methods, {});
}

}  // namespace rtti::content
