// The session's side of what the object model asks of it (core/SessionServices.h).
#include "core/SessionServices.h"
#include "core/EditorServices.h"

#include <utility>

#include "core/Object.h"
#include "core/session/GameSession.h"
#include "editor/EditorInterfaceManager.h"

namespace QX {

// The cast is unchecked: it holds only if the owner is the EventSys base of a GameSession.
// Events() below goes the other way.
GameSession* detail::EventOwnerRef<GameSession>::Of(EventSys<GameSession>* owner) {
  return static_cast<GameSession*>(owner);
}

namespace SessionServices {

AudioSystem* SoundSpace(const GameSession& session) { return session.GetSessionSoundSpace(); }
// Both results come back through the pointers, which are handed on without a null test here.
void WindowSize(const GameSession& session, int* width, int* height) { session.getWndSize(width, height); }
glm::vec2 MouseScreenPos(const GameSession& session) { return session.getMouseScreenPos(); }
int PixelsPerUnit(const GameSession& session) { return session.GetPixelsPerUnit(); }
glm::vec2 PixelScale(const GameSession& session) { return session.GetPixelsPerUnitVec2(); }
void StopRumble(GameSession& session) { session.GetRumbleManager().setBothMotorMult(0.0f); }
// Dereferences the session's pointer, so the tag system must exist before the first call.
TagSystem& Tags(GameSession& session) { return *session.GetTagSystem(); }
ResourceManager& Resources(GameSession& session) { return session.GetResourceManager(); }
std::string AssetDirectory(const GameSession& session) { return session.GetAssetDirectory(); }
float ElapsedTime(const GameSession& session) { return session.GetElapsedTime(); }
float LastFrameTime(const GameSession& session) { return session.GetLastFrameTime(); }
int CurrentFrame(const GameSession& session) { return session.GetCurrentFrame(); }
std::string SoundDirectory(const GameSession& session) { return session.GetSoundDirectory(); }
Input::Joystick::RumbleManager& Rumble(GameSession& session) { return session.GetRumbleManager(); }
// Converts to the session's own base, not a copy: handlers and events reach the session itself,
// and the reference dies with it.
EventSys<GameSession>& Events(GameSession& session) { return session; }
SpaceHandle CreateSpace(GameSession& session, std::string name) { return session.CreateSpace(std::move(name)); }
SpaceHandle CreateSpaceForNextFrame(GameSession& session, std::string name) {
  return session.CreateSpaceForNextFrame(std::move(name));
}
SpaceHandle SpaceByName(GameSession& session, const std::string& name) { return session.GetSpaceByName(name); }
// The session's own list, not a snapshot. DeleteAllSpaces in the editor empties the same list, so
// no iterator may be held across it.
std::list<Space*>& AllSpaces(GameSession& session) { return session.GetAllSpaces(); }
const GeneralSettings& General(const GameSession& session) { return session.GetGeneralSettings(); }
const KeyControlSettings& KeyControls(const GameSession& session) { return session.GetKeyControlSettings(); }
const GamePadControlSettings& GamePadControls(const GameSession& session) {
  return session.GetGamePadControlSettings();
}
// The live settings map, which SetAssetDirectory and SetScriptDirectory also fill. Changing an
// entry writes no file; that takes SaveConfig.
std::unordered_map<std::string, std::string>& Config(GameSession& session) { return session.GetConfig(); }
const SoundSettings& Sound(const GameSession& session) { return session.GetSoundSettings(); }
// Quits without asking the player; RouteWindowClose tries the main menu and the pause menu before
// it comes to this.
void QuitGame(GameSession& session) { session.QuitGame(); }
bool ApplyGeneral(GameSession& session, const GeneralSettings& s) { return session.ApplyGeneralSettings(s); }
bool ApplySound(GameSession& session, const SoundSettings& s) { return session.ApplySoundSettings(s); }
bool ApplyGamePad(GameSession& session, const GamePadControlSettings& s) { return session.ApplyGamePadSettings(s); }
bool ApplyKeys(GameSession& session, const KeyControlSettings& s) { return session.ApplyKeySettings(s); }
void SaveConfig(GameSession& session) { session.saveConfig(); }
void ForceWindowSize(GameSession& session, int width, int height) { session.forceWindowSize(width, height); }
void FitWindowSizeToScreen(GameSession& session, int screenWidth, int screenHeight) {
  session.FitWindowSizeToScreen(screenWidth, screenHeight);
}
// Null when the session has no editor, the case in which SetupGameLoop takes the standalone path,
// so callers must test the result.
EditorInterfaceManager* Editor(const GameSession& session) { return session.GetEditorInterface(); }
EditorInterfaceManager* EditorIfEditing(const GameSession& session) { return session.GetEditorIfInEditingMode(); }
// With no editor in editing mode the handle is simply dropped and the object gets no editor record
// from this call.
void EditorRegisterObject(GameSession& session, GameObjHandle object) {
  if (EditorInterfaceManager* editor = session.GetEditorIfInEditingMode()) editor->RegisterObject(std::move(object));
}
// Only raises a flag, so many changes in a row cost no more than one. If an editor exists but is
// not in editing mode, true leaves the flag alone and false still sets it.
void EditorObjectsChanged(GameSession& session, bool onlyWhileEditing) {
  EditorInterfaceManager* editor = onlyWhileEditing ? session.GetEditorIfInEditingMode() : session.GetEditorInterface();
  if (editor != nullptr) editor->objectsChanged = true;
}
void EditorForgetObject(GameSession& session, const Object& object) {
  if (EditorInterfaceManager* editor = session.GetEditorIfInEditingMode()) editor->ForgetSubtree(object);
}
// Asks for the editor in any mode, unlike EditorForgetObject, so an object that goes while the
// level is being played is reported too.
void EditorObjectGone(GameSession& session, const Object& object) {
  if (EditorInterfaceManager* editor = session.GetEditorInterface()) editor->ForgetGoneObject(object);
}
// Without an editor in editing mode, rebuild is called directly, its returned handles are
// discarded and the replaced list goes unused. The work of rebuild must therefore not depend on an
// editor being there.
void EditorReplaceObjects(GameSession& session, const std::vector<GameObjHandle>& replaced,
                          const std::function<std::vector<GameObjHandle>()>& rebuild) {
  if (EditorInterfaceManager* editor = session.GetEditorIfInEditingMode())
    editor->ReplaceObjects(replaced, rebuild);
  else
    rebuild();
}
void EditorSetSelectable(GameSession& session, const Object_ID& id, bool selectable) {
  EditorInterfaceManager* editor = session.GetEditorIfInEditingMode();
  if (editor == nullptr) return;
  // Looks the id up with find because operator[] would add an empty record for an unknown id; such
  // an id is ignored.
  if (const auto found = editor->objectRecords.find(id); found != editor->objectRecords.end())
    found->second->SetSelectable(selectable);
}
// Borrowed: DestroyGameSession reads this pointer before deleting the session and closes the state
// afterwards, so the state outlasts the session's destructor but must not be used beyond that.
lua_State* LuaState(const GameSession& session) { return session.GetLuaState(); }
void LoadScriptFile(GameSession& session, const std::string& name) { session.LoadScriptFile(name); }

}  // namespace SessionServices
}  // namespace QX
