// Hover picking over 10,000 object records with the mouse over one of them,
// against computing the records' quads alone (which the picking does for
// every record on its way). Each iteration times one pass of each, side by
// side; the ratio is of the medians (picking / quads).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "BenchTiming.h"
#include "QuietEditor.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/session/AllComponents.h"
#include "editor/EditorInterfaceManager.h"
#include "editor/EditorObjectRecord.h"

namespace {

constexpr int kSide = 100;  // 100 x 100 records, 2 units apart

// A manager with 10,000 registered objects with Transform and Sprite, each
// a little turned and of its own size, the mouse over the one at (102, 102).
struct Room {
  Room() : space("bench", nullptr), editor(MakeQuietEditor()) {
    for (int i = 0; i < kSide * kSide; ++i) {
      QX::GameObjHandle object = space.CreateObject("bench");
      auto* transform = object->CreateComponent<QX::Transform>();
      transform->SetWorldTranslation(glm::vec2(float(i % kSide) * 2.0f, float(i / kSide) * 2.0f));
      transform->SetWorldScale(glm::vec2(1.0f + 0.1f * float(i % 3), 1.0f));
      transform->SetRotation(0.01f * float(i % 7));
      object->CreateComponent<QX::Sprite>();
      editor->RegisterObject(object);
      objects.push_back(std::move(object));
    }
    editor->cursorWorld = glm::vec2(101.8f, 101.8f);
  }
  QX::Space space;
  std::unique_ptr<QX::EditorInterfaceManager> editor;
  std::vector<QX::GameObjHandle> objects;
};

void BM_PickUnderMouse(benchmark::State& state) {
  Room room;
  std::vector<double> quads, picks;
  std::size_t hovered = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (auto& [id, record] : room.editor->objectRecords) QX::ComputeObjectQuad(record->corners, record->object);
    benchmark::ClobberMemory();
    const double quadUs = 1000.0 * Milliseconds(std::chrono::steady_clock::now() - start);
    start = std::chrono::steady_clock::now();
    room.editor->Pick(false);
    benchmark::ClobberMemory();
    const double pickUs = 1000.0 * Milliseconds(std::chrono::steady_clock::now() - start);
    hovered = room.editor->objectsUnderCursor.size();
    quads.push_back(quadUs);
    picks.push_back(pickUs);
    state.SetIterationTime((quadUs + pickUs) / 1e6);
  }
  state.counters["quads_us"] = Median(quads);
  state.counters["pick_us"] = Median(picks);
  state.counters["ratio"] = Median(quads) > 0 ? Median(picks) / Median(quads) : 0.0;
  state.counters["hovered"] = double(hovered);
}
BENCHMARK(BM_PickUnderMouse)->Name("EditorPicking/10000")->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Iterations(400);

}  // namespace

BENCHMARK_MAIN();
