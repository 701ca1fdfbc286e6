/*
 * Drives the editor's mouse tools with made-up input and checks where objects, the selection and
 * the camera end up. A gesture sets cursorWorld, lets the tool's Update work out what is hovered,
 * then sends press, held and release events that the tool manager routes to a tool. Some tests
 * skip the routing and call a tool's own mouse methods. Tool slots are fixed: 0 select, 1 scale, 2
 * translate, 3 rotate. Screen and world cursor are set separately, so a test can move an object
 * without also making a pixel drag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "editor/tools/CameraNavigator.h"
#include "editor/tools/CursorTool.h"
#include "editor/tools/FixedScaleTool.h"
#include "editor/tools/RotateTool.h"
#include "editor/tools/ToolManager.h"
#include "editor/tools/TranslateTool.h"
#include "graphics/Skeleton.h"
#include "physics/Collider.h"

namespace QX::Testing {
namespace {

constexpr float kPi = 3.14159265f;

// Shared fixture. The aliases below it are this same class under other names, so each group of
// tests gets its own suite name while using one set of helpers.
class EditorTools : public EditorTest {
 protected:
  // An object with a Transform at `at` of world scale `scale`, registered.
  Object* Box(const std::string& name, glm::vec2 at, glm::vec2 scale, float rotation = 0.0f) {
    GameObjHandle object = space->CreateObject(name);
    Transform* transform = object->CreateComponent<Transform>();
    transform->SetWorldTranslation(at);
    transform->SetWorldScale(scale);
    transform->SetRotation(rotation);
    // Initialization comes last, with the transform already in place. Objects made this way also
    // join the selection, which is why many tests clear it or call Only before they start.
    object->InitializeObject();
    return object.Get();
  }
  // The one selected object, its outline refreshed as a frame would.
  void Only(Object* object) {
    // Tests move objects through the Transform without running a frame, so the recorded corners
    // would still be those of the old place. They are recomputed before selecting, because the
    // selection box is fitted to them.
    if (EditorObjectRecord* record = editor->FindRecord(object)) ComputeObjectQuad(record->corners, object->GetHandle());
    clear_object_selection(editor);
    editor->SelectObject(object->GetHandle());
    editor->selectionBox.UpdateWorldCorners();
  }
  // Sets the world point alone. The screen position stays as it was, so the pixel distance of a
  // gesture does not change unless a test also writes cursorScreen.
  void MoveTo(glm::vec2 world) { editor->cursorWorld = world; }
  // A left gesture at world points, one held step each, with no pixel distance.
  void Press() { mouse_button_event(editor, 0, 1, 0); }
  // Action 2 repeats a button that is already down. Tests send it after MoveTo so that the tool
  // sees the new point before the release.
  void Held() { mouse_button_event(editor, 0, 2, 0); }
  void Release() { mouse_button_event(editor, 0, 0, 0); }
  void PlaceCursor() { editor->cursorScreen = {100, 100}; }
  ToolManager& tools() { return editor->toolManager; }
  // Reads the world position, so the result for a child includes what its parent does to it.
  glm::vec2 At(Object* object) { return object->GetComponent<Transform>()->GetWorldTranslation(); }
};

using ToolManagerRouting = EditorTools;
using EditorDragMetrics = EditorTools;
using EditorPicking = EditorTools;
using SelectionBoxFit = EditorTools;
using CursorToolSelection = EditorTools;
using TranslateToolMoves = EditorTools;
using RotateToolTurns = EditorTools;
using FixedScaleToolResizes = EditorTools;
using CameraNavigatorMoves = EditorTools;

TEST_F(ToolManagerRouting, PressesGoToTheActiveToolOnlyOnItsHandleOrNearTheBox) {
  std::vector<std::string> log;
  // Spies take the places of the real tools in slots 0 and 2 and write each call into one shared
  // log, so the order and the receiver can both be compared.
  tools().tools[0] = std::make_unique<Spy>(&tools(), &log, "cursor");
  tools().tools[2] = std::make_unique<Spy>(&tools(), &log, "translate");
  // Filling slot 0 destroyed the tool a new manager starts with, so activeTool is aimed at the
  // replacement before SetActiveTool switches away from it.
  tools().activeTool = tools().tools[0].get();
  tools().SetActiveTool(2);
  auto* translate = static_cast<Spy*>(tools().tools[2].get());
  PlaceCursor();
  // Nothing selected: the cursor tool, and its release clears the override.
  log.clear();
  MoveTo({0.0f, 0.0f});
  Press();
  Release();
  // One drag call arrives between press and release even though no held event was sent.
  EXPECT_EQ(log, (std::vector<std::string>{"cursor press", "cursor drag", "cursor release"}));
  EXPECT_FALSE(tools().cursorOverride);
  Only(Box("A", {0.0f, 0.0f}, {2.0f, 2.0f}));
  struct Case {
    glm::vec2 at;
    bool handle;
    const char* to;
  };
  // The box spans -1..1; the press box is 0.25 wide each way.
  for (const Case& c : {Case{{0.0f, 0.0f}, false, "translate"}, Case{{1.2f, 0.0f}, false, "translate"},
                        Case{{1.3f, 0.0f}, false, "cursor"}, Case{{9.0f, 9.0f}, true, "translate"}}) {
    log.clear();
    // The spy answers the hover question with this value, so the last case can claim a handle at
    // (9, 9), far outside the box, and still receive the press.
    translate->handle = c.handle;
    MoveTo(c.at);
    Press();
    Release();
    // With the box edge at 1 and a margin of 0.25 the limit is 1.25: a press at 1.2 stays with the
    // translate tool, one at 1.3 falls to the cursor tool.
    EXPECT_EQ(log.front(), std::string(c.to) + " press") << c.at.x;
    EXPECT_EQ(log.back(), std::string(c.to) + " release") << c.at.x;
    // Selects A afresh so that each case begins with the same box.
    Only(Find("A"));
  }
  // A tool change and Escape clear an override under way.
  translate->handle = false;
  MoveTo({5.0f, 5.0f});
  Press();
  ASSERT_TRUE(tools().cursorOverride);
  // Slot 2 is already active, yet choosing it again must still end the override.
  tools().SetActiveTool(2);
  EXPECT_FALSE(tools().cursorOverride);
  Release();
  Only(Find("A"));
  Press();
  ASSERT_TRUE(tools().cursorOverride);
  key_event(editor, 256, 0, 1, 0);
  EXPECT_FALSE(tools().cursorOverride);
}

// A tool change mid-gesture left the tool grabbed: the next press anywhere repeated the grab.
TEST_F(ToolManagerRouting, ChangingToolMidGestureReleasesIt) {
  Object* a = Box("A", {0.0f, 0.0f}, {2.0f, 2.0f});
  Only(a);
  editor_command(editor, "seltool translate");
  auto* translate = static_cast<TranslateTool*>(tools().tools[2].get());
  PlaceCursor();
  MoveTo({0.5f, -0.5f});
  // Update has to run before the press, since it works out from the cursor what the press would
  // grab.
  translate->Update();
  Press();
  ASSERT_TRUE(translate->grabbed);
  // No release has been sent yet, so the switch itself has to let go of the grab.
  editor_command(editor, "seltool rotate");
  EXPECT_FALSE(translate->grabbed);
  Release();
  editor_command(editor, "seltool scale");
  // An unknown tool name leaves the active tool alone, so scale in slot 1 remains.
  editor_command(editor, "seltool nonsense");
  EXPECT_EQ(tools().activeTool, tools().tools[1].get());
}

TEST_F(EditorDragMetrics, FifteenPixelsMakeADrag) {
  struct Case {
    int dx, dy, distance;
    bool dragging;
  };
  // The distance is rounded to the nearest whole pixel before it is compared with 15. For (12, 8)
  // the root of 208 is 14.42 and gives 14, a click; for (14, 4) the root of 212 is 14.56 and gives
  // 15, a drag.
  for (const Case& c : {Case{10, 10, 14, false}, Case{12, 8, 14, false}, Case{14, 4, 15, true}, Case{15, 0, 15, true}}) {
    editor->leftPressScreen = {100, 100};
    editor->cursorScreen = {100 + c.dx, 100 + c.dy};
    // Cleared so that no case inherits a drag latched by the one before it.
    editor->dragLatched = false;
    editor->UpdateMouseDrag();
    EXPECT_EQ(editor->dragDistance, c.distance) << c.dx << "," << c.dy;
    EXPECT_EQ(editor->dragging, c.dragging) << c.dx << "," << c.dy;
  }
  // Squares of far points once overflowed 32 bits.
  editor->leftPressScreen = {-2000000000, -2000000000};
  // Each axis differs by 4,000,000,000, more than a signed 32-bit integer holds, and the true
  // distance is about 5.66 billion. The test asks for a drag and a positive distance, not for an
  // exact value.
  editor->cursorScreen = {2000000000, 2000000000};
  editor->UpdateMouseDrag();
  EXPECT_TRUE(editor->dragging);
  EXPECT_GT(editor->dragDistance, 0);
}

// The quad ends at 1 on both axes, so (1.5, 1.5) misses it and (0.5, 0.5) hits. The list of
// hovered objects is rebuilt by Frame, so each move needs one before the check.
TEST_F(EditorPicking, TheQuadDecidesNotTheCircle) {
  Box("Square", {0.0f, 0.0f}, {2.0f, 2.0f});
  MoveTo({1.5f, 1.5f});
  Frame();
  EXPECT_TRUE(editor->objectsUnderCursor.empty());
  MoveTo({0.5f, 0.5f});
  Frame();
  ASSERT_EQ(editor->objectsUnderCursor.size(), 1u);
  EXPECT_EQ(editor->objectsUnderCursor[0]->color, editor->colours.selectedColour);
}

TEST_F(EditorPicking, ZLayersAndCollidersFilter) {
  Load("editor_room");
  clear_object_selection(editor);
  MoveTo({2.0f, 1.0f});  // Crate (z 3, collider) over Rug (z 0, none)
  // Runs a frame for the current filters and returns the hovered names sorted, because the order
  // of the hover list is not what is being tested.
  auto hovered = [&] {
    Frame();
    std::vector<std::string> names;
    for (const EditorObjectRecord* record : editor->objectsUnderCursor) names.push_back(record->object->name);
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(hovered(), (std::vector<std::string>{"Crate", "Rug"}));
  editor->allowedZLayers = {3};
  EXPECT_EQ(hovered(), std::vector<std::string>{"Crate"});
  // An empty set means no layer filter at all, not that every layer is shut out.
  editor->allowedZLayers.clear();
  struct Case {
    bool colliders, selectors;
    std::vector<std::string> names;
  };
  // With one switch on, only its kind can be hovered: colliders picks the object that has a
  // collider, selectors the one without. With both off neither kind is filtered, so both objects
  // come back.
  for (const Case& c : {Case{true, false, {"Crate"}}, Case{false, true, {"Rug"}}, Case{false, false, {"Crate", "Rug"}}}) {
    editor->drawColliders = c.colliders;
    editor->drawSelectors = c.selectors;
    EXPECT_EQ(hovered(), c.names) << c.colliders << c.selectors;
  }
  editor->drawColliders = editor->drawSelectors = true;
  set_object_selectable_flag(editor, Find("Crate"), false);
  EXPECT_EQ(hovered(), std::vector<std::string>{"Rug"});
}

// A skeleton's sub-objects are posed from its bones: the mouse picks the rig,
// never one of its pieces.
class EditorSkeletonPicking : public EditorTools {
 protected:
  // Puts the skeleton fixture among the test's assets. The folders are made first because a
  // recursive copy creates its target folder but not that folder's missing parents.
  void AddAssets() override {
    fs::create_directories(assets / "spine" / "fixture");
    fs::copy(QX_FIXTURES_DIR "/skeleton", assets / "spine" / "fixture", fs::copy_options::recursive);
  }
};

TEST_F(EditorSkeletonPicking, ASkeletonsSubObjectsAreNeverHoveredOrPicked) {
  GameObjHandle rig = space->CreateObject("Rig");
  rig->CreateComponent<Transform>()->SetWorldScale(glm::vec2(0.01f, 0.01f));
  // The atlas name must be set before InitializeObject, since the pieces are expected to be
  // registered as soon as that call returns.
  rig->CreateComponent<Skeleton>()->atlas_name = "skeleton.atlas";
  rig->InitializeObject();
  std::vector<Object*> pieces;
  // Collects the pieces by name; rfind with position 0 matches at the very start, so it acts as a
  // prefix test.
  for (const auto& [id, record] : editor->objectRecords)
    if (record->object && record->object->name.rfind("SPINE_SUBOBJ_", 0) == 0) {
      pieces.push_back(record->object.Get());
      EXPECT_FALSE(record->selectable) << record->object->name;
    }
  // Without any pieces the loop below would check nothing and pass, so an empty list stops the
  // test here.
  ASSERT_FALSE(pieces.empty()) << "the rig made no registered pieces";
  clear_object_selection(editor);
  // Aims at each piece's own centre, where a hit would be most likely, and tries both ways in:
  // hovering through a frame and picking through a click.
  for (Object* piece : pieces) {
    MoveTo(At(piece));
    Frame();
    for (const EditorObjectRecord* record : editor->objectsUnderCursor)
      EXPECT_NE(record->object.Get(), piece) << piece->name << " was hovered";
    Press();
    Release();
    for (const std::string& name : SelectedNames()) EXPECT_NE(name, piece->name) << "picked";
  }
}

TEST_F(SelectionBoxFit, TheBoxFitsTheSelectedQuads) {
  clear_object_selection(editor);
  editor->SelectObject(Box("A", {0.0f, 0.0f}, {1.0f, 1.0f})->GetHandle());
  editor->SelectObject(Box("B", {4.0f, 2.0f}, {1.0f, 1.0f})->GetHandle());
  // A covers -0.5 to 0.5 on both axes; B covers 3.5 to 4.5 across and 1.5 to 2.5 up. Together that
  // is -0.5 to 4.5 and -0.5 to 2.5: size 5 by 3 about (2, 1). No frame is run, so selecting must
  // refit the box itself.
  EXPECT_EQ(editor->selectionBox.transform.GetWorldTranslation(), glm::vec2(2.0f, 1.0f));
  EXPECT_EQ(editor->selectionBox.transform.GetWorldScale(), glm::vec2(5.0f, 3.0f));
  // A quarter turn makes the 2 by 1 object 1 wide and 2 high. The box stays upright and takes
  // those swapped sizes instead of turning along.
  Only(Box("Turned", {0.0f, 0.0f}, {2.0f, 1.0f}, kPi / 2.0f));
  EXPECT_NEAR(editor->selectionBox.transform.GetWorldScale().x, 1.0f, 1e-5f);
  EXPECT_NEAR(editor->selectionBox.transform.GetWorldScale().y, 2.0f, 1e-5f);
}

TEST_F(CursorToolSelection, AClickTakesTheSmallestAndADragABox) {
  Box("Wide", {0.0f, 0.0f}, {2.0f, 2.0f});
  Box("Tall", {0.0f, 0.0f}, {1.0f, 3.0f});
  Box("Far", {6.0f, 0.0f}, {1.0f, 1.0f});
  clear_object_selection(editor);
  mouse_moved_event(editor, 0, 0);
  // This point lies in both Wide, of area 4, and Tall, of area 3. Tall wins although its longest
  // side is greater, so size is not judged by length.
  MoveTo({0.2f, 0.2f});
  Frame();
  Press();
  Release();
  EXPECT_EQ(SelectedNames(), std::vector<std::string>{"Tall"});
  // Control: a click on a selected one removes it, on another appends it.
  key_event(editor, 341, 0, 1, 2);
  Frame();
  Press();
  Release();
  EXPECT_TRUE(editor->selection.empty());
  // Control must be up again, or the clicks below would add and remove instead of replacing the
  // selection.
  key_event(editor, 341, 0, 0, 0);
  // An empty click clears.
  Only(Find("Far"));
  MoveTo({20.0f, 20.0f});
  Frame();
  Press();
  Release();
  EXPECT_TRUE(editor->selection.empty());
  // 14 pixels is a click, 15 a box over everything between (one pixel a unit).
  session->SetPixelsPerUnit(1);
  struct Case {
    int pixels;
    std::vector<std::string> names;
  };
  // From x = -1 the cursor ends at 13 or 14. Nothing lies under 13, so the click selects nothing,
  // while the 15 pixel strip crosses all three objects even though it has no height.
  for (const Case& c : {Case{14, {}}, Case{15, {"Far", "Tall", "Wide"}}}) {
    clear_object_selection(editor);
    editor->cursorScreen = {0, 0};
    MoveTo({-1.0f, 0.0f});
    Press();
    editor->cursorScreen = {c.pixels, 0};
    MoveTo({-1.0f + static_cast<float>(c.pixels), 0.0f});
    Frame();
    Frame();
    Release();
    std::vector<std::string> names = SelectedNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, c.names) << c.pixels;
  }
}

TEST_F(CursorToolSelection, TheDragRectangleSpansThePixels) {
  session->SetPixelsPerUnit(100);
  editor->camera->SetWorldScale(glm::vec2(2.0f, 2.0f));
  editor->leftPressScreen = {0, 0};
  // At 100 pixels a unit this is 2 by -0.5 units, and the camera scale of 2 doubles it to 4 by -1.
  // The box takes the size without the sign, so dragging in the negative direction still gives a
  // height of 1.
  editor->cursorScreen = {200, -50};
  editor->UpdateMouseDrag();
  tools().tools[0]->OnMouseDrag();
  EXPECT_EQ(editor->dragBox.transform.GetWorldScale(), glm::vec2(4.0f, 1.0f));
  EXPECT_TRUE(editor->dragLatched);
}

TEST_F(TranslateToolMoves, BarsSnapAndFreeMoves) {
  Object* a = Box("A", {2.3f, 7.7f}, {1.0f, 1.0f});
  Only(a);
  editor_command(editor, "seltool translate");
  auto* tool = static_cast<TranslateTool*>(tools().tools[2].get());
  editor->camera->SetWorldScale(glm::vec2(2.0f, 2.0f));
  tool->Update();
  // The bar's size depends on the camera: at scale 2 it is expected to be 0.8 wide and 7 high in
  // world units.
  EXPECT_NEAR(tool->handleY.box.maxX - tool->handleY.box.minX, 0.8f, 1e-5f);
  EXPECT_NEAR(tool->handleY.box.maxY - tool->handleY.box.minY, 7.0f, 1e-5f);
  // Back to scale 1, so that the cursor positions below are judged against bars of the normal
  // size.
  editor->camera->SetWorldScale(glm::vec2(1.0f, 1.0f));
  PlaceCursor();
  // Control on the y bar: the centre goes to (2.3, 8.5).
  MoveTo({2.35f, 9.0f});
  tool->Update();
  ASSERT_EQ(tool->hoveredHandle, &tool->handleY);
  // Control stays down until the last line of the test, so every move below is a snapped one.
  key_event(editor, 341, 0, 1, 2);
  Press();
  Release();
  // The y bar moves the object along y alone, so x keeps its unsnapped 2.3.
  EXPECT_NEAR(At(a).x, 2.3f, 1e-5f);
  EXPECT_NEAR(At(a).y, 8.5f, 1e-5f);
  EXPECT_EQ(editor->history.undoStack.size(), 1u);
  // A free snapped move from (2.3, 7.7) goes to (2.5, 8.5); -2.5 stays.
  a->GetComponent<Transform>()->SetWorldTranslation({2.3f, 7.7f});
  // The object was put back by hand, so the box has to be fitted again before the cursor is tested
  // against it.
  Only(a);
  MoveTo({2.0f, 7.5f});
  tool->Update();
  ASSERT_TRUE(tool->hovered && tool->hoveredHandle == nullptr);
  Press();
  Release();
  // The results fit rounding to a whole number and adding a half: 2.3 gives 2 and then 2.5, 7.7
  // gives 8 and then 8.5. For -2.5 to stay put, the tie has to round away from zero, to -3.
  EXPECT_NEAR(At(a).x, 2.5f, 1e-5f);
  EXPECT_NEAR(At(a).y, 8.5f, 1e-5f);
  a->GetComponent<Transform>()->SetWorldTranslation({-2.5f, -2.5f});
  Only(a);
  MoveTo({-2.6f, -2.7f});
  tool->Update();
  Press();
  Release();
  EXPECT_NEAR(At(a).x, -2.5f, 1e-5f);
  // Snapped drags step whole units measured from the press.
  a->GetComponent<Transform>()->SetWorldTranslation({0.5f, 0.5f});
  Only(a);
  MoveTo({0.4f, 0.4f});
  tool->Update();
  Press();
  // Read after the press, because a snapped press can already shift the object; the steps below
  // are measured from where it then stands.
  const glm::vec2 start = At(a);
  // 0.4 rounds to no step and 0.6 to one. Going back to 0.4 must return the object to its start,
  // which fails if steps are added up from one drag call to the next.
  for (float d : {0.4f, 0.6f, 0.4f}) {
    MoveTo({0.4f + d, 0.4f});
    // UpdateMouseDrag turns the new cursor point into the drag distance that OnMouseDrag then
    // applies, so it has to run first.
    editor->UpdateMouseDrag();
    tool->OnMouseDrag();
    EXPECT_NEAR(At(a).x - start.x, d > 0.5f ? 1.0f : 0.0f, 1e-5f) << d;
  }
  Release();
  key_event(editor, 341, 0, 0, 0);
}

// A selected child moved again through its selected parent.
TEST_F(TranslateToolMoves, ASelectedChildMovesOnceWithItsParent) {
  Load("editor_room");
  Object* shelf = Find("Shelf");
  Object* jar = Find("Jar");
  clear_object_selection(editor);
  editor->SelectObject(shelf->GetHandle());
  editor->SelectObject(jar->GetHandle());
  editor_command(editor, "seltool translate");
  auto* tool = static_cast<TranslateTool*>(tools().tools[2].get());
  Frame();
  const glm::vec2 shelfAt = At(shelf), jarAt = At(jar);
  const glm::vec2 c = editor->selectionBox.transform.GetWorldTranslation();
  PlaceCursor();
  // Pressed a little off the centre. The later move keeps the same offset plus 1 in x, so the drag
  // is exactly one unit.
  MoveTo(c + glm::vec2(0.1f, -0.05f));
  tool->Update();
  ASSERT_TRUE(tool->hovered);
  Press();
  MoveTo(c + glm::vec2(1.1f, -0.05f));
  Held();
  Release();
  EXPECT_NEAR(At(shelf).x - shelfAt.x, 1.0f, 1e-4f);
  // Jar would end 2 units away if it were moved once by itself and once more through Shelf.
  EXPECT_NEAR(At(jar).x - jarAt.x, 1.0f, 1e-4f);
}

// A child alone, under a moved, turned and scaled parent, goes the way it is dragged.
TEST_F(TranslateToolMoves, ADraggedChildGoesTheWayItIsDragged) {
  Object* parent = Box("Parent", {2.0f, 0.0f}, {2.0f, 3.0f}, 0.5f);
  Object* child = Box("Child", {3.0f, 1.0f}, {1.0f, 1.0f});
  // Attaching must keep the child's world position, which the next line confirms; the expected end
  // point counts on it.
  parent->AddChild(child->GetHandle());
  ASSERT_NEAR(At(child).x, 3.0f, 1e-4f);
  Only(child);
  editor_command(editor, "seltool translate");
  auto* tool = static_cast<TranslateTool*>(tools().tools[2].get());
  Frame();
  const glm::vec2 c = editor->selectionBox.transform.GetWorldTranslation();
  PlaceCursor();
  MoveTo(c + glm::vec2(-0.3f, -0.3f));  // inside the box, off both bars
  tool->Update();
  ASSERT_TRUE(tool->hovered && tool->hoveredHandle == nullptr);
  Press();
  MoveTo(c + glm::vec2(-1.3f, -0.3f));
  Held();
  Release();
  // The drag is one unit left in world space. Written unchanged into the child's local position it
  // would be turned by 0.5 radians and stretched by 2 and 3, so it must first be converted into
  // the parent's space.
  EXPECT_NEAR(At(child).x, 2.0f, 1e-4f);
  EXPECT_NEAR(At(child).y, 1.0f, 1e-4f);
}

TEST_F(RotateToolTurns, TheRingGrabsAndTurns) {
  Object* a = Box("A", {2.0f, 0.0f}, {1.0f, 1.0f});
  // Neither object is selected by hand. The centre expected below, (0, 0), is midway between x = 2
  // and x = -2, so it holds only while both are selected on registration.
  Object* b = Box("B", {-2.0f, 0.0f}, {1.0f, 1.0f});
  (void)b;
  editor_command(editor, "seltool rotate");
  auto* tool = static_cast<RotateTool*>(tools().tools[3].get());
  EXPECT_FALSE(editor->selectionBox.shown);
  editor->camera->SetWorldScale(glm::vec2(2.0f, 1.0f));
  tool->Update();
  EXPECT_FLOAT_EQ(tool->outerRadius, 3.0f);
  EXPECT_FLOAT_EQ(tool->innerRadius, 1.2f);
  const glm::vec2 c = tool->center;
  EXPECT_EQ(c, glm::vec2(0.0f, 0.0f));
  // Exactly on the outer radius counts as outside the ring, whereas exactly on the inner radius,
  // tried next, still grabs.
  MoveTo(c + glm::vec2(3.0f, 0.0f));
  EXPECT_TRUE(tool->NoHandleHovered());
  tool->OnMousePress();
  EXPECT_FALSE(tool->rotating);
  MoveTo(c + glm::vec2(1.2f, 0.0f));
  tool->OnMousePress();
  EXPECT_TRUE(tool->rotating);
  tool->OnMouseRelease();
  // The press is at angle 0 and the drag ends at a quarter turn, with the cursor's distance
  // changing from 2 to 1.5. Only the angle matters: A keeps its distance of 2 from the centre, and
  // turns by the same angle itself.
  MoveTo(c + glm::vec2(2.0f, 0.0f));
  tool->OnMousePress();
  MoveTo(c + glm::vec2(0.0f, 1.5f));
  tool->OnMouseDrag();
  tool->OnMouseRelease();
  EXPECT_NEAR(At(a).x, 0.0f, 1e-5f);
  EXPECT_NEAR(At(a).y, 2.0f, 1e-5f);
  EXPECT_NEAR(a->GetComponent<Transform>()->GetWorldRotation(), kPi / 2.0f, 1e-5f);
  // Clockwise angles are negative, and an exact half turn is reported as plus pi, not minus pi.
  EXPECT_NEAR(SignedAngle({1, 0}, {0, -1}), -kPi / 2.0f, 1e-5f);
  EXPECT_NEAR(SignedAngle({1, 0}, {-1, 0}), kPi, 1e-5f);
  editor_command(editor, "seltool select");
  EXPECT_TRUE(editor->selectionBox.shown);
}

TEST_F(FixedScaleToolResizes, HandlesResizeAboutTheCentre) {
  Object* a = Box("A", {0.0f, 0.0f}, {1.0f, 1.0f});
  Only(a);
  editor_command(editor, "seltool scale");
  auto* tool = static_cast<FixedScaleTool*>(tools().tools[1].get());
  PlaceCursor();
  MoveTo({0.5f, 0.0f});  // handle 0
  tool->Update();
  ASSERT_EQ(tool->hoveredHandle, 0);
  Press();
  MoveTo({1.5f, 0.0f});
  Held();
  Release();
  // The handle goes from 0.5 to 1.5 from the centre, so half the width is 1.5 and the whole is 3.
  // The opposite side moves out as well, and the height is untouched.
  EXPECT_NEAR(a->GetComponent<Transform>()->GetWorldScale().x, 3.0f, 1e-5f);
  EXPECT_NEAR(a->GetComponent<Transform>()->GetWorldScale().y, 1.0f, 1e-5f);
  EXPECT_EQ(editor->history.undoStack.size(), 1u);
  // Shift on a side handle grows both sides alike.
  a->GetComponent<Transform>()->SetWorldScale(glm::vec2(1.0f, 1.0f));
  Only(a);
  // The scale was reset behind the tool's back, so the tool is activated again to start from the
  // new box.
  tool->OnActivate();
  MoveTo({0.5f, 0.0f});
  tool->Update();
  key_event(editor, 340, 0, 1, 1);
  Press();
  // The handle's distance doubles from 0.5 to 1, and Shift applies that factor of 2 to the height
  // too.
  MoveTo({1.0f, 0.0f});
  Held();
  Release();
  key_event(editor, 340, 0, 0, 0);
  EXPECT_NEAR(a->GetComponent<Transform>()->GetWorldScale().x, 2.0f, 1e-5f);
  EXPECT_NEAR(a->GetComponent<Transform>()->GetWorldScale().y, 2.0f, 1e-5f);
}

TEST_F(FixedScaleToolResizes, ShiftSquaresAndPastTheCentreHoldsTheSmallest) {
  Object* a = Box("A", {0.0f, 0.0f}, {4.0f, 2.0f});
  Object* b = Box("B", {1.0f, 0.0f}, {1.0f, 1.0f});
  clear_object_selection(editor);
  editor->SelectObject(a->GetHandle());
  editor_command(editor, "seltool scale");
  auto* tool = static_cast<FixedScaleTool*>(tools().tools[1].get());
  key_event(editor, 340, 0, 1, 1);
  tool->Update();
  // While Shift is down the box becomes a square on its longer side, 4. Letting go must bring back
  // 4 by 2, so the squaring may not be kept.
  EXPECT_EQ(editor->selectionBox.transform.GetWorldScale(), glm::vec2(4.0f, 4.0f));
  key_event(editor, 340, 0, 0, 0);
  tool->Update();
  EXPECT_EQ(editor->selectionBox.transform.GetWorldScale(), glm::vec2(4.0f, 2.0f));
  PlaceCursor();
  MoveTo({2.0f, 0.0f});
  tool->Update();
  Press();
  // An object selected after the press has no offset and is left alone.
  editor->SelectObject(b->GetHandle());
  MoveTo({-1.0f, 0.0f});
  Held();
  Release();
  // The cursor is one unit past the centre, which would make the width negative. It is held at
  // 0.0001 instead, so the object neither flips nor collapses to zero.
  EXPECT_FLOAT_EQ(a->GetComponent<Transform>()->GetWorldScale().x, 0.0001f);
  EXPECT_EQ(b->GetComponent<Transform>()->GetWorldScale(), glm::vec2(1.0f, 1.0f));
  EXPECT_EQ(At(b), glm::vec2(1.0f, 0.0f));
  // A box of no width keeps that axis: no infinite scale.
  GameObjHandle flat = space->CreateObject("Flat");
  flat->CreateComponent<Transform>()->SetWorldScale(glm::vec2(0.0f, 1.0f));
  flat->InitializeObject();
  Only(flat.Get());
  tool->OnActivate();
  MoveTo({0.0f, 0.0f});
  tool->Update();
  // Handle 1 is forced by hand, and again after the press, so the drag works on it whatever the
  // press itself chose.
  tool->grabbedHandle = 1;
  tool->OnMousePress();
  tool->grabbedHandle = 1;
  // The drag distance is written directly. Dividing by the box's width of zero would turn the
  // scale and position infinite or undefined, which the two checks rule out.
  editor->dragWorldDelta = {1.0f, 1.0f};
  tool->OnMouseDrag();
  EXPECT_TRUE(std::isfinite(flat->GetComponent<Transform>()->GetWorldScale().x));
  EXPECT_TRUE(std::isfinite(At(flat.Get()).x));
}

// A handle's circle is a quarter of the camera's smaller world scale across,
// so it keeps its size on the screen as the view zooms.
TEST_F(FixedScaleToolResizes, HandleRadiusIsAQuarterOfTheCamerasSmallerScale) {
  Object* a = Box("A", {0.0f, 0.0f}, {4.0f, 4.0f});
  Only(a);
  editor_command(editor, "seltool scale");
  auto* tool = static_cast<FixedScaleTool*>(tools().tools[1].get());
  struct Case {
    glm::vec2 cameraScale;
    float radius;
  };
  // The smaller scale decides whichever axis it is on: 2 by 3 gives 2 / 4 = 0.5, and 8 by 4 gives
  // 4 / 4 = 1.
  for (const Case c : {Case{{1.0f, 1.0f}, 0.25f}, Case{{2.0f, 3.0f}, 0.5f}, Case{{8.0f, 4.0f}, 1.0f}}) {
    editor->camera->SetWorldScale(c.cameraScale);
    // Handle 0 sits in the middle of the right side, at (2, 0); nothing else is near.
    MoveTo({2.0f + c.radius * 0.99f, 0.0f});
    tool->Update();
    EXPECT_FLOAT_EQ(tool->handleRadius, c.radius);
    EXPECT_EQ(tool->hoveredHandle, 0) << "just inside at camera scale " << c.cameraScale.x;
    MoveTo({2.0f + c.radius * 1.01f, 0.0f});
    tool->Update();
    // Minus one stands for no handle hovered. Testing at 0.99 and 1.01 of the radius shows that
    // the hover area really follows the computed value.
    EXPECT_EQ(tool->hoveredHandle, -1) << "just outside at camera scale " << c.cameraScale.x;
  }
}

TEST_F(CameraNavigatorMoves, PanZoomAndScroll) {
  editor->cursorScreen = {100, 100};
  mouse_button_event(editor, 2, 1, 0);
  editor->cursorScreen = {110, 110};
  mouse_button_event(editor, 2, 2, 0);
  // The camera moves against the cursor in x. In y the sign turns round, because screen y grows
  // downwards and world y upwards.
  EXPECT_EQ(editor->camera->GetWorldTranslation(), glm::vec2(-10.0f, 10.0f));
  mouse_button_event(editor, 2, 0, 0);
  editor->camera->SetWorldTranslation({0.0f, 0.0f});
  mouse_scroll_event(editor, 0.0, 1.0, 0);
  EXPECT_FLOAT_EQ(editor->camera->GetWorldScale().x, 1199.0f / 1200.0f);
  editor->camera->SetWorldScale(glm::vec2(1.0f, 1.0f));
  // One notch multiplied the scale by 1 - 1/1200, so 1200 notches at once would bring it to zero.
  // Such a step is refused and the scale stays as it was.
  mouse_scroll_event(editor, 0.0, 1200.0, 0);
  EXPECT_EQ(editor->camera->GetWorldScale(), glm::vec2(1.0f, 1.0f));
  key_event(editor, 341, 0, 1, 2);
  mouse_scroll_event(editor, 0.0, 1.0, 0);
  EXPECT_NEAR(editor->camera->GetWorldTranslation().y, 0.1333333f, 1e-5f);
  // Modifier 1 went with Shift and 2 with Control, so 3 is both together, which turns the scroll
  // from vertical to sideways.
  key_event(editor, 341, 0, 1, 3);
  mouse_scroll_event(editor, 0.0, 1.0, 0);
  EXPECT_NEAR(editor->camera->GetWorldTranslation().x, 0.1333333f, 1e-5f);
  key_event(editor, 341, 0, 0, 0);
  // While this key is down a scroll must not zoom.
  key_event(editor, 342, 0, 1, 0);
  mouse_scroll_event(editor, 0.0, 1.0, 0);
  EXPECT_EQ(editor->camera->GetWorldScale(), glm::vec2(1.0f, 1.0f));
  // Escape straightens the camera and clears the selection.
  Make("Selected");
  editor->camera->SetRotation(1.0f);
  key_event(editor, 256, 0, 1, 0);
  EXPECT_EQ(editor->camera->GetWorldRotation(), 0.0f);
  EXPECT_TRUE(editor->selection.empty());
  EXPECT_FALSE(editor->altHeld);
}

TEST_F(EditorTools, ANewManagerHasReportedItsEmptySelection) {
  EditorInterfaceManager fresh(session);
  // The flag starts out set, so whoever watches the selection hears about the empty one without
  // waiting for a first change.
  EXPECT_TRUE(fresh.selectionChanged);
  EXPECT_EQ(fresh.toolManager.activeTool, fresh.toolManager.tools[0].get());
}

}  // namespace
}  // namespace QX::Testing
