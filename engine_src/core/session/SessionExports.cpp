// The exports that create, drive and query the game session.
#include <GL/glew.h>
#include <GLFW/glfw3.h>

extern "C" {
#include <lua.h>
}

#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <optional>

#include "EngineExports.h"
#include "core/session/CommandLineArgs.h"
#include "core/ComponentType.h"
#include "core/Events.h"
#include "core/ExportGuard.h"
#include "core/session/GameSession.h"
#include "core/session/QuitWatchdog.h"
#include "core/Space.h"
#include "editor/EditorInterfaceManager.h"
#include "qx_os/FileSystem.h"
#include "LuaHeap.h"

using QX::GameSession;

namespace QX {

namespace {

void SwapSessionWindowBuffers(GameSession* session) {
  if (session && session->getWnd()) glfwSwapBuffers(session->getWnd());
}

ExportTypes::SwapBufferCallback gSwapBufferCallback = &SwapSessionWindowBuffers;

void DispatchWindowClosed(const SpaceHandle& space) {
  WindowClosedEvent closed;
  space->Dispatch(&closed);
}

// Writes the settings file and waits for every level save: what a process
// ended early must still leave behind.
void KeepSettingsAndSaves(GameSession* session, const char* exportName) {
  GuardExport("SaveGameConfig", [&] { session->saveConfig(); });
  GuardExport(exportName, [&] {
    for (Space* space : session->GetAllSpaces()) space->saveThread.Join();
  });
}

}  // namespace

void SessionCloseCallback(GLFWwindow* window) {
  auto* session = static_cast<GameSession*>(glfwGetWindowUserPointer(window));
  if (!session) return;
  glfwRestoreWindow(window);
  RouteWindowClose(*session);
}

void RouteWindowClose(GameSession& session) {
  // "MainMenu" answers only while its menu is there: after "Play" the level
  // lives in that space and the close takes the pause route.
  if (SpaceHandle mainMenu = session.GetMenuSpaceWithManager()) {
    DispatchWindowClosed(mainMenu);
    return;
  }
  if (!session.GetSpaceByName("PauseSpace")) {
    KeyPressedEvent escape;
    escape.Keycode = 256;
    escape.Shift = escape.Control = escape.Alt = escape.Super = false;
    session.Dispatch(&escape);
  }
  SpaceHandle pause = session.GetSpaceByName("PauseSpace");
  if (pause && !pause->IsDead() && pause->GetUIManager()) {
    DispatchWindowClosed(pause);
    return;
  }
  // Nothing asks: a level without a pause manager can still be closed.
  session.QuitGame();
}

int get_component_count() { return COMPONENT_NUM; }

}  // namespace QX

void close_game_callback(GLFWwindow* window) { QX::SessionCloseCallback(window); }

GameSession* CreateGameSession(const char* settingsPath) {
  try {
    GameSession* session = new GameSession(settingsPath);
    QX::gGameSession = session;
    return session;
  } catch (const std::bad_alloc&) {
    return nullptr;
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
    return nullptr;
  }
}

void DestroyGameSession(GameSession* session) {
  if (!session) return;
  lua_State* L = session->GetLuaState();
  // After a player's quit the process ends even if the shutdown does not:
  // what must outlive it is kept first, so the rest only frees memory. An
  // editor host owns its process and is never ended.
  std::optional<QX::QuitWatchdog> watchdog;
  if (QX::gQuitGame && !session->GetEditorInterface()) {
    QX::KeepSettingsAndSaves(session, "DestroyGameSession");
    watchdog.emplace(QX::QuitWatchdog::kShutdownLimit, &QX::QuitWatchdog::EndProcess);
  }
  QX::GuardExport("DestroyGameSession", [&] { delete session; });
  // Nothing may reach a deleted session through the global afterwards.
  if (QX::gGameSession == session) QX::gGameSession = nullptr;
  if (L) QX::LuaUtil::LuaHeap::CloseState(L);
}

void SetSessionWindow(GameSession* session, GLFWwindow* window) {
  if (session) session->setWnd(window);
}

void SetupGameLoop(GameSession* session) {
  if (!session) return;
  QX::GuardExport("SetupGameLoopEditor", [&] {
    if (session->GetEditorInterface())
      session->GameLoopSetupCallBackEditor();
    else
      session->GameLoopSetupCallBackStandalone();
  });
}

