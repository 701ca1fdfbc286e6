// The registration of the classes of engine_src/core/session/, one function a class;
// RegisterAll runs them in the order of registration.

#include "audio/AudioSystem.h"
#include "core/TagSystem.h"
#include "core/session/GameSession.h"
#include "editor/EditorInterfaceManager.h"
#include "reflection/Registration.h"
#include "reflection/content/Content.h"
#include "serialization/ResourceManager.h"

namespace rtti::content {

using namespace QX;

// Registers one class, so the alias and both tables sit directly in the function body with no
// inner block. The tables end when the function returns, and the lasting result of the call is
// whatever reg::RegisterClass puts into db. The parameter can be written rtti_container without a
// qualifier because this namespace is nested in rtti.
void RegisterGameSession(rtti_container& db) {
  using C = QX::GameSession;
  // The rows mix names with capital and small first letters, such as Render and
  // renderEditorFrozen, and the text repeats each exactly. Types are part of the contract too:
  // getWnd returns a pointer to const GLFWwindow while setWnd takes a non-const one, so the result
  // of the first cannot be passed to the second without a cast. GetElapsedTime gives a float but
  // GetCurrentFrameDuration a double. getWndSize returns void and takes two int pointers, so a
  // caller has to provide two addresses.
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
  // No row has flags or the final bool, so none of the session's fields is marked reg::Property.
  // Four of the members are raw pointers: their rows describe the pointer and say nothing about
  // who owns the object or whether it is null. The other three, config, resourceManager and
  // rumble_manager, are objects held inside the session itself. The text for config keeps the
  // space after the comma between its template arguments, unlike the parameter lists in the method
  // rows, and text comparisons have to respect that.
  const reg::FieldRow fields[] = {
    {"window", "GLFWwindow *", reg::FieldOf<C, GLFWwindow *>(&C::window)},
    {"config", "std::unordered_map<std::string, std::string>", reg::FieldOf<C, std::unordered_map<std::string, std::string>>(&C::config)},
    {"resourceManager", "QX::ResourceManager", reg::FieldOf<C, QX::ResourceManager>(&C::resourceManager)},
    {"editorInterface", "QX::EditorInterfaceManager *", reg::FieldOf<C, QX::EditorInterfaceManager *>(&C::editorInterface)},
    {"rumble_manager", "Input::Joystick::RumbleManager", reg::FieldOf<C, Input::Joystick::RumbleManager>(&C::rumble_manager)},
    {"L", "lua_State *", reg::FieldOf<C, lua_State *>(&C::L)},
    {"rrc", "rtti::rtti_container *", reg::FieldOf<C, rtti::rtti_container *>(&C::rrc)},
  };
  // Template argument and quoted name have to denote the same class, since the compiler checks the
  // first and not the second. A renamed class would stop the build at the alias above, while this
  // string would go on registering the old name until it is changed as well.
  reg::RegisterClass<C>(db, "QX::GameSession", methods, fields);
}

}  // namespace rtti::content
