#pragma once
// A session for a drawing benchmark on the hidden window: settings in a scratch
// folder of this process, the checkout's own assets (a scratch settings file may
// name another checkout's), the window's size; and a space's frame drawn as the
// session draws it.
#include <GL/glew.h>

#include <filesystem>
#include <string>

#include "BenchScratch.h"
#include "EngineExports.h"
#include "core/Space.h"
#include "core/session/GameSession.h"

class BenchSession {
 public:
  BenchSession(const std::string& scratchName, int width, int height) {
    const auto dir = BenchScratchDir(scratchName);
    std::filesystem::create_directories(dir);
    session = new QX::GameSession((dir / "config.json").c_str());
    QX::gGameSession = session;
    session->GetConfig()["ASSET_DIR"] = QX_DEFAULT_ASSET_DIR;
    session->GetResourceManager().setup();
    session->forceWindowSize(width, height);
  }
  ~BenchSession() {
    QX::gGameSession = nullptr;
    DestroyGameSession(session);
  }
  BenchSession(const BenchSession&) = delete;
  BenchSession& operator=(const BenchSession&) = delete;

  QX::GameSession* operator->() const { return session; }
  QX::GameSession* Get() const { return session; }

 private:
  QX::GameSession* session;
};

// The window's frame: the default framebuffer bound, its viewport, the
// session's clear, the space drawn, ended by glFinish.
inline void DrawWindowFrame(QX::Space& space, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  space.RenderSpace();
  glFinish();
}
