// A host editing commands_room through the exports only, as an editor would,
// in a 640 x 360 view at 64 pixels a unit: world (x, y) is pixel (320 + 64 x, 180 - 64 y).
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "EngineExports.h"
#include "EngineHost.h"
#include "LevelRecords.h"
#include "audio/KProperty.h"
#include "core/Object.h"

namespace QX::Testing {
namespace {

namespace fs = std::filesystem;

// The engine is reached through its table of exports, and each test works in a scratch folder
// named after itself. SetUp fills the asset folder before the host starts, then sizes the view,
// freezes the editor and loads the room, and ends with a frame on an empty selection.
class EditorCommandsHost : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<EngineHost>(fs::temp_directory_path() / "quill-editor-commands-host" /
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(host->bound);
    const fs::path assets = host->dir / "assets";
    fs::create_directories(assets / "archetypes");
    fs::create_directories(assets / "art");
    fs::create_directories(assets / "sound");
    fs::copy_file(QX_ASSETS_DIR "/archetypes/Crate.json", assets / "archetypes" / "Crate.json");
    fs::copy_file(QX_ASSETS_DIR "/art/Crate.png", assets / "art" / "Crate.png");
    host->Start();
    e = &host->engine;
    e->ChangeWindowDimensions(host->session, 0, 0, 640, 360);
    e->set_editor_frozen_editing_mode(host->editor, true);
    space = host->LoadLevel(QX_FIXTURES_DIR "/editor/commands_room.json");
    e->select_space(host->editor, space);
    e->clear_object_selection(host->editor);
    Frame();
  }
  void TearDown() override { CloseAndRemove(host); }

  void Frame() { e->EditorRunFrozenUpdate(host->session); }
  void Command(const char* text) { e->editor_command(host->editor, text); }
  void Select(const char* name) {
    e->clear_object_selection(host->editor);
    e->select_object(host->editor, e->GetObjectPointer(space, name));
  }
  void MoveTo(glm::vec2 at) {
    // World (7, 2.5) becomes pixel (768, 20), which is beyond the 640 wide view: positions are not
    // clamped here. Rounding comes before the cast, since the cast alone would cut a fraction
    // towards zero.
    e->mouse_moved_event(host->editor, static_cast<int>(std::lround(320.0f + 64.0f * at.x)),
                         static_cast<int>(std::lround(180.0f - 64.0f * at.y)));
  }
  // The pointer rests at the start for a frame before the button goes down, so the press meets an
  // editor already updated for that place. The frames before the release let the drag take effect
  // while the button is still held.
  void Drag(glm::vec2 from, glm::vec2 to) {
    MoveTo(from);
    Frame();
    // The second number is 1 for a press and 0 for a release.
    e->mouse_button_event(host->editor, 0, 1, 0);
    MoveTo(to);
    Frame();
    Frame();
    e->mouse_button_event(host->editor, 0, 0, 0);
    Frame();
  }
  LevelRecords Now() {
    Frame();  // deleted objects leave at the frame
    return Records(host->Saved(space));
  }
  // Every object of a space, children too, as "name#x:y" of its identifier,
  // archetype instances included (a save lists those without identifiers).
  std::multiset<std::string> Live(Space* of) {
    Frame();
    // A multiset keeps equal entries apart, so a duplicated object with a repeated identifier
    // would still change the count.
    std::multiset<std::string> live;
    host->ForEachObject(of, [&](Object* object) {
      live.insert(std::string(e->GetObjectName(object)) + "#" + std::to_string(object->id.part.x) + ":" +
                  std::to_string(object->id.part.y));
    });
    return live;
  }
  // The object's "Update Archetype Brothers" button, as a host presses it.
  void UpdateArchetype(Object* instance) {
    // The button's function is looked up by class and method name and called through a plain
    // pointer with the object first. The assertion below leaves only this helper when the lookup
    // fails; the test itself goes on.
    const auto press = reinterpret_cast<void (*)(void*, void*)>(host->FirstOverload("QX::Object", "UpdateArchetype"));
    ASSERT_NE(press, nullptr);
    press(instance, nullptr);
  }

