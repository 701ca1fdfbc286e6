/*
 * Checks the records the editor keeps for objects initialised while it is editing: their flags,
 * corners, ids and place in the selection. Changes raise two flags, one for the object list and
 * one for the selection, and the "objhier" command turns them into callback calls and lowers them.
 * Objects can vanish without the editor being told, so records must survive their object. The last
 * tests cover choosing and clearing a space, which reset the camera or drop the records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "EditorTestSupport.h"

namespace QX::Testing {
namespace {

using EditorRecords = EditorTest;
using EditorSpace = EditorTest;

// The callback is a plain function and can capture nothing, so what it hears goes into this
// global. It outlives each test, so a test that reads it must clear it first.
std::vector<std::pair<Space*, bool>> gReports;
void Hear(Space* space, bool selectionChanged) { gReports.emplace_back(space, selectionChanged); }

TEST_F(EditorRecords, ALoadedRoomIsRegisteredAndSelectedChildrenFirst) {
  Load("editor_room");
  // Jar stands before Shelf, its parent, because children are registered first.
  EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"Rug", "Crate", "Ball", "Jar", "Shelf"}));
  for (const char* name : {"Rug", "Crate", "Ball", "Shelf", "Jar"}) {
    Object* object = Find(name);
    ASSERT_NE(object, nullptr) << name;
    for (const char* flag : {"s", "sa", "v"}) EXPECT_TRUE(get_object_data(editor, object, flag)) << name << flag;
    // Flag names are matched exactly, and an unknown one reads as false instead of failing.
    for (const char* flag : {"S", "selected", ""}) EXPECT_FALSE(get_object_data(editor, object, flag)) << name << flag;
  }
  // Objects initialised outside editing get no record, and a flag asked of such an object reads as
  // false.
  set_editor_frozen_editing_mode(editor, false);
  Object* unrecorded = Make("Unrecorded");
  EXPECT_EQ(editor->FindRecord(unrecorded), nullptr);
  EXPECT_FALSE(get_object_data(editor, unrecorded, "sa"));
}

TEST_F(EditorRecords, ObjhierReportsTheListThenTheSelectionOnce) {
  gReports.clear();
  set_object_modify_callback(editor, &Hear);
  editor_command(editor, "objhier");  // the space choice
  gReports.clear();
  Make("One");
  editor_command(editor, "objhier");
  // Making an object changes both the list and the selection, so one command makes two calls, the
  // list first.
  EXPECT_EQ(gReports, (std::vector<std::pair<Space*, bool>>{{space, false}, {space, true}}));
  gReports.clear();
  editor_command(editor, "objhier");
  EXPECT_TRUE(gReports.empty());
  editor_command(editor, "objhier force");
  // With nothing pending, force still reports the list, but not the selection.
  EXPECT_EQ(gReports, (std::vector<std::pair<Space*, bool>>{{space, false}}));
  // A pending change is told again by the next plain report after a forced one.
  gReports.clear();
  editor->objectsChanged = true;
  editor_command(editor, "objhier force");
  editor_command(editor, "objhier");
  // The forced report leaves the pending flag raised, so the plain one that follows reports the
  // list a second time.
  EXPECT_EQ(gReports, (std::vector<std::pair<Space*, bool>>{{space, false}, {space, false}}));
}

TEST_F(EditorRecords, WithoutACallbackTheFlagsAreClearedSilently) {
  gReports.clear();
  Make("One");
  editor_command(editor, "objhier");
  // The flags are lowered even though nobody is listening, so a callback installed later does not
  // hear of old changes.
  EXPECT_FALSE(editor->objectsChanged);
  EXPECT_FALSE(editor->selectionChanged);
  set_object_modify_callback(editor, &Hear);
  editor_command(editor, "objhier");
  EXPECT_TRUE(gReports.empty());
}

TEST_F(EditorRecords, CornersFollowScaleRotationAndPlace) {
  GameObjHandle object = space->CreateObject("Turned");
  Transform* transform = object->CreateComponent<Transform>();
  transform->SetWorldTranslation({10.0f, 0.0f});
  transform->SetWorldScale(glm::vec2(2.0f, 4.0f));
  transform->SetRotation(1.5707963f);
  object->InitializeObject();
  const EditorObjectRecord* record = editor->FindRecord(object.Get());
  ASSERT_NE(record, nullptr);
  // Scale (2, 4) gives half sizes 1 and 2. The quarter turn sends (x, y) to (-y, x), so the corner
  // (1, 2) becomes (-2, 1), and adding the place (10, 0) gives (8, 1). The others follow in the
  // order upper left, lower left, lower right of the unturned box.
  const glm::vec2 expected[4] = {{8, 1}, {8, -1}, {12, -1}, {12, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(record->corners[i].x, expected[i].x, 1e-5f) << i;
    EXPECT_NEAR(record->corners[i].y, expected[i].y, 1e-5f) << i;
  }
  // An object without a Transform still gets a record, with all four corners at the origin.
  GameObjHandle bare = space->CreateObject("Bare");
  bare->InitializeObject();
  for (const glm::vec2& corner : editor->FindRecord(bare.Get())->corners) EXPECT_EQ(corner, glm::vec2(0.0f));
}

TEST_F(EditorRecords, ATakenIdGoesToTheFirstAndTheSecondGetsAFreshOne) {
  Object* first = Make("First");
  GameObjHandle second = space->CreateObject("Second");
  // The clash has to be set up before initialisation, because that is when the object is
  // registered and its id is checked against the taken ones.
  second->id = first->id;
  second->InitializeObject();
  EXPECT_FALSE(second->id == first->id);
  EXPECT_EQ(editor->FindRecord(first)->object.Get(), first);
  EXPECT_EQ(editor->FindRecord(second.Get())->object.Get(), second.Get());
  EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(EditorRecords, TheSelectedObjectAndTheFirstSelected) {
  Object* a = Make("A");
  EXPECT_EQ(get_selected_object(editor), a);
  Object* b = Make("B");
  // A single selected object is returned, but with two there is no one answer and the result is
  // null, just as with an empty selection.
  EXPECT_EQ(get_selected_object(editor), nullptr);
  EXPECT_TRUE(object_is_currently_selected(editor, a));
  // B is selected too, but this query looks only at the first entry of the selection.
  EXPECT_FALSE(object_is_currently_selected(editor, b));
  // A listed record is not listed twice.
  select_object(editor, a);
  EXPECT_EQ(editor->selection.size(), 2u);
  deselect_object(editor, a);
  EXPECT_EQ(get_selected_object(editor), b);
  EXPECT_FALSE(get_object_data(editor, a, "s"));
  clear_object_selection(editor);
  EXPECT_EQ(get_selected_object(editor), nullptr);
  select_object(editor, a);
  EXPECT_EQ(get_selected_object(editor), a);
}

TEST_F(EditorRecords, SettersChangeOnlyTheirFlags) {
  Load("editor_room");
  Object* crate = Find("Crate");
  editor->objectsChanged = editor->selectionChanged = false;
  set_object_selectable_flag(editor, crate, false);
  set_object_visible_flag(editor, crate, false);
  EXPECT_FALSE(get_object_data(editor, crate, "sa"));
  EXPECT_FALSE(get_object_data(editor, crate, "v"));
  // Making an object unselectable does not deselect it.
  EXPECT_TRUE(get_object_data(editor, crate, "s"));
  // The visible flag is passed on to the object's sprite as well as kept in the record.
  EXPECT_FALSE(crate->GetComponent<Sprite>()->editorVisibleFlag);
  EXPECT_FALSE(editor->objectsChanged || editor->selectionChanged);
}

// Objects destroyed behind the editor's back leave records reading nothing,
// which every walk passes over.
TEST_F(EditorRecords, RecordsOfGoneObjectsAreSkipped) {
  Object* gone = Make("Gone");
  Make("Kept");
  gone->Delete();
  // Deletion is only queued until a frame runs. Afterwards the selection still lists both records,
  // one of them with an empty handle.
  Frame();
  ASSERT_EQ(editor->selection.size(), 2u);
  // The first record's object now reads as null, and a null argument must not match it.
  EXPECT_FALSE(object_is_currently_selected(editor, nullptr));
  editor->StoreState(false, false);
  ASSERT_EQ(editor->history.undoStack.back().records.size(), 1u);
  EXPECT_EQ(editor->history.undoStack.back().records[0]["name"].asString(), "Kept");
  key_event(editor, 81, 0, 1, 0);  // Q
  key_event(editor, 261, 0, 0, 0);  // Delete
  Frame();
  EXPECT_EQ(LiveCount("Kept"), 0u);
  editor_command(editor, "undo");
  EXPECT_EQ(LiveCount("Kept"), 1u);
  EXPECT_EQ(LiveCount("Gone"), 0u);
}

TEST_F(EditorRecords, ObjectsThatAreNotSavedAreNotRecorded) {
  Object* unsaved = Make("Unsaved");
  unsaved->serializable = false;
  editor->StoreState(false, false);
  EXPECT_TRUE(editor->history.undoStack.back().records.empty());
  editor_command(editor, "undo");
  Frame();
  // Undo must leave alone an object that its stored state never held, instead of removing it as
  // something new.
  EXPECT_EQ(LiveCount("Unsaved"), 1u);
  EXPECT_EQ(LiveCount(""), 0u);
}

TEST_F(EditorRecords, RenamesAndChildrenMarkTheList) {
  Object* parent = Make("Parent");
  Object* child = Make("Child");
  editor->objectsChanged = false;
  parent->AddChild(child->GetHandle());
  EXPECT_TRUE(editor->objectsChanged);
  editor->objectsChanged = false;
  child->SetName_vprop("Renamed");
  EXPECT_TRUE(editor->objectsChanged);
  // Renames mark the list only while editing.
  set_editor_frozen_editing_mode(editor, false);
  editor->objectsChanged = false;
  child->SetName_vprop("Again");
  EXPECT_FALSE(editor->objectsChanged);
}

TEST_F(EditorRecords, APlayingFrameEmptiesRecordsAndSelection) {
  Load("editor_room");
  set_editor_frozen_editing_mode(editor, false);
  EditorRunPlayingUpdate(session);
  EXPECT_TRUE(editor->objectRecords.empty());
  EXPECT_TRUE(editor->selection.empty());
}

TEST_F(EditorSpace, ChoosingASpaceResetsTheCameraAndTurnsItsDebugDrawingOn) {
  editor->camera->SetWorldTranslation({5.0f, 5.0f});
  editor->camera->SetRotation(1.0f);
  editor->camera->SetWorldScale(glm::vec2(3.0f, 3.0f));
  editor->selectionChanged = false;
  // The fixture has already chosen this space. Choosing it again must still reset the camera and
  // mark the selection.
  select_space(editor, space);
  EXPECT_EQ(editor->camera->GetWorldTranslation(), glm::vec2(0.0f));
  EXPECT_EQ(editor->camera->GetWorldRotation(), 0.0f);
  EXPECT_EQ(editor->camera->GetWorldScale(), glm::vec2(1.0f));
  EXPECT_TRUE(editor->selectionChanged);
  EXPECT_EQ(editor->GetCurrentSpace().Get(), space);
}

TEST_F(EditorSpace, ClearCurrentSpaceEmptiesTheSpaceAndEveryRecord) {
  Load("editor_room");
  Space* other = session->CreateSpace("OTHER").Get();
  GameObjHandle elsewhere = other->CreateObject("Elsewhere");
  elsewhere->InitializeObject();
  editor->objectsChanged = false;
  ClearCurrentSpace(editor);
  // Records of objects in every space are dropped, but only the current space loses its objects,
  // so Elsewhere lives on without a record.
  EXPECT_TRUE(editor->objectRecords.empty());
  EXPECT_TRUE(editor->selection.empty());
  EXPECT_TRUE(editor->selectionChanged);
  EXPECT_FALSE(editor->objectsChanged);
  EXPECT_EQ(LiveCount("Crate"), 0u);
  EXPECT_TRUE(elsewhere);
  EXPECT_EQ(editor->GetCurrentSpace().Get(), space);
}

TEST_F(EditorSpace, ClearCurrentSpaceWithoutASpaceClearsOnlyTheRecords) {
  EditorInterfaceManager* second = new EditorInterfaceManager(session);
  second->SetEditingMode(true);
  GameObjHandle object = space->CreateObject("Loose");
  // The object is never initialised, so this direct call is what gives the second manager its
  // record. Without a current space that manager has no objects to delete, and Loose must stay
  // alive.
  second->RegisterObject(object);
  ClearCurrentSpace(second);
  EXPECT_TRUE(second->objectRecords.empty());
  EXPECT_TRUE(object);
  delete second;
}

}  // namespace
}  // namespace QX::Testing
