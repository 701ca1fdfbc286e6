// The game's program: it holds no game code, only the run sequence over
// Engine's exports.
#include <cstdio>
#include <cstdlib>

#include "EngineBinding.h"
#include "qx_os/LibraryLoader.h"

namespace {

char** gArgv = nullptr;
QX::OS::Library gEngine;
QX::Launcher::EngineExports gExports;

// The script directory handed to the engine; the settings file may hold its own.
constexpr const char* kScriptDirectory = QX_SCRIPT_DIR;

void NoStep() {}

// False when the game could not start: no session, or no window.
bool RunGame() {
  const auto& e = gExports;
  QX::GameSession* session = e.CreateGameSession(nullptr);
  if (!session) return false;
  e.set_command_line_args(session, gArgv);
  e.InitializeGLFW(session);
  GLFWwindow* window = e.CreateQuillWindow(session);
  if (window) {
    e.InitializeGLEW(session);
    e.SetScriptDirectory(session, kScriptDirectory);
    e.SetSessionWindow(session, window);
    e.SetupGameLoop(session);
    e.StartGameloop(session);
  }
  e.DestroyGameSession(session);
  if (window) e.DestroyQuillWindow(session, window);
  e.DestroyAll();
  if (!window) std::fprintf(stderr, "The game window could not be opened (see the message above); the game ends\n");
  return window != nullptr;
}

bool gStarted = true;
void RunGameStep() { gStarted = RunGame(); }

}  // namespace

int main(int, char** argv, char**) {
  gArgv = argv;
  void (*const steps[5])() = {&NoStep, &NoStep, &NoStep, &NoStep, &RunGameStep};
  if (QX::Launcher::LoadEngineExports(gEngine, gExports, "Engine") != 0) std::abort();
  // This platform has no console window of its own to hide.
  QX::OS::RequestHiddenCursor();
  for (auto step : steps) step();
  gEngine.Unload();
  return gStarted ? 0 : 1;
}
