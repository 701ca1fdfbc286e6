// Pasting 1,000 copied objects against loading the same objects from a level,
// both in an editing session: each side reads and initialises 1,000 records,
// registering (so selecting) each with the editor; the paste parses no file
// but writes its undo entry.
//
// The argument "settled" 1 lets the allocator take back, untimed, what the
// step between two iterations freed: glibc keeps small freed blocks on fast
// lists and gathers them all at the next large allocation, so without it the
// paste, whose 1,000 undo records that step frees, pays in its timed part for
// the step before it. 0 measures as it falls.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <json/json.h>

#include "BenchScratch.h"
#include "EngineExports.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/session/AllComponents.h"
#include "core/session/GameSession.h"
#include "editor/EditorInterfaceManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kObjects = 1000;

// An asset folder with the level of 1,000 objects with Transform and Sprite.
fs::path PrepareAssets() {
  const fs::path dir = BenchScratchDir("quill-editor-paste-bench");
  fs::create_directories(dir / "Levels");
  Json::Value level;
  level["name"] = "GAMEPLAY";
  Json::Value& objects = level["objects"];
  for (int i = 0; i < kObjects; ++i) {
    Json::Value record;
    record["name"] = "thing" + std::to_string(i);
    record["id"]["x"] = static_cast<Json::UInt64>(i + 1);
    record["id"]["y"] = 62u;
    record["Transform"]["localpos"]["x"] = static_cast<double>(i % 40);
    record["Transform"]["localpos"]["y"] = static_cast<double>(i / 40);
    record["Transform"]["localscl"]["x"] = 1.0;
    record["Transform"]["localscl"]["y"] = 1.0;
    record["Transform"]["rotation"] = 0.0;
    record["Sprite"]["component_id"] = 1;
    record["Sprite"]["zlayer"] = i % 5;
    record["Sprite"]["texture_name"] = "Blank.png";
    record["children"] = Json::Value();
    objects.append(record);
  }
  level["archetypes_required"] = Json::Value(Json::arrayValue);
  level["archetype_instances"] = Json::Value(Json::arrayValue);
  std::ofstream(dir / "Levels" / "PasteRoom.json") << level;
  std::ofstream(dir / "config.json") << R"({"game_settings": [{"KEY": "ASSET_DIR", "VAL": ")" << dir.string()
                                     << R"("}, {"KEY": "PixelsPerUnit", "VAL": "64"}]})";
  return dir;
}

// A session editing "GAMEPLAY" in frozen editing mode.
struct EditingSession {
  EditingSession() {
    const fs::path dir = PrepareAssets();
    std::stringstream quiet;  // start-up lines, not measured
    std::streambuf* old = std::cerr.rdbuf(quiet.rdbuf());
    session = new QX::GameSession((dir / "config.json").c_str());
    QX::gGameSession = session;
    session->GetResourceManager().setup();
    editor = initEditor(session);
    std::cerr.rdbuf(old);
    space = session->CreateSpace("GAMEPLAY").Get();
    set_editor_frozen_editing_mode(editor, true);
    set_currently_selected_space(editor, space);
  }
  ~EditingSession() {
    QX::gGameSession = nullptr;
    DestroyGameSession(session);
  }
  // Every object and record gone, and the frame that destroys them run;
  // settled, the freed memory gathered by the allocator too.
  void Empty(bool settle) {
    ClearCurrentSpace(editor);
    editor->history.undoStack.clear();
    editor->history.redoStack.clear();
    EditorRunFrozenUpdate(session);
    if (settle) malloc_trim(0);
  }
  QX::GameSession* session = nullptr;
  QX::EditorInterfaceManager* editor = nullptr;
  QX::Space* space = nullptr;
};

void BM_EditorLevelLoad(benchmark::State& state) {
  EditingSession scene;
  const bool settle = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.Empty(settle);
    state.ResumeTiming();
    scene.space->LoadLevelFile("PasteRoom");
  }
  if (scene.editor->selection.size() != static_cast<std::size_t>(kObjects)) state.SkipWithError("not every object loaded");
}
BENCHMARK(BM_EditorLevelLoad)->ArgName("settled")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_EditorPaste(benchmark::State& state) {
  EditingSession scene;
  scene.space->LoadLevelFile("PasteRoom");
  editor_command(scene.editor, "copy");
  const bool settle = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.Empty(settle);
    state.ResumeTiming();
    editor_command(scene.editor, "paste");
  }
  if (scene.editor->selection.size() != static_cast<std::size_t>(kObjects) ||
      scene.editor->history.undoStack.size() != 1)
    state.SkipWithError("not every object pasted");
}
BENCHMARK(BM_EditorPaste)->ArgName("settled")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