  std::unique_ptr<EngineHost> host;
  // This points into host and is valid only as long as host lives.
  Launcher::EngineExports* e = nullptr;
  Space* space = nullptr;
};

// Each step must add exactly one history entry, because the loops below issue one undo and one
// redo for each. Selecting, switching tools and copying inside a step must therefore add none.
TEST_F(EditorCommandsHost, ASessionUndoneStepByStepSavesEachLevelBeforeAndRedoneTheLevelsAfter) {
  // The steps build on one another: the paste uses what the cut left on the clipboard, and the
  // duplicate works on what the drop before it selected.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"recreate_with",
       [&] {
         Select("Mover");
         Command("recreate_with QX::Transform QX::Sprite");
       }},
      {"translate drag of Kid",
       [&] {
         Select("Kid");
         Command("seltool translate");
         Drag({6.0f, 1.0f}, {7.0f, 2.5f});
         Command("seltool select");
       }},
      {"cut of Parent",
       [&] {
         Select("Parent");
         Command("cut");
       }},
      {"paste", [&] { Command("paste"); }},
      {"dropjson",
       [&] {
         // The pointer is placed first because the drop commands name no position themselves.
         MoveTo({-2.0f, -2.0f});
         Command("dropjson Crate.json");
       }},
      {"droptex", [&] { Command("droptex Crate.png"); }},
      {"duplicate", [&] { Command("duplicate"); }},
      {"copy and paste",
       [&] {
         Select("Anchor");
         Command("copy");
         Command("paste");
       }},
  };
  // The list is one longer than the steps: levels[i] is the level before step i and levels[i + 1]
  // the level after it. Eight steps give nine levels.
  std::vector<LevelRecords> levels{Now()};
  for (const auto& [name, step] : steps) {
    step();
    levels.push_back(Now());
    // A step without effect would let its undo and redo checks pass while proving nothing.
    EXPECT_NE(levels.back(), levels[levels.size() - 2]) << name << " changed nothing";
  }
  // The test comes before the decrement, so i runs from 7 down to 0 and the unsigned index is
  // never used after wrapping.
  for (std::size_t i = steps.size(); i-- > 0;) {
    Command("undo");
    EXPECT_EQ(Now(), levels[i]) << "undoing " << steps[i].first;
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Command("redo");
    EXPECT_EQ(Now(), levels[i + 1]) << "redoing " << steps[i].first;
  }
}

TEST_F(EditorCommandsHost, AnArchetypeUpdateIsUndoneToTheOldInstancesAndRedone) {
  MoveTo({-2.0f, -2.0f});
  Command("dropjson Crate.json");  // a second instance beside the room's
  e->clear_object_selection(host->editor);
  const LevelRecords savedBefore = Now();
  // Identifiers are compared through Live, since the rebuilt instances could look unchanged in a
  // saved level.
  const std::multiset<std::string> before = Live(space);
  UpdateArchetype(e->GetObjectPointer(space, "Crate"));
  const std::multiset<std::string> updated = Live(space);
  ASSERT_EQ(updated.size(), before.size());
  ASSERT_NE(updated, before);  // the instances rebuilt under fresh identifiers
  Command("undo");
  // Undo has to bring back the old identifiers too, not just equal-looking instances.
  EXPECT_EQ(Live(space), before);
  EXPECT_EQ(Now(), savedBefore);
  Command("redo");
  // Redo returns the identifiers of the first update; rebuilding once more under a third set would
  // fail here.
  EXPECT_EQ(Live(space), updated);
  Command("undo");
  EXPECT_EQ(Live(space), before);
  // Undone past the update, the drop goes as before.
  Command("undo");
  EXPECT_EQ(Live(space).size(), before.size() - 2);  // the dropped crate and its lid
}

TEST_F(EditorCommandsHost, AReloadedLevelKeepsItsIdentifiersAndAnOldUndoFindsThem) {
  // Both rounds share one session, so the second starts from the level the first one reloaded and
  // with its history behind it.
  const std::vector<std::pair<const char*, bool>> reloads = {{"ClearSpace, then a load", true},
                                                             {"a load into the edited space", false}};
  for (const auto& [name, clearFirst] : reloads) {
    const LevelRecords file = Now();
    const std::size_t count = Live(space).size();
    Select("Mover");
    Command("seltool translate");
    Drag({1.0f, 2.0f}, {2.0f, 3.0f});
    Command("seltool select");
    if (clearFirst) e->ClearSpace(space);
    // The drag was not saved, so loading the level again discards it and puts Mover back at its
    // place in the file.
    e->LoadLevelIntoSpace(space, "commands_room");
    EXPECT_EQ(Now(), file) << name;
    Command("undo");  // recorded before the reload: it finds the reloaded Mover
    // The undo writes Mover's record from before the drag, which equals the one in the file, so
    // the level must not change. Had the entry failed to match the reloaded object by identifier,
    // a second Mover would show up in this count.
    EXPECT_EQ(Live(space).size(), count) << name;
    EXPECT_EQ(Now(), file) << name;
  }
}

