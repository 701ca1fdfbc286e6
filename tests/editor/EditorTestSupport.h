#pragma once
// A session with an editor manager editing one space ("GAMEPLAY"), whose asset
// folder is a scratch one holding the editor fixtures below Levels/ and a sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EngineExports.h"
#include "ScratchSession.h"
#include "core/Object.h"
#include "core/Space.h"
#include "core/Transform.h"
#include "core/session/GameSession.h"
#include "editor/EditorInterfaceManager.h"
#include "editor/tools/Tool.h"
#include "graphics/Sprite.h"

namespace QX::Testing {

namespace fs = std::filesystem;

class EditorTest : public ScratchSessionTest {
 protected:
  void SetUp() override {
    MakeScratch("editor");
    fs::create_directories(assets / "Levels");
    fs::create_directories(assets / "sound");
    fs::copy(QX_FIXTURES_DIR "/editor", assets / "Levels", fs::copy_options::recursive);
    fs::copy(QX_ASSETS_DIR "/physics", assets / "physics", fs::copy_options::recursive);
    fs::copy_file(QX_FIXTURES_DIR "/audio/sound/blip.wav", assets / "sound" / "blip.wav");
    AddAssets();
    MakeSession({{"ASSET_DIR", assets.string()}, {"PixelsPerUnit", "64"}});
    ::testing::internal::CaptureStderr();
    editor = initEditor(session);
    ::testing::internal::GetCapturedStderr();
    space = session->CreateSpace("GAMEPLAY").Get();
    set_editor_frozen_editing_mode(editor, true);
    set_currently_selected_space(editor, space);
  }

  // More of the asset folder, before the session looks through it.
  virtual void AddAssets() {}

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

  EditorInterfaceManager* editor = nullptr;
  Space* space = nullptr;
};

// A tool that logs what reaches it ("<name> press", "... release", "... on").
struct Spy final : Tool {
  Spy(ToolManager* owner, std::vector<std::string>* log, std::string name) : Tool(owner), log(log), name(name) {}
  void Update() override {}
  void OnMousePress() override { log->push_back(name + " press"); }
  void OnMouseDrag() override { log->push_back(name + " drag"); }
  void OnMouseRelease() override { log->push_back(name + " release"); }
  void OnActivate() override { log->push_back(name + " on"); }
  void OnDeactivate() override { log->push_back(name + " off"); }
  bool NoHandleHovered() override { return !handle; }
  std::vector<std::string>* log;
  std::string name;
  bool handle = false;
};

}  // namespace QX::Testing
