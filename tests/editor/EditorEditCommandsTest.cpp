/*
 * Runs editor commands as text against a loaded level and checks the objects, the selection and
 * the undo history they leave. Most tests follow one path: pick a selection or cursor position,
 * Run the command, let a Frame pass, then look at the result. Tests that cover undo also compare
 * whole saves, taking one before the command and one after it, so undo must give back the first
 * and redo the second. The last tests cover the layer filter, its effect on picking, and the
 * lookup of types by name.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "EditorCommandsSupport.h"
#include "graphics/Sprite.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "reflection/rtti_container.h"

namespace QX::Testing {
namespace {

using EditorRecreate = EditorCommandsTest;
using EditorDrops = EditorCommandsTest;
using EditorZFilter = EditorCommandsTest;
using EditorTypeLookup = EditorTest;

// RigidBody and Collider are left out of the command, so they must go, while the named Sprite
// keeps its layer 2. QX::Sprite is given twice to show that a repeated class does no harm.
TEST_F(EditorRecreate, TheObjectKeepsNameIdPlaceAndTheNamedClassesOnly) {
  const auto before = Saved();
  Object* mover = Find("Mover");
  const Object_ID id = mover->id;
  Select({"Mover"});
  Run("recreate_with QX::Transform QX::Sprite QX::Sprite");
  Frame();
  Object* fresh = Only("Mover");
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->id == id);
  EXPECT_EQ(WorldAt(fresh), glm::vec2(1.0f, 2.0f));
  ASSERT_NE(fresh->GetComponent<Sprite>(), nullptr);
  EXPECT_EQ(fresh->GetComponent<Sprite>()->GetZlayer(), 2);
  EXPECT_EQ(fresh->GetComponent<RigidBody>(), nullptr);
  EXPECT_EQ(fresh->GetComponent<Collider>(), nullptr);
  EXPECT_EQ(SelectedNames(), std::vector<std::string>{"Mover"});
  ASSERT_EQ(editor->history.undoStack.size(), 1u);
  // A recreate is one history entry flagged neither created nor deleted, although the object's
  // components are replaced.
  EXPECT_FALSE(editor->history.undoStack.back().created || editor->history.undoStack.back().deleted);
  const auto after = Saved();
  Run("undo");
  EXPECT_EQ(Saved(), before);
  ASSERT_NE(Only("Mover")->GetComponent<RigidBody>(), nullptr);
  Run("redo");
  EXPECT_EQ(Saved(), after);
}

// Class words must match exactly, namespace and case included, and only a space parts them: with a
// tab between, the two names read as one unknown word. The short name "Sprite" fails here even
// though the type lookup tested below accepts names without the namespace.
TEST_F(EditorRecreate, WordsThatNameNoClassMakeAnEmptyObject) {
  for (const std::string argument : {"Sprite", "QX::Transform\tQX::Sprite", "qx::sprite", ""}) {
    Select({"Anchor"});
    Run("recreate_with " + argument);
    Frame();
    Object* fresh = Only("Anchor");
    ASSERT_NE(fresh, nullptr) << argument;
    for (int k = 0; k < COMPONENT_NUM; ++k) EXPECT_EQ(fresh->GetComponent(k), nullptr) << argument << " " << k;
    // Each round must start from the full Anchor. Without this undo the later words would be tried
    // on an object that is already empty, and would pass whatever they did.
    Run("undo");
    Frame();
  }
  EXPECT_NE(Only("Anchor")->GetComponent<Sprite>(), nullptr);
}

// The children go with their parent, their records too: nothing in the
// selection or the table is left pointing at them.
TEST_F(EditorRecreate, AParentComesBackWithoutItsChildrenAndUndoBringsThemBack) {
  const auto before = Saved();
  Select({"Parent"});
  Run("recreate_with QX::Transform");
  Frame();
  EXPECT_EQ(All("Kid").size(), 0u);
  // Each record still in the table must resolve to a live object, which fails if a removed child
  // leaves its record behind.
  for (const auto& [key, record] : editor->objectRecords) EXPECT_TRUE(record->object) << record;
  EXPECT_EQ(SelectedNames(), std::vector<std::string>{"Parent"});
  Run("undo");
  EXPECT_EQ(Saved(), before);
  ASSERT_NE(Only("Kid"), nullptr);
  EXPECT_EQ(Only("Kid")->GetParent().Get(), Only("Parent"));
}

// With two objects selected the command still pushes a history entry holding both records, but
// neither object is rebuilt: Anchor keeps its Sprite.
TEST_F(EditorRecreate, TwoSelectedRecordTheStepAndChangeNothing) {
  Select({"Anchor", "Layer3"});
  Run("recreate_with QX::Transform");
  Frame();
  ASSERT_EQ(editor->history.undoStack.size(), 1u);
  EXPECT_EQ(editor->history.undoStack.back().records.size(), 2u);
  EXPECT_NE(Only("Anchor")->GetComponent<Sprite>(), nullptr);
  editor->SetCurrentSpace(SpaceHandle());
  // Anchor is selected after the space is unset, so the refusal comes from the missing space and
  // not from an empty selection. A refused command adds no entry: the stack stays at 1.
  select_object(editor, Find("Anchor"));
  EXPECT_EQ(Run("recreate_with QX::Transform"), "recreate_with: no space is being edited; nothing changed\n");
  EXPECT_EQ(editor->history.undoStack.size(), 1u);
}

TEST_F(EditorDrops, AnArchetypeDropsUnderTheMouseWithItsChild) {
  const auto before = Saved();
  // The drop puts the crate's origin on the cursor. The outline corner checked below lies half a
  // unit further on both axes: (2, 3) gives (2.5, 3.5).
  editor->cursorWorld = {2.0f, 3.0f};
  // The file name works with or without its extension. Each round drops another instance and adds
  // its own entry, hence the two undos and two redos at the end.
  for (const std::string file : {"Crate.json", "Crate"}) {
    Run("dropjson " + file);
    Frame();
    // The child comes first and the root last, which is why selection.back() is the crate itself
    // in the lines below.
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"CrateLid", "Crate"})) << file;
    Object* crate = editor->selection.back()->object.Get();
    EXPECT_EQ(WorldAt(crate), glm::vec2(2.0f, 3.0f));
    EXPECT_NE(crate->GetInstanceOf(), nullptr);
    // The outline follows the move.
    EXPECT_EQ(editor->selection.back()->corners[0], glm::vec2(2.5f, 3.5f));
    EXPECT_TRUE(editor->history.undoStack.back().created);
  }
  EXPECT_EQ(space->archetypes.size(), 1u);  // one cached archetype for both names
  const auto after = Saved();
  Run("undo");
  Run("undo");
  EXPECT_EQ(Saved(), before);
  Run("redo");
  Run("redo");
  EXPECT_EQ(Saved(), after);  // rebuilt as instances, saved as instances
}

TEST_F(EditorDrops, ATextureDropsAsASpriteAtTheViewsScale) {
  const auto before = Saved();
  editor->cursorWorld = {-1.0f, 4.0f};
  // The two factors differ, so a drop that swapped the axes or used one factor for both would fail
  // the scale check.
  editor->cameraTransform.SetWorldScale(glm::vec2(2.0f, 3.0f));
  Run("droptex Crate.png");
  Frame();
  Object* dropped = Only("SpriteCrate.png");
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(WorldAt(dropped), glm::vec2(-1.0f, 4.0f));
  EXPECT_EQ(dropped->GetComponent<Transform>()->GetWorldScale(), glm::vec2(2.0f, 3.0f));
  ASSERT_NE(dropped->GetComponent<Sprite>(), nullptr);
  EXPECT_EQ(SelectedNames(), std::vector<std::string>{"SpriteCrate.png"});
  // The id is read before the undo removes the object, and redo must bring the sprite back under
  // that same id, not a new one.
  const Object_ID id = dropped->id;
  const auto after = Saved();
  Run("undo");
  EXPECT_EQ(Saved(), before);
  Run("redo");
  EXPECT_EQ(Saved(), after);
  EXPECT_TRUE(Only("SpriteCrate.png")->id == id);
}

// The two cases differ in the history: with control held the command pushes an entry but creates
// no object, while without a space it returns a message and pushes nothing, so the stack stays at
// 1.
TEST_F(EditorDrops, WithControlOrWithoutASpaceATextureMakesNothing) {
  editor->controlHeld = true;
  Run("droptex Crate.png");
  Frame();
  EXPECT_EQ(All("SpriteCrate.png").size(), 0u);
  ASSERT_EQ(editor->history.undoStack.size(), 1u);
  EXPECT_FALSE(editor->history.undoStack.back().created);
  editor->controlHeld = false;
  editor->SetCurrentSpace(SpaceHandle());
  EXPECT_EQ(Run("droptex Crate.png"), "droptex: no space is being edited; nothing changed\n");
  EXPECT_EQ(Run("dropjson Crate.json"), "dropjson: no space is being edited; nothing changed\n");
  Frame();
  EXPECT_EQ(All("SpriteCrate.png").size(), 0u);
  // This one Crate was there before the refused drop.
  EXPECT_EQ(All("Crate").size(), 1u);
  EXPECT_EQ(editor->history.undoStack.size(), 1u);
}

TEST_F(EditorZFilter, TheWordsRead) {
  // Numbers are read from the front of each word: "12abc" gives 12, "0x10" stops at the x and
  // gives 0, "abc" gives nothing. Values beyond -99 to 99 are dropped one by one, so "-99 99 100
  // -100" keeps the first two, and a number too large for an int is dropped as well.
  const std::vector<std::pair<std::string, std::set<int>>> cases = {
      {"restrict_z 1 2 3", {1, 2, 3}},  {"restrict_z ", {}},           {"restrict_z abc", {}},
      {"restrict_z -99 99 100 -100", {-99, 99}}, {"restrict_z 5  5", {5}}, {"restrict_z 12abc", {12}},
      {"restrict_z 0x10", {0}},         {"restrict_z \t7", {7}},        {"restrict_z 99999999999", {}},
  };
  for (const auto& [command, layers] : cases) {
    // Starting from {4} shows that a command without a usable number empties the filter instead of
    // leaving the old one in place.
    Run("restrict_z 4");
    Run(command);
    EXPECT_EQ(editor->allowedZLayers, layers) << command;
  }
  Run("restrict_z 4");
  Run("restrict_z");  // the name alone is its own argument: no number
  EXPECT_TRUE(editor->allowedZLayers.empty());
}

// Anchor is pickable before a filter is set, drops out when only layer 3 is allowed and returns
// once layer 1 is listed again. Pick rebuilds objectsUnderCursor on each call, so the earlier hit
// does not linger.
TEST_F(EditorZFilter, PickingPassesOverSpritesOnOtherLayers) {
  editor->cursorWorld = {0.0f, 0.0f};  // over Anchor, z 1
  editor->Pick(false);
  ASSERT_EQ(editor->objectsUnderCursor.size(), 1u);
  Run("restrict_z 3");
  editor->Pick(false);
  EXPECT_TRUE(editor->objectsUnderCursor.empty());
  Run("restrict_z 1 3");
  editor->Pick(false);
  EXPECT_EQ(editor->objectsUnderCursor.size(), 1u);
}

TEST_F(EditorTypeLookup, NamesWithOrWithoutTheNamespace) {
  ASSERT_NE(rtti::rtti_container::Current(), nullptr);
  for (const char* name : {"Transform", "QX::Transform", "float"}) EXPECT_TRUE(rtti::GetTypeHandleByName(name)) << name;
  // Both spellings must lead to the very same type, not to two equal ones.
  EXPECT_EQ(rtti::GetTypeHandleByName(std::string("Transform")).Get(),
            rtti::GetTypeHandleByName(std::string("QX::Transform")).Get());
  for (const char* name : {"Nope", "QX::Nope"}) {
    // A try block instead of EXPECT_THROW, because the text of the exception is checked too.
    // ADD_FAILURE catches the case where nothing is thrown.
    try {
      rtti::GetTypeHandleByName(std::string(name));
      ADD_FAILURE() << name;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
    }
  }
}

}  // namespace
}  // namespace QX::Testing
