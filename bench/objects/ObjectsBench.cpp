// Creating and destroying objects in a space, and one frame step over a full space.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/AllComponents.h"
#include "core/Object.h"
#include "core/Space.h"

namespace {

constexpr int kObjects = 10000;

void Fill(QX::Space& space, std::vector<QX::GameObjHandle>& out) {
  for (int i = 0; i < kObjects; ++i) {
    QX::GameObjHandle o = space.CreateObject("bench");
    o->CreateComponent<QX::Transform>();
    o->CreateComponent<QX::Sprite>();
    o->CreateComponent<QX::Bullet>();
    out.push_back(std::move(o));
  }
}

// Time per object: create it with three components, delete it, and destroy it
// at the next frame step.
void BM_CreateAndDestroyObjects(benchmark::State& state) {
  QX::Space space("bench", nullptr);
  std::vector<QX::GameObjHandle> objects;
  objects.reserve(kObjects);
  for (auto _ : state) {
    Fill(space, objects);
    for (QX::GameObjHandle& o : objects) o->Delete();
    space.Update(1.0f / 60.0f);
    objects.clear();
  }
  state.counters["per_object"] =
      benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreateAndDestroyObjects)->Unit(benchmark::kMillisecond);

// Time per object of one frame step over a space of 10,000 objects.
void BM_UpdateSpace(benchmark::State& state) {
  QX::Space space("bench", nullptr);
  std::vector<QX::GameObjHandle> objects;
  Fill(space, objects);
  for (auto _ : state) space.Update(1.0f / 60.0f);
  state.counters["per_object"] =
      benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateSpace)->Unit(benchmark::kMicrosecond);

// The same frame step with a tracer attached, so each of the 20,000 components
// in the update table (sprites and bullets) is visited.
void CountVisit(void* context, QX::ComponentType, QX::Component*, float) { ++*static_cast<long*>(context); }

void BM_UpdateSpaceVisitingEveryComponent(benchmark::State& state) {
  QX::Space space("bench", nullptr);
  std::vector<QX::GameObjHandle> objects;
  Fill(space, objects);
  long visits = 0;
  space.SetUpdateObserver(&CountVisit, &visits);
  for (auto _ : state) space.Update(1.0f / 60.0f);
  benchmark::DoNotOptimize(visits);
  state.counters["per_object"] =
      benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateSpaceVisitingEveryComponent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
