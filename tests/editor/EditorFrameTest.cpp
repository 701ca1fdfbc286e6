// The frozen editor frame read back from the framebuffer the host has bound:
// the grid behind the scene, markers, collider outlines, the selection box
// and the tool's handles over it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "EditorTestSupport.h"
#include "HiddenGLContext.h"
#include "OffscreenFrame.h"
#include "editor/tools/ToolManager.h"
#include "graphics/FramebufferWrapper.h"

namespace QX::Testing {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
// The host's own colour: left wherever the editor draws nothing.
const testing::Rgba kHost{255, 0, 255, 255};
constexpr int kTolerance = 12;
// The fixture's sprite tints over a white texture.
const testing::Rgba kRug{153, 51, 51, 255}, kCrate{204, 153, 77, 255}, kBall{51, 102, 230, 255};

testing::Rgba Colour(glm::vec3 c) {
  return {int(c.r * 255.0f + 0.5f), int(c.g * 255.0f + 0.5f), int(c.b * 255.0f + 0.5f), 255};
}

class EditorFrame : public EditorTest {
 protected:
  void SetUp() override {
    QX_REQUIRE_GL();
    EditorTest::SetUp();
    session->forceWindowSize(kWidth, kHeight);
    for (FramebufferWrapper* made : FramebufferWrapper::AllFramebuffers()) made->UpdateToNewResolution();
    Load("editor_room");
    clear_object_selection(editor);
    target.emplace(kWidth, kHeight);
    ASSERT_TRUE(target->IsComplete());
  }
  void AddAssets() override {
    fs::copy(QX_ASSETS_DIR "/art", assets / "art", fs::copy_options::recursive);
    fs::copy(QX_ASSETS_DIR "/materials", assets / "materials", fs::copy_options::recursive);
  }

