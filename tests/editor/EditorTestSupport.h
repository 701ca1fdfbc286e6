#pragma once
// A session with an editor manager editing one space ("GAMEPLAY"), whose asset
// folder is a scratch one holding the editor fixtures below Levels/ and a sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineExports.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/session/GameSession.h"
#include "editor/EditorInterfaceManager.h"
#include "graphics/Sprite.h"

namespace QX::Testing {

namespace fs = std::filesystem;

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    scratch = fs::temp_directory_path() / ("quill-editor-tests-" + std::to_string(::getpid())) / name;
    fs::remove_all(scratch);
    assets = scratch / "assets";
    fs::create_directories(assets / "Levels");
    fs::create_directories(assets / "sound");
    fs::copy(QX_FIXTURES_DIR "/editor", assets / "Levels", fs::copy_options::recursive);
    fs::copy(QX_ASSETS_DIR "/physics", assets / "physics", fs::copy_options::recursive);
    fs::copy_file(QX_FIXTURES_DIR "/audio/sound/blip.wav", assets / "sound" / "blip.wav");
    std::ofstream(scratch / "config.json") << R"({"game_settings": [{"KEY": "ASSET_DIR", "VAL": ")"
                                           << assets.string() << R"("}, {"KEY": "PixelsPerUnit", "VAL": "64"}]})";
    session = new GameSession((scratch / "config.json").c_str());
    gGameSession = session;
    ::testing::internal::CaptureStderr();
    session->GetResourceManager().setup();
    editor = initEditor(session);
    ::testing::internal::GetCapturedStderr();
    space = session->CreateSpace("GAMEPLAY").Get();
    set_editor_frozen_editing_mode(editor, true);
    set_currently_selected_space(editor, space);
  }

  void TearDown() override {
    if (gGameSession == session) gGameSession = nullptr;
    DestroyGameSession(session);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    fs::remove(scratch.parent_path(), ignored);  // once empty
  }

  // Loads a level of the editor fixtures while editing, quietly.
  void Load(const std::string& level) {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    space->LoadLevelFile(level);
    ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
  }

  // A frozen frame: the editor's work, then the spaces' (queued deletions).
  void Frame() { EditorRunFrozenUpdate(session); }

  Object* Find(const std::string& name) const {
    const auto found = space->objs_by_name.find(name);
    return found == space->objs_by_name.end() ? nullptr : found->second.Get();
  }

  // An initialised object with a Transform at `at`, registered while editing.
  Object* Make(const std::string& name, glm::vec2 at = {0.0f, 0.0f}) {
    GameObjHandle object = space->CreateObject(name);
    object->CreateComponent<Transform>()->SetWorldTranslation(at);
    object->InitializeObject();
    return object.Get();
  }

  std::vector<std::string> SelectedNames() const {
    std::vector<std::string> names;
    for (const EditorObjectRecord* record : editor->selection)
      names.push_back(record->object ? record->object->name : "<gone>");
    return names;
  }

  std::size_t LiveCount(const std::string& name) const {
    std::size_t count = 0;
    space->GetObjectManager().ForEachOccupant([&](Object* object) {
      if (object->name == name) ++count;
    });
    return count;
  }

  fs::path scratch;
  fs::path assets;
  GameSession* session = nullptr;
  EditorInterfaceManager* editor = nullptr;
  Space* space = nullptr;
};

}  // namespace QX::Testing
