// The game as the launcher starts it (same exports, same order, the settings
// file in <documents>/Ashgrove/Marlow/), with one line on standard output
// after every frame in which a space holds a "Player": the wall-clock and
// game seconds since the start and the player's position. Driven from
// outside as a player would (xdotool under Xvfb), it shows how fast the
// player really moves on this machine's renderer:
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/render/RunSpeedTrace > trace.txt
//
// Lines: "window samples <n>" first, then "player <wall s> <game s> <space>
// <x> <y>".
#include <GL/glew.h>

#include <chrono>
#include <cstdio>

#include "EngineExports.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/session/GameSession.h"

namespace {

void TracePlayer(QX::GameSession& session, double wallSeconds) {
  for (QX::Space* space : session.GetAllSpaces()) {
    QX::Object* player = space->GetObjectByName("Player").Get();
    QX::Transform* at = player != nullptr ? player->GetComponent<QX::Transform>() : nullptr;
    if (at == nullptr) continue;
    const glm::vec2 p = at->GetWorldTranslation();
    std::printf("player %.3f %.3f %s %.3f %.3f\n", wallSeconds, double(session.GetElapsedTime()),
                space->GetName().c_str(), double(p.x), double(p.y));
    std::fflush(stdout);
    return;
  }
}

}  // namespace

int main(int, char** argv) {
  QX::GameSession* session = CreateGameSession(nullptr);
  if (session == nullptr) return 1;
  set_command_line_args(session, argv);
  InitializeGLFW(session);
  GLFWwindow* window = CreateQuillWindow(session);
  if (window == nullptr) return 1;
  InitializeGLEW(session);
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  std::printf("window samples %d\n", samples);
  SetScriptDirectory(session, QX_DEFAULT_SCRIPT_DIR);
  SetSessionWindow(session, window);
  SetupGameLoop(session);
  const auto start = std::chrono::steady_clock::now();
  while (!QX::gQuitGame) {
    session->RunFrame();
    TracePlayer(*session, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  DestroyGameSession(session);
  DestroyQuillWindow(session, window);
  DestroyAll();
  return 0;
}
