#pragma once
// The editor fixture on commands_room: the room loaded while editing, with the
// Crate archetype and its picture in the scratch asset folder, and the level's
// saved records to compare steps by.
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "LevelRecords.h"

namespace QX::Testing {

class EditorCommandsTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    fs::create_directories(assets / "archetypes");
    fs::create_directories(assets / "art");
    fs::copy_file(QX_ASSETS_DIR "/archetypes/Crate.json", assets / "archetypes" / "Crate.json");
    fs::copy_file(QX_ASSETS_DIR "/art/Crate.png", assets / "art" / "Crate.png");
    Load("commands_room");
    clear_object_selection(editor);
  }

  void Select(const std::vector<std::string>& names) {
    clear_object_selection(editor);
    for (const std::string& name : names) select_object(editor, Find(name));
  }

  // The command's standard output.
  std::string Run(const std::string& text) {
    ::testing::internal::CaptureStdout();
    editor_command(editor, text.c_str());
    return ::testing::internal::GetCapturedStdout();
  }

  // The level as a save writes it now, after the frame's deletions.
  LevelRecords Saved() {
    Frame();
    Json::Value document;
    Space::WriteLevel(document, space);
    return Records(document);
  }

  Object* Only(const std::string& name) const {
    Object* found = nullptr;
    std::size_t count = 0;
    space->GetObjectManager().ForEachOccupant([&](Object* object) {
      if (object->name == name) {
        found = object;
        ++count;
      }
    });
    return count == 1 ? found : nullptr;
  }

  std::size_t ObjectCount() const {
    std::size_t count = 0;
    space->GetObjectManager().ForEachOccupant([&](Object*) { ++count; });
    return count;
  }

  std::vector<Object*> All(const std::string& name) const {
    std::vector<Object*> found;
    space->GetObjectManager().ForEachOccupant([&](Object* object) {
      if (object->name == name) found.push_back(object);
    });
    return found;
  }
};

inline glm::vec2 WorldAt(const Object* object) { return object->GetComponent<Transform>()->GetWorldTranslation(); }

}  // namespace QX::Testing
