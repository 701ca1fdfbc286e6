// The editor's undo recording against writing the same records directly.
#include <benchmark/benchmark.h>

#include <json/json.h>

#include <memory>
#include <vector>

#include "QuietEditor.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/session/AllComponents.h"
#include "editor/EditorInterfaceManager.h"

namespace {

constexpr int kSelected = 100;
constexpr int kRecordings = 400;

// A manager with 100 registered (so selected) objects with Transform and Sprite.
struct Room {
  Room() : space("bench", nullptr), editor(MakeQuietEditor()) {
    for (int i = 0; i < kSelected; ++i) {
      QX::GameObjHandle object = space.CreateObject("bench");
      object->CreateComponent<QX::Transform>()->SetWorldTranslation(glm::vec2(float(i), 0.0f));
      object->CreateComponent<QX::Sprite>();
      editor->RegisterObject(object);
      objects.push_back(std::move(object));
    }
  }
  QX::Space space;
  std::unique_ptr<QX::EditorInterfaceManager> editor;
  std::vector<QX::GameObjHandle> objects;
};

// 400 recordings through the history (which cuts at 350 to 300), then the rest dropped.
void BM_StoreState(benchmark::State& state) {
  Room room;
  for (auto _ : state) {
    for (int i = 0; i < kRecordings; ++i) room.editor->StoreState(false, false);
    room.editor->history.undoStack.clear();
  }
}
BENCHMARK(BM_StoreState)->Unit(benchmark::kMillisecond);

// The same 400 times 100 records written straight into kept vectors. Both
// sides end each round by destroying every record they made.
void BM_WriteRecordsDirectly(benchmark::State& state) {
  Room room;
  std::vector<std::vector<Json::Value>> kept;
  for (auto _ : state) {
    for (int i = 0; i < kRecordings; ++i) {
      std::vector<Json::Value> records;
      records.reserve(room.editor->selection.size());
      for (const QX::EditorObjectRecord* record : room.editor->selection)
        QX::Object::WriteRecord(records.emplace_back(), record->object.Get());
      kept.push_back(std::move(records));
    }
    kept.clear();
  }
}
BENCHMARK(BM_WriteRecordsDirectly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
