// Shipped levels drawn as a player sees them: 1280 x 720, the session's
// default settings, the level's own renderer settings. Each iteration draws
// one forward ("oldRenderer") and one lit frame of the same space, each a
// space update, the session's clear and RenderSpace ended by glFinish, so the
// two are measured interleaved under the same load. The ratio is of the
// medians (lit / forward). Run under Xvfb.
#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchSession.h"
#include "BenchTiming.h"
#include "HiddenBenchWindow.h"
#include "core/Space.h"
#include "graphics/DeferredRenderer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

double Frame(QX::Space& space, bool lit) {
  space.rendererSettings.oldRenderer = !lit;
  const auto start = std::chrono::steady_clock::now();
  space.Update(1.0f / 60.0f);
  DrawWindowFrame(space, kWidth, kHeight);
  return Milliseconds(std::chrono::steady_clock::now() - start);
}

void LevelFrame(benchmark::State& state, const char* level) {
  if (HiddenBenchWindow(kWidth, kHeight) == nullptr) {
    state.SkipWithError("no GL 4.3 context (run under Xvfb)");
    return;
  }
  const BenchSession session("quill-level-frame-bench", kWidth, kHeight);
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
}

BENCHMARK_CAPTURE(LevelFrame, Test_Climb, "Test_Climb")->Name("LevelFrame/Test_Climb")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(LevelFrame, JackBossLevel, "JackBossLevel")->Name("LevelFrame/JackBossLevel")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
