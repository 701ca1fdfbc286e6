// The free and static functions other than the handle factories, in one run
// after them. A name listed more than once holds its overloads in this order;
// a shorter overload calls the same function with fixed trailing values.
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "LuaDiagnostics.h"
#include "LuaKeys.h"
#include "core/ComponentType.h"
#include "core/EventSys.h"
#include "core/SessionServices.h"
#include "core/MemoryManager.h"
#include "core/Object.h"
#include "core/ObjectID.h"
#include "core/Space.h"
#include "core/Timer.h"
#include "core/Tnt.h"
#include "gameplay/ObjectPresets.h"
#include "gameplay/level/flow/Sandbox.h"
#include "gameplay/player/AutoplayStateMachine.h"
#include "graphics/ColorConversion.h"
#include "graphics/CorrectionTexture.h"
#include "graphics/FramebufferWrapper.h"
#include "graphics/GLProgram.h"
#include "graphics/Input.h"
#include "graphics/debugRenderer.h"
#include "graphics/Joystick.h"
#include "graphics/RenderTexture.h"
#include "graphics/SkeletonController.h"
#include "graphics/Sprite.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "serialization/Material.h"

namespace rtti::content {
namespace {

using glm::vec2;
using glm::vec3;
using QX::GameObjHandle;
using QX::SpaceHandle;
using QX::TransformHandle;
using QX::ObjectPresets::ObjectType;
namespace ObjectPresets = QX::ObjectPresets;
using reg::BindAs;
using Strings = std::vector<std::string>;

// The float defaults of the shorter overloads (see FixedArgument).
constexpr float Fixed0_2() { return 0.2f; }
// Fills the last parameter of CastBeam in the overloads that leave it out. The defaults are
// functions because older C++ standards do not accept a float as a template argument, while the
// address of a function is accepted. In the four-argument CastBeam the fixed list supplies
// parameters five to nine: 0.2, three null pointers and 300.
constexpr float Fixed300() { return 300.0f; }
// Supplies x and y for a preset when the caller gives none. In the three-argument
// CreateBasicObject both come from here, while the overload with one more float fixes only y.
// Integer and bool defaults need no such function and are written as plain values, such as the 0
// for BindDefaultDiffTexture.
constexpr float Fixed0() { return 0.0f; }
// Has two unrelated uses: sx and sy of the presets, and the width of a debug line or the size of a
// debug point. Changing the number here moves both; if only one should change, give it a function
// of its own.
constexpr float Fixed1() { return 1.0f; }

// The debug drawing overloads take the points and the colour as loose floats.
void LineOnHandle(float x1, float y1, float x2, float y2, float r, float g, float b, SpaceHandle space, float width) {
  // The first seven arguments are all floats, so a swapped pair compiles without complaint. Their
  // order is start point, end point, colour: 0, 0, 10, 5, 1, 0, 0 draws from (0, 0) to (10, 5) in
  // the colour (1, 0, 0). The width stays last so that the shorter overload can fix it as a
  // trailing value.
  QX::DrawDebugLine(vec2(x1, y1), vec2(x2, y2), vec3(r, g, b), space, width);
}
// Takes two floats for the position, three for the colour, then the handle and the size. This
// order has to stay in step with the parameter text of the rows, because arguments are matched by
// position. The six-parameter overload adds Fixed1 as the seventh argument, so its points have
// size 1.
void PointOnHandle(float x, float y, float r, float g, float b, SpaceHandle space, float size) {
  QX::DrawDebugPoint(vec2(x, y), vec3(r, g, b), space, size);
}
// A host's null space pointer is refused before anything is drawn.
QX::Space& Checked(QX::Space* space) {
  // Throwing lets the callers use the result as a reference without a test of their own. Only null
  // is recognised; any other pointer must refer to a living Space, because its handle is read
  // next. The line and point wrappers share this message, so it does not tell which of them was
  // called.
  if (space == nullptr) throw std::invalid_argument("debug drawing was given a null QX::Space *");
  return *space;
}
// Has a name of its own instead of overloading LineOnHandle, so that &LineOnSpace stands for
// exactly one function when it is used as a template argument. Hosts still see both under the name
// QX::DrawDebugLine, where the parameter text, SpaceHandle or QX::Space *, tells them apart.
void LineOnSpace(float x1, float y1, float x2, float y2, float r, float g, float b, QX::Space* space, float width) {
  // Arguments are evaluated before a call is entered, so when Checked throws, DrawDebugLine does
  // not run at all. Otherwise the Space's own handle is passed on and the drawing call is the same
  // as in LineOnHandle.
  QX::DrawDebugLine(vec2(x1, y1), vec2(x2, y2), vec3(r, g, b), Checked(space).GetHandle(), width);
}
void PointOnSpace(float x, float y, float r, float g, float b, QX::Space* space, float size) {
  // Both point wrappers end in this same QX::DrawDebugPoint call and differ only in where the
  // handle comes from. A change to its arguments has to be made in PointOnHandle as well.
  QX::DrawDebugPoint(vec2(x, y), vec3(r, g, b), Checked(space).GetHandle(), size);
}

// The presets refuse a null name before anything is made.
GameObjHandle BasicObject(const char* name, SpaceHandle space, bool initialize, float x, float y, float sx, float sy) {
  // CheckedText is given the public name of the preset, not the wrapper's, so keep that text in
  // step with the row. The check finishes before CreateBasicObject is entered. The handle is this
  // function's own by-value parameter: moving from it takes nothing from the caller's variable,
  // but it must not be used after this call.
  return ObjectPresets::CreateBasicObject(reg::CheckedText(name, "QX::ObjectPresets::CreateBasicObject"),
                                          std::move(space), initialize, x, y, sx, sy);
}
// The order differs from BasicObject: the type comes first, the name third, and there is no
// initialize flag. The four trailing floats line up with the fixed values of the shorter rows.
// With three arguments they are 0, 0, 1, 1; with x given as 5 they are 5, 0, 1, 1.
GameObjHandle PresetObject(ObjectType type, SpaceHandle space, const char* name, float x, float y, float sx, float sy) {
  return ObjectPresets::CreatePresetObject(type, std::move(space),
                                           reg::CheckedText(name, "QX::ObjectPresets::CreatePresetObject"), x, y, sx, sy);
}

// The registered pools' pages all test a slot the same way, whatever they hold.
using PoolPage = QX::Memory::Manager<QX::Object>::Page;

// Adapts the push so that its row can offer a pointer to const. The type is not worked out from
// the component: the caller states it and it is passed on unchanged, so the two arguments have to
// belong together.
void PushComponent(const QX::Component* component, QX::ComponentType type, lua_State* L) {
  // The cast only drops const from the pointer type and copies nothing. Under the rules of C++,
  // writing through the result is undefined if the component itself was defined const, so pass
  // only components that were created as ordinary, changeable objects.
  QX::ComponentHelper::PushToLuaStack(const_cast<QX::Component*>(component), type, L);
}

// Expands to two rows for one pool, for void * and for char *, with no comma after the second, so
// each use adds its own. The argument must be a string literal: it is joined with its neighbours
// into one name, and the commas inside the quotes do not split the macro's arguments. "QX::Light,
// 60, 30, false" gives "QX::Memory::Manager<QX::Light, 60, 30,
// false>::Page_imp<false>::IsValidInstance". The text affects only the reported name, since the
// six pools' twelve rows all call through PoolPage.
#define QX_POOL_ROWS(pool)                                                                          \
  {"bool", "QX::Memory::Manager<" pool ">::Page_imp<false>::IsValidInstance", "(void *)",          \
   BindAs<bool(void*), QX_REFLECT_CALL(PoolPage::IsValidInstance)>()},                             \
  {"bool", "QX::Memory::Manager<" pool ">::Page_imp<false>::IsValidInstance", "(char *)",          \
   BindAs<bool(char*), QX_REFLECT_CALL(PoolPage::IsValidInstance)>()}

}  // namespace

// Builds one table of rows and passes it to reg::RegisterFunctions in a single call. A row holds
// the return type text, the qualified name, the parameter text and the calls made by BindAs. The
// function type given to BindAs lists what the host passes; template arguments after the function
// are the fixed trailing values. SetForward with two arguments thus calls the three-argument
// function with false at the end. The wrappers above stand in where the host's parameters differ
// from those of the engine function, or where a null must be refused first.
void RegisterFreeFunctions(rtti_container& db) {
  // The three owners' retargetings are one routine with one invoker.
  static constexpr const char* kRetargetParameters = "(luabridge::LuaRef,luabridge::LuaRef,int,lua_State *)";
  // One value is shared by the rows for QX::GameSession, QX::Object and QX::Space, because the
  // target sits in QX::EventSysBase and does not depend on the owner. Their RegisterEventTypes
  // rows are bound one by one, since each names a different EventSys instantiation. If an owner
  // ever needs its own retargeting, give its row a separate binding; editing this one changes all
  // three. The shared parameter text above must match the function type written here.
  const reg::FunctionCalls retarget =
      BindAs<void(luabridge::LuaRef, luabridge::LuaRef, int, lua_State*),
             &QX::EventSysBase::RetargetConnectionFunctorOnStack>();
  // The animation state's listener slot is filled with the engine's listener,
  // which reacts to nothing.
  static constexpr const char* kListenerParameters = "(spAnimationState *,spEventType,spTrackEntry *,spEvent *)";
  // The rows report this as QX::animation_state_listener although the function bound is
  // IgnoreAnimationEvent, so searching for the reported name does not lead to the code that runs.
  // Both closing rows use this one value, and their identical text is deliberate: dropping one
  // would change the set of overloads that hosts see.
  const reg::FunctionCalls listener = BindAs<void(spAnimationState*, spEventType, spTrackEntry*, spEvent*),
                                             &QX::detail::IgnoreAnimationEvent>();
  // Within a family of overloads, each longer row drops the first remaining fixed value. PlayCue
  // with two arguments adds true, 0.2 and false, with three it adds 0.2 and false, with four only
  // false. A new trailing parameter on the engine function therefore needs a value in all the
  // shorter rows. The default texture rows fix a different number for each kind: 0 for Diff, 1 for
  // Spec, 2 for Norm and 3 for Emis. Names overloaded by type, such as GetSign, go through
  // QX_REFLECT_CALL, since the address of an overloaded name does not by itself pick one function.
  const reg::FunctionRow rows[] = {
      {"void", "QX::ComponentHelper::PushToLuaStack", "(const QX::Component *,QX::ComponentType,lua_State *)",
       BindAs<void(const QX::Component*, QX::ComponentType, lua_State*), &PushComponent>()},
      {"bool", "QX::ComponentHelper::IsValidComponentId", "(QX::ComponentType)",
       BindAs<bool(QX::ComponentType), &QX::ComponentHelper::IsValidComponentId>()},
      {"QX::ComponentType", "QX::ComponentHelper::GetComponentID", "(const char *)",
       BindAs<QX::ComponentType(const char*), QX_REFLECT_CALL(QX::ComponentHelper::GetComponentID)>()},
      {"QX::ComponentType", "QX::ComponentHelper::GetComponentID", "(std::string)",
       BindAs<QX::ComponentType(std::string), QX_REFLECT_CALL(QX::ComponentHelper::GetComponentID)>()},
      {"void", "QX::Sprite::AttemptToFixZLayers", "()", BindAs<void(), &QX::Sprite::AttemptToFixZLayers>()},
      QX_POOL_ROWS("QX::Light, 60, 30, false"),
      QX_POOL_ROWS("Phys::RigidBody, 100, 4096, false"),
      QX_POOL_ROWS("Phys::PhysCollider, 120, 4096, false"),
      QX_POOL_ROWS("Phys::Ellipse, 40, 128, false"),
      QX_POOL_ROWS("Phys::Polygon, 72, 4096, false"),
      QX_POOL_ROWS("QX::Object, 776, 30, false"),
      {"int", "QX::Memory::PaddedSize", "(int)", BindAs<int(int), &QX::Memory::PaddedSize>()},

      {"glm::vec3", "QX::tnt::normalize", "(glm::vec3)", BindAs<vec3(vec3), QX_REFLECT_CALL(QX::tnt::normalize)>()},
      {"glm::vec2", "QX::tnt::normalize", "(glm::vec2)", BindAs<vec2(vec2), QX_REFLECT_CALL(QX::tnt::normalize)>()},
      {"void", "QX::tnt::SetForward", "(TransformHandle,glm::vec2)",
       BindAs<void(TransformHandle, vec2), &QX::tnt::SetForward, false>()},
      {"void", "QX::tnt::SetForward", "(TransformHandle,glm::vec2,bool)",
       BindAs<void(TransformHandle, vec2, bool), &QX::tnt::SetForward>()},
      {"glm::vec2", "QX::tnt::FlipX", "(glm::vec2)", BindAs<vec2(vec2), &QX::tnt::FlipX>()},
      {"glm::vec2", "QX::tnt::FlipY", "(glm::vec2)", BindAs<vec2(vec2), &QX::tnt::FlipY>()},
      {"glm::vec2", "QX::tnt::Perpendicular", "(glm::vec2)", BindAs<vec2(vec2), &QX::tnt::Perpendicular>()},
      {"glm::vec2", "QX::tnt::PerpendicularTowards", "(glm::vec2,glm::vec2,glm::vec2)",
       BindAs<vec2(vec2, vec2, vec2), QX_REFLECT_CALL(QX::tnt::PerpendicularTowards)>()},
      {"glm::vec2", "QX::tnt::PerpendicularTowards", "(glm::vec2,glm::vec2)",
       BindAs<vec2(vec2, vec2), QX_REFLECT_CALL(QX::tnt::PerpendicularTowards)>()},
      {"glm::vec2", "QX::tnt::GetCloserVector", "(std::vector<glm::vec2>,glm::vec2)",
       BindAs<vec2(std::vector<vec2>, vec2), &QX::tnt::GetCloserVector>()},
      {"glm::vec2", "QX::tnt::RotateVector", "(glm::vec2,double)",
       BindAs<vec2(vec2, double), &QX::tnt::RotateVector>()},
      {"int", "QX::tnt::GetClosestPosition", "(std::vector<glm::vec2>,glm::vec2)",
       BindAs<int(std::vector<vec2>, vec2), QX_REFLECT_CALL(QX::tnt::GetClosestPosition)>()},
      {"int", "QX::tnt::GetClosestPosition", "(std::vector<TransformHandle>,glm::vec2)",
       BindAs<int(std::vector<TransformHandle>, vec2), QX_REFLECT_CALL(QX::tnt::GetClosestPosition)>()},
      {"int", "QX::tnt::GetSign", "(float)", BindAs<int(float), QX_REFLECT_CALL(QX::tnt::GetSign)>()},
      {"int", "QX::tnt::GetSign", "(int)", BindAs<int(int), QX_REFLECT_CALL(QX::tnt::GetSign)>()},
      {"float", "QX::tnt::randBetween", "(float,float)", BindAs<float(float, float), &QX::tnt::randBetween>()},
      {"int", "QX::tnt::randBetween_int", "(int,int)", BindAs<int(int, int), &QX::tnt::randBetween_int>()},
      {"void", "QX::tnt::PlayCue", "(QX::AudioEmitter *,std::vector<std::string>)",
       BindAs<void(QX::AudioEmitter*, Strings), &QX::tnt::PlayCue, true, &Fixed0_2, false>()},
      {"void", "QX::tnt::PlayCue", "(QX::AudioEmitter *,std::vector<std::string>,bool)",
       BindAs<void(QX::AudioEmitter*, Strings, bool), &QX::tnt::PlayCue, &Fixed0_2, false>()},
      {"void", "QX::tnt::PlayCue", "(QX::AudioEmitter *,std::vector<std::string>,bool,float)",
       BindAs<void(QX::AudioEmitter*, Strings, bool, float), &QX::tnt::PlayCue, false>()},
      {"void", "QX::tnt::PlayCue", "(QX::AudioEmitter *,std::vector<std::string>,bool,float,bool)",
       BindAs<void(QX::AudioEmitter*, Strings, bool, float, bool), &QX::tnt::PlayCue>()},
      {"void", "QX::tnt::SetGhostedWithLayers", "(GameObjHandle)",
       BindAs<void(GameObjHandle), &QX::tnt::SetGhostedWithLayers>()},
      {"std::vector<TransformHandle>", "QX::tnt::GetTransformsFromGameObjects", "(std::vector<GameObjHandle>)",
       BindAs<std::vector<TransformHandle>(std::vector<GameObjHandle>), &QX::tnt::GetTransformsFromGameObjects>()},
      {"float", "QX::tnt::AngleBetween", "(glm::vec2,glm::vec2)", BindAs<float(vec2, vec2), &QX::tnt::AngleBetween>()},
      {"bool", "QX::tnt::HasTagInVector", "(GameObjHandle,std::vector<std::string>)",
       BindAs<bool(GameObjHandle, Strings), &QX::tnt::HasTagInVector>()},
      {"float", "QX::tnt::DegToRad", "(float)", BindAs<float(float), &QX::tnt::DegToRad>()},
      {"float", "QX::tnt::RadToDeg", "(float)", BindAs<float(float), &QX::tnt::RadToDeg>()},
      {"float", "QX::tnt::AngleFromVec", "(glm::vec2)", BindAs<float(vec2), &QX::tnt::AngleFromVec>()},
      {"void", "QX::tnt::CastBeam", "(SpaceHandle,TransformHandle,glm::vec2,glm::vec2)",
       BindAs<void(SpaceHandle, TransformHandle, vec2, vec2), &QX::tnt::CastBeam, &Fixed0_2, nullptr, nullptr, nullptr,
              &Fixed300>()},
      {"void", "QX::tnt::CastBeam", "(SpaceHandle,TransformHandle,glm::vec2,glm::vec2,float)",
       BindAs<void(SpaceHandle, TransformHandle, vec2, vec2, float), &QX::tnt::CastBeam, nullptr, nullptr, nullptr,
              &Fixed300>()},
      {"void", "QX::tnt::CastBeam",
       "(SpaceHandle,TransformHandle,glm::vec2,glm::vec2,float,const std::vector<std::string> *)",
       BindAs<void(SpaceHandle, TransformHandle, vec2, vec2, float, const Strings*), &QX::tnt::CastBeam, nullptr,
              nullptr, &Fixed300>()},
      {"void", "QX::tnt::CastBeam",
       "(SpaceHandle,TransformHandle,glm::vec2,glm::vec2,float,const std::vector<std::string> *,glm::vec2 *)",
       BindAs<void(SpaceHandle, TransformHandle, vec2, vec2, float, const Strings*, vec2*), &QX::tnt::CastBeam,
              nullptr, &Fixed300>()},
      {"void", "QX::tnt::CastBeam",
       "(SpaceHandle,TransformHandle,glm::vec2,glm::vec2,float,const std::vector<std::string> *,glm::vec2 *,"
       "GameObjHandle *)",
       BindAs<void(SpaceHandle, TransformHandle, vec2, vec2, float, const Strings*, vec2*, GameObjHandle*),
              &QX::tnt::CastBeam, &Fixed300>()},
      {"void", "QX::tnt::CastBeam",
       "(SpaceHandle,TransformHandle,glm::vec2,glm::vec2,float,const std::vector<std::string> *,glm::vec2 *,"
       "GameObjHandle *,float)",
       BindAs<void(SpaceHandle, TransformHandle, vec2, vec2, float, const Strings*, vec2*, GameObjHandle*, float),
              &QX::tnt::CastBeam>()},
      {"Phys::RayCastResult", "QX::tnt::CastRay",
       "(SpaceHandle,glm::vec2,glm::vec2,const std::vector<std::string> *,glm::vec2 *,GameObjHandle *,float)",
       BindAs<Phys::RayCastResult(SpaceHandle, vec2, vec2, const Strings*, vec2*, GameObjHandle*, float),
              &QX::tnt::CastRay>()},

      {"bool", "QX::Input::Check", "(int)", BindAs<bool(int), &QX::Input::Check>()},
      {"float", "QX::Input::CheckAxis", "(int)", BindAs<float(int), &QX::Input::CheckAxis>()},

      {"void", "QX::RenderbufferWrapper::UpdateOldRBO", "()", BindAs<void(), &QX::RenderbufferWrapper::UpdateOldRBO>()},
      {"void", "QX::FramebufferWrapper::Bind_Backbuffer", "()",
       BindAs<void(), &QX::FramebufferWrapper::Bind_Backbuffer>()},
      {"void", "QX::FramebufferWrapper::UpdateOldFBO", "()", BindAs<void(), &QX::FramebufferWrapper::UpdateOldFBO>()},
      {"void", "QX::CorrectionTexture::GenerateDefaultTexture", "(GLubyte *,unsigned int)",
       BindAs<void(unsigned char*, unsigned int), &QX::CorrectionTexture::GenerateDefaultTexture>()},
      {"QX::GLProgram *", "QX::GLProgram::GetCurrentlyBoundProgram_ptr", "()",
       BindAs<QX::GLProgram*(), &QX::GLProgram::GetCurrentlyBoundProgram_ptr>()},

      {"void", "QX::DrawDebugLine", "(float,float,float,float,float,float,float,SpaceHandle)",
       BindAs<void(float, float, float, float, float, float, float, SpaceHandle), &LineOnHandle, &Fixed1>()},
      {"void", "QX::DrawDebugLine", "(float,float,float,float,float,float,float,SpaceHandle,float)",
       BindAs<void(float, float, float, float, float, float, float, SpaceHandle, float), &LineOnHandle>()},
      {"void", "QX::DrawDebugPoint", "(float,float,float,float,float,SpaceHandle)",
       BindAs<void(float, float, float, float, float, SpaceHandle), &PointOnHandle, &Fixed1>()},
      {"void", "QX::DrawDebugPoint", "(float,float,float,float,float,SpaceHandle,float)",
       BindAs<void(float, float, float, float, float, SpaceHandle, float), &PointOnHandle>()},
      {"void", "QX::DrawDebugLine", "(float,float,float,float,float,float,float,QX::Space *)",
       BindAs<void(float, float, float, float, float, float, float, QX::Space*), &LineOnSpace, &Fixed1>()},
      {"void", "QX::DrawDebugLine", "(float,float,float,float,float,float,float,QX::Space *,float)",
       BindAs<void(float, float, float, float, float, float, float, QX::Space*, float), &LineOnSpace>()},
      {"void", "QX::DrawDebugPoint", "(float,float,float,float,float,QX::Space *)",
       BindAs<void(float, float, float, float, float, QX::Space*), &PointOnSpace, &Fixed1>()},
      {"void", "QX::DrawDebugPoint", "(float,float,float,float,float,QX::Space *,float)",
       BindAs<void(float, float, float, float, float, QX::Space*, float), &PointOnSpace>()},

      {"void", "QX::LuaUtil::CheckedPCall", "(lua_State *,int,int,int,const char *)",
       BindAs<void(lua_State*, int, int, int, const char*), QX_REFLECT_CALL(QX::LuaUtil::CheckedPCall)>()},
      {"void", "QX::LuaUtil::DumpKeys", "(lua_State *,int)", BindAs<void(lua_State*, int), &QX::LuaUtil::DumpKeys>()},
      {"std::string", "QX::LuaUtil::GetUserdataTypeName", "(lua_State *,int)",
       BindAs<std::string(lua_State*, int), &QX::LuaUtil::GetUserdataTypeName>()},

      {"QX::AutoplayStateMachine::State_ID", "QX::AutoplayStateMachine::State::GetRandomState", "()",
       BindAs<QX::AutoplayStateMachine::State_ID(), &QX::AutoplayStateMachine::State::GetRandomState>()},

      {"bool", "QX::Every", "(int)", BindAs<bool(int), &QX::Every>()},
      {"float", "QX::CurrentTime", "()", BindAs<float(), &QX::CurrentTime>()},

      {"void *", "QX::LuaKeys::GetFunctionNameTableKey", "()", BindAs<void*(), &QX::LuaKeys::GetFunctionNameTableKey>()},
      {"void *", "QX::LuaKeys::GetMemberTableKey", "()", BindAs<void*(), &QX::LuaKeys::GetMemberTableKey>()},
      {"void *", "QX::LuaKeys::GetMemberVarKey", "()", BindAs<void*(), &QX::LuaKeys::GetMemberVarKey>()},
      {"void *", "QX::LuaKeys::GetScriptFenvKey", "()", BindAs<void*(), &QX::LuaKeys::GetScriptFenvKey>()},
      {"void *", "QX::LuaKeys::GetIsSerializeableKey", "()", BindAs<void*(), &QX::LuaKeys::GetIsSerializeableKey>()},
      {"void *", "QX::LuaKeys::GetIsPropertyKey", "()", BindAs<void*(), &QX::LuaKeys::GetIsPropertyKey>()},

      {"void", "QX::EventSys<QX::GameSession>::RegisterEventTypes", "(lua_State *)",
       BindAs<void(lua_State*), &QX::EventSys<QX::GameSession>::RegisterEventTypes>()},
      {"void", "QX::EventSys<QX::GameSession>::RetargetConnectionFunctorOnStack", kRetargetParameters, retarget},
      {"void", "QX::EventSys<QX::Object>::RegisterEventTypes", "(lua_State *)",
       BindAs<void(lua_State*), &QX::EventSys<QX::Object>::RegisterEventTypes>()},
      {"void", "QX::EventSys<QX::Object>::RetargetConnectionFunctorOnStack", kRetargetParameters, retarget},
      {"void", "QX::EventSys<QX::Space>::RegisterEventTypes", "(lua_State *)",
       BindAs<void(lua_State*), &QX::EventSys<QX::Space>::RegisterEventTypes>()},
      {"void", "QX::EventSys<QX::Space>::RetargetConnectionFunctorOnStack", kRetargetParameters, retarget},

      {"bool", "QX::Input::Joystick::IsActive", "()", BindAs<bool(), &QX::Input::Joystick::IsActive>()},
      {"float", "QX::Input::Joystick::GetAxis", "(AxisType)",
       BindAs<float(QX::Input::Joystick::AxisType), &QX::Input::Joystick::GetAxis>()},
      {"int", "QX::Input::Joystick::GetButton", "(ButtonType)",
       BindAs<int(QX::Input::Joystick::ButtonType), &QX::Input::Joystick::GetButton>()},

      {"void", "QX::Material::BindDefaultDiffTexture", "()", BindAs<void(), &QX::Material::BindDefaultDiffTexture, 0>()},
      {"void", "QX::Material::BindDefaultDiffTexture", "(int)", BindAs<void(int), &QX::Material::BindDefaultDiffTexture>()},
      {"void", "QX::Material::BindDefaultSpecTexture", "()", BindAs<void(), &QX::Material::BindDefaultSpecTexture, 1>()},
      {"void", "QX::Material::BindDefaultSpecTexture", "(int)", BindAs<void(int), &QX::Material::BindDefaultSpecTexture>()},
      {"void", "QX::Material::BindDefaultNormTexture", "()", BindAs<void(), &QX::Material::BindDefaultNormTexture, 2>()},
      {"void", "QX::Material::BindDefaultNormTexture", "(int)", BindAs<void(int), &QX::Material::BindDefaultNormTexture>()},
      {"void", "QX::Material::BindDefaultEmisTexture", "()", BindAs<void(), &QX::Material::BindDefaultEmisTexture, 3>()},
      {"void", "QX::Material::BindDefaultEmisTexture", "(int)", BindAs<void(int), &QX::Material::BindDefaultEmisTexture>()},

      // The resize callback was always registered twice; hosts see both overloads.
      {"void", "QX::GLFWWindowResized", "(GLFWwindow *,int,int)",
       BindAs<void(GLFWwindow*, int, int), &QX::GLFWWindowResized>()},
      {"void", "QX::GLFWWindowResized", "(GLFWwindow *,int,int)",
       BindAs<void(GLFWwindow*, int, int), &QX::GLFWWindowResized>()},
      {"void", "QX::GLFWFocusCallback", "(GLFWwindow *,int)", BindAs<void(GLFWwindow*, int), &QX::GLFWFocusCallback>()},

      {"QX::uint_128", "QX::uint_128::genRandomUUID", "()", BindAs<QX::uint_128(), &QX::uint_128::genRandomUUID>()},

      {"glm::vec3", "QX::HsvToRgb", "(glm::vec3)", BindAs<vec3(vec3), &QX::HsvToRgb>()},
      {"glm::vec3", "QX::RgbToHsv", "(glm::vec3)", BindAs<vec3(vec3), &QX::RgbToHsv>()},

      {"void", "QX::Sandbox::RunSetup", "(QX::GameSession *)", BindAs<void(QX::GameSession*), &QX::Sandbox::RunSetup>()},
      {"void", "QX::Sandbox::RunLoop", "(QX::GameSession *,float)",
       BindAs<void(QX::GameSession*, float), &QX::Sandbox::RunLoop>()},
      {"void", "QX::Sandbox::CurrSandboxSetup", "(QX::GameSession *)",
       BindAs<void(QX::GameSession*), &QX::Sandbox::CurrSandboxSetup>()},
      {"void", "QX::Sandbox::CurrSandboxLoop", "(QX::GameSession *,float)",
       BindAs<void(QX::GameSession*, float), &QX::Sandbox::CurrSandboxLoop>()},

      {"GameObjHandle", "QX::ObjectPresets::CreateBasicObject", "(const char *,SpaceHandle,bool)",
       BindAs<GameObjHandle(const char*, SpaceHandle, bool), &BasicObject, &Fixed0, &Fixed0,
              &Fixed1, &Fixed1>()},
      {"GameObjHandle", "QX::ObjectPresets::CreateBasicObject", "(const char *,SpaceHandle,bool,float)",
       BindAs<GameObjHandle(const char*, SpaceHandle, bool, float), &BasicObject, &Fixed0,
              &Fixed1, &Fixed1>()},
      {"GameObjHandle", "QX::ObjectPresets::CreateBasicObject", "(const char *,SpaceHandle,bool,float,float)",
       BindAs<GameObjHandle(const char*, SpaceHandle, bool, float, float), &BasicObject,
              &Fixed1, &Fixed1>()},
      {"GameObjHandle", "QX::ObjectPresets::CreateBasicObject", "(const char *,SpaceHandle,bool,float,float,float)",
       BindAs<GameObjHandle(const char*, SpaceHandle, bool, float, float, float), &BasicObject,
              &Fixed1>()},
      {"GameObjHandle", "QX::ObjectPresets::CreateBasicObject",
       "(const char *,SpaceHandle,bool,float,float,float,float)",
       BindAs<GameObjHandle(const char*, SpaceHandle, bool, float, float, float, float),
              &BasicObject>()},
      {"GameObjHandle", "QX::ObjectPresets::CreatePresetObject", "(QX::ObjectPresets::ObjectType,SpaceHandle,const char *)",
       BindAs<GameObjHandle(ObjectType, SpaceHandle, const char*), &PresetObject, &Fixed0,
              &Fixed0, &Fixed1, &Fixed1>()},
      {"GameObjHandle", "QX::ObjectPresets::CreatePresetObject",
       "(QX::ObjectPresets::ObjectType,SpaceHandle,const char *,float)",
       BindAs<GameObjHandle(ObjectType, SpaceHandle, const char*, float), &PresetObject,
              &Fixed0, &Fixed1, &Fixed1>()},
      {"GameObjHandle", "QX::ObjectPresets::CreatePresetObject",
       "(QX::ObjectPresets::ObjectType,SpaceHandle,const char *,float,float)",
       BindAs<GameObjHandle(ObjectType, SpaceHandle, const char*, float, float), &PresetObject,
              &Fixed1, &Fixed1>()},
      {"GameObjHandle", "QX::ObjectPresets::CreatePresetObject",
       "(QX::ObjectPresets::ObjectType,SpaceHandle,const char *,float,float,float)",
       BindAs<GameObjHandle(ObjectType, SpaceHandle, const char*, float, float, float),
              &PresetObject, &Fixed1>()},
      {"GameObjHandle", "QX::ObjectPresets::CreatePresetObject",
       "(QX::ObjectPresets::ObjectType,SpaceHandle,const char *,float,float,float,float)",
       BindAs<GameObjHandle(ObjectType, SpaceHandle, const char*, float, float, float, float),
              &PresetObject>()},
      {"GameObjHandle", "QX::ObjectPresets::CreateCamera", "(SpaceHandle,float,float)",
       BindAs<GameObjHandle(SpaceHandle, float, float), &ObjectPresets::CreateCamera>()},

      // The skeleton listener was always registered twice, as the resize callback.
      {"void", "QX::animation_state_listener", kListenerParameters, listener},
      {"void", "QX::animation_state_listener", kListenerParameters, listener},
  };
  // The whole table is built before this call, so an exception while a row is being made leaves
  // none of these functions registered. The array is local and ends with the function, so nothing
  // may keep pointers to its rows afterwards. Rows are passed in the order written, which is what
  // fixes the order of overloads under one name.
  reg::RegisterFunctions(db, rows);
}

}  // namespace rtti::content
