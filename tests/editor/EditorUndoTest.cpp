/*
 * Checks the undo history: what an entry holds, what undo and redo do with it, and how many
 * entries are kept. A test records the selection, changes or deletes something, then sends undo or
 * redo as a text command. Undo brings objects back by rebuilding them from their records, so a
 * Frame follows and objects are looked up by name again instead of through earlier pointers. Ids
 * and live counts show that the rebuilt object replaces the old one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorTestSupport.h"

namespace QX::Testing {
namespace {

using EditorUndo = EditorTest;

glm::vec2 At(Object* object) { return object->GetComponent<Transform>()->GetWorldTranslation(); }

TEST_F(EditorUndo, TheHistoryIsCutFrom350ToItsNewest300) {
  for (int i = 0; i < 349; ++i) {
    UndoEntry entry;
    // The loop number serves as the record, so it can be told later which entries survived.
    entry.records.emplace_back(i);
    editor->history.Record(std::move(entry));
  }
  EXPECT_EQ(editor->history.undoStack.size(), 349u);
  UndoEntry last;
  last.records.emplace_back(349);
  editor->history.Record(std::move(last));
  ASSERT_EQ(editor->history.undoStack.size(), 300u);
  // The 350th entry sets off the cut. Of the numbers 0 to 349 the oldest fifty, 0 to 49, go, which
  // leaves 50 in front and 349 at the back.
  EXPECT_EQ(editor->history.undoStack.front().records[0].asInt(), 50);  // the 51st recorded
  EXPECT_EQ(editor->history.undoStack.back().records[0].asInt(), 349);
}

TEST_F(EditorUndo, AChangeIsUndoneAndRedone) {
  Load("editor_room");
  clear_object_selection(editor);
  Object* crate = Find("Crate");
  const Object_ID id = crate->id;
  select_object(editor, crate);
  // The state is stored before the move, because undo returns to what was recorded. Recorded
  // afterwards, the entry would hold the new position.
  set_store_state(editor);
  crate->GetComponent<Transform>()->SetWorldTranslation({7.0f, -1.0f});
  editor_command(editor, "undo");
  Frame();
  // The old crate pointer is not used past this point, as the object has been rebuilt.
  Object* back = Find("Crate");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->id == id);
  EXPECT_EQ(At(back), glm::vec2(2.0f, 1.0f));
  EXPECT_EQ(SelectedNames(), std::vector<std::string>{"Crate"});
  EXPECT_EQ(LiveCount("Crate"), 1u);
  editor_command(editor, "redo");
  Frame();
  EXPECT_EQ(At(Find("Crate")), glm::vec2(7.0f, -1.0f));
  EXPECT_TRUE(Find("Crate")->id == id);
  // A second undo works only if redo put an entry back on the undo stack.
  editor_command(editor, "undo");
  Frame();
  EXPECT_EQ(At(Find("Crate")), glm::vec2(2.0f, 1.0f));
  EXPECT_EQ(LiveCount("Crate"), 1u);
}

TEST_F(EditorUndo, ACreationIsUndoneByDeletingAndRedoneByRebuilding) {
  clear_object_selection(editor);
  Make("Fresh", {3.0f, 4.0f});
  // A creation is recorded after the object exists, the reverse of a change. The first argument
  // marks the entry so that undo deletes the object instead of restoring an earlier state.
  editor->StoreState(true, false);
  editor_command(editor, "undo");
  Frame();
  EXPECT_EQ(LiveCount("Fresh"), 0u);
  EXPECT_TRUE(editor->selection.empty());
  editor_command(editor, "redo");
  Frame();
  ASSERT_EQ(LiveCount("Fresh"), 1u);
  EXPECT_EQ(At(Find("Fresh")), glm::vec2(3.0f, 4.0f));
}

TEST_F(EditorUndo, ADeletionIsUndoneByRebuildingAndRedoneByDeleting) {
  Load("editor_room");
  clear_object_selection(editor);
  select_object(editor, Find("Ball"));
  select_object(editor, Find("Rug"));
  // The deletion happens on the key's release, action 0, and records its own entry, so no store
  // call is needed before it.
  key_event(editor, 261, 0, 0, 0);
  ASSERT_EQ(editor->history.undoStack.size(), 1u);
  EXPECT_TRUE(editor->history.undoStack.back().deleted);
  Frame();
  EXPECT_EQ(LiveCount("Ball") + LiveCount("Rug"), 0u);
  editor_command(editor, "undo");
  Frame();
  // The rebuilt objects are selected again, in the order in which they were first picked.
  EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"Ball", "Rug"}));
  EXPECT_EQ(LiveCount("Ball") + LiveCount("Rug"), 2u);
  editor_command(editor, "redo");
  Frame();
  EXPECT_EQ(LiveCount("Ball") + LiveCount("Rug"), 0u);
  EXPECT_TRUE(editor->selection.empty());
}

// Deleting a parent took only its own record out, so its rebuilt children came
// back under new ids (and twice with both selected): the subtree goes, and a
// selected child is recorded through its selected parent only.
TEST_F(EditorUndo, ChildrenKeepTheirIdsAndComeBackOnce) {
  Load("editor_room");
  const Object_ID jar = Find("Jar")->id;
  clear_object_selection(editor);
  select_object(editor, Find("Shelf"));
  select_object(editor, Find("Jar"));
  set_store_state(editor);
  // One record for two selected objects: Jar is saved inside Shelf's record, and a second one
  // would build it twice.
  EXPECT_EQ(editor->history.undoStack.back().records.size(), 1u);
  Find("Shelf")->GetComponent<Transform>()->SetWorldTranslation({0.0f, 5.0f});
  editor_command(editor, "undo");
  Frame();
  ASSERT_EQ(LiveCount("Jar"), 1u);
  EXPECT_TRUE(Find("Jar")->id == jar);
  // The parent is compared with the Shelf found now, so Jar must hang on the rebuilt one.
  EXPECT_EQ(Find("Jar")->GetParent().Get(), Find("Shelf"));
  EXPECT_EQ(At(Find("Shelf")), glm::vec2(-2.0f, -2.0f));

  key_event(editor, 261, 0, 0, 0);  // both selected again: Jar, then Shelf
  Frame();
  EXPECT_EQ(LiveCount("Jar") + LiveCount("Shelf"), 0u);
  editor_command(editor, "undo");
  Frame();
  // This time the child was selected before its parent, so leaving out its separate record may not
  // depend on the order of selection.
  ASSERT_EQ(LiveCount("Jar"), 1u);
  EXPECT_EQ(LiveCount("Shelf"), 1u);
  EXPECT_TRUE(Find("Jar")->id == jar);
}

TEST_F(EditorUndo, ARecordingAfterAnUndoEmptiesTheRedoStack) {
  Make("A");
  set_store_state(editor);
  editor_command(editor, "undo");
  ASSERT_EQ(editor->history.redoStack.size(), 1u);
  set_store_state(editor);
  EXPECT_TRUE(editor->history.redoStack.empty());
  editor->objectsChanged = false;
  // The redo stack is empty here, so this redo marks the object list as changed and adds nothing
  // to the undo stack.
  editor_command(editor, "redo");
  EXPECT_TRUE(editor->objectsChanged);
  EXPECT_EQ(editor->history.undoStack.size(), 1u);
}

TEST_F(EditorUndo, AnEmptyStackOnlyMarksTheList) {
  Make("A");
  editor->objectsChanged = false;
  editor_command(editor, "undo");
  EXPECT_TRUE(editor->objectsChanged);
  // With nothing to undo, the selection that Make left behind is kept.
  EXPECT_EQ(SelectedNames(), std::vector<std::string>{"A"});
}

TEST_F(EditorUndo, WithoutAnEditedSpaceTheStacksAreKept) {
  // A second manager on the same session that is never given a space to edit. Its undo has to
  // complain on standard output and keep the entry, so that it isn't lost.
  EditorInterfaceManager* second = new EditorInterfaceManager(session);
  second->SetEditingMode(true);
  second->StoreState(false, false);
  ::testing::internal::CaptureStdout();
  second->Undo();
  const std::string said = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(said.find("no space is being edited"), std::string::npos) << said;
  EXPECT_EQ(second->history.undoStack.size(), 1u);
  delete second;
}

}  // namespace
}  // namespace QX::Testing