namespace {
// A failure that escaped a frame leaves the game in no state to go on: it is
// said, the settings are kept, and the program ends with a failure status so
// that it does not look like a clean quit. Nothing else is unwound: the
// audio and save threads may still hold what a normal shutdown would free.
[[noreturn]] void EndAfterFailure(GameSession* session, const char* text) {
  std::cerr << "The game stopped after an error: " << text << std::endl;
  QX::KeepSettingsAndSaves(session, "StartGameloop");
  std::cout.flush();
  std::_Exit(EXIT_FAILURE);
}
}  // namespace

void StartGameloop(GameSession* session) {
  if (!session) return;
  try {
    session->RunGameloop();
  } catch (const std::exception& e) {
    EndAfterFailure(session, e.what());
  } catch (...) {
    EndAfterFailure(session, "Unknown exception thrown in StartGameloop");
  }
}

void set_command_line_args(GameSession*, char** argv) { QX::ParseCommandLine(argv); }

namespace {
void SetDirectoryIfAbsent(GameSession* session, const char* key, const char* dir) {
  if (!session || !dir) return;
  // A directory already in the settings file wins, unless it is gone (a moved
  // or deleted clone) and the given one is there.
  auto [stored, added] = session->GetConfig().emplace(key, dir);
  if (added || stored->second == dir || QX::OS::IsDirectory(stored->second) || !QX::OS::IsDirectory(dir)) return;
  std::cerr << "Settings: \"" << key << "\" \"" << stored->second << "\" is not a folder; using \"" << dir << "\""
            << std::endl;
  stored->second = dir;
}
}  // namespace

void SetAssetDirectory(GameSession* session, const char* dir) {
  SetDirectoryIfAbsent(session, "ASSET_DIR", dir);
}

void SetScriptDirectory(GameSession* session, const char* dir) {
  SetDirectoryIfAbsent(session, "SCRIPT_DIR", dir);
}

int LoadGameConfig(GameSession* session, const char* path) {
  if (!session) return 0;
  int read = 0;
  QX::GuardExport("LoadGameConfig",
              [&] { read = session->SetConfigDirectory(path) ? 1 : 0; });
  return read;
}

void SaveGameConfig(GameSession* session) {
  if (!session) return;
  QX::GuardExport("SaveGameConfig", [&] { session->saveConfig(); });
}

QX::Space* createSpace(GameSession* session, const char* name) {
  if (!session || !name) return nullptr;
  try {
    return session->CreateSpace(name).Get();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

QX::Space* getSpaceByName(GameSession* session, const char* name) {
  if (!session || !name) return nullptr;
  return session->GetSpaceByName(name).Get();
}

const char* GetSpaceName(QX::Space* space) { return space ? space->GetName().c_str() : nullptr; }

void ChangeWindowDimensions(GameSession* session, int, int, int width, int height) {
  QX::gWindowWidth = width;
  QX::gWindowHeight = height;
  if (session) session->UpdatePixelScale();
}

void set_swapbuffer_callback(QX::ExportTypes::SwapBufferCallback callback) {
  QX::gSwapBufferCallback = callback;
}

QX::EditorInterfaceManager* initEditor(GameSession* session) {
  if (!session) return nullptr;
  auto* editor = new (std::nothrow) QX::EditorInterfaceManager(session);
  session->SetEditorInterface(editor);
  return editor;
}

void initGraphics(GameSession* session) {
  if (session) session->GraphicsSetup(false);
}

void EditorRunFrozenUpdate(GameSession* session) {
  if (!session) return;
  QX::GuardExport("EditorRunFrozenUpdate",
              [&] { session->EditorUpdateFrozen(); });
}

void EditorRunPlayingUpdate(GameSession* session) {
  if (!session) return;
  QX::GuardExport("EditorRunPlayingUpdate",
              [&] { session->EditorUpdatePlaying(); });
}

void RenderGameSessionEditor(GameSession* session) {
  if (session) session->renderEditorFrozen();
}

void RenderSpaceEditor(QX::Space* space) {
  if (!space) return;
  glClearColor(0.3f, 0.3f, 0.3f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  space->RenderSpace();
}
