#pragma once
// What the object model asks of the session that owns its spaces. The session
// is only named here; these are defined with it (core/session/SessionServices.cpp).
#include <list>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "core/Handle.h"

struct GLFWwindow;
struct lua_State;

namespace QX {

class AudioSystem;
class EditorInterfaceManager;
class GameSession;
class ResourceManager;
class Space;
class TagSystem;
struct GamePadControlSettings;
struct GeneralSettings;
struct KeyControlSettings;
struct SoundSettings;
template <class T>
class EventSys;
namespace Input::Joystick {
class RumbleManager;
}

// The session created last; timers, the resource manager and input read it.
extern GameSession* gGameSession;
// The window's client size as last forced or applied.
extern int gWindowWidth;
extern int gWindowHeight;

namespace SessionServices {

AudioSystem* SoundSpace(const GameSession& session);
void WindowSize(const GameSession& session, int* width, int* height);
glm::vec2 MouseScreenPos(const GameSession& session);
int PixelsPerUnit(const GameSession& session);
glm::vec2 PixelScale(const GameSession& session);
/// Both rumble motors to nothing, as while a space is paused.
void StopRumble(GameSession& session);
TagSystem& Tags(GameSession& session);
ResourceManager& Resources(GameSession& session);
std::string AssetDirectory(const GameSession& session);
float ElapsedTime(const GameSession& session);
float LastFrameTime(const GameSession& session);
int CurrentFrame(const GameSession& session);
std::string SoundDirectory(const GameSession& session);
Input::Joystick::RumbleManager& Rumble(GameSession& session);
EventSys<GameSession>& Events(GameSession& session);
SpaceHandle CreateSpace(GameSession& session, std::string name);
/// A space that joins the session's list after this frame's updates.
SpaceHandle CreateSpaceForNextFrame(GameSession& session, std::string name);
SpaceHandle SpaceByName(GameSession& session, const std::string& name);
std::list<Space*>& AllSpaces(GameSession& session);
const GeneralSettings& General(const GameSession& session);
const KeyControlSettings& KeyControls(const GameSession& session);
const GamePadControlSettings& GamePadControls(const GameSession& session);
std::unordered_map<std::string, std::string>& Config(GameSession& session);
const SoundSettings& Sound(const GameSession& session);
/// Ends the main loop after the current frame.
void QuitGame(GameSession& session);
/// The session's apply operations: each stores the record as current and in
/// the settings map; the sound one refuses a volume outside 0 to 1.
bool ApplyGeneral(GameSession& session, const GeneralSettings& settings);
bool ApplySound(GameSession& session, const SoundSettings& settings);
bool ApplyGamePad(GameSession& session, const GamePadControlSettings& settings);
bool ApplyKeys(GameSession& session, const KeyControlSettings& settings);
/// Writes the settings map to the settings file (through a temporary file).
void SaveConfig(GameSession& session);
void ForceWindowSize(GameSession& session, int width, int height);
/// Replaces a stored window size the screen cannot take (GameSession::FitWindowSizeToScreen).
void FitWindowSizeToScreen(GameSession& session, int screenWidth, int screenHeight);
/// The editor hosting the engine, or null when the game runs standalone.
EditorInterfaceManager* Editor(const GameSession& session);
/// The editor only while it is editing (not playing) the level.
EditorInterfaceManager* EditorIfEditing(const GameSession& session);
lua_State* LuaState(const GameSession& session);
/// Leaves the loader's result (the chunk or an error message) on the Lua stack.
void LoadScriptFile(GameSession& session, const std::string& name);

}  // namespace SessionServices

// The window callbacks; both find the session through the window's user pointer.
void GLFWFocusCallback(GLFWwindow* window, int focused);
// Records the new size as forceWindowSize does.
void GLFWWindowResized(GLFWwindow* window, int width, int height);

}  // namespace QX
