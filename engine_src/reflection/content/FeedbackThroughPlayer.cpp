// The stretch of the registration from the space's screen effects and level
// switching through the space, the beam and the player controller, in
// registration order: each type with its methods, then its fields.
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics/DeferredRenderer.h"
#include "graphics/ParticleCache.h"
#include "core/Space.h"
#include "gameplay/enemies/Beam.h"
#include "gameplay/level/GlobalFeedback.h"
#include "gameplay/level/LevelSwitchManager.h"
#include "gameplay/player/PlayerController.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

namespace {

// The values the shorter overloads pass, made fresh for each call.
glm::vec4 ZeroColour() { return glm::vec4(0.0f); }
// The position half of the one-argument InstantiateArchetype row of QX::Space. That row supplies
// this and then true, so InstantiateArchetype(asset) runs as InstantiateArchetype(asset, (0, 0),
// true), while the two-argument row leaves the position to the caller and supplies just the true.
glm::vec2 ZeroPosition() { return glm::vec2(0.0f); }
// Used by the Construct row that takes nothing but the space, where it becomes the second
// argument. It is a function because a fill-in is passed as a template argument, and before C++20
// a float value can't be one, while a function's address can. The other Construct rows take their
// range from the caller and never reach this number.
constexpr float BeamRange() { return 300.0f; }
// A default-constructed handle for the last parameter of Beam's Construct, used by the three rows
// that don't take a transform themselves. A handle is a class object, so it too is handed over by
// function address rather than as a plain template value.
TransformHandle NullTransform() { return TransformHandle(); }

// The effects' update takes the unscaled step beside the scaled one; a host
// gives one step, used as both.
void FeedbackUpdate(GlobalFeedback& feedback, float dt) { feedback.Update(dt, dt); }

}  // namespace