TEST_F(EditorCommandsHost, AChildUndoneAfterTheEditedSpaceChangedComesBackInItsParentsSpace) {
  const LevelRecords before = Now();
  Select("Kid");
  Command("seltool translate");
  Drag({6.0f, 1.0f}, {7.0f, 2.5f});
  Command("seltool select");
  Space* other = e->createSpace(host->session, "OTHER");
  e->select_space(host->editor, other);
  // The edited space is now the other one, so an undo that restored into the current space would
  // put Kid there, away from its parent.
  Command("undo");
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(e->GetObjectPointer(other, "Kid"), nullptr);
  EXPECT_NE(e->GetObjectPointer(space, "Kid"), nullptr);
}

TEST_F(EditorCommandsHost, FixSpritesIsUndoneForEverySpriteItChanged) {
  fs::copy_file(QX_ASSETS_DIR "/art/Crate.png", host->dir / "assets" / "art" / "BlankBox.png");
  Command("droptex BlankBox.png");
  // With nothing selected, the history entry has to be built from the sprites the command changes
  // and not from the selection.
  e->clear_object_selection(host->editor);
  const LevelRecords before = Now();
  Command("fix_sprites");
  const LevelRecords fixed = Now();
  ASSERT_NE(fixed, before);  // the box's sprite to layer -20, though not selected
  Command("undo");
  EXPECT_EQ(Now(), before);
  Command("redo");
  EXPECT_EQ(Now(), fixed);
}

TEST_F(EditorCommandsHost, CueEditsReachTheCuePoolFileWhole) {
  Command("add_audio_cue Door");
  Command("add_cue_track Door");
  Command("add_track_filename Door 0 creak.wav");
  // The words are a type code, the value, the cue, the property and the track. Code 3 fills the
  // float field, 0 the bool, 2 the unsigned and 5 the 64-bit one; track -1 stands for the cue
  // itself.
  Command("set_audio_cue_property 3 0.5 Door volume 0");
  Command("set_audio_cue_property 0 1 Door loop 0");
  // A minus one wraps in an unsigned field: 4294967295 in 32 bits here, and all 64 bits set for
  // the delay below.
  Command("set_audio_cue_property 2 -1 Door index 0");
  Command("set_audio_cue_property 5 -1 Door delay 0");
  Command("set_audio_cue_property 3 0.25 Door masterVolume -1");
  const fs::path file = host->dir / "assets" / "sound" / "AudioSystemCuePool.json";
  // A file must already exist for its inode to be compared with the one after the save.
  std::ofstream(file) << "{}";
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  e->save_audio_cue_pool(host->editor);
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino);  // a whole new file renamed over the old

  // Read back by a fresh session, through the exports.
  host->engine.DestroyGameSession(host->session);
  // The old session and its pool are destroyed, so the values below can come only from the file.
  // The host's fields are set to the new session and editor because the exports and TearDown go on
  // using the host.
  host->session = e->CreateGameSession((host->dir / "config.json").c_str());
  host->editor = e->initEditor(host->session);
  EXPECT_EQ(e->get_audio_cue_property(host->editor, "Door", 0, "volume")->propFloat, 0.5f);
  EXPECT_TRUE(e->get_audio_cue_property(host->editor, "Door", 0, "loop")->propBool);
  EXPECT_EQ(e->get_audio_cue_property(host->editor, "Door", 0, "index")->propUnsigned, 4294967295u);
  EXPECT_EQ(e->get_audio_cue_property(host->editor, "Door", 0, "delay")->propLongLong, ~std::uint64_t{0});
  EXPECT_EQ(e->get_audio_cue_property(host->editor, "Door", -1, "masterVolume")->propFloat, 0.25f);
  unsigned int tracks = 0;
  EXPECT_EQ(e->get_audio_cue_track_number(host->editor, "Door", 0, &tracks), 1u);
  EXPECT_EQ(tracks, 1u);
  EXPECT_STREQ(e->get_audio_cue_track_name(host->editor, "Door", 0, 0), "creak.wav");
}

}  // namespace
}  // namespace QX::Testing
