// The stretch of the registration from the collider to the material: the collider and its record, sprite animation, scripts, the autoplay machine, the timer, event listeners, rumble, the settings records, the asset bases and the material, in registration order: each
// type with its methods, then its fields.
#include "core/EventFunctors.h"
#include "core/Settings.h"
#include "core/TemplateMeta.h"
#include "core/Timer.h"
#include "gameplay/player/AutoplayStateMachine.h"
#include "graphics/RumbleManager.h"
#include "graphics/SpriteAnimation.h"
#include "physics/Collider.h"
#include "scripting/LuaScript.h"
#include "scripting/ScriptComponent.h"
#include "serialization/AssetBase.h"
#include "serialization/Assets.h"
#include "serialization/Material.h"
#include "serialization/PhysColliderProxyObject.h"
#include "ui/UI_Manager.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Fills the reflection database with one entry per type, so that methods and fields can be found
// through text names rather than C++ symbols. Each block aliases its type as C, builds local
// tables of rows, and passes them to reg::RegisterClass together with db, the one object that the
// blocks share. A row pairs hand-written text with a typed binding: the compiler checks the
// binding against the class but can't check the text, so both must be edited together. The block
// scopes let the names C, methods and fields be reused, and they end the life of the tables, so
// nothing may keep a pointer to a row once its block closes.
void RegisterColliderThroughMaterial(rtti_container& db) {
  {  // QX::Collider
    using C = QX::Collider;
    // A getter and a setter form one property by carrying the same label, not by having similar
    // method names: vpropGetColliderName and vpropSetColliderByName meet under "Collider". The
    // layer labels need care, since "Ignore Layer" goes through the ColLayer pair and "Collision
    // Layer" through the SelfLayer pair. vpropRotation is both getter and setter, so a bare
    // &C::vpropRotation would not pick one overload; those two rows use QX_REFLECT_METHOD, with
    // the signature in BindMethodAs telling them apart. Ghost, ellipse and event sending also have
    // untagged accessors further down, which are registered as plain methods and not as halves of
    // a property.
    const reg::MethodRow methods[] = {
      {"vpropGetColliderName ()", "std::string", reg::BindMethodAs<C, std::string(), &C::vpropGetColliderName>(), {reg::Getter<"Collider">}},
      {"vpropSetColliderByName (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::vpropSetColliderByName>(), {reg::Setter<"Collider">}},
      {"vpropGetTlateOff ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vpropGetTlateOff>(), {reg::Getter<"Translation Offset">}},
      {"vpropSetTlateOff (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vpropSetTlateOff>(), {reg::Setter<"Translation Offset">}},
      {"vpropGetScaleOff ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::vpropGetScaleOff>(), {reg::Getter<"Scale Offset">}},
      {"vpropSetScaleOff (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::vpropSetScaleOff>(), {reg::Setter<"Scale Offset">}},
      {"vpropRotation ()", "float", reg::BindMethodAs<C, float(), QX_REFLECT_METHOD(vpropRotation)>(), {reg::Getter<"Rotation Offset">}},
      {"vpropRotation (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(vpropRotation)>(), {reg::Setter<"Rotation Offset">}},
      {"vpropGetSendsEvents ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetSendsEvents>(), {reg::Getter<"SendsEvents">}},
      {"vpropSetSendsEvents (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetSendsEvents>(), {reg::Setter<"SendsEvents">}},
      {"vpropGetGhost ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetGhost>(), {reg::Getter<"Ghost">}},
      {"vpropSetGhost (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetGhost>(), {reg::Setter<"Ghost">}},
      {"vpropGetEllipse ()", "bool", reg::BindMethodAs<C, bool(), &C::vpropGetEllipse>(), {reg::Getter<"Ellipse">}},
      {"vpropSetEllipse (bool)", "void", reg::BindMethodAs<C, void(bool), &C::vpropSetEllipse>(), {reg::Setter<"Ellipse">}},
      {"vpropGetColLayer ()", "std::string", reg::BindMethodAs<C, std::string(), &C::vpropGetColLayer>(), {reg::Getter<"Ignore Layer">}},
      {"vpropSetColLayer (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::vpropSetColLayer>(), {reg::Setter<"Ignore Layer">}},
      {"vpropGetSelfLayer ()", "std::string", reg::BindMethodAs<C, std::string(), &C::vpropGetSelfLayer>(), {reg::Getter<"Collision Layer">}},
      {"vpropSetSelfLayer (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::vpropSetSelfLayer>(), {reg::Setter<"Collision Layer">}},
      {"ignoreObj (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::ignoreObj>()},
      {"unignoreObj (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::unignoreObj>()},
      {"getColliderName ()", "std::string", reg::BindMethodAs<C, std::string(), &C::getColliderName>()},
      {"getIsColliding ()", "bool", reg::BindMethodAs<C, bool(), &C::getIsColliding>()},
      {"setGhost (bool)", "void", reg::BindMethodAs<C, void(bool), &C::setGhost>()},
      {"setEllipse (bool)", "void", reg::BindMethodAs<C, void(bool), &C::setEllipse>()},
      {"getIsEllipse ()", "bool", reg::BindMethodAs<C, bool(), &C::getIsEllipse>()},
      {"getSendEvents ()", "bool", reg::BindMethodAs<C, bool(), &C::getSendEvents>()},
      {"setSendEvents (bool)", "void", reg::BindMethodAs<C, void(bool), &C::setSendEvents>()},
      {"getGhost ()", "bool", reg::BindMethodAs<C, bool(), &C::getGhost>()},
      {"get_aabb ()", "Phys::AABB", reg::BindMethodAs<C, Phys::AABB(), &C::get_aabb>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"onLogicUpdate (const QX::LogicUpdateEvent *)", "void", reg::BindMethodAs<C, void(const QX::LogicUpdateEvent *), &C::onLogicUpdate>()},
    };
    // The dependency is given as the text "QX::Transform", not as a C++ type, so a renamed or
    // misspelled class would still compile here. The empty braces stand for the field table: the
    // collider's state is exposed through its methods alone.
    reg::RegisterClass<C>(db, "QX::Collider", methods, {}, reg::Dependencies<C, "QX::Transform">);
  }
  {  // QX::PhysColliderProxyObject
    using C = QX::PhysColliderProxyObject;
    // The nine fields correspond to the nine labelled properties of the collider, but as plain
    // data with no accessor between. The layers differ in form: here they are Phys::ColLayerMask
    // values, while the collider's property methods take and return them as std::string. A new
    // collider property that must also be carried by this record needs a row in both tables.
    const reg::FieldRow fields[] = {
      {"tl_offs", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::tl_offs)},
      {"scl_offs", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::scl_offs)},
      {"rot_offs", "float", reg::FieldOf<C, float>(&C::rot_offs)},
      {"ghost", "bool", reg::FieldOf<C, bool>(&C::ghost)},
      {"sendsEvents", "bool", reg::FieldOf<C, bool>(&C::sendsEvents)},
      {"slf_lyr", "Phys::ColLayerMask", reg::FieldOf<C, Phys::ColLayerMask>(&C::slf_lyr)},
      {"ellipse", "bool", reg::FieldOf<C, bool>(&C::ellipse)},
      {"col_nm", "std::string", reg::FieldOf<C, std::string>(&C::col_nm)},
      {"ign_lyr", "Phys::ColLayerMask", reg::FieldOf<C, Phys::ColLayerMask>(&C::ign_lyr)},
    };
    // The method table is the third argument and the field table the fourth, so a type with only
    // fields must pass empty braces first.
    reg::RegisterClass<C>(db, "QX::PhysColliderProxyObject", {}, fields);
  }
  {  // QX::AnimFrame
    using C = QX::AnimFrame;
    // Both members are glm::vec2, so exchanging the two member pointers would still compile and a
    // lookup of "uv" would then reach the size. The name at the start of a row and the pointer at
    // its end have to be kept in step by hand.
    const reg::FieldRow fields[] = {
      {"uv", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::uv)},
      {"size", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::size)},
    };
    reg::RegisterClass<C>(db, "QX::AnimFrame", {}, fields);
  }
  {  // QX::SpriteAnimation
    using C = QX::SpriteAnimation;
    // The label "Frame Duration" is served by GetFrameRate and SetFrameRate, so code that goes by
    // labels and code that goes by method names see different words for one value. The start and
    // end frame getters are bound as returning int while their setters take unsigned int, so a
    // generic caller can't assume that both halves of a property use one type.
    // SetAnimationWithOffset is bound with seven arguments and with none, each through
    // QX_REFLECT_METHOD. The seven-argument form has four leading ints where SetAnimation has two,
    // so their argument lists are not interchangeable.
    const reg::MethodRow methods[] = {
      {"GetPlaying ()", "bool", reg::BindMethodAs<C, bool(), &C::GetPlaying>(), {reg::Getter<"Playing">}},
      {"SetPlaying (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetPlaying>(), {reg::Setter<"Playing">}},
      {"GetFrameDivX ()", "int", reg::BindMethodAs<C, int(), &C::GetFrameDivX>(), {reg::Getter<"Horizontal Frames">}},
      {"SetFrameDivX (int)", "void", reg::BindMethodAs<C, void(int), &C::SetFrameDivX>(), {reg::Setter<"Horizontal Frames">}},
      {"GetFrameDivY ()", "int", reg::BindMethodAs<C, int(), &C::GetFrameDivY>(), {reg::Getter<"Vertical Frames">}},
      {"SetFrameDivY (int)", "void", reg::BindMethodAs<C, void(int), &C::SetFrameDivY>(), {reg::Setter<"Vertical Frames">}},
      {"GetPixOffset ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetPixOffset>(), {reg::Getter<"Offset In Pixels">}},
      {"SetPixOffset (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetPixOffset>(), {reg::Setter<"Offset In Pixels">}},
      {"GetFrameRate ()", "float", reg::BindMethodAs<C, float(), &C::GetFrameRate>(), {reg::Getter<"Frame Duration">}},
      {"SetFrameRate (float)", "void", reg::BindMethodAs<C, void(float), &C::SetFrameRate>(), {reg::Setter<"Frame Duration">}},
      {"GetStartFrame ()", "int", reg::BindMethodAs<C, int(), &C::GetStartFrame>(), {reg::Getter<"Start Frame">}},
      {"SetStartFrame (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::SetStartFrame>(), {reg::Setter<"Start Frame">}},
      {"GetEndFrame ()", "int", reg::BindMethodAs<C, int(), &C::GetEndFrame>(), {reg::Getter<"End Frame">}},
      {"SetEndFrame (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::SetEndFrame>(), {reg::Setter<"End Frame">}},
      {"SetLooping (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetLooping>()},
      {"SetAnimationFrame (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::SetAnimationFrame>()},
      {"PlayAnimation ()", "void", reg::BindMethodAs<C, void(), &C::PlayAnimation>()},
      {"PauseAnimation ()", "void", reg::BindMethodAs<C, void(), &C::PauseAnimation>()},
      {"NextFrame ()", "void", reg::BindMethodAs<C, void(), &C::NextFrame>()},
      {"ResetAnimation ()", "void", reg::BindMethodAs<C, void(), &C::ResetAnimation>()},
      {"SetAnimation (int,int,float,unsigned int,unsigned int)", "void", reg::BindMethodAs<C, void(int, int, float, unsigned int, unsigned int), &C::SetAnimation>()},
      {"SetAnimationWithOffset (int,int,int,int,float,unsigned int,unsigned int)", "void", reg::BindMethodAs<C, void(int, int, int, int, float, unsigned int, unsigned int), QX_REFLECT_METHOD(SetAnimationWithOffset)>()},
      {"SetAnimationWithOffset ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(SetAnimationWithOffset)>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"EditorUpdate ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdate>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"IsDonePlaying ()", "bool", reg::BindMethodAs<C, bool(), &C::IsDonePlaying>()},
    };
    // No fields are registered, so reflection reaches the animation's state through the methods
    // above. Looping can be set this way but not read back, because SetLooping has no matching
    // getter row.
    reg::RegisterClass<C>(db, "QX::SpriteAnimation", methods, {});
  }
  {  // QX::LuaUtil::LuaScript
    using C = QX::LuaUtil::LuaScript;
    // None of these rows carries a tag, so they are reachable by signature text but take part in
    // no labelled property. That text includes the space before the parentheses, as in "Initialize
    // ()", and a lookup on the full text has to reproduce it.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"PushFunctionEnvironment ()", "void", reg::BindMethodAs<C, void(), &C::PushFunctionEnvironment>()},
    };
    // A luabridge::LuaRef keeps its value alive through the Lua registry and stays tied to the
    // state it was made from. Code that copies fenv_ref out through reflection therefore holds a
    // live reference, which has to be released before that Lua state is closed.
    const reg::FieldRow fields[] = {
      {"fenv_ref", "luabridge::LuaRef", reg::FieldOf<C, luabridge::LuaRef>(&C::fenv_ref)},
      {"L", "lua_State *", reg::FieldOf<C, lua_State *>(&C::L)},
    };
    reg::RegisterClass<C>(db, "QX::LuaUtil::LuaScript", methods, fields);
  }
  {  // QX::ScriptComponent
    using C = QX::ScriptComponent;
    // Scripts are named by std::string in AddScript, RemoveScript and PushScript, the same key
    // type as the map registered below. PushScript is the one row here that returns a result, a
    // bool, and the one that takes the lua_State to work with. In its signature text the
    // parameters are separated by a comma without a space, the form used by the other
    // multi-parameter rows too.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"AddScript (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::AddScript>()},
      {"RemoveScript (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::RemoveScript>()},
      {"PushScript (lua_State *,std::string)", "bool", reg::BindMethodAs<C, bool(lua_State *, std::string), &C::PushScript>()},
      {"ReloadScripts (bool)", "void", reg::BindMethodAs<C, void(bool), &C::ReloadScripts>()},
      {"Test ()", "void", reg::BindMethodAs<C, void(), &C::Test>()},
    };
    // The map holds LuaScript objects by value under unique string keys, so one component can't
    // hold two entries with the same name, and iteration order is unspecified. Erasing an entry
    // destroys its script object, which ends the validity of pointers to it. The type text spells
    // the element as LuaUtil::LuaScript, without the QX:: prefix under which that class is
    // registered above, so comparing the two texts directly finds no match.
    const reg::FieldRow fields[] = {
      {"lua_scripts", "std::unordered_map<std::string, LuaUtil::LuaScript>", reg::FieldOf<C, std::unordered_map<std::string, LuaUtil::LuaScript>>(&C::lua_scripts)},
    };
    reg::RegisterClass<C>(db, "QX::ScriptComponent", methods, fields);
  }
  {  // QX::AutoplayStateMachine
    using C = QX::AutoplayStateMachine;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
    };
    // The array length comes from State_ID::STATE_NUM, so adding an enumerator before it lengthens
    // the array with no edit here; the type text repeats that expression rather than a number. The
    // two State_ID rows end in true, and the empty braces before it are needed because row members
    // are filled by position and the tag list comes first. For tgt the text and the binding
    // differ: the text says "void *" while FieldOf binds a TransformHandle, so the C++ type can't
    // be worked out from the text.
    const reg::FieldRow fields[] = {
      {"states", "std::array<State, static_cast<size_t>(State_ID::STATE_NUM)>", reg::FieldOf<C, std::array<C::State, static_cast<size_t>(C::State_ID::STATE_NUM)>>(&C::states)},
      {"current_state", "QX::AutoplayStateMachine::State_ID", reg::FieldOf<C, QX::AutoplayStateMachine::State_ID>(&C::current_state), {}, true},
      {"prev_state", "QX::AutoplayStateMachine::State_ID", reg::FieldOf<C, QX::AutoplayStateMachine::State_ID>(&C::prev_state), {}, true},
      {"persist_current_state", "bool", reg::FieldOf<C, bool>(&C::persist_current_state)},
      {"scl", "glm::vec2", reg::FieldOf<C, glm::vec2>(&C::scl)},
      {"reset_time_jump", "bool", reg::FieldOf<C, bool>(&C::reset_time_jump)},
      {"cam_speed", "float", reg::FieldOf<C, float>(&C::cam_speed)},
      {"tgt", "void *", reg::FieldOf<C, TransformHandle>(&C::tgt)},
      {"some_random_per_state_val", "int", reg::FieldOf<C, int>(&C::some_random_per_state_val)},
    };
    reg::RegisterClass<C>(db, "QX::AutoplayStateMachine", methods, fields);
  }
  {  // QX::Timer
    using C = QX::Timer;
    // The conversion operator is registered like a named method, under the text "operator float
    // ()", which gives generic code a way to call what C++ code normally triggers implicitly. It
    // is bound through QX_REFLECT_METHOD rather than by a bare member address. GetTime and
    // GetPercentComplete also return float, so the return type alone doesn't tell these rows
    // apart.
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
    reg::RegisterClass<C>(db, "QX::Timer", methods, {});
  }
  {  // QX::EventFunctors::FunctorHandle
    using C = QX::EventFunctors::FunctorHandle;
    // RetargetFunctor takes two LuaRef values of the same type followed by the state, so
    // exchanging the first two arguments can't be caught by type checking. A caller going through
    // reflection has to supply them in the declared order.
    const reg::MethodRow methods[] = {
      {"RemoveFunctor ()", "void", reg::BindMethodAs<C, void(), &C::RemoveFunctor>()},
      {"RetargetFunctor (luabridge::LuaRef,luabridge::LuaRef,lua_State *)", "void", reg::BindMethodAs<C, void(luabridge::LuaRef, luabridge::LuaRef, lua_State *), &C::RetargetFunctor>()},
    };
    // The field is a raw pointer to the base type, so a reader gets an address and not a copy of
    // the functor. Its pointee type, FunctorBase, is registered in the next block, after this
    // handle, so code running during registration can't expect to find it yet.
    const reg::FieldRow fields[] = {
      {"functor", "QX::EventFunctors::FunctorBase *", reg::FieldOf<C, QX::EventFunctors::FunctorBase *>(&C::functor)},
    };
    reg::RegisterClass<C>(db, "QX::EventFunctors::FunctorHandle", methods, fields);
  }
  {  // QX::EventFunctors::FunctorBase
    using C = QX::EventFunctors::FunctorBase;
    // The type row passes empty braces for its tags so that the trailing true lands in the next
    // position, as in the state machine's State_ID rows. The index is a size_t, whose width
    // depends on the platform, so generic code should take the size from the bound type and not
    // assume that of an int.
    const reg::FieldRow fields[] = {
      {"type", "QX::EventType", reg::FieldOf<C, QX::EventType>(&C::type), {}, true},
      {"index", "size_t", reg::FieldOf<C, size_t>(&C::index)},
    };
    reg::RegisterClass<C>(db, "QX::EventFunctors::FunctorBase", {}, fields);
  }
  {  // QX::UI_Manager
    using C = QX::UI_Manager;
    // SetActiveCanvas is registered twice from one member function. The one-argument row adds
    // false to BindMethodAs as the value for the missing bool, so calling it with canvas X acts as
    // SetActiveCanvas(X, false); if the default in the class changes, this constant has to be
    // changed as well. Canvases are addressed in two ways: DeleteCanvasAtIndex takes an unsigned
    // int, while DeleteCanvasByType and the other selecting methods take a QX::CanvasID, so the
    // two kinds of number must not be mixed. The five event handlers take const pointers, which
    // lets them read an event but not alter it.
    const reg::MethodRow methods[] = {
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"GetCurrentCanvasIndex ()", "QX::CanvasID", reg::BindMethodAs<C, QX::CanvasID(), &C::GetCurrentCanvasIndex>()},
      {"GetCurrentCanvas ()", "QX::UI_CanvasLogic *", reg::BindMethodAs<C, QX::UI_CanvasLogic *(), &C::GetCurrentCanvas>()},
      {"AddCanvas (QX::UI_CanvasLogic *)", "bool", reg::BindMethodAs<C, bool(QX::UI_CanvasLogic *), &C::AddCanvas>()},
      {"SetStartingCanvas (QX::CanvasID)", "void", reg::BindMethodAs<C, void(QX::CanvasID), &C::SetStartingCanvas>()},
      {"DeleteCanvasAtIndex (unsigned int)", "void", reg::BindMethodAs<C, void(unsigned int), &C::DeleteCanvasAtIndex>()},
      {"DeleteCanvasByType (QX::CanvasID)", "void", reg::BindMethodAs<C, void(QX::CanvasID), &C::DeleteCanvasByType>()},
      {"SetActiveCanvas (QX::CanvasID)", "void", reg::BindMethodAs<C, void(QX::CanvasID), &C::SetActiveCanvas, false>()},
      {"SetActiveCanvas (QX::CanvasID,bool)", "void", reg::BindMethodAs<C, void(QX::CanvasID, bool), &C::SetActiveCanvas>()},
      {"SwitchingToCOD (const QX::ConfirmDestroyEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConfirmDestroyEvent *), &C::SwitchingToCOD>()},
      {"LeavingCOD (const QX::ConfirmDestroyResponseEvent *)", "void", reg::BindMethodAs<C, void(const QX::ConfirmDestroyResponseEvent *), &C::LeavingCOD>()},
      {"SetUp (const QX::CanvasInitializationEvent *)", "void", reg::BindMethodAs<C, void(const QX::CanvasInitializationEvent *), &C::SetUp>()},
      {"OnKeyDown (const QX::KeyPressedEvent *)", "void", reg::BindMethodAs<C, void(const QX::KeyPressedEvent *), &C::OnKeyDown>()},
      {"OnWindowClosed (const QX::WindowClosedEvent *)", "void", reg::BindMethodAs<C, void(const QX::WindowClosedEvent *), &C::OnWindowClosed>()},
      {"Print_Managed_Canvases ()", "void", reg::BindMethodAs<C, void(), &C::Print_Managed_Canvases>()},
      {"CanvasChangeEnter (QX::CanvasID)", "void", reg::BindMethodAs<C, void(QX::CanvasID), &C::CanvasChangeEnter>()},
      {"CanvasChangeLeave (QX::CanvasID)", "void", reg::BindMethodAs<C, void(QX::CanvasID), &C::CanvasChangeLeave>()},
    };
    // Only the component id is exposed as data; canvases are reached through the methods above.
    // The row has no tags, and its braces are there to keep the trailing true in the right
    // position.
    const reg::FieldRow fields[] = {
      {"component_id", "QX::ComponentType", reg::FieldOf<C, QX::ComponentType>(&C::component_id), {}, true},
    };
    reg::RegisterClass<C>(db, "QX::UI_Manager", methods, fields);
  }
  {  // QX::Input::Joystick::RumbleManager
    using C = QX::Input::Joystick::RumbleManager;
    // The left and right multipliers can each be read and written, but the combined setter has no
    // combined getter. Code that needs to restore both values has to read the two sides separately
    // before it calls setBothMotorMult, since they may differ.
    const reg::MethodRow methods[] = {
      {"getLeftMotorMult ()", "float", reg::BindMethodAs<C, float(), &C::getLeftMotorMult>()},
      {"getRightMotorMult ()", "float", reg::BindMethodAs<C, float(), &C::getRightMotorMult>()},
      {"setLeftMotorMult (float)", "void", reg::BindMethodAs<C, void(float), &C::setLeftMotorMult>()},
      {"setRightMotorMult (float)", "void", reg::BindMethodAs<C, void(float), &C::setRightMotorMult>()},
      {"setBothMotorMult (float)", "void", reg::BindMethodAs<C, void(float), &C::setBothMotorMult>()},
    };
    reg::RegisterClass<C>(db, "QX::Input::Joystick::RumbleManager", methods, {});
  }
  {  // QX::KeyControlSettings
    using C = QX::KeyControlSettings;
    // All eleven bindings are plain ints, so a row copied with its text changed but its member
    // pointer left alone would compile and make two names reach one key. Nothing in these rows
    // limits a value to a valid key or stops two actions from sharing one.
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
  {  // QX::GamePadControlSettings
    using C = QX::GamePadControlSettings;
    // Movement is described by two entries here, horizontal and vertical, where the keyboard
    // record has four separate keys, so the two records can't be matched row by row.
    // ControllerType sits among the button entries with the same int type, so code that walks
    // every int field as a button would pick it up too.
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
  {  // QX::SoundSettings
    using C = QX::SoundSettings;
    // The three volumes are separate floats, and the rows carry no tag or range. Writing one
    // through reflection changes that member alone and neither clamps it nor adjusts the other
    // two.
    const reg::FieldRow fields[] = {
      {"MusicVolume", "float", reg::FieldOf<C, float>(&C::MusicVolume)},
      {"SFXVolume", "float", reg::FieldOf<C, float>(&C::SFXVolume)},
      {"MasterVolume", "float", reg::FieldOf<C, float>(&C::MasterVolume)},
    };
    reg::RegisterClass<C>(db, "QX::SoundSettings", {}, fields);
  }
  {  // QX::GeneralSettings
    using C = QX::GeneralSettings;
    // The numeric types are mixed: aspectRatio is a float, FPS is a double and pixelsPerUnit is an
    // int. Generic code has to pick the access type from each row, because reading the double
    // through a float would give a wrong value. The difficulty and resolution choices are bound as
    // ints, so an out-of-range number isn't rejected by its type.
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
  {  // QX::AssetBase
    using C = QX::AssetBase;
    // The member is a const std::string, and the const is kept both in the type text and in the
    // binding. It can be read through reflection but must not be written, since changing a const
    // object is undefined behaviour in C++; the value is fixed when the asset is constructed.
    const reg::FieldRow fields[] = {
      {"filename_or_path", "const std::string", reg::FieldOf<C, const std::string>(&C::filename_or_path)},
    };
    reg::RegisterClass<C>(db, "QX::AssetBase", {}, fields);
  }
  {  // QX::ArchetypeAsset
    using C = QX::ArchetypeAsset;
    // Both tables are empty, so the type is registered by name without members of its own. The
    // filename_or_path row belongs to the AssetBase entry and is not repeated here.
    reg::RegisterClass<C>(db, "QX::ArchetypeAsset", {}, {});
  }
  {  // QX::TemplateMeta::sink
    using C = QX::TemplateMeta::sink;
    reg::RegisterClass<C>(db, "QX::TemplateMeta::sink", {}, {});
  }
  {  // QX::Material
    using C = QX::Material;
    // Getter and setter names are not spelled alike: dif_tex_get goes with diff_tex_set, and
    // em_tex_get with emm_tex_set, so the shared label is what ties each pair. Each Bind method is
    // registered with and without its int. The versions without it supply a constant: 0 for
    // diffuse, 1 for specular, 2 for normal and 3 for emissive, so "BindNormTex ()" acts as
    // BindNormTex(2). The four constants differ, and giving two maps the same one would make their
    // default calls use the same number. write_end carries the DestroyFunc tag, the only such row
    // in this function.
    const reg::MethodRow methods[] = {
      {"write_end ()", "void", reg::BindMethodAs<C, void(), &C::write_end>(), {reg::DestroyFunc}},
      {"dif_tex_get ()", "std::string", reg::BindMethodAs<C, std::string(), &C::dif_tex_get>(), {reg::Getter<"Diffuse Map">}},
      {"diff_tex_set (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::diff_tex_set>(), {reg::Setter<"Diffuse Map">}},
      {"spec_tex_get ()", "std::string", reg::BindMethodAs<C, std::string(), &C::spec_tex_get>(), {reg::Getter<"Specular Map">}},
      {"spec_tex_set (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::spec_tex_set>(), {reg::Setter<"Specular Map">}},
      {"norm_tex_get ()", "std::string", reg::BindMethodAs<C, std::string(), &C::norm_tex_get>(), {reg::Getter<"Normal Map">}},
      {"norm_tex_set (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::norm_tex_set>(), {reg::Setter<"Normal Map">}},
      {"em_tex_get ()", "std::string", reg::BindMethodAs<C, std::string(), &C::em_tex_get>(), {reg::Getter<"Emissive Map">}},
      {"emm_tex_set (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::emm_tex_set>(), {reg::Setter<"Emissive Map">}},
      {"BindDiffTex ()", "void", reg::BindMethodAs<C, void(), &C::BindDiffTex, 0>()},
      {"BindDiffTex (int)", "void", reg::BindMethodAs<C, void(int), &C::BindDiffTex>()},
      {"BindSpecTex ()", "void", reg::BindMethodAs<C, void(), &C::BindSpecTex, 1>()},
      {"BindSpecTex (int)", "void", reg::BindMethodAs<C, void(int), &C::BindSpecTex>()},
      {"BindNormTex ()", "void", reg::BindMethodAs<C, void(), &C::BindNormTex, 2>()},
      {"BindNormTex (int)", "void", reg::BindMethodAs<C, void(int), &C::BindNormTex>()},
      {"BindEmisTex ()", "void", reg::BindMethodAs<C, void(), &C::BindEmisTex, 3>()},
      {"BindEmisTex (int)", "void", reg::BindMethodAs<C, void(int), &C::BindEmisTex>()},
    };
    // The four floats are tagged as properties and bound straight to their members, with no setter
    // in between. The path strings are left untagged; the labelled map properties go through the
    // accessor methods instead, so writing a path here bypasses whatever the setter does. The
    // paths are listed with specular before diffuse, while the default numbers above start with
    // diffuse, so a row's position can't be used as a texture number.
    const reg::FieldRow fields[] = {
      {"shininess", "float", reg::FieldOf<C, float>(&C::shininess), {reg::Property}},
      {"emissiveness", "float", reg::FieldOf<C, float>(&C::emissiveness), {reg::Property}},
      {"normalness", "float", reg::FieldOf<C, float>(&C::normalness), {reg::Property}},
      {"specular_intensity", "float", reg::FieldOf<C, float>(&C::specular_intensity), {reg::Property}},
      {"spec_path", "std::string", reg::FieldOf<C, std::string>(&C::spec_path)},
      {"diff_path", "std::string", reg::FieldOf<C, std::string>(&C::diff_path)},
      {"norm_path", "std::string", reg::FieldOf<C, std::string>(&C::norm_path)},
      {"emis_path", "std::string", reg::FieldOf<C, std::string>(&C::emis_path)},
    };
    reg::RegisterClass<C>(db, "QX::Material", methods, fields);
  }
}

}  // namespace rtti::content
