/*
 * These tests drive the clipboard through text commands and one key event, then check the result
 * against whole-level snapshots. Saved() runs a frame before it writes the level, so a snapshot
 * taken after a command already has that command's deletions applied. Most tests keep a snapshot
 * from before and after a step, then walk the undo history back and forth and expect the same
 * snapshots again. The clipboard holds entries of its own, so it outlasts the objects and even the
 * space they were copied from, while pasting needs a current space.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EditorCommandsSupport.h"
#include "core/ObjectIDCodec.h"

namespace QX::Testing {
namespace {

using EditorClipboard = EditorCommandsTest;

// These go to key_event as its key, action and modifier arguments; passing 0 in place of kControl
// makes the same press a plain D.
constexpr int kPress = 1, kControl = 2, kKeyD = 68;

// One paste is one history entry however many objects it makes, so a single undo takes the whole
// set away.
TEST_F(EditorClipboard, CopiedObjectsPasteAroundTheViewWithNewIds) {
  const auto before = Saved();
  const Object_ID anchorId = Find("Anchor")->id, layerId = Find("Layer3")->id;
  Select({"Anchor", "Layer3"});
  Run("copy");
  // Copying changes no object, so it must leave no entry that an undo would have to step through.
  EXPECT_TRUE(editor->history.undoStack.empty());
  ASSERT_EQ(editor->clipboard.size(), 2u);
  editor->cameraTransform.SetWorldTranslation({128.0f, 64.0f});
  Run("paste");
  Frame();
  ASSERT_EQ(All("Anchor").size(), 2u);
  ASSERT_EQ(All("Layer3").size(), 2u);
  // After the paste the selection holds the new objects instead of the originals, in the order
  // they were copied, so index 0 is the new Anchor.
  ASSERT_EQ(editor->selection.size(), 2u);
  Object* anchor = editor->selection[0]->object.Get();
  Object* layer = editor->selection[1]->object.Get();
  EXPECT_EQ(anchor->name, "Anchor");
  // The group is centred on the view and keeps its spacing: the midpoint of (3.5, 1) and (0.5, 1)
  // is (2, 1), which is the camera's (128, 64) divided by 64 pixels a unit.
  EXPECT_EQ(WorldAt(anchor), glm::vec2(3.5f, 1.0f));
  EXPECT_EQ(WorldAt(layer), glm::vec2(0.5f, 1.0f));
  EXPECT_FALSE(anchor->id == anchorId);
  EXPECT_FALSE(layer->id == layerId);
  ASSERT_EQ(editor->history.undoStack.size(), 1u);
  EXPECT_TRUE(editor->history.undoStack.back().created);
  EXPECT_EQ(editor->history.undoStack.back().records.size(), 2u);
  const auto after = Saved();

  Run("paste");  // the clipboard stays: a second set, its own entry
  Frame();
  EXPECT_EQ(All("Anchor").size(), 3u);
  EXPECT_EQ(editor->history.undoStack.back().records.size(), 2u);
  Run("undo");
  EXPECT_EQ(Saved(), after);
  Run("undo");
  EXPECT_EQ(Saved(), before);
  Run("redo");
  EXPECT_EQ(Saved(), after);
}

// Only Parent is selected, but Kid is cut, pasted and restored with it.
TEST_F(EditorClipboard, CutThenPasteBringsTheSubtreeBackUnderFreshIds) {
  const auto before = Saved();
  Select({"Parent"});
  Run("cut");
  EXPECT_TRUE(editor->selection.empty());
  ASSERT_EQ(editor->history.undoStack.size(), 1u);
  EXPECT_TRUE(editor->history.undoStack.back().deleted);
  Frame();
  EXPECT_EQ(All("Parent").size() + All("Kid").size(), 0u);
  // This is the state between the two history entries, which undoing only the paste must reach.
  const auto cut = Saved();
  Run("paste");
  Frame();
  // Only returns null unless exactly one object has the name, so the null checks below also rule
  // out a second copy.
  Object* parent = Only("Parent");
  Object* kid = Only("Kid");
  ASSERT_NE(parent, nullptr);
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->GetParent().Get(), parent);
  EXPECT_NE(parent->id.part.x, 6203u);
  EXPECT_NE(kid->id.part.x, 6204u);  // a cut child left the table: without fresh ids it would come back under its own
  EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"Kid", "Parent"}));
  // The paste may move the pair, so the test compares the offset between them and not their
  // places.
  EXPECT_EQ(WorldAt(kid) - WorldAt(parent), glm::vec2(1.0f, 1.0f));
  Run("undo");
  EXPECT_EQ(Saved(), cut);
  Run("undo");
  EXPECT_EQ(Saved(), before);
}

// The records of the selection, each without its identifiers, by name.
std::vector<std::string> SelectionRecordsWithoutIds(const EditorInterfaceManager& editor) {
  // Two pastes can be compared only without identifiers, because each paste gives its objects
  // fresh ones.
  std::vector<std::string> records;
  for (const EditorObjectRecord* record : editor.selection) {
    Json::Value written;
    Object::WriteRecord(written, record->object.Get());
    // Children are nested inside their parent's record, so an explicit stack reaches each depth.
    // The pointers refer into written, which must stay alive until the text is made.
    std::vector<Json::Value*> open{&written};
    while (!open.empty()) {
      Json::Value* at = open.back();
      open.pop_back();
      at->removeMember("id");
      // Indexing a record that has no children adds a null member, which iterates as empty. This
      // happens to each such record alike, so it does not upset the comparison.
      for (Json::Value& child : (*at)["children"]) open.push_back(&child);
    }
    records.push_back(written.toStyledString());
  }
  // Sorting makes the result independent of the order of the selection.
  std::sort(records.begin(), records.end());
  return records;
}

// The clipboard keeps its records read ahead, as a level load reads, and each
// paste reads a copy of them: pasted again, and pasted from the records
// themselves, the objects are the same.
TEST_F(EditorClipboard, EveryPasteMakesWhatTheCopiedRecordsThemselvesMake) {
  Select({"Anchor", "Mover", "Parent"});
  Run("copy");
  ASSERT_EQ(editor->clipboard.size(), 3u);
  for (const ClipboardEntry& entry : editor->clipboard) EXPECT_NE(entry.read, nullptr);
  // The camera stays here for the three pastes; moving it between them would change the positions
  // in the records and break the equality.
  editor->cameraTransform.SetWorldTranslation({128.0f, 64.0f});
  Run("paste");
  const std::vector<std::string> first = SelectionRecordsWithoutIds(*editor);
  ASSERT_EQ(first.size(), 4u);  // Kid too
  Run("paste");
  EXPECT_EQ(SelectionRecordsWithoutIds(*editor), first);
  // With the read-ahead data dropped, the third paste has to build its objects from the entry's
  // own record.
  for (ClipboardEntry& entry : editor->clipboard) entry.read = nullptr;
  Run("paste");
  EXPECT_EQ(SelectionRecordsWithoutIds(*editor), first);
  Frame();
  // One original and three pastes make four.
  EXPECT_EQ(All("Kid").size(), 4u);
  EXPECT_EQ(All("Mover").size(), 4u);
}

// A child duplicated by itself becomes a root object.
TEST_F(EditorClipboard, ControlDDuplicatesAChildWithoutItsParentWhereItStands) {
  const auto before = Saved();
  Select({"Kid"});
  key_event(editor, kKeyD, 0, kPress, kControl);
  Frame();
  ASSERT_EQ(All("Kid").size(), 2u);
  ASSERT_EQ(editor->selection.size(), 1u);
  Object* clone = editor->selection[0]->object.Get();
  EXPECT_FALSE(clone->GetParent());
  // Without a parent nothing is added to the clone's own translation, so it has to take over Kid's
  // world position.
  EXPECT_EQ(WorldAt(clone), glm::vec2(6.0f, 1.0f));
  EXPECT_TRUE(editor->history.undoStack.back().created);
  const auto after = Saved();
  Run("undo");
  EXPECT_EQ(Saved(), before);
  Run("redo");
  EXPECT_EQ(Saved(), after);
  key_event(editor, kKeyD, 0, kPress, 0);  // D alone duplicates nothing
  Frame();
  EXPECT_EQ(All("Kid").size(), 2u);
}

// Undone and redone, a pasted or duplicated archetype instance stays an
// instance, and the level saves it as one.
TEST_F(EditorClipboard, PastedAndDuplicatedInstancesStayInstancesThroughUndoAndRedo) {
  const auto before = Saved();
  Select({"Crate"});
  ASSERT_NE(Find("Crate")->GetInstanceOf(), nullptr);
  Run("copy");
  // The entry carries the archetype's name, which is what lets the paste make an instance again
  // and not a plain object.
  EXPECT_EQ(editor->clipboard[0].instanceOf, "Crate");
  Run("paste");
  Frame();
  ASSERT_EQ(All("Crate").size(), 2u);
  for (Object* crate : All("Crate")) EXPECT_NE(crate->GetInstanceOf(), nullptr);
  EXPECT_EQ(All("CrateLid").size(), 2u);
  const auto pasted = Saved();
  // Duplicate works on the selection, which is now the pasted crate, so the count goes from two to
  // three.
  Run("duplicate");
  Frame();
  const auto duplicated = Saved();
  Run("undo");
  EXPECT_EQ(Saved(), pasted);
  Run("undo");
  EXPECT_EQ(Saved(), before);
  Run("redo");
  EXPECT_EQ(Saved(), pasted);
  Run("redo");
  EXPECT_EQ(Saved(), duplicated);
  ASSERT_EQ(All("Crate").size(), 3u);
  for (Object* crate : All("Crate")) EXPECT_NE(crate->GetInstanceOf(), nullptr);
}

TEST_F(EditorClipboard, WithoutAnEditedSpaceNothingIsMadeOrRecorded) {
  Select({"Anchor"});
  Run("copy");
  // An empty handle leaves the editor without a current space, while the fixture's own pointer
  // still reaches the loaded room for counting.
  editor->SetCurrentSpace(SpaceHandle());
  const std::size_t objects = ObjectCount();
  EXPECT_EQ(Run("paste"), "paste: no space is being edited; nothing changed\n");
  EXPECT_EQ(Run("duplicate"), "duplicate: no space is being edited; nothing changed\n");
  Frame();
  EXPECT_EQ(ObjectCount(), objects);
  EXPECT_TRUE(editor->history.undoStack.empty());
}

TEST_F(EditorClipboard, AnArchetypeGoneByThePasteIsSkippedWithALine) {
  Select({"Anchor"});
  Run("copy");
  // The copy is made before the first entry is renamed, so it still pastes. The broken entry comes
  // first, so the paste has to carry on past it.
  editor->clipboard.push_back(editor->clipboard.front());
  editor->clipboard.front().instanceOf = "Nope";
  ::testing::internal::CaptureStderr();
  const std::string said = Run("paste");
  ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("paste: the archetype \"Nope\" is gone"), std::string::npos) << said;
  Frame();
  EXPECT_EQ(All("Anchor").size(), 2u);  // the other entry still pasted
}

TEST_F(EditorClipboard, DeletingAllSpacesForgetsThemAndKeepsTheClipboard) {
  Select({"Anchor", "Parent"});
  Run("copy");
  Run("delete_all_spaces");
  // The command destroyed the space this pointer named, so it is cleared until a new space exists.
  space = nullptr;
  EXPECT_TRUE(session->GetAllSpaces().empty());
  EXPECT_TRUE(editor->selection.empty());
  EXPECT_TRUE(editor->objectRecords.empty());
  EXPECT_TRUE(editor->objectsUnderCursor.empty());
  EXPECT_FALSE(editor->GetCurrentSpace());
  EXPECT_EQ(editor->clipboard.size(), 2u);
  EXPECT_EQ(Run("paste"), "paste: no space is being edited; nothing changed\n");
  Frame();  // nothing left to reach a destroyed object
  space = session->CreateSpace("GAMEPLAY").Get();
  set_currently_selected_space(editor, space);
  // The originals are gone by now, so these objects can come only from the clipboard's entries.
  Run("paste");
  Frame();
  EXPECT_NE(Only("Anchor"), nullptr);
  EXPECT_NE(Only("Kid"), nullptr);
}

}  // namespace
}  // namespace QX::Testing
