#pragma once
// The top-level object of a run: owns the spaces, the settings, the Lua state,
// the reflection database, the audio system, the resource manager, the tag
// registry and the rumble state, and runs the fixed-rate main loop (or the
// editor's frame steps when an editor hosts the engine).
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "core/EventSys.h"
#include "core/Handle.h"
#include "core/SessionServices.h"
#include "core/Settings.h"
#include "core/TagSystem.h"
#include "graphics/RumbleManager.h"
#include "serialization/ResourceManager.h"

struct GLFWwindow;
struct lua_State;

namespace rtti {
class rtti_container;
namespace content {
void RegisterGameSession(rtti_container& db);
}
}

namespace QX {

class Space;
class AudioSystem;
class EditorInterfaceManager;

class GameSession : public EventSys<GameSession> {
 public:
  // A null path selects the default settings file under the documents folder.
  explicit GameSession(const char* configFile);
  virtual ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Set-up and loop.
  void GameLoopSetupCallBackStandalone();
  void GameLoopSetupCallBackEditor();
  void RunGameloop();
  // One pass of the main loop: poll, update, render, pace.
  void RunFrame();
  void BusyWait();
  void EditorUpdateFrozen();
  void EditorUpdatePlaying();
  void Render();
  void renderEditorFrozen();
  void QuitGame();
  void SetFocus(bool focused);
  /// The space "MainMenu" while its menu manager lives, else a null handle.
  SpaceHandle GetMenuSpaceWithManager();
  void GraphicsSetup(bool setSwapInterval);

  // Spaces.
  SpaceHandle CreateSpace(std::string name);
  /// A new, empty space that joins the list of spaces after this frame's
  /// updates, so no walk of the list meets it half-made; until then no
  /// lookup by name finds it.
  SpaceHandle CreateSpaceForNextFrame(std::string name);
  SpaceHandle GetSpaceByName(const std::string& name);
  void CullDeadSpaces();
  /// Appends the spaces made for the next frame to the list.
  void JoinNewSpaces();
  /// The frame's last safe point: every space's queued loads and clears.
  void CarryOutLevelChanges();
  std::list<Space*>& GetAllSpaces() { return spaces; }

  // Window.
  void setWnd(GLFWwindow* wnd);
  GLFWwindow* getWnd() const { return window; }
  void getWndSize(int* width, int* height) const;
  void forceWindowSize(int width, int height);
  glm::vec2 getMouseScreenPos() const;

  // Accessors.
  lua_State* GetLuaState() const { return L; }
  TagSystem* GetTagSystem() { return &tagSystem; }
  AudioSystem* GetSessionSoundSpace() const { return audio; }
  EditorInterfaceManager* GetEditorIfInEditingMode() const;
  EditorInterfaceManager* GetEditorInterface() const { return editorInterface; }
  void SetEditorInterface(EditorInterfaceManager* editor);
  ResourceManager& GetResourceManager() { return resourceManager; }
  Input::Joystick::RumbleManager& GetRumbleManager() { return rumble_manager; }
  rtti::rtti_container* GetReflectionDatabase() const { return rrc; }
  float GetElapsedTime() const { return elapsedTime; }
  float GetLastFrameTime() const { return lastFrameTime; }
  int GetCurrentFrame() const { return currentFrame; }
  double GetCurrentFrameDuration() const { return frameDuration; }
  int GetPixelsPerUnit() const { return generalSettings.pixelsPerUnit; }
  glm::vec2 GetPixelsPerUnitVec2() const { return pixelScale; }
  float GetAspectRatio() const { return generalSettings.aspectRatio; }

  // Leaves the loader's result (the chunk or an error message) on the Lua stack.
  void LoadScriptFile(const std::string& name);

  // Settings and directories.
  bool SetConfigDirectory(const char* path);
  void saveConfig();
  void SetGeneralSettings();
  void SetSoundSettings();
  void SetGamePadSettings();
  void SetKeySettings();
  void SetSettingsAll();
  bool ApplyGeneralSettings(const GeneralSettings& settings);
  bool ApplySoundSettings(const SoundSettings& settings);
  bool ApplyGamePadSettings(const GamePadControlSettings& settings);
  bool ApplyKeySettings(const KeyControlSettings& settings);
  // A "WindowX" or "WindowY" bigger than the screen (0 when unknown) and the
  // largest size offered takes the default, or the screen's size, with a message.
  void FitWindowSizeToScreen(int screenWidth, int screenHeight);
  const GeneralSettings& GetGeneralSettings() const { return generalSettings; }
  const SoundSettings& GetSoundSettings() const { return soundSettings; }
  const KeyControlSettings& GetKeyControlSettings() const { return keySettings; }
  const GamePadControlSettings& GetGamePadControlSettings() const { return gamePadSettings; }
  std::string GetAssetDirectory() const;
  std::string GetArtDirectory() const;
  std::string GetSoundDirectory() const;
  std::string GetSpineDirectory() const;
  std::string GetScriptDirectory() const;
  std::string GetScriptPath(const char* name) const;
  int GetSamples() const;
  void UpdatePixelScale();
  void SetPixelsPerUnit(int ppu);
  void SetAspectRatio(float ratio);
  const std::string& GetConfigPath() const { return configPath; }
  std::unordered_map<std::string, std::string>& GetConfig() { return config; }

  // The default settings path: <documents>/Ashgrove/Marlow/config.json, with
  // both folders created. Empty when no documents folder is known.
  static std::string DefaultConfigPath();

  // The frame clock, in nanoseconds. Replaceable so that pacing can be tested
  // without waiting on the wall clock.
  using ClockFunction = std::int64_t (*)();
  static std::int64_t SteadyClockNow();
  void SetClock(ClockFunction clock) { clock_ = clock; }

 private:
  // The registration takes where these members lie.
  friend void rtti::content::RegisterGameSession(rtti::rtti_container& db);

  void InitializeLua();
  void PublishToLua();
  void LoadAllSpaces();
  void SendSimulatedEscape();
  bool AnySpacePaused() const;
  std::int64_t Now() const { return clock_(); }

  std::list<Space*> spaces;
  std::list<Space*> joiningSpaces;
  bool hasFocus = true;
  glm::vec2 pixelScale{0.0f, 0.0f};
  GLFWwindow* window = nullptr;
  std::string configPath;
  GeneralSettings generalSettings;
  SoundSettings soundSettings;
  GamePadControlSettings gamePadSettings;
  KeyControlSettings keySettings;
  std::unordered_map<std::string, std::string> config;
  double measuredInterval = 0.0;
  std::int64_t frameStart = 0;
  std::int64_t frameNow = 0;
  float lastFrameTime = 0.0f;
  float elapsedTime = 0.0f;
  double frameDuration = 0.0;
  int currentFrame = 0;
  AudioSystem* audio = nullptr;
  TagSystem tagSystem;
  ResourceManager resourceManager;
  EditorInterfaceManager* editorInterface = nullptr;
  Input::Joystick::RumbleManager rumble_manager{Input::Joystick::RumbleManager::FirstFrameSends{}};
  lua_State* L = nullptr;
  rtti::rtti_container* rrc = nullptr;
  ClockFunction clock_ = &SteadyClockNow;
};

// gGameSession, gWindowWidth, gWindowHeight and the window callbacks: core/SessionServices.h.
// The quit request the main loop reads.
extern bool gQuitGame;

/// What a close request of the window does: the main menu or the pause menu
/// asks about quitting; with neither the game quits.
void RouteWindowClose(GameSession& session);

}  // namespace QX
