// A strip of waving spikes: the hazard's own update of its grid beside placing
// the same nodes directly at positions worked out beforehand.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/session/AllComponents.h"
#include "gameplay/level/objects/HazardSprite.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A 400 x 1 spike strip, built and risen, with the player standing over its middle.
struct Strip {
  QX::Space space{"bench", nullptr};
  QX::HazardSprite* hazard = nullptr;

  Strip() {
    QX::Object* player = space.CreateObject("Player").Get();
    player->CreateComponent<QX::Transform>()->SetLocalTranslation({0.0f, 1.0f});
    player->InitializeObject();
    QX::Object* o = space.CreateObject("Spikes").Get();
    o->CreateComponent<QX::Transform>()->SetLocalScale(glm::vec2(400.0f, 1.0f));
    o->CreateComponent<QX::Sprite>();
    hazard = o->CreateComponent<QX::HazardSprite>();
    o->InitializeObject();
    for (int i = 0; i < 120; ++i) hazard->Update(kStep);  // built and fully risen
  }

  std::size_t Nodes() const {
    std::size_t n = 0;
    for (const auto& column : hazard->grid) n += column.size();
    return n;
  }
};

void Count(benchmark::State& state, std::size_t nodes) {
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["per_node"] = benchmark::Counter(static_cast<double>(nodes),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

// One update of the strip: rise, distance to the player, gain, wave, placing.
void BM_SpikeStripUpdate(benchmark::State& state) {
  Strip strip;
  for (auto _ : state) strip.hazard->Update(kStep);
  Count(state, strip.Nodes());
}
BENCHMARK(BM_SpikeStripUpdate)->Unit(benchmark::kMicrosecond);

// The floor: the same nodes placed and turned at positions computed beforehand.
void BM_SpikeStripPlaceDirectly(benchmark::State& state) {
  Strip strip;
  std::vector<QX::Transform*> nodes;
  std::vector<glm::vec2> where;
  for (const auto& column : strip.hazard->grid)
    for (const auto& node : column) {
      nodes.push_back(node.transform.Get());
      where.push_back(node.transform->GetWorldTranslation());
    }
  const float turn = 0.0f;
  for (auto _ : state) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      nodes[i]->SetWorldTranslation(where[i]);
      nodes[i]->SetRotation(turn);
    }
    benchmark::ClobberMemory();
  }
  Count(state, nodes.size());
}
BENCHMARK(BM_SpikeStripPlaceDirectly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
