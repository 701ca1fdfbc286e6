// Shipped levels drawn as a player sees them: 1280 x 720, the session's
// default settings, the level's own renderer settings. Each iteration draws
// one forward ("oldRenderer") and one lit frame of the same space, each a
// space update, the session's clear and RenderSpace ended by glFinish, so the
// two are measured interleaved under the same load. The ratio is of the
// medians (lit / forward). Run under Xvfb.
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchScratch.h"
#include "EngineExports.h"
#include "HiddenBenchWindow.h"
#include "core/Space.h"
#include "core/session/GameSession.h"
#include "graphics/DeferredRenderer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Frame(QX::Space& space, bool lit) {
  space.rendererSettings.oldRenderer = !lit;
  const auto start = std::chrono::steady_clock::now();
  space.Update(1.0f / 60.0f);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  space.RenderSpace();
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void LevelFrame(benchmark::State& state, const char* level) {
  if (HiddenBenchWindow(kWidth, kHeight) == nullptr) {
    state.SkipWithError("no GL 4.3 context (run under Xvfb)");
    return;
  }
  const auto dir = BenchScratchDir("quill-level-frame-bench");
  std::filesystem::create_directories(dir);
  auto* session = new QX::GameSession((dir / "config.json").c_str());
  QX::gGameSession = session;
  session->GetConfig()["ASSET_DIR"] = QX_DEFAULT_ASSET_DIR;
  session->GetResourceManager().setup();
  session->forceWindowSize(kWidth, kHeight);
  {
    QX::Space& space = *session->CreateSpace("GAMEPLAY").Get();
    space.LoadLevelFile(std::string(QX_DEFAULT_ASSET_DIR) + "/Levels/" + level + ".json");
    // The player is spawned and the camera settles on it.
    for (int i = 0; i < 30; ++i) Frame(space, i % 2 == 0);
    const bool litAtAll = space.GetRenderer()->LitFrameReady();
    std::vector<double> forward, lit;
    for (auto _ : state) {
      const double f = Frame(space, false);
      const double l = Frame(space, true);
      forward.push_back(f);
      lit.push_back(l);
      state.SetIterationTime((f + l) / 1000.0);
    }
    space.rendererSettings.oldRenderer = false;
    state.counters["forward_ms"] = Median(forward);
    state.counters["lit_ms"] = Median(lit);
    state.counters["ratio"] = litAtAll && Median(forward) > 0 ? Median(lit) / Median(forward) : 0.0;
    state.counters["merged"] = space.GetRenderer()->LastFrameMergedAmbient() && space.GetRenderer()->LastFrameMergedToneMap();
  }
  QX::gGameSession = nullptr;
  DestroyGameSession(session);
}

BENCHMARK_CAPTURE(LevelFrame, Test_Climb, "Test_Climb")->Name("LevelFrame/Test_Climb")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(LevelFrame, JackBossLevel, "JackBossLevel")->Name("LevelFrame/JackBossLevel")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
