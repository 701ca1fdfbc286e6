/*
 * Runs a game session: it builds the Lua state, settings and audio, owns the spaces and drives
 * them frame by frame. Standalone play uses one setup and then the loop; the editor has its own
 * setup and two per-frame updates, frozen and playing. In a running frame the spaces update first,
 * then events go out, and only then are dead spaces deleted, new ones loaded and levels changed,
 * so no space is deleted while the update loop walks the list. In the standalone loop the end of
 * one frame measures the step that the next one uses.
 */
#include "core/session/GameSession.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <iostream>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "audio/AudioSystem.h"
#include "core/session/CommandLineArgs.h"
#include "core/EventSysLua.h"
#include "core/Events.h"
#include "core/SafePoint.h"
#include "core/Space.h"
#include "editor/EditorInterfaceManager.h"
#include "gameplay/level/flow/Sandbox.h"
#include "graphics/FramebufferWrapper.h"
#include "graphics/Input.h"
#include "graphics/ParticleCache.h"
#include "reflection/rtti_container.h"
#include "scripting/LuaUtil.h"
#include "LuaCallGuard.h"
#include "LuaHeap.h"

namespace QX {

GameSession* gGameSession = nullptr;
// The game loop tests this between frames, so setting it lets the running frame finish. The
// constructor clears it, so a new session in the same process can run.
bool gQuitGame = false;
int gWindowWidth = 0;
int gWindowHeight = 0;

void SessionCloseCallback(GLFWwindow* window);  // SessionExports.cpp

namespace {

constexpr int kKeyEscape = 256;
constexpr int kKeyF4 = 293;
constexpr int kKeyLeftAlt = 342;
// The spaces get this step in the editor's play mode whatever the real time: at 30 frames a second
// the game runs at half speed.
constexpr float kEditorPlayingStep = 1.0f / 60.0f;
constexpr const char* kCuePoolFile = "AudioSystemCuePool.json";

// Returning lets Lua end the process; there is nothing sensible to unwind to.
int LuaPanic(lua_State*) { return 0; }

bool KeyDown(int code) {
  Input::Key* key = Input::GetKey(code);
  return key && key->IsDown();
}

}  // namespace

std::int64_t GameSession::SteadyClockNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

GameSession::GameSession(const char* configFile) : resourceManager(this) {
  // Standard streams are the console on this platform; nothing to attach.
  gQuitGame = false;
  InitializeLua();
  SetConfigDirectory(configFile);
  SetGeneralSettings();
  SetSoundSettings();
  SetGamePadSettings();
  SetKeySettings();
  rrc = new rtti::rtti_container();
  audio = new AudioSystem(this, 512);
  audio->LoadCuePool(kCuePoolFile);
  audio->LoadAllAssetsFromCues();
  ApplySoundSettings(soundSettings);
}

void GameSession::InitializeLua() {
  L = LuaUtil::LuaHeap::NewState();
  luaL_openlibs(L);
  lua_atpanic(L, &LuaPanic);
  // Sets the time limit's hook now, so every coroutine made later has it too.
  LuaUtil::LuaCallGuard::Of(L);
}

GameSession::~GameSession() {
  delete rrc;
  rrc = nullptr;
  // Spaces go first, while the editor interface, resources and audio still exist. Each slot is
  // nulled before the delete, so the list never holds a pointer to a freed space.
  for (Space*& space : spaces) {
    Space* doomed = space;
    space = nullptr;
    delete doomed;
  }
  spaces.clear();
  for (Space* space : joiningSpaces) delete space;
  joiningSpaces.clear();
  saveConfig();
  delete editorInterface;
  editorInterface = nullptr;
  resourceManager.clear();
  delete audio;
  audio = nullptr;
  rumble_manager.setBothMotorMult(0.0f);
  rumble_manager.Update();
}

void GameSession::GameLoopSetupCallBackStandalone() {
  saveConfig();
  resourceManager.setup();
  GraphicsSetup(true);
  PublishToLua();
  Input::InstallCallbacks(window, this);
  Input::InitializeKeyTable(window);
  LuaUtil::PublishKeyboardTable(L);
  measuredInterval = 0.0;
  // Set before the spaces load, so the first measured interval includes the load time; BusyWait
  // caps the step it makes from it.
  frameStart = Now();
  if (!CommandLine::nosandbox.value) Sandbox::RunSetup(this);
  // isSet is true even for a bare -level, whose value stays empty. CreateSpace does not load the
  // space, so this must come before LoadAllSpaces.
  if (CommandLine::level.isSet) {
    SpaceHandle gameplay = CreateSpace("GAMEPLAY");
    gameplay->LoadLevelFile(CommandLine::level.value);
  }
  LoadAllSpaces();
}

void GameSession::GameLoopSetupCallBackEditor() {
  resourceManager.setup();
  PublishToLua();
  measuredInterval = 0.0;
  frameStart = Now();
  Input::InitializeKeyTable(window);
  LuaUtil::PublishKeyboardTable(L);
  LoadAllSpaces();
}

void GameSession::PublishToLua() {
  LuaUtil::RegisterEngineAPI(L);
  EventSys<GameSession>::RegisterEventTypes(L);
  LuaUtil::PublishSession(L, this);
}

void GameSession::LoadAllSpaces() {
  for (Space* space : spaces) space->Load();
}

void GameSession::RunGameloop() {
  elapsedTime = 0.0f;
  while (!gQuitGame) RunFrame();
}

void GameSession::RunFrame() {
  lastFrameTime = static_cast<float>(frameDuration);
  if (window) glfwPollEvents();
  // Events are polled before this test, or the news that focus is back would not arrive. The
  // return also skips BusyWait, so frameStart stays put: after 10 s away the next full frame
  // measures at least 10 s, yet the step kept is at most 1 / FPS.
  if (!hasFocus) return;  // no game time passes while another window has the focus
  elapsedTime += lastFrameTime;
  Input::Update();
  rumble_manager.Update();
  ++currentFrame;
  const float dt = static_cast<float>(frameDuration);
  for (Space* space : spaces) {
    // This stands inside the loop, so the sandbox runs once per space: with two spaces, twice a
    // frame, each time with the whole dt.
    if (!CommandLine::nosandbox.value) {
      SafePoint::BusyScope busy;
      Sandbox::RunLoop(this, dt);
    }
    space->Update(dt);
  }
  LogicUpdateEvent logic;
  logic.dt = dt;
  DispatchReportingScriptErrors(&logic);
  TestEvent test;
  DispatchReportingScriptErrors(&test);
  // Repeats are summed up by real time: a frame slowed by a stopped script
  // counts as long as it took.
  LuaUtil::LuaCallGuard::Of(L).Tick(std::max(static_cast<double>(dt), measuredInterval));
  // Dead spaces leave before new ones are loaded, and level changes come last so that they also
  // reach the spaces that have just joined.
  CullDeadSpaces();
  JoinNewSpaces();
  CarryOutLevelChanges();
  for (Space* space : spaces) space->GetParticleCache()->Update(dt);
  if (window) {
    Render();
    glfwSwapBuffers(window);
  }
  if (KeyDown(kKeyF4) && KeyDown(kKeyLeftAlt)) gQuitGame = true;
  audio->Update();
  BusyWait();
}

// Spins instead of sleeping until the frame has lasted 1 / FPS. The target is worked out anew on
// each turn. FPS must be above zero, or the target would be infinite and the loop would not end.
void GameSession::BusyWait() {
  auto target = [this] { return 1.0 / generalSettings.FPS; };
  frameNow = Now();
  measuredInterval = static_cast<double>(frameNow - frameStart) / 1e9;
  while (target() > measuredInterval) {
    frameNow = Now();
    measuredInterval = static_cast<double>(frameNow - frameStart) / 1e9;
  }
  frameStart = frameNow;
  // Caps the step but not measuredInterval: at FPS 50 a frame of 0.05 s gives a step of 0.02 s, so
  // the game slows down instead of jumping, while the Lua call guard still gets 0.05.
  frameDuration = measuredInterval > target() ? target() : measuredInterval;
}

void GameSession::Render() {
  if (!glfwGetCurrentContext()) return;  // a host without a context draws nothing
  // A multisampled window costs a software rasteriser every edge pixel's
  // samples; with "HD Lights" off the frame is drawn one sample a pixel.
  if (generalSettings.Lights_HQ)
    glEnable(GL_MULTISAMPLE);
  else
    glDisable(GL_MULTISAMPLE);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (Space* space : spaces) space->RenderSpace();
  glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

void GameSession::renderEditorFrozen() {
  if (!glfwGetCurrentContext()) return;
  Space* edited = nullptr;
  if (editorInterface) {
    SpaceHandle current = editorInterface->GetCurrentSpace();
    edited = current.Get();
  }
  // With no editor or no current space, edited is null and each space is drawn.
  for (Space* space : spaces)
    if (space != edited) space->RenderSpace();
}

void GameSession::EditorUpdateFrozen() {
  Input::BeginEditorFrame();
  if (editorInterface) {
    SafePoint::BusyScope busy;
    editorInterface->UpdateFrozen();
  }
  ++currentFrame;
  for (Space* space : spaces) space->EditorUpdateFrozen();
  EditorUpdateEvent editorUpdate;
  Dispatch(&editorUpdate);
  CarryOutLevelChanges();
  renderEditorFrozen();
}

void GameSession::EditorUpdatePlaying() {
  Input::BeginEditorFrame();
  lastFrameTime = static_cast<float>(frameDuration);
  elapsedTime += lastFrameTime;
  const std::int64_t now = Now();
  // Unlike BusyWait, this neither waits nor caps the duration, so elapsedTime follows real time
  // while the spaces move by the fixed step.
  measuredInterval = static_cast<double>(now - frameStart) / 1e9;
  frameStart = now;
  frameDuration = measuredInterval;
  if (editorInterface) editorInterface->ClearRecordsAndSelection();
  FramebufferWrapper::UpdateOldFBO();
  ++currentFrame;
  for (Space* space : spaces) space->Update(kEditorPlayingStep);
  LogicUpdateEvent logic;
  logic.dt = kEditorPlayingStep;
  DispatchReportingScriptErrors(&logic);
  TestEvent test;
  DispatchReportingScriptErrors(&test);
  LuaUtil::LuaCallGuard::Of(L).Tick(std::max(static_cast<double>(kEditorPlayingStep), measuredInterval));
  CullDeadSpaces();
  JoinNewSpaces();
  CarryOutLevelChanges();
  Render();
  if (KeyDown(kKeyEscape)) gQuitGame = true;
}

void GameSession::CarryOutLevelChanges() {
  for (Space* space : spaces) space->CarryOutLevelChanges();
}

void GameSession::QuitGame() { gQuitGame = true; }

bool GameSession::AnySpacePaused() const {
  for (const Space* space : spaces)
    if (space->IsPaused()) return true;
  return false;
}

void GameSession::SendSimulatedEscape() {
  KeyPressedEvent escape;
  escape.Keycode = kKeyEscape;
  escape.Shift = escape.Control = escape.Alt = escape.Super = false;
  Dispatch(&escape);
}

// A dead space stays in the list until it is culled, so a found one must be tested too; a menu
// without a UI manager counts as none.
SpaceHandle GameSession::GetMenuSpaceWithManager() {
  SpaceHandle menu = GetSpaceByName("MainMenu");
  if (!menu || menu->IsDead() || !menu->GetUIManager()) return SpaceHandle();
  return menu;
}

void GameSession::SetFocus(bool focused) {
  hasFocus = focused;
  if (audio) audio->SetPaused(!focused);
  // Losing focus sends one Escape to the listeners, but not when a menu or a paused space is
  // already there.
  if (!focused && !GetMenuSpaceWithManager() && !AnySpacePaused()) SendSimulatedEscape();
  if (!focused && generalSettings.FullScreen && window) glfwIconifyWindow(window);
}

void GameSession::GraphicsSetup(bool setSwapInterval) {
  glEnable(GL_MULTISAMPLE);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  if (setSwapInterval) {
    // Only the exact text "true" turns the swap interval on; a missing entry means 0.
    auto vsync = config.find("VSYNC");
    glfwSwapInterval(vsync != config.end() && vsync->second == "true" ? 1 : 0);
  }
  if (window) glfwSetWindowSizeCallback(window, &GLFWWindowResized);
  UpdatePixelScale();
}

SpaceHandle GameSession::CreateSpace(std::string name) {
  Space* space = new Space(std::move(name), this);
  // The space joins the list at once, not yet loaded. If made during the update loop, it is still
  // reached by that loop, since the list grows at its end; CreateSpaceForNextFrame avoids this.
  spaces.push_back(space);
  return space->GetHandle();
}

SpaceHandle GameSession::CreateSpaceForNextFrame(std::string name) {
  Space* space = new Space(std::move(name), this);
  joiningSpaces.push_back(space);
  return space->GetHandle();
}

void GameSession::JoinNewSpaces() {
  // Loading comes before the splice, so a space made this way is loaded before its first update.
  // The splice leaves joiningSpaces empty, so none is loaded twice.
  for (Space* space : joiningSpaces) space->Load();
  spaces.splice(spaces.end(), joiningSpaces);
}

SpaceHandle GameSession::GetSpaceByName(const std::string& name) {
  Space* found = nullptr;
  for (Space* space : spaces)
    if (space->GetName() == name) found = space;  // the last of equal names wins
  return found ? found->GetHandle() : SpaceHandle();
}

void GameSession::CullDeadSpaces() {
  for (auto it = spaces.begin(); it != spaces.end();) {
    if ((*it)->IsDead()) {
      Space* doomed = *it;
      // Taken out before the delete, so code run by the destructor does not find the space in the
      // list; erase also gives the next valid position.
      it = spaces.erase(it);
      delete doomed;
    } else {
      ++it;
    }
  }
}

void GameSession::setWnd(GLFWwindow* wnd) {
  window = wnd;
  if (window) glfwSetWindowCloseCallback(window, &SessionCloseCallback);
}

void GameSession::getWndSize(int* width, int* height) const {
  if (width) *width = gWindowWidth;
  if (height) *height = gWindowHeight;
}

void GameSession::forceWindowSize(int width, int height) {
  gWindowWidth = width;
  gWindowHeight = height;
  UpdatePixelScale();
}

glm::vec2 GameSession::getMouseScreenPos() const {
  // With an editor its recorded cursor is used and the window is not asked; with neither, the
  // result is (0, 0).
  if (editorInterface) {
    const auto cursor = editorInterface->GetRecordedCursor();
    return {static_cast<float>(cursor.x), static_cast<float>(cursor.y)};
  }
  double x = 0.0, y = 0.0;
  if (window) glfwGetCursorPos(window, &x, &y);
  return {static_cast<float>(x), static_cast<float>(y)};
}

EditorInterfaceManager* GameSession::GetEditorIfInEditingMode() const {
  return editorInterface && editorInterface->IsEditingMode() ? editorInterface : nullptr;
}

void GameSession::SetEditorInterface(EditorInterfaceManager* editor) { editorInterface = editor; }

void GameSession::LoadScriptFile(const std::string& name) {
  const std::string path = GetScriptPath(name.c_str());
  // Only compiles the file and does not run it. One value is left on the Lua stack: the chunk, or
  // the error message if loading failed.
  luaL_loadfile(L, path.c_str());
}

void GLFWWindowResized(GLFWwindow* window, int width, int height) {
  // The user pointer must be the GameSession or null. Without a session only the globals are set
  // and the pixel scale is not updated.
  auto* session = window ? static_cast<GameSession*>(glfwGetWindowUserPointer(window)) : nullptr;
  if (session) {
    session->forceWindowSize(width, height);
  } else {
    gWindowWidth = width;
    gWindowHeight = height;
  }
}

void GLFWFocusCallback(GLFWwindow* window, int focused) {
  auto* session = static_cast<GameSession*>(glfwGetWindowUserPointer(window));
  if (session && (focused == 0 || focused == 1)) session->SetFocus(focused == 1);
}

template void EventSys<GameSession>::LuaConnect(double, luabridge::LuaRef);

}  // namespace QX
