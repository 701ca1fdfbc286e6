/*
 * Checks the state a new editor manager starts with, how a text command is split and dispatched,
 * and how the component table is filled and queried. The three suite names are aliases of one
 * fixture, so each test gets its own session, with an editor already in frozen editing mode and
 * one space chosen. Commands run through a table from name to callable, and the tests swap rows in
 * it to observe the dispatch. Component queries go through exported functions that take a slot
 * number and answer null or false for one out of range.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "reflection/rtti_container.h"

namespace QX::Testing {
namespace {

using EditorManager = EditorTest;
using EditorCommands = EditorTest;
using EditorComponentTable = EditorTest;

// A second manager is built on the same session because the fixture's own one has already been
// switched to editing and given a space, so it no longer shows its starting values.
TEST_F(EditorManager, ConstructionLeavesTheDescribedValues) {
  EditorInterfaceManager fresh(session);
  EXPECT_FALSE(fresh.frozenEditingMode);
  EXPECT_TRUE(fresh.drawGrid && fresh.drawColliders && fresh.drawSelectors);
  EXPECT_EQ(fresh.colours.dragBoxColour, glm::vec3(0.3f, 0.3f, 0.7f));
  EXPECT_EQ(fresh.colours.selectionBoxColour, glm::vec3(1.0f, 0.5f, 0.0f));
  EXPECT_EQ(fresh.colours.objectColour, glm::vec3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(fresh.colours.hoverColour, glm::vec3(0.8f, 0.8f, 0.8f));
  EXPECT_EQ(fresh.colours.selectedColour, glm::vec3(0.0f, 0.3f, 0.0f));
  EXPECT_EQ(fresh.colours.colliderTint, glm::vec3(0.0f, 0.2f, 0.2f));
  EXPECT_EQ(fresh.colours.gridColour, glm::vec3(0.4f, 0.4f, 0.4f));
  EXPECT_EQ(fresh.colours.gridMajorColour, glm::vec3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(fresh.selectionBox.color, fresh.colours.selectionBoxColour);
  EXPECT_EQ(fresh.dragBox.color, fresh.colours.dragBoxColour);
  EXPECT_EQ(fresh.selectionBox.editor, &fresh);
  // The camera pointer aims into the manager itself, so it is valid only while that manager lives
  // at the same address.
  EXPECT_EQ(fresh.camera, &fresh.cameraTransform);
  EXPECT_EQ(fresh.history.undoTrimSize, 300u);
  EXPECT_EQ(fresh.history.undoMaxSize, 350u);
  // The cursor starts at the largest values its types hold instead of zero, since zero would be an
  // ordinary position.
  EXPECT_EQ(fresh.cursorWorld, glm::vec2(FLT_MAX, FLT_MAX));
  EXPECT_EQ(fresh.cursorScreen.x, INT_MAX);
  EXPECT_EQ(fresh.cursorScreen.y, INT_MAX);
  // Only lower bounds are checked here, because the standard containers may round a reservation
  // up.
  EXPECT_GE(fresh.objectRecords.bucket_count(), 256u);
  EXPECT_GE(fresh.objectsUnderCursor.capacity(), 32u);
  EXPECT_GE(fresh.selection.capacity(), 16u);
  EXPECT_FALSE(fresh.currentSpace);
  EXPECT_FALSE(fresh.objectsChanged);
  EXPECT_TRUE(fresh.selection.empty());
  EXPECT_TRUE(fresh.history.undoStack.empty() && fresh.history.redoStack.empty());
  EXPECT_TRUE(fresh.dependencyComplaints.empty() && fresh.allowedZLayers.empty());
  EXPECT_FALSE(fresh.leftButtonHeld || fresh.middleButtonHeld || fresh.rightButtonHeld);
}

TEST_F(EditorManager, InitEditorStoresTheManagerInTheSession) {
  EXPECT_EQ(session->GetEditorInterface(), editor);
  EXPECT_EQ(session->GetEditorIfInEditingMode(), editor);
  set_editor_frozen_editing_mode(editor, false);
  EXPECT_EQ(session->GetEditorIfInEditingMode(), nullptr);
}

// A spy in the "grid" and "undo" rows hears the argument each text hands over.
TEST_F(EditorCommands, TheTextIsSplitAtItsFirstBlank) {
  std::vector<std::string> heard;
  auto spy = [&heard](EditorInterfaceManager&, std::string argument) { heard.push_back(argument); };
  editor->commands["grid"] = spy;
  editor->commands["undo"] = spy;
  struct Case {
    const char* text;
    std::vector<std::string> heard;
  };
  // The name ends at the first blank and the rest is passed on untouched: "grid  on" gives " on",
  // with the second blank kept. Without a blank the whole text serves as both name and argument,
  // so "undo" hears "undo". A leading blank leaves an empty name, a tab does not split, and case
  // matters, so those texts reach no row.
  for (const Case& c : {Case{"grid on", {"on"}}, Case{"grid  on", {" on"}}, Case{"grid ", {""}},
                        Case{"undo", {"undo"}}, Case{" grid", {}}, Case{"Grid", {}}, Case{"grid\ton", {}},
                        Case{"nothing at all", {}}}) {
    heard.clear();
    editor_command(editor, c.text);
    EXPECT_EQ(heard, c.heard) << c.text;
  }
  // The spies are still in the table here. Leaving editing mode alone must be enough to stop the
  // dispatch.
  set_editor_frozen_editing_mode(editor, false);
  heard.clear();
  editor_command(editor, "grid on");
  EXPECT_TRUE(heard.empty());
}

TEST_F(EditorCommands, AThrowIsPrintedOnStandardOutputAndTheNextCommandRuns) {
  editor->commands["grid"] = [](EditorInterfaceManager&, std::string) { throw std::out_of_range("invalid vector<T> subscript"); };
  ::testing::internal::CaptureStdout();
  editor_command(editor, "grid on");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "invalid vector<T> subscript\n");
  editor_command(editor, "colliders off");
  EXPECT_FALSE(editor->drawColliders);
}

TEST_F(EditorCommands, ClearSelectionEmptiesTheSelection) {
  Make("A");
  Make("B");
  ASSERT_EQ(editor->selection.size(), 2u);
  // Making the two objects changed the selection too, so the flag is lowered first; otherwise the
  // later check would pass whatever the command did.
  editor->selectionChanged = false;
  editor_command(editor, "clearselection");
  EXPECT_TRUE(editor->selection.empty());
  EXPECT_TRUE(editor->selectionChanged);
  EXPECT_FALSE(get_object_data(editor, Find("A"), "s"));
}

// Returns the first tab-separated column of each line that starts with the prefix, after cutting
// the prefix off. With "type\t", a line "type\tQX::Transform\tmore" yields "QX::Transform". An
// empty prefix accepts every line that is neither blank nor a # comment. A file that cannot be
// opened gives an empty set without an error.
std::set<std::string> FixtureNames(const char* file, const char* prefix) {
  std::set<std::string> names;
  std::ifstream in(std::string(QX_FIXTURES_DIR) + "/reflection/" + file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (prefix[0] != '\0') {
      if (line.rfind(prefix, 0) != 0) continue;
      line = line.substr(std::string(prefix).size());
    }
    names.insert(line.substr(0, line.find('\t')));
  }
  return names;
}

// Rows of reflected classes hold their records; rows of classes the reflection
// does not describe yet, or still waits for, stay empty. Once nothing waits
// and every class is described, every row is filled.
TEST_F(EditorComponentTable, EachRowHoldsItsClassOnceReflected) {
  const std::set<std::string> described = FixtureNames("types.txt", "type\t");
  const std::set<std::string> waiting = FixtureNames("types-waiting.txt", "");
  // The count does not depend on an editor, so null is accepted.
  EXPECT_EQ(get_component_type_count(nullptr), 148);
  EXPECT_EQ(get_component_type_count(editor), 148);
  int filled = 0;
  for (int i = 0; i < COMPONENT_NUM; ++i) {
    const std::string name = std::string("QX::") + ComponentHelper::GetComponentName(static_cast<ComponentType>(i));
    rtti::TypeDecl* row = get_component_type_from_position(editor, i);
    if (described.count(name) && !waiting.count(name)) {
      // This must end the test on a null row, because the name is read from the row just below.
      ASSERT_NE(row, nullptr) << name;
      ++filled;
      EXPECT_EQ(row, GetTypeByName(name.c_str())) << name;
      EXPECT_STREQ(Type_GetName(row), name.c_str());
    } else {
      EXPECT_EQ(row, nullptr) << name << " is not reflected yet";
    }
  }
  // This holds only if no component class is left in the waiting list, so the empty-row branch
  // above is not taken at present.
  EXPECT_EQ(filled, 148) << "every component class is reflected now";
  EXPECT_STREQ(Type_GetName(get_component_type_from_position(editor, 2)), "QX::Transform");
  for (int outside : {-1, 148, INT_MIN, INT_MAX}) EXPECT_EQ(get_component_type_from_position(editor, outside), nullptr);
}

TEST_F(EditorComponentTable, EachManagerHoldsOneCountOfEachRow) {
  const rtti::TypeHandle transform = rtti::rtti_container::Current()->TypeHandleByName("QX::Transform");
  // The fixture's editor already holds a count, so the test compares with this starting number
  // instead of a fixed one.
  const int before = transform.RefCount();
  {
    ::testing::internal::CaptureStderr();
    EditorInterfaceManager second(session);
    ::testing::internal::GetCapturedStderr();
    // The second manager adds one count for its own table and gives it back when the scope ends,
    // which the check after the block confirms.
    EXPECT_EQ(transform.RefCount(), before + 1);
  }
  EXPECT_EQ(transform.RefCount(), before);
}

TEST_F(EditorComponentTable, SlotQueries) {
  Object* object = Make("Plain");
  EXPECT_TRUE(has_component_in_slot(object, 2));
  EXPECT_EQ(get_component_from_object_in_slot(object, 2), object->GetComponent<Transform>());
  // Slot 1 is a valid row whose component this object lacks. It gives the same answer as the slots
  // outside 0 to 147 below.
  EXPECT_FALSE(has_component_in_slot(object, 1));
  EXPECT_EQ(get_component_from_object_in_slot(object, 1), nullptr);
  for (int slot : {-1, 148, 1000, INT_MIN}) {
    EXPECT_FALSE(has_component_in_slot(object, slot)) << slot;
    EXPECT_EQ(get_component_from_object_in_slot(object, slot), nullptr) << slot;
  }
  EXPECT_FALSE(has_component_in_slot(nullptr, 2));
  EXPECT_EQ(get_component_from_object_in_slot(nullptr, 2), nullptr);
}

}  // namespace
}  // namespace QX::Testing
