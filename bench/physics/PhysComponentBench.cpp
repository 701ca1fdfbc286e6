// The cost of the component layer over the bare simulation: 1,000 boxes
// dropped on a floor, 300 updates, once as objects with a Collider and a
// RigidBody in a Space and once as bodies made straight in a simulation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/session/AllComponents.h"
#include "core/Object.h"
#include "core/Space.h"
#include "physics/Phys/PhysTransform.h"
#include "physics/Phys/PhysicsSimulation.h"

namespace {

// Drops the same boxes through both layers, building each scene before the clock starts so that
// only the updates are timed. Every run adds its seconds to gRuns, under 0 for the component space
// and 1 for the bare simulation, and main turns them into medians and a ratio once the library has
// finished. The ratio means something only while both cases keep the same layout, floor, step
// length and update count.
constexpr int kColumns = 50;
constexpr int kRows = 20;
constexpr int kUpdates = 300;
constexpr float kDt = 1.0f / 60.0f;

// Fills rows from the left: box 0 is at (-37, 1), box 49 at (36.5, 1), box 50 starts the next row
// at (-37, 2.25), and box 999 is at (36.5, 24.75). Unit boxes thus start 0.5 apart sideways and
// 0.25 apart upwards, well within the 100 wide floor.
glm::vec2 BoxPosition(int i) { return {float(i % kColumns) * 1.5f - 37.0f, 1.0f + float(i / kColumns) * 1.25f}; }

double gMedianSeconds[2] = {0.0, 0.0};
std::vector<double> gRuns[2];

void Record(int variant, double seconds) { gRuns[variant].push_back(seconds); }

void BM_ComponentSpace(benchmark::State& state) {
  for (auto _ : state) {
    auto space = std::make_unique<QX::Space>("bench", nullptr);
    QX::Object* floor = space->CreateObject("Floor").Get();
    floor->CreateComponent<QX::Transform>()->SetLocalScale(glm::vec2(100.0f, 1.0f));
    floor->CreateComponent<QX::Collider>();
    floor->InitializeObject();
    for (int i = 0; i < kColumns * kRows; ++i) {
      QX::Object* box = space->CreateObject("Box").Get();
      box->CreateComponent<QX::Transform>()->SetLocalTranslation(BoxPosition(i));
      box->CreateComponent<QX::RigidBody>();
      box->CreateComponent<QX::Collider>();
      box->InitializeObject();
    }
    const auto start = std::chrono::steady_clock::now();
    for (int u = 0; u < kUpdates; ++u) space->Update(kDt);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    Record(0, took.count());
  }
}

void BM_BareSimulation(benchmark::State& state) {
  for (auto _ : state) {
    auto sim = std::make_unique<Phys::PhysicsSimulation>();
    // A deque, because the simulation is given pointers to these transforms and emplace_back on a
    // deque leaves existing elements where they are; a vector would move them as it grew.
    std::deque<Phys::Transform> transforms;
    transforms.emplace_back();
    transforms.back().SetLocalScale(glm::vec2(100.0f, 1.0f));
    Phys::RigidBody* floor = sim->CreateRigidBody(
        &transforms.back(), sim->CreateCollider(&transforms.back(), nullptr, &Phys::BasePolygon::UnitBox()), nullptr);
    floor->mode = 1;
    floor->ComputeMass();
    for (int i = 0; i < kColumns * kRows; ++i) {
      transforms.emplace_back();
      // A node's world scale is computed by its first scale update only.
      transforms.back().SetLocalScale(glm::vec2(1.0f, 1.0f));
      transforms.back().SetLocalTranslation(BoxPosition(i));
      sim->CreateRigidBody(&transforms.back(),
                           sim->CreateCollider(&transforms.back(), nullptr, &Phys::BasePolygon::UnitBox()), nullptr);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int u = 0; u < kUpdates; ++u) sim->Step(kDt);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    Record(1, took.count());
    // Destroyed by hand while the transforms still exist. Locals go in reverse order, so otherwise
    // the transforms would go first, under a simulation that was given pointers to them.
    sim.reset();
  }
}

// One iteration per repetition, so each repetition builds a fresh scene and adds one value to
// gRuns.
BENCHMARK(BM_ComponentSpace)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(7);
BENCHMARK(BM_BareSimulation)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(7);

// Sorts its own copy. With an even count it takes the upper of the two middle values, and with no
// runs it gives 0.
double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // The two cases take turns, so a change in the machine's load reaches both.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  // Placed right after the program name, so a flag from the caller comes later and wins. The
  // string must outlive Initialize, as args holds only a pointer into it.
  args.insert(args.begin() + 1, interleave.data());
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gMedianSeconds[0] = Median(gRuns[0]);
  gMedianSeconds[1] = Median(gRuns[1]);
  // A filter that leaves out the bare simulation gives a median of 0, and then no summary is
  // printed.
  if (gMedianSeconds[1] > 0.0)
    std::fprintf(stderr, "medians, 1,000 boxes, 300 updates: component space %.1f ms, bare simulation %.1f ms, "
                "ratio %.2f (goal <= 1.3)\n",
                gMedianSeconds[0] * 1e3, gMedianSeconds[1] * 1e3, gMedianSeconds[0] / gMedianSeconds[1]);
  return 0;
}
