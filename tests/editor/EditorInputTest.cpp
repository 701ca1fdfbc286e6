/*
 * Feeds key, button and motion events to the editor as a host would and checks what they change.
 * While editing, keys act on the selection and the undo history; while playing, they go to the
 * game as events and through Input, and the history stays untouched. Tests switch between the two
 * with set_editor_frozen_editing_mode, and some effects, such as a delete or an undo, are read
 * only after a Frame.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "EditorTestSupport.h"
#include "EventRecorder.h"
#include "graphics/Input.h"

namespace QX::Testing {
namespace {

using EditorInput = EditorTest;

constexpr int kQ = 81, kE = 69, kY = 89, kZ = 90, kDelete = 261, kLeftAlt = 342;
// These are bits and can be combined: control with shift is 3.
constexpr int kShift = 1, kControl = 2;

// The action is 1 for a press, 2 for a repeat while the key is held and 0 for the release.
void Key(EditorInterfaceManager* editor, int key, int action, int mods = 0) { key_event(editor, key, 0, action, mods); }

// Neither the press nor the repeats touch the selection or the history. The release empties the
// selection at once, and the object is checked to be gone after the next frame.
TEST_F(EditorInput, DeleteActsOnTheRelease) {
  Make("Doomed");
  Key(editor, kDelete, 1);
  Key(editor, kDelete, 2);
  EXPECT_EQ(editor->selection.size(), 1u);
  EXPECT_TRUE(editor->history.undoStack.empty());
  Key(editor, kDelete, 0);
  EXPECT_TRUE(editor->selection.empty());
  Frame();
  EXPECT_EQ(LiveCount("Doomed"), 0u);
}

// The crate's layer tells which key acted: Q takes it from 3 to 2, undo back to 3, redo to 2
// again, and E up to 3.
TEST_F(EditorInput, ControlWithAnyOtherModifierUndoesAndRedoes) {
  Load("editor_room");
  clear_object_selection(editor);
  select_object(editor, Find("Crate"));
  Key(editor, kQ, 1);
  EXPECT_EQ(Find("Crate")->GetComponent<Sprite>()->GetZlayer(), 2);
  Key(editor, kZ, 1);  // Z alone only refreshes the modifiers
  EXPECT_EQ(editor->history.undoStack.size(), 1u);
  Key(editor, kZ, 1, kControl | kShift);
  Frame();
  EXPECT_EQ(Find("Crate")->GetComponent<Sprite>()->GetZlayer(), 3);
  EXPECT_TRUE(editor->shiftHeld && editor->controlHeld);
  Key(editor, kY, 1, kControl);
  Frame();
  EXPECT_EQ(Find("Crate")->GetComponent<Sprite>()->GetZlayer(), 2);
  // E comes without modifiers, so this event also clears the control flag left by the redo.
  Key(editor, kE, 1);
  EXPECT_EQ(Find("Crate")->GetComponent<Sprite>()->GetZlayer(), 3);
  EXPECT_FALSE(editor->controlHeld);
}

// The entry was taken after the layer changed, so undo could not bring it back.
TEST_F(EditorInput, QAndERecordBeforeTheChangeEvenWithNothingSelected) {
  Load("editor_room");
  clear_object_selection(editor);
  select_object(editor, Find("Crate"));
  Key(editor, kQ, 1);
  ASSERT_EQ(editor->history.undoStack.size(), 1u);
  // The record holds 3, the layer before Q lowered it to 2.
  EXPECT_EQ(editor->history.undoStack.back().records[0]["Sprite"]["zlayer"].asInt(), 3);
  clear_object_selection(editor);
  // With nothing selected the key still pushes an entry, one with no records, so the stack grows
  // to 2.
  Key(editor, kE, 1);
  EXPECT_EQ(editor->history.undoStack.size(), 2u);
  EXPECT_TRUE(editor->history.undoStack.back().records.empty());
}

// The modifiers come with the event, yet a key the editor does not know leaves even the held flags
// alone.
TEST_F(EditorInput, AnUnknownKeyChangesNothing) {
  Key(editor, -1, 1, kControl | kShift);
  Key(editor, 20, 1, kControl);
  EXPECT_FALSE(editor->shiftHeld || editor->controlHeld);
}

TEST_F(EditorInput, PlayingKeysReachTheGameOnceEach) {
  std::vector<KeyPressedEvent> pressed;
  std::vector<KeyReleasedEvent> released;
  Listen(*session, &pressed);
  Listen(*session, &released);
  set_editor_frozen_editing_mode(editor, false);
  Make("Kept");
  Key(editor, kZ, 1, kControl);
  // A repeat must not reach the game as a second press: one pressed event is expected for both
  // calls.
  Key(editor, kZ, 2, kControl);
  EXPECT_EQ(Input::GetKey(kZ)->GetState(), 0);
  Key(editor, kZ, 0, kControl);
  ASSERT_EQ(pressed.size(), 1u);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(pressed[0].Keycode, kZ);
  EXPECT_TRUE(pressed[0].Control);
  // A tap no frame has read yet stays pressed for the next frame; the one after lets it go.
  EXPECT_EQ(Input::GetKey(kZ)->GetState(), Input::Pressed);
  Input::BeginEditorFrame();
  Input::BeginEditorFrame();
  EXPECT_EQ(Input::GetKey(kZ)->GetState(), Input::Released);
  EXPECT_TRUE(editor->history.undoStack.empty());
}

// The release counts even though the mode changed in between; otherwise altHeld would stay set
// after the key is up.
TEST_F(EditorInput, LeftAltIsHeldUntilItsRelease) {
  Key(editor, kLeftAlt, 1);
  EXPECT_TRUE(editor->altHeld);
  set_editor_frozen_editing_mode(editor, false);
  Key(editor, kLeftAlt, 0);
  EXPECT_FALSE(editor->altHeld);
}

TEST_F(EditorInput, ButtonsKeepTheirStateOnlyWhileEditing) {
  // The cursor needs a position first, since a press with the cursor unset is ignored.
  mouse_moved_event(editor, 100, 50);
  mouse_button_event(editor, 0, 1, kShift);
  EXPECT_TRUE(editor->leftButtonHeld);
  EXPECT_EQ(editor->pressModifiers, kShift);
  EXPECT_EQ(editor->leftPressScreen.x, 100);
  mouse_button_event(editor, 2, 1, 0);
  mouse_button_event(editor, 1, 1, 0);
  EXPECT_TRUE(editor->middleButtonHeld && editor->rightButtonHeld);
  // A button outside the three tracked ones still replaces the stored modifiers, shift giving way
  // to control.
  mouse_button_event(editor, 3, 1, kControl);
  EXPECT_EQ(editor->pressModifiers, kControl);
  // Leaving the window lets go of all three buttons and sets the cursor to INT_MAX, the mark for
  // no position.
  cursor_enter_leave_event(editor);
  EXPECT_FALSE(editor->leftButtonHeld || editor->middleButtonHeld || editor->rightButtonHeld);
  EXPECT_EQ(editor->cursorScreen.x, INT_MAX);
  set_editor_frozen_editing_mode(editor, false);
  mouse_moved_event(editor, 10, 10);
  mouse_button_event(editor, 0, 1, 0);
  EXPECT_FALSE(editor->leftButtonHeld);
  EXPECT_EQ(editor->cursorScreen.x, 10);  // motion counts in either mode
}

// After a reset the cursor is unset: a press then has no origin and was
// measured against INT_MAX.
TEST_F(EditorInput, APressWithTheCursorUnsetIsIgnored) {
  cursor_enter_leave_event(editor);
  mouse_button_event(editor, 0, 1, 0);
  mouse_button_event(editor, 2, 1, 0);
  EXPECT_FALSE(editor->leftButtonHeld || editor->middleButtonHeld);
}

TEST_F(EditorInput, MotionWithoutAnEditedSpaceKeepsTheWorldPosition) {
  // This manager was never given a space, so there is no view to convert through: the screen
  // position is stored and the world position keeps its FLT_MAX start value. The test owns the
  // manager and deletes it itself.
  EditorInterfaceManager* second = new EditorInterfaceManager(session);
  second->MouseMoved(30, 40);
  EXPECT_EQ(second->cursorScreen.x, 30);
  EXPECT_EQ(second->cursorWorld, glm::vec2(FLT_MAX, FLT_MAX));
  delete second;
  mouse_moved_event(editor, 30, 40);
  EXPECT_EQ(editor->cursorWorld, space->convertScreenToWorld(30, 40));
  EXPECT_EQ(session->getMouseScreenPos(), glm::vec2(30.0f, 40.0f));
}

}  // namespace
}  // namespace QX::Testing