  // One frozen frame drawn into the host's target, cleared first.
  testing::Frame Draw() {
    target->Clear(glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
    Frame();
    return target->Read();
  }

  // The pixel a world point falls on through the space's matrices now.
  glm::ivec2 Pixel(glm::vec2 world) const {
    const glm::vec4 clip = space->ortho * space->viewMat * glm::vec4(world, 0.0f, 1.0f);
    return {int((clip.x / clip.w * 0.5f + 0.5f) * kWidth), int((clip.y / clip.w * 0.5f + 0.5f) * kHeight)};
  }

  // Whether a pixel within `reach` of the world point has the colour (lines
  // are a pixel or two wide and fall either side of an exact edge).
  static ::testing::AssertionResult Shows(const testing::Frame& frame, glm::ivec2 at, testing::Rgba colour,
                                          int reach = 2) {
    for (int y = at.y - reach; y <= at.y + reach; ++y)
      for (int x = at.x - reach; x <= at.x + reach; ++x)
        if (x >= 0 && y >= 0 && x < frame.Width() && y < frame.Height() && frame.At(x, y).Near(colour, kTolerance))
          return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no pixel near (" << at.x << ", " << at.y << ") is " << colour
                                         << "; there: " << frame.At(at.x, at.y) << "; frame saved as "
                                         << frame.SaveForFailure();
  }
  ::testing::AssertionResult Shows(const testing::Frame& frame, glm::vec2 world, testing::Rgba colour) const {
    return Shows(frame, Pixel(world), colour);
  }

  std::optional<testing::OffscreenFrame> target;  // made once GL is there
};

TEST_F(EditorFrame, TheGridLiesBehindTheSceneAndTheOutlinesOverIt) {
  const EditorColours& c = editor->colours;
  const testing::Frame frame = Draw();
  // Nothing drawn there: the host's colour stays, the frame never clears.
  EXPECT_TRUE(frame.PixelNear(Pixel({9.5f, 4.5f}).x, Pixel({9.5f, 4.5f}).y, kHost, kTolerance))
      << frame.SaveForFailure();
  // Grid lines where no sprite lies: every fifth major.
  EXPECT_TRUE(Shows(frame, glm::vec2(5.0f, 3.5f), Colour(c.gridMajorColour)));
  EXPECT_TRUE(Shows(frame, glm::vec2(6.0f, 3.5f), Colour(c.gridColour)));
  EXPECT_TRUE(Shows(frame, glm::vec2(7.5f, 3.0f), Colour(c.gridColour)));
  // Markers over the grid and the sprites: the rug's right and top edges.
  EXPECT_TRUE(Shows(frame, glm::vec2(4.0f, 0.5f), Colour(c.objectColour)));
  EXPECT_TRUE(Shows(frame, glm::vec2(3.5f, 2.0f), Colour(c.objectColour)));
  // Collider outlines over the sprites: the crate's box (0.8 of its 1 x 1),
  // the ball's circle; inside them the sprites' own colours.
  const testing::Rgba outline = Colour(c.objectColour + c.colliderTint);
  EXPECT_TRUE(Shows(frame, glm::vec2(2.4f, 0.8f), outline));
  EXPECT_TRUE(Shows(frame, glm::vec2(1.6f, 1.2f), outline));
  EXPECT_TRUE(Shows(frame, glm::vec2(-3.0f + 0.3536f, 1.0f + 0.3536f), outline));
  EXPECT_TRUE(Shows(frame, Pixel({2.0f, 1.0f}), kCrate, 0));
  EXPECT_TRUE(Shows(frame, Pixel({-3.0f, 0.8f}), kBall, 0));
  // The sprites cover the grid: the major line x = 0 does not show over the rug.
  EXPECT_TRUE(Shows(frame, Pixel({0.0f, 0.25f}), kRug, 0));
  EXPECT_FALSE(Shows(frame, Pixel({0.0f, 0.25f}), Colour(c.gridMajorColour), 3));
}

TEST_F(EditorFrame, SpritesShowInTheFirstFrameWhereTheirObjectsAreNow) {
  // The level was just loaded: no frame has run since.
  const testing::Frame first = Draw();
  EXPECT_TRUE(Shows(first, Pixel({2.0f, 1.0f}), kCrate, 0));
  EXPECT_TRUE(Shows(first, Pixel({0.0f, 0.25f}), kRug, 0));
  // Moved between frames, as a tool moves it: drawn at once where its marker is.
  Find("Crate")->GetComponent<Transform>()->SetWorldTranslation({6.0f, -3.0f});
  const testing::Frame moved = Draw();
  EXPECT_TRUE(Shows(moved, Pixel({6.0f, -3.0f}), kCrate, 0));
  EXPECT_TRUE(Shows(moved, Pixel({2.0f, 1.0f}), kRug, 0));
}

TEST_F(EditorFrame, TheSelectionBoxAndTheToolsHandlesLieOverTheScene) {
  // The ball and the crate: a box from (-3.5, 0.5) to (2.5, 1.5) whose top
  // and bottom edges lie over the rug apart from any marker.
  editor->SelectObject(Find("Ball")->GetHandle());
  editor->SelectObject(Find("Crate")->GetHandle());
  editor->selectionBox.Refit();
  editor->toolManager.SetActiveTool(ToolManager::Translate);
  const testing::Frame frame = Draw();
  EXPECT_TRUE(Shows(frame, glm::vec2(-1.5f, 1.5f), Colour(editor->colours.selectionBoxColour)));
  EXPECT_TRUE(Shows(frame, glm::vec2(-1.5f, 0.5f), Colour(editor->colours.selectionBoxColour)));
  // The bars from the box's centre (-0.5, 1), 3.5 x 0.4 at camera scale 1.
  EXPECT_TRUE(Shows(frame, glm::vec2(1.0f, 1.2f), Colour({0.6f, 0.0f, 0.0f})));
  EXPECT_TRUE(Shows(frame, glm::vec2(-0.3f, 1.8f), Colour({0.0f, 0.6f, 0.0f})));
  EXPECT_TRUE(Shows(frame, glm::vec2(-0.7f, 3.5f), Colour({0.0f, 0.6f, 0.0f})));
}

TEST_F(EditorFrame, AMovedCameraShowsInTheSameFrame) {
  Draw();
  // Where the rug's right edge will be once the camera moves one unit (64 px) right.
  const glm::ivec2 moved = Pixel({3.0f, 0.5f});
  const glm::ivec2 before = Pixel({4.0f, 0.5f});
  editor->camera->SetWorldTranslation({64.0f, 0.0f});
  const testing::Frame frame = Draw();
  EXPECT_TRUE(Shows(frame, moved, Colour(editor->colours.objectColour)));
  EXPECT_FALSE(Shows(frame, before, Colour(editor->colours.objectColour), 1));
}

TEST_F(EditorFrame, WithoutASpaceTheFrameDrawsNothingAndNoDragGoesOn) {
  std::vector<std::string> log;
  editor->toolManager.tools[0] = std::make_unique<Spy>(&editor->toolManager, &log, "cursor");
  editor->toolManager.activeTool = editor->toolManager.tools[0].get();
  editor->cursorScreen = {100, 100};
  editor->cursorWorld = {0.0f, 0.0f};
  mouse_button_event(editor, 0, 1, 0);
  ASSERT_EQ(log, std::vector<std::string>({"cursor press", "cursor drag"}));  // the press measures the drag too
  editor->SetCurrentSpace(SpaceHandle());
  target->Clear(glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
  editor->UpdateFrozen();
  const testing::Frame frame = target->Read();
  EXPECT_EQ(frame.CountNear(kHost, 0), kWidth * kHeight) << frame.SaveForFailure();
  EXPECT_EQ(log, std::vector<std::string>({"cursor press", "cursor drag"}));
  // Not editing, with the space: the held button still drags, nothing is drawn.
  editor->SetCurrentSpace(space->GetHandle());
  set_editor_frozen_editing_mode(editor, false);
  editor->UpdateFrozen();
  EXPECT_EQ(target->Read().CountNear(kHost, 0), kWidth * kHeight);
  EXPECT_EQ(log, std::vector<std::string>({"cursor press", "cursor drag", "cursor drag"}));
}

}  // namespace
}  // namespace QX::Testing