// Fills db with five classes, one braced block each. The braces let every block reuse the names C,
// methods and fields, and they also end the life of the row arrays, so RegisterClass has to take
// what it needs from them before it returns. On a row, the signature text and return type are
// written apart from the C++ types given to BindMethodAs or FieldOf; when a member's type or
// parameters change, both have to be edited or the registered text will describe something other
// than the bound member.
void RegisterFeedbackThroughPlayer(rtti_container& db) {
  {  // QX::GlobalFeedback
    using C = QX::GlobalFeedback;
    // Methods with a single form are bound by member pointer. An overloaded name has no single
    // address, so those rows use QX_REFLECT_METHOD and let the signature select the form. Values
    // after the method fill its trailing parameters: ShakeChromatic(0.5, 2) becomes
    // ShakeChromatic(0.5, 2, false), which picks the bool form and not the one ending in a float.
    // FlashScreenColor with one colour gets ZeroColour as its second. Update is bound to the free
    // function above, which takes the object as its first parameter, so Update(0.02) reaches the
    // class as Update(0.02, 0.02).
    const reg::MethodRow methods[] = {
      {"Start ()", "void", reg::BindMethodAs<C, void(), &C::Start>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &FeedbackUpdate>()},
      {"SetCamera (GameObjHandle)", "void", reg::BindMethodAs<C, void(GameObjHandle), &C::SetCamera>()},
      {"ChangeFadeAlpha (float)", "void", reg::BindMethodAs<C, void(float), &C::ChangeFadeAlpha>()},
      {"AddCameraShake (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::AddCameraShake>()},
      {"SetCameraShake (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::SetCameraShake>()},
      {"RumbleController (float,float)", "void", reg::BindMethodAs<C, void(float, float), &C::RumbleController>()},
      {"FlashClearColor (glm::vec4,float,float)", "void", reg::BindMethodAs<C, void(glm::vec4, float, float), &C::FlashClearColor>()},
      {"FlashBackgroundColor (glm::vec4,glm::vec4,float,float,int)", "void", reg::BindMethodAs<C, void(glm::vec4, glm::vec4, float, float, int), &C::FlashBackgroundColor>()},
      {"FlashScreenColor (float,float,glm::vec4)", "void", reg::BindMethodAs<C, void(float, float, glm::vec4), QX_REFLECT_METHOD(FlashScreenColor), &ZeroColour>()},
      {"FlashScreenColor (float,float,glm::vec4,glm::vec4)", "void", reg::BindMethodAs<C, void(float, float, glm::vec4, glm::vec4), QX_REFLECT_METHOD(FlashScreenColor)>()},
      {"StutterTime (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::StutterTime>()},
      {"SlowTime (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), QX_REFLECT_METHOD(SlowTime)>()},
      {"SlowTime (float,float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float, float), QX_REFLECT_METHOD(SlowTime)>()},
      {"FadeScreenIn (float)", "void", reg::BindMethodAs<C, void(float), &C::FadeScreenIn>()},
      {"FadeScreenOut (float)", "void", reg::BindMethodAs<C, void(float), &C::FadeScreenOut>()},
      {"FadeScreenInAndOut (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::FadeScreenInAndOut>()},
      {"ShakeChromatic (float,float)", "void", reg::BindMethodAs<C, void(float, float), QX_REFLECT_METHOD(ShakeChromatic), false>()},
      {"ShakeChromatic (float,float,bool)", "void", reg::BindMethodAs<C, void(float, float, bool), QX_REFLECT_METHOD(ShakeChromatic)>()},
      {"ShakeChromatic (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), QX_REFLECT_METHOD(ShakeChromatic)>()},
      {"FocusVinyetting (glm::vec2,float)", "void", reg::BindMethodAs<C, void(glm::vec2, float), &C::FocusVinyetting>()},
      {"VinyetteInAndOut (glm::vec2,float,glm::vec2,float)", "void", reg::BindMethodAs<C, void(glm::vec2, float, glm::vec2, float), &C::VinyetteInAndOut>()},
      {"PulseVinyette (glm::vec2,float,float)", "void", reg::BindMethodAs<C, void(glm::vec2, float, float), &C::PulseVinyette>()},
      {"ZoomCamera (float,float)", "void", reg::BindMethodAs<C, void(float, float), &C::ZoomCamera>()},
      {"ZoomCameraThenBack (float,float,float)", "void", reg::BindMethodAs<C, void(float, float, float), &C::ZoomCameraThenBack>()},
      {"FocusCamera (glm::vec2,float,float)", "void", reg::BindMethodAs<C, void(glm::vec2, float, float), &C::FocusCamera>()},
      {"StutterOnce (float)", "void", reg::BindMethodAs<C, void(float), &C::StutterOnce>()},
      {"ChangeCameraInitialPos (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::ChangeCameraInitialPos>()},
      {"RecreateFadeSprite (float)", "void", reg::BindMethodAs<C, void(float), &C::RecreateFadeSprite>()},
      {"ReFetchCamera ()", "void", reg::BindMethodAs<C, void(), &C::ReFetchCamera>()},
      {"RepositionFadeSprite ()", "void", reg::BindMethodAs<C, void(), &C::RepositionFadeSprite>()},
      {"CancelShakeEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelShakeEffect>()},
      {"CancelFocusVinyetteEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelFocusVinyetteEffect>()},
      {"CancelVinInOutEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelVinInOutEffect>()},
      {"CancelZoomEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelZoomEffect>()},
      {"CancelChromaticEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelChromaticEffect>()},
      {"CancelFadeEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelFadeEffect>()},
      {"CancelClearColorEffect ()", "void", reg::BindMethodAs<C, void(), &C::CancelClearColorEffect>()},
      {"CancelTimeEffects ()", "void", reg::BindMethodAs<C, void(), &C::CancelTimeEffects>()},
      {"CancelFocusCamera ()", "void", reg::BindMethodAs<C, void(), &C::CancelFocusCamera>()},
      {"CancelAllEffects ()", "void", reg::BindMethodAs<C, void(), &C::CancelAllEffects>()},
      {"ChangeVinyetting (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::ChangeVinyetting>()},
      {"ChangeTimeStep (float)", "void", reg::BindMethodAs<C, void(float), &C::ChangeTimeStep>()},
      {"ChangeClearColor (glm::vec4)", "void", reg::BindMethodAs<C, void(glm::vec4), &C::ChangeClearColor>()},
      {"ChangeBackGroundColor (glm::vec4,int)", "void", reg::BindMethodAs<C, void(glm::vec4, int), &C::ChangeBackGroundColor>()},
      {"ChangeChromatic (glm::vec2,glm::vec2,glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2, glm::vec2, glm::vec2), &C::ChangeChromatic>()},
      {"ChangeCameraZoom (float)", "void", reg::BindMethodAs<C, void(float), &C::ChangeCameraZoom>()},
    };
    // The empty braces stand where the other classes pass their field array, because C++ has no
    // zero-length arrays. The effects are therefore reachable by method alone: a host changes
    // zoom, fade or time step through the Change, Cancel and similar calls, not by writing a value
    // into a member.
    reg::RegisterClass<C>(db, "QX::GlobalFeedback", methods, {});
  }
  {  // QX::LevelSwitchManager
    using C = QX::LevelSwitchManager;
    // No name repeats here, so plain member pointers are enough, and no row fills in a value: a
    // caller of ReloadLevel must give both the position and the int. The text in the first column
    // is what gets registered, so GetIsSwitchintg has to be asked for with exactly this spelling.
    // Renaming the member breaks the build at its row, but changing only the text compiles and
    // registers the method under a different name.
    const reg::MethodRow methods[] = {
      {"QuickLoadLevel (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::QuickLoadLevel>()},
      {"LoadLevel (std::string,std::string)", "void", reg::BindMethodAs<C, void(std::string, std::string), &C::LoadLevel>()},
      {"ReloadLevel (glm::vec2,int)", "void", reg::BindMethodAs<C, void(glm::vec2, int), &C::ReloadLevel>()},
      {"AddSwitchStateToReload (std::string,bool)", "void", reg::BindMethodAs<C, void(std::string, bool), &C::AddSwitchStateToReload>()},
      {"AddObjectPositionToReload (std::string,glm::vec2)", "void", reg::BindMethodAs<C, void(std::string, glm::vec2), &C::AddObjectPositionToReload>()},
      {"UpdatePlayerReloadInfo (bool,bool,bool)", "void", reg::BindMethodAs<C, void(bool, bool, bool), &C::UpdatePlayerReloadInfo>()},
      {"SetLastLevelLoaded (std::string)", "void", reg::BindMethodAs<C, void(std::string), &C::SetLastLevelLoaded>()},
      {"MoveObjectsIntoPlace ()", "void", reg::BindMethodAs<C, void(), &C::MoveObjectsIntoPlace>()},
      {"SetReloadCameraZoom (float)", "void", reg::BindMethodAs<C, void(float), &C::SetReloadCameraZoom>()},
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"GetIsSwitchintg ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsSwitchintg>()},
      {"GetIsReloading ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsReloading>()},
      {"GetIsQuickSwitching ()", "bool", reg::BindMethodAs<C, bool(), &C::GetIsQuickSwitching>()},
    };
    // A field row pairs the registered name and type text with a pointer to the member, so the
    // member must be accessible from this function. This row stops after the third entry, which
    // leaves the attribute list and the closing flag, seen on some rows of later classes, at their
    // defaults.
    const reg::FieldRow fields[] = {
      {"IsRespawn", "bool", reg::FieldOf<C, bool>(&C::IsRespawn)},
    };
    // The arrays are passed by name with no count beside them, so adding or removing a row above
    // needs no change to this call. The class name is given as text with its namespace, the same
    // way QX types are written inside the signatures and field types.
    reg::RegisterClass<C>(db, "QX::LevelSwitchManager", methods, fields);
  }
  {  // QX::Space
    using C = QX::Space;
    // CreateObjectFromArchetype has two rows with the same number of arguments, told apart by type
    // alone: one takes a string, the other a pointer to a const ArchetypeAsset.
    // InstantiateArchetype comes in three lengths that all end in the three-argument call, with
    // true as the last value unless the caller gives it. C++ drops const from a by-value parameter
    // when it forms a function type, so const glm::vec2 and glm::vec2 make the same signature
    // there, and the text is where that const remains visible.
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
    // Whole objects are registered beside simple values: particleCache, renderer and objectManager
    // are members held by value, so their rows refer to storage inside the Space itself, while sp
    // is a pointer and its row exposes the pointer, not the scratch pad behind it. Only renderer
    // carries reg::Property. The type text must be kept in step with the second template argument,
    // including nested ones such as the map in objs_by_name.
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
    // Class types such as QX::ParticleCache and QX::DeferredRenderer appear in the field rows by
    // name, but this call registers Space alone. Describing their own members takes a registration
    // of their own.
    reg::RegisterClass<C>(db, "QX::Space", methods, fields);
  }
  {  // QX::Beam
    using C = QX::Beam;
    // Construct is an ordinary method and not a C++ constructor, so it is bound like the rest and
    // works on a Beam that already exists. All four rows end in the four-argument form, with
    // fill-ins listed in parameter order: Construct(space) runs as Construct(space, 300,
    // BT_Hazardous, empty handle), and Construct(space, 120) keeps 120 and fills the last two. The
    // beam type is written directly since an enumerator can be a template argument. Cast without
    // arguments likewise gets its float from reg::FixedZero.
    const reg::MethodRow methods[] = {
      {"Construct (SpaceHandle)", "void", reg::BindMethodAs<C, void(SpaceHandle), QX_REFLECT_METHOD(Construct), &BeamRange, QX::Beam::BT_Hazardous, &NullTransform>()},
      {"Construct (SpaceHandle,float)", "void", reg::BindMethodAs<C, void(SpaceHandle, float), QX_REFLECT_METHOD(Construct), QX::Beam::BT_Hazardous, &NullTransform>()},
      {"Construct (SpaceHandle,float,QX::Beam::BeamType)", "void", reg::BindMethodAs<C, void(SpaceHandle, float, QX::Beam::BeamType), QX_REFLECT_METHOD(Construct), &NullTransform>()},
      {"Construct (SpaceHandle,float,QX::Beam::BeamType,TransformHandle)", "void", reg::BindMethodAs<C, void(SpaceHandle, float, QX::Beam::BeamType, TransformHandle), QX_REFLECT_METHOD(Construct)>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"Cast ()", "void", reg::BindMethodAs<C, void(), QX_REFLECT_METHOD(Cast), &reg::FixedZero>()},
      {"Cast (float)", "void", reg::BindMethodAs<C, void(float), QX_REFLECT_METHOD(Cast)>()},
      {"StopCasting ()", "void", reg::BindMethodAs<C, void(), &C::StopCasting>()},
      {"GetObjectHit ()", "GameObjHandle", reg::BindMethodAs<C, GameObjHandle(), &C::GetObjectHit>()},
      {"GetStopPoint ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetStopPoint>()},
      {"GetColorChangePoint ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetColorChangePoint>()},
      {"SetCastDirection (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetCastDirection>()},
      {"SetCastPosition (glm::vec2)", "void", reg::BindMethodAs<C, void(glm::vec2), &C::SetCastPosition>()},
      {"SetCastingObject (TransformHandle)", "void", reg::BindMethodAs<C, void(TransformHandle), &C::SetCastingObject>()},
      {"SetStopperTags (std::vector<std::string>)", "void", reg::BindMethodAs<C, void(std::vector<std::string>), &C::SetStopperTags>()},
    };
    // Rows are filled by position, so the Type row needs its empty braces: they hold the place of
    // the attribute list and let true land in the entry after it. Dropping them would offer true
    // as the attributes instead. RedirectedDashDirection of the player controller is the one other
    // row here that ends this way.
    const reg::FieldRow fields[] = {
      {"Type", "QX::Beam::BeamType", reg::FieldOf<C, QX::Beam::BeamType>(&C::Type), {}, true},
      {"Range", "float", reg::FieldOf<C, float>(&C::Range)},
      {"ChargeTime", "float", reg::FieldOf<C, float>(&C::ChargeTime)},
      {"EndParticles", "bool", reg::FieldOf<C, bool>(&C::EndParticles)},
    };
    // Beam's range can be reached by two routes after this call: as an argument of Construct, and
    // directly through the Range field. The direction, position and stopper tags have setter
    // methods but no field rows.
    reg::RegisterClass<C>(db, "QX::Beam", methods, fields);
  }
  {  // QX::PlayerController
    using C = QX::PlayerController;
    // Each method has one form and takes all its arguments from the caller. Health and
    // invincibility are exposed here and not as fields: health can be read but has no setter row,
    // while invincibility has both a getter and a setter. GetCurrentLatch returns a pointer to
    // const, so a host can look at the latch but not change it through this result, and the const
    // must stay in both the text and the signature.
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"Initialize ()", "void", reg::BindMethodAs<C, void(), &C::Initialize>()},
      {"Destroy ()", "void", reg::BindMethodAs<C, void(), &C::Destroy>()},
      {"UpdateLatchVector ()", "void", reg::BindMethodAs<C, void(), &C::UpdateLatchVector>()},
      {"GetInvincible ()", "bool", reg::BindMethodAs<C, bool(), &C::GetInvincible>()},
      {"SetInvincible (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetInvincible>()},
      {"GetCurrentLatch ()", "const QX::Latch *", reg::BindMethodAs<C, const QX::Latch *(), &C::GetCurrentLatch>()},
      {"GetStamina ()", "float", reg::BindMethodAs<C, float(), &C::GetStamina>()},
      {"DrainStamina (float)", "bool", reg::BindMethodAs<C, bool(float), &C::DrainStamina>()},
      {"StopDrainingStamina ()", "void", reg::BindMethodAs<C, void(), &C::StopDrainingStamina>()},
      {"IsGroundedDown ()", "bool", reg::BindMethodAs<C, bool(), &C::IsGroundedDown>()},
      {"IsGrounded ()", "bool", reg::BindMethodAs<C, bool(), &C::IsGrounded>()},
      {"IsGroundedDownLong ()", "bool", reg::BindMethodAs<C, bool(), &C::IsGroundedDownLong>()},
      {"IsGroundedLong ()", "bool", reg::BindMethodAs<C, bool(), &C::IsGroundedLong>()},
      {"StaminaUsableEffect (float)", "void", reg::BindMethodAs<C, void(float), &C::StaminaUsableEffect>()},
      {"StaminaUpdate (float)", "void", reg::BindMethodAs<C, void(float), &C::StaminaUpdate>()},
      {"GetHealth ()", "int", reg::BindMethodAs<C, int(), &C::GetHealth>()},
      {"GetMaxHealth ()", "int", reg::BindMethodAs<C, int(), &C::GetMaxHealth>()},
    };
    // Whether a field is marked reg::Property is decided row by row, not by its type or its
    // neighbours. Most of the movement, grapple and stamina numbers have it, yet frictionInAir
    // does not, and of the bools only grappleEnabled and attackingOn do. A new row without the
    // braces gets no attribute, so choose deliberately when adding one. Buddies is registered as
    // the complete list type, with handles as its elements.
    const reg::FieldRow fields[] = {
      {"InputEnabled", "bool", reg::FieldOf<C, bool>(&C::InputEnabled)},
      {"grappleEnabled", "bool", reg::FieldOf<C, bool>(&C::grappleEnabled), {reg::Property}},
      {"attackingOn", "bool", reg::FieldOf<C, bool>(&C::attackingOn), {reg::Property}},
      {"gravity", "float", reg::FieldOf<C, float>(&C::gravity), {reg::Property}},
      {"frictionWithInput", "float", reg::FieldOf<C, float>(&C::frictionWithInput), {reg::Property}},
      {"frictionNoInput", "float", reg::FieldOf<C, float>(&C::frictionNoInput), {reg::Property}},
      {"acceleration", "float", reg::FieldOf<C, float>(&C::acceleration), {reg::Property}},
      {"jumpPower", "float", reg::FieldOf<C, float>(&C::jumpPower), {reg::Property}},
      {"wallJumpPower", "float", reg::FieldOf<C, float>(&C::wallJumpPower), {reg::Property}},
      {"attackSpeed", "float", reg::FieldOf<C, float>(&C::attackSpeed), {reg::Property}},
      {"gotHitTime", "float", reg::FieldOf<C, float>(&C::gotHitTime), {reg::Property}},
      {"maxLatchRange", "float", reg::FieldOf<C, float>(&C::maxLatchRange), {reg::Property}},
      {"minLatchRange", "float", reg::FieldOf<C, float>(&C::minLatchRange), {reg::Property}},
      {"grappleForce", "float", reg::FieldOf<C, float>(&C::grappleForce), {reg::Property}},
      {"frictionInAir", "float", reg::FieldOf<C, float>(&C::frictionInAir)},
      {"staminaUsage", "float", reg::FieldOf<C, float>(&C::staminaUsage), {reg::Property}},
      {"maxStamina", "float", reg::FieldOf<C, float>(&C::maxStamina), {reg::Property}},
      {"MovementTilt", "float", reg::FieldOf<C, float>(&C::MovementTilt), {reg::Property}},
      {"TiltSpeed", "float", reg::FieldOf<C, float>(&C::TiltSpeed), {reg::Property}},
      {"bounceOffRatWall", "bool", reg::FieldOf<C, bool>(&C::bounceOffRatWall)},
      {"attacking", "bool", reg::FieldOf<C, bool>(&C::attacking)},
      {"LockControls", "bool", reg::FieldOf<C, bool>(&C::LockControls)},
      {"RedirectedDash", "bool", reg::FieldOf<C, bool>(&C::RedirectedDash)},
      {"DontClearInput", "bool", reg::FieldOf<C, bool>(&C::DontClearInput)},
      {"RedirectedDashDirection", "QX::Direction", reg::FieldOf<C, QX::Direction>(&C::RedirectedDashDirection), {}, true},
      {"weaponOn", "bool", reg::FieldOf<C, bool>(&C::weaponOn)},
      {"Buddies", "std::list<GameObjHandle>", reg::FieldOf<C, std::list<GameObjHandle>>(&C::Buddies)},
    };
    // The last of the five calls, so db holds the other four classes by the time the player
    // controller is added. A class placed after this block would come later in the registration
    // order.
    reg::RegisterClass<C>(db, "QX::PlayerController", methods, fields);
  }
}

}  // namespace rtti::content
