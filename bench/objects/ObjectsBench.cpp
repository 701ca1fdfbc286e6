// Creating and destroying objects in a space, and one frame step over a full space.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/session/AllComponents.h"
#include "core/Object.h"
#include "core/Space.h"

namespace {

constexpr int kObjects = 10000;

// A fresh identifier for every object, or one fixed value (no draw at all),
// to show what the identifier costs.
enum class Ids { Fresh, Fixed };

void Fill(QX::Space& space, std::vector<QX::GameObjHandle>& out, Ids ids = Ids::Fresh) {
  for (int i = 0; i < kObjects; ++i) {
    QX::GameObjHandle o = ids == Ids::Fresh ? space.CreateObject("bench") : space.CreateObjectForRecord("bench");
    if (ids == Ids::Fixed) o->id.part = {7u, 7u};
    o->CreateComponent<QX::Transform>();
    o->CreateComponent<QX::Sprite>();
    o->CreateComponent<QX::Bullet>();
    out.push_back(std::move(o));
  }
}

// Time per object: create it with three components, delete it, and destroy it
// at the next frame step. The argument 1 gives every object the same fixed
// identifier instead of a fresh one (goal: fresh within 3x of fixed).
void BM_CreateAndDestroyObjects(benchmark::State& state) {
  QX::Space space("bench", nullptr);
  std::vector<QX::GameObjHandle> objects;
  objects.reserve(kObjects);
  const Ids ids = state.range(0) == 0 ? Ids::Fresh : Ids::Fixed;
  for (auto _ : state) {
    Fill(space, objects, ids);
    for (QX::GameObjHandle& o : objects) o->Delete();
    space.Update(1.0f / 60.0f);
    objects.clear();
  }
  state.counters["per_object"] =
      benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreateAndDestroyObjects)->ArgName("fixed_id")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
