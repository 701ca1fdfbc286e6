// The stretch of the registration from the game session, the identifiers, the object, the scratch pad, the colour and the mesh, in registration order: each
// type with its methods, then its fields.
#include "core/Object.h"
#include "core/ObjectID.h"
#include "core/ScratchPad.h"
#include "core/session/GameSession.h"
#include "gameplay/level/FractureDebrie.h"
#include "graphics/ColorData.h"
#include "graphics/Mesh.h"
#include "serialization/ArchetypeSerializationProxy.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"

namespace rtti::content {

using namespace QX;

// Fills the database with a run of unrelated types in one pass, from the game session through
// identifiers and the object to the mesh. Each type has its own braces, so the alias C and the
// tables methods and fields can be reused by the next block without a clash. Inside a block the
// tables are built first and RegisterClass then receives them, with empty braces for a kind the
// type lacks. The blocks run from top to bottom, and since a reference to a type not yet
// registered stays null, moving a block can change what the database answers.
void RegisterSessionThroughMesh(rtti_container& db) {
  {  // QX::GameSession
    using C = QX::GameSession;
    // The signature text has a fixed form: the name, one space, then the parameter types in
    // brackets with no space after a comma. getWndSize is thus "getWndSize (int *,int *)",
    // although the binding beside it is written void(int *, int *). A row in another form would
    // read as a different signature to anything that compares the text. Engine classes are written
    // with their namespace, as in QX::AudioSystem *, but handles such as SpaceHandle are not.
    // setWnd takes a plain GLFWwindow * while getWnd returns a const one, and both the text and
    // the binding keep that difference.
    const reg::MethodRow methods[] = {
      {"CreateSpace (std::string)", "SpaceHandle", reg::BindMethodAs<C, SpaceHandle(std::string), &C::CreateSpace>()},
      {"QuitGame ()", "void", reg::BindMethodAs<C, void(), &C::QuitGame>()},
      {"GameLoopSetupCallBackEditor ()", "void", reg::BindMethodAs<C, void(), &C::GameLoopSetupCallBackEditor>()},
      {"GameLoopSetupCallBackStandalone ()", "void", reg::BindMethodAs<C, void(), &C::GameLoopSetupCallBackStandalone>()},
      {"RunGameloop ()", "void", reg::BindMethodAs<C, void(), &C::RunGameloop>()},
      {"CullDeadSpaces ()", "void", reg::BindMethodAs<C, void(), &C::CullDeadSpaces>()},
      {"EditorUpdatePlaying ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdatePlaying>()},
      {"EditorUpdateFrozen ()", "void", reg::BindMethodAs<C, void(), &C::EditorUpdateFrozen>()},
      {"BusyWait ()", "void", reg::BindMethodAs<C, void(), &C::BusyWait>()},
      {"SetFocus (bool)", "void", reg::BindMethodAs<C, void(bool), &C::SetFocus>()},
      {"GraphicsSetup (bool)", "void", reg::BindMethodAs<C, void(bool), &C::GraphicsSetup>()},
      {"Render ()", "void", reg::BindMethodAs<C, void(), &C::Render>()},
      {"renderEditorFrozen ()", "void", reg::BindMethodAs<C, void(), &C::renderEditorFrozen>()},
      {"GetPixelsPerUnit ()", "int", reg::BindMethodAs<C, int(), &C::GetPixelsPerUnit>()},
      {"SetPixelsPerUnit (int)", "void", reg::BindMethodAs<C, void(int), &C::SetPixelsPerUnit>()},
      {"GetPixelsPerUnitVec2 ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::GetPixelsPerUnitVec2>()},
      {"GetAspectRatio ()", "float", reg::BindMethodAs<C, float(), &C::GetAspectRatio>()},
      {"SetAspectRatio (float)", "void", reg::BindMethodAs<C, void(float), &C::SetAspectRatio>()},
      {"getMouseScreenPos ()", "glm::vec2", reg::BindMethodAs<C, glm::vec2(), &C::getMouseScreenPos>()},
      {"setWnd (GLFWwindow *)", "void", reg::BindMethodAs<C, void(GLFWwindow *), &C::setWnd>()},
      {"getWnd ()", "const GLFWwindow *", reg::BindMethodAs<C, const GLFWwindow *(), &C::getWnd>()},
      {"getWndSize (int *,int *)", "void", reg::BindMethodAs<C, void(int *, int *), &C::getWndSize>()},
      {"forceWindowSize (int,int)", "void", reg::BindMethodAs<C, void(int, int), &C::forceWindowSize>()},
      {"SetConfigDirectory (const char *)", "bool", reg::BindMethodAs<C, bool(const char *), &C::SetConfigDirectory>()},
      {"GetAssetDirectory ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetAssetDirectory>()},
      {"GetArtDirectory ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetArtDirectory>()},
      {"GetSoundDirectory ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetSoundDirectory>()},
      {"GetSpineDirectory ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetSpineDirectory>()},
      {"GetScriptDirectory ()", "std::string", reg::BindMethodAs<C, std::string(), &C::GetScriptDirectory>()},
      {"GetScriptPath (const char *)", "std::string", reg::BindMethodAs<C, std::string(const char *), &C::GetScriptPath>()},
      {"saveConfig ()", "void", reg::BindMethodAs<C, void(), &C::saveConfig>()},
      {"GetSamples ()", "int", reg::BindMethodAs<C, int(), &C::GetSamples>()},
      {"SetGeneralSettings ()", "void", reg::BindMethodAs<C, void(), &C::SetGeneralSettings>()},
      {"SetSoundSettings ()", "void", reg::BindMethodAs<C, void(), &C::SetSoundSettings>()},
      {"SetGamePadSettings ()", "void", reg::BindMethodAs<C, void(), &C::SetGamePadSettings>()},
      {"SetKeySettings ()", "void", reg::BindMethodAs<C, void(), &C::SetKeySettings>()},
      {"SetSettingsAll ()", "void", reg::BindMethodAs<C, void(), &C::SetSettingsAll>()},
      {"GetSessionSoundSpace ()", "QX::AudioSystem *", reg::BindMethodAs<C, QX::AudioSystem *(), &C::GetSessionSoundSpace>()},
      {"GetElapsedTime ()", "float", reg::BindMethodAs<C, float(), &C::GetElapsedTime>()},
      {"GetLastFrameTime ()", "float", reg::BindMethodAs<C, float(), &C::GetLastFrameTime>()},
      {"GetCurrentFrame ()", "int", reg::BindMethodAs<C, int(), &C::GetCurrentFrame>()},
      {"GetCurrentFrameDuration ()", "double", reg::BindMethodAs<C, double(), &C::GetCurrentFrameDuration>()},
      {"GetEditorIfInEditingMode ()", "QX::EditorInterfaceManager *", reg::BindMethodAs<C, QX::EditorInterfaceManager *(), &C::GetEditorIfInEditingMode>()},
      {"GetLuaState ()", "lua_State *", reg::BindMethodAs<C, lua_State *(), &C::GetLuaState>()},
      {"GetTagSystem ()", "QX::TagSystem *", reg::BindMethodAs<C, QX::TagSystem *(), &C::GetTagSystem>()},
    };
    // The config map, the resource manager and the rumble manager are members held by value, so
    // their rows refer to objects that live inside the session and end with it. The other rows are
    // pointer members, and each gives the pointer itself, which may be null, not the object behind
    // it. Inside a template type the text does have a space after the comma, unlike the parameter
    // lists above.
    const reg::FieldRow fields[] = {
      {"window", "GLFWwindow *", reg::FieldOf<C, GLFWwindow *>(&C::window)},
      {"config", "std::unordered_map<std::string, std::string>", reg::FieldOf<C, std::unordered_map<std::string, std::string>>(&C::config)},
      {"resourceManager", "QX::ResourceManager", reg::FieldOf<C, QX::ResourceManager>(&C::resourceManager)},
      {"editorInterface", "QX::EditorInterfaceManager *", reg::FieldOf<C, QX::EditorInterfaceManager *>(&C::editorInterface)},
      {"rumble_manager", "Input::Joystick::RumbleManager", reg::FieldOf<C, Input::Joystick::RumbleManager>(&C::rumble_manager)},
      {"L", "lua_State *", reg::FieldOf<C, lua_State *>(&C::L)},
      {"rrc", "rtti::rtti_container *", reg::FieldOf<C, rtti::rtti_container *>(&C::rrc)},
    };
    reg::RegisterClass<C>(db, "QX::GameSession", methods, fields);
  }
  {  // QX::uint_128
    using C = QX::uint_128;
    // The value is a single vector of two 64-bit parts, 2 x 64 = 128 bits, and it is registered as
    // that one field. A reader of the row gets both halves together and has to pick the component
    // itself.
    const reg::FieldRow fields[] = {
      {"part", "glm::tvec2<uint64_t>", reg::FieldOf<C, glm::tvec2<uint64_t>>(&C::part)},
    };
    reg::RegisterClass<C>(db, "QX::uint_128", {}, fields);
  }
  {  // QX::Object_ID
    using C = QX::Object_ID;
    // Only randomize is listed, and it returns nothing: it acts on the identifier it is called on,
    // so the earlier value of that object should be read first if it is still needed.
    const reg::MethodRow methods[] = {
      {"randomize ()", "void", reg::BindMethodAs<C, void(), &C::randomize>()},
    };
    reg::RegisterClass<C>(db, "QX::Object_ID", methods, {});
  }
  {  // QX::uint_128hash
    using C = QX::uint_128hash;
    // Neither methods nor fields are given, so the entry holds the type and its name and no member
    // that could be called or read through it.
    reg::RegisterClass<C>(db, "QX::uint_128hash", {}, {});
  }
  {  // QX::FractureDebrie
    using C = QX::FractureDebrie;
    const reg::MethodRow methods[] = {
      {"Update (float)", "void", reg::BindMethodAs<C, void(float), &C::Update>()},
      {"SetDebrieTime (float)", "void", reg::BindMethodAs<C, void(float), &C::SetDebrieTime>()},
    };
    reg::RegisterClass<C>(db, "QX::FractureDebrie", methods, {});
  }
  {  // QX::ArchetypeSerializationProxy
    using C = QX::ArchetypeSerializationProxy;
    reg::RegisterClass<C>(db, "QX::ArchetypeSerializationProxy", {}, {});
  }
  {  // QX::Object
    using C = QX::Object;
    // The attribute, not the method name, decides the role of a row. SetName_vprop () is the
    // getter of "Name" and its string overload the setter, and GetTagArgument_vprop works the same
    // way. Button rows take no arguments, which is why AddTag and RemoveTag appear twice: the
    // empty form is the button and the string form a plain method. GetComponent (int) is bound to
    // a lambda without captures that casts the number to ComponentType, since an int does not
    // convert to an enum by itself. The cast checks no range, so the caller must pass a number
    // that is a valid ComponentType.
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
    // Both members are registered without a Property attribute, so they are listed as raw fields.
    // The functor handles are the vector itself, held by value in the object;
    // AddEventFunctorHandle in the method table takes one handle at a time.
    const reg::FieldRow fields[] = {
      {"serializable", "bool", reg::FieldOf<C, bool>(&C::serializable)},
      {"EventFunctorHandles", "std::vector<EventFunctors::FunctorHandle>", reg::FieldOf<C, std::vector<EventFunctors::FunctorHandle>>(&C::EventFunctorHandles)},
    };
    // Object comes after GameSession in this function, so the type that GetGameSession returns is
    // already in the database when this call is made. With the two blocks swapped, that reference
    // would be left null.
    reg::RegisterClass<C>(db, "QX::Object", methods, fields);
  }
  {  // QX::Memory::ScratchPad
    using C = QX::Memory::ScratchPad;
    // Allocate and Deallocate deal in void *, so no type or size travels with a block: the caller
    // has to remember what it asked for and hand back the same pointer. GetBlockSize returns a
    // size_t, the same type that Allocate takes.
    const reg::MethodRow methods[] = {
      {"Allocate (size_t)", "void *", reg::BindMethodAs<C, void *(size_t), &C::Allocate>()},
      {"Deallocate (void *)", "void", reg::BindMethodAs<C, void(void *), &C::Deallocate>()},
      {"GetBlockSize ()", "size_t", reg::BindMethodAs<C, size_t(), &C::GetBlockSize>()},
    };
    reg::RegisterClass<C>(db, "QX::Memory::ScratchPad", methods, {});
  }
  {  // QX::ColorData
    using C = QX::ColorData;
    // This is the unary form of operator*, a member without parameters, so the brackets in the
    // text are empty. It returns a GLfloat * and not a copy of the colour, so a caller can write
    // through the result, and the pointer must not be used once its source is gone.
    const reg::MethodRow methods[] = {
      {"operator* ()", "GLfloat *", reg::BindMethodAs<C, GLfloat *(), QX_REFLECT_METHOD(operator*)>()},
    };
    // Each channel has its own row with its own member pointer, so reading one by name does not
    // rely on how the four lie in memory.
    const reg::FieldRow fields[] = {
      {"r", "GLfloat", reg::FieldOf<C, GLfloat>(&C::r)},
      {"g", "GLfloat", reg::FieldOf<C, GLfloat>(&C::g)},
      {"b", "GLfloat", reg::FieldOf<C, GLfloat>(&C::b)},
      {"a", "GLfloat", reg::FieldOf<C, GLfloat>(&C::a)},
    };
    reg::RegisterClass<C>(db, "QX::ColorData", methods, fields);
  }
  {  // QX::Mesh
    using C = QX::Mesh;
    // attach_mesh returns an int and takes nothing, so all it needs must already be in the mesh
    // when it is called. The buffer size is unsigned while the elements field below is a signed
    // int, so convert with care when comparing the two.
    const reg::MethodRow methods[] = {
      {"GetVertexBufferSize ()", "unsigned int", reg::BindMethodAs<C, unsigned int(), &C::GetVertexBufferSize>()},
      {"attach_mesh ()", "int", reg::BindMethodAs<C, int(), &C::attach_mesh>()},
    };
    const reg::FieldRow fields[] = {
      {"elements", "int", reg::FieldOf<C, int>(&C::elements)},
    };
    // This is the last type of the run. A block added below it is registered after all the others
    // here, so put a new type higher up if one of them refers to it.
    reg::RegisterClass<C>(db, "QX::Mesh", methods, fields);
  }
}

}  // namespace rtti::content
