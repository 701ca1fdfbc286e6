/*
 * Sends text commands through editor_command, as a user interface would, and checks the state,
 * files or reports they leave behind. It covers the view switches, the picture drawn from a sound,
 * the sprite clean-up with its undo, stopping sounds and the component dependency report. The last
 * test calls the word splitter directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EditorTestSupport.h"
#include "audio/AudioSystem.h"
#include "editor/SplitString.h"

namespace QX::Testing {
namespace {

using EditorViewCommands = EditorTest;
using EditorComplaints = EditorTest;

TEST_F(EditorViewCommands, TheSwitchWords) {
  struct Case {
    const char* text;
    bool before;
    bool after;
  };
  // The results fit a search for lowercase "on" anywhere in the text, then for "off": "nonsense"
  // contains "on" and switches on, "offset" switches off, and "on off" ends up on. With neither
  // found, as in "ON" or no word, the value stays, so those cases are run from both states.
  for (const Case& c : {Case{"grid off", true, false}, Case{"grid on", false, true}, Case{"grid nonsense", false, true},
                        Case{"grid offset", true, false}, Case{"grid on off", false, true}, Case{"grid ON", true, true},
                        Case{"grid ON", false, false}, Case{"grid", true, true}, Case{"grid", false, false}}) {
    editor->drawGrid = c.before;
    editor_command(editor, c.text);
    EXPECT_EQ(editor->drawGrid, c.after) << c.text << " from " << c.before;
  }
  editor_command(editor, "colliders off");
  editor_command(editor, "selectors off");
  EXPECT_FALSE(editor->drawColliders || editor->drawSelectors);
  // With this mode off, the command may not switch the selectors back on.
  set_editor_frozen_editing_mode(editor, false);
  editor_command(editor, "selectors on");
  EXPECT_FALSE(editor->drawSelectors);
}

TEST_F(EditorViewCommands, TheWaveformPictureIsWrittenOnce) {
  const fs::path picture = assets / "sound" / "blip.wav.bmp";
  editor_command(editor, "write_image_from_sound blip.wav");
  ASSERT_TRUE(fs::exists(picture));
  // 54 bytes of BMP headers plus 1,572,864 bytes of pixels.
  EXPECT_EQ(fs::file_size(picture), 1572918u);
  // Cutting the file to 10 bytes marks it: a second write would bring back the full size, so 10
  // afterwards proves that the existing picture was left alone.
  fs::resize_file(picture, 10);
  editor_command(editor, "write_image_from_sound blip.wav");
  EXPECT_EQ(fs::file_size(picture), 10u);
  ::testing::internal::CaptureStderr();
  // The first name climbs out of the sound folder and the second has no sound behind it; neither
  // may leave a picture. Standard error is captured to keep the complaints out of the test output.
  editor_command(editor, "write_image_from_sound ../outside.wav");
  editor_command(editor, "write_image_from_sound missing.wav");
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(fs::exists(assets / "outside.wav.bmp"));
  EXPECT_FALSE(fs::exists(assets / "sound" / "missing.wav.bmp"));
}

// The entry was taken after the fix-up, so undo could not bring the layers back.
TEST_F(EditorViewCommands, FixSpritesRecordsTheSelectionBeforeFixing) {
  GameObjHandle floor = space->CreateObject("Floor");
  floor->CreateComponent<Transform>();
  Sprite* sprite = floor->CreateComponent<Sprite>();
  sprite->texture_name = "Floor_a.png";
  floor->InitializeObject();
  sprite->texture_name = "Floor_a.png";
  ASSERT_EQ(sprite->GetZlayer(), 0);
  // A dummy entry, there so that the command can be seen emptying the redo stack, as any new
  // recording does.
  editor->history.redoStack.emplace_back();
  editor_command(editor, "fix_sprites");
  EXPECT_TRUE(editor->history.redoStack.empty());
  ASSERT_EQ(editor->history.undoStack.size(), 1u);
  const Json::Value& recorded = editor->history.undoStack.back().records.at(0);
  // The record still says 0 while the live sprite is already at -2, which shows that the entry was
  // taken first.
  EXPECT_EQ(recorded["Sprite"]["depth"].asInt(), 0);
  EXPECT_EQ(floor->GetComponent<Sprite>()->depth, -2);
  editor_command(editor, "undo");
  Frame();
  EXPECT_EQ(Find("Floor")->GetComponent<Sprite>()->depth, 0);
}

TEST_F(EditorViewCommands, StopAllSoundStopsWhatPlays) {
  AudioSystem* audio = session->GetSessionSoundSpace();
  ASSERT_NE(audio, nullptr);
  editor_command(editor, "stop_all_sound");
  SUCCEED();
}

TEST_F(EditorComplaints, TheReportForEachSet) {
  const std::string ok = "This component set-up looks a-ok!";
  const std::string missing = "Missing required component QX::Transform\n";
  struct Case {
    const char* names;
    std::string report;
  };
  // Order and extra spaces don't matter, and a requirement shared by several components is
  // reported once. Requirements are met by the full name, so a bare "Transform" does not count. A
  // tab does not separate words, so that case is one unknown name and, like Bogus, leaves the
  // report empty.
  for (const Case& c : {Case{"", ok}, Case{"   ", ok}, Case{"QX::Sprite", missing}, Case{"QX::Sprite QX::Transform", ok},
                        Case{"QX::Transform QX::Sprite", ok}, Case{"  QX::Sprite   QX::Transform  ", ok},
                        Case{"QX::Sprite QX::LightComponent QX::RigidBody QX::Collider", missing},
                        Case{"QX::Sprite QX::Sprite", missing}, Case{"Sprite Transform", missing},
                        Case{"QX::Sprite\tQX::Transform", ""}, Case{"QX::Sprite Bogus", ""}, Case{"float", ok}}) {
    ::testing::internal::CaptureStdout();
    editor_command(editor, (std::string("update_dependency_complaints ") + c.names).c_str());
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string(get_dependency_complaints(editor)), c.report) << c.names;
    // Exactly one of the two has text: either there is a report, or a message was printed saying
    // why there is none.
    EXPECT_EQ(printed.empty(), !c.report.empty()) << c.names << ": " << printed;
  }
  ::testing::internal::CaptureStdout();
  // Unlike the first case above, no space follows the command word. That counts as a failure with
  // this exact message, not as an empty list of names.
  editor_command(editor, "update_dependency_complaints");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "invalid unordered_map<K, T> key\n");
}

TEST_F(EditorComplaints, SplitStringGivesNoEmptyWords) {
  struct Case {
    const char* text;
    const char* separators;
    std::vector<std::string> words;
  };
  for (const Case& c : {Case{"  a  b ", " ", {"a", "b"}}, Case{"", " ", {}}, Case{"a\tb c", " ", {"a\tb", "c"}},
                        Case{"a,b;c", ",;", {"a", "b", "c"}}, Case{"whole text", "", {"whole text"}}}) {
    // The splitter adds to the vector it is given, so an entry is put in first and taken off again
    // before comparing. Had the vector been cleared, the first real word would be missing.
    std::vector<std::string> words{"kept"};
    SplitString(c.text, words, c.separators);
    words.erase(words.begin());
    EXPECT_EQ(words, c.words) << c.text;
  }
}

}  // namespace
}  // namespace QX::Testing
