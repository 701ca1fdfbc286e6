// Loading a 2,000-object level, and how long a save holds its caller.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/AllComponents.h"
#include "core/Object.h"
#include "core/Space.h"

namespace {

namespace fs = std::filesystem;

constexpr int kParents = 1000;  // each with one child: 2,000 objects

fs::path BenchFolder() {
  const fs::path dir = fs::temp_directory_path() / "quill-level-bench";
  fs::create_directories(dir);
  return dir;
}

void Fill(QX::Space& space) {
  for (int i = 0; i < kParents; ++i) {
    QX::GameObjHandle parent = space.CreateObject("crate" + std::to_string(i));
    parent->CreateComponent<QX::Transform>()->SetLocalTranslation(glm::vec2(static_cast<float>(i), 2.0f));
    parent->CreateComponent<QX::Parallax>();
    QX::GameObjHandle child = space.CreateObject("lid");
    child->CreateComponent<QX::Transform>()->SetLocalTranslation(glm::vec2(0.0f, 1.0f));
    child->CreateComponent<QX::TestComponent>();
    parent->AddChildLocal(child);
  }
}

// The level file the load reads, written once.
const std::string& LevelPath() {
  static const std::string path = [] {
    const std::string p = (BenchFolder() / "two_thousand.json").string();
    QX::Space space("bench", nullptr);
    Fill(space);
    space.SaveLevelAsync(p);
    space.saveThread.Join();
    return p;
  }();
  return path;
}

// Time per load of the whole file into a space (the space is emptied first);
// objects_per_s counts the 2,000 objects read.
void BM_LoadLevel(benchmark::State& state) {
  const std::string& path = LevelPath();
  QX::Space space("bench", nullptr);
  for (auto _ : state) space.LoadLevelFile(path);
  state.counters["objects_per_s"] = benchmark::Counter(2.0 * kParents, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

// Time the caller is held by a save (goal: under 10 ms): the document is
// built on its thread, the file written on the space's writer. Each write is
// waited for outside the timing, so no save waits for the one before.
void BM_SaveLevelCallerTime(benchmark::State& state) {
  QX::Space space("bench", nullptr);
  Fill(space);
  const std::string path = (BenchFolder() / "saved.json").string();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    space.SaveLevelAsync(path);
    const auto held = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(std::chrono::duration<double>(held).count());
    space.saveThread.Join();
  }
}
BENCHMARK(BM_SaveLevelCallerTime)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole save, with the file written and renamed into place.
void BM_SaveLevelToDisk(benchmark::State& state) {
  QX::Space space("bench", nullptr);
  Fill(space);
  const std::string path = (BenchFolder() / "saved.json").string();
  for (auto _ : state) {
    space.SaveLevelAsync(path);
    space.saveThread.Join();
  }
}
BENCHMARK(BM_SaveLevelToDisk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
