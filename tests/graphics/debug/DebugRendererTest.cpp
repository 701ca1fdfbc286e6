/*
 * Checks a debug renderer that collects lines and points into batches keyed by width or size, then
 * draws and drops them. Collection depends on the top of a state stack and on a working shader
 * program, so a refused shape never reaches a batch. The tests look at the batches before
 * rendering and count pixels in an offscreen target afterwards. The last test takes the route
 * through a space, which owns its renderer and draws it as part of its own rendering.
 */
#include "graphics/debugRenderer.h"

#include <gtest/gtest.h>

#include "HiddenGLContext.h"
#include "OffscreenFrame.h"
#include "core/Space.h"

namespace QX {
namespace {

using testing::Frame;
using testing::OffscreenFrame;
using testing::Rgba;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr int kTolerance = 4;
// The centre of pixel row 32 of a 64-pixel target, in clip space.
constexpr float kRow32 = (32.5f / 64.0f) * 2.0f - 1.0f;

class DebugRendererTest : public testing::GLTest {
 protected:
  // Renders what was submitted into a cleared 64 x 64 target.
  Frame RenderInto(debugRenderer& renderer) {
    OffscreenFrame target(64, 64);
    target.Clear(glm::vec4(0, 0, 0, 1));
    // The identity matrix makes the submitted coordinates clip space coordinates, which lets the
    // tests aim at exact pixels.
    renderer.Render(glm::mat4(1.0f));
    Frame frame = target.Read();
    // The pixels have been read by now, and the default framebuffer is bound again before the
    // target goes out of scope.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return frame;
  }
  static float LineWidth() {
    float width = 0.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    return width;
  }
};

TEST_F(DebugRendererTest, NothingIsCollectedBeforeAUserSwitchesItOn) {
  debugRenderer renderer;
  ASSERT_NE(renderer.GetProgram().GetID(), 0u);
  // The stack starts with a single false entry, so shapes are refused when submitted and not
  // merely left undrawn.
  ASSERT_EQ(renderer.GetRenderStates().size(), 1u);
  EXPECT_FALSE(renderer.GetRenderStates().back());
  renderer.DrawDebugLine({-2, kRow32}, {2, kRow32}, {1, 0, 0});
  renderer.DrawDebugPoint({0, 0});
  EXPECT_TRUE(renderer.GetLineBatches().empty());
  EXPECT_TRUE(renderer.GetPointBatches().empty());
  EXPECT_EQ(RenderInto(renderer).CountNear(kBlack, 0), 64 * 64);
}

TEST_F(DebugRendererTest, ARedLineLightsItsRowAndNothingElse) {
  debugRenderer renderer;
  renderer.push_render_state(true);
  // The ends at -2 and 2 lie outside the clip range of -1 to 1, so the line crosses all 64 columns
  // and no end pixel is in doubt.
  renderer.DrawDebugLine({-2, kRow32}, {2, kRow32}, {1, 0, 0});
  const Frame frame = RenderInto(renderer);
  EXPECT_TRUE(frame.RegionNear(0, 32, 64, 1, kRed, kTolerance));
  // One row of 64 is red, which leaves 63 black rows.
  EXPECT_EQ(frame.CountNear(kBlack, kTolerance), 64 * 63);
  EXPECT_TRUE(renderer.GetLineBatches().empty()) << "a render drops what it drew";
}

TEST_F(DebugRendererTest, WidthsMakeBatchesThatAllDrawOnePixelWide) {
  debugRenderer renderer;
  renderer.push_render_state(true);
  renderer.DrawDebugLine({-2, kRow32}, {2, kRow32}, {1, 0, 0}, 2.0f);
  // The negated value is the centre of row 31: (31.5 / 64) x 2 - 1 = -0.015625. The third line
  // covers the first again, so three lines light only two rows.
  renderer.DrawDebugLine({-2, -kRow32}, {2, -kRow32}, {1, 0, 0}, 5.0f);
  renderer.DrawDebugLine({-2, kRow32}, {2, kRow32}, {1, 0, 0}, 5.0f);
  ASSERT_EQ(renderer.GetLineBatches().size(), 2u);
  EXPECT_EQ(renderer.GetLineBatches().at(2.0f).lines.size(), 1u);
  EXPECT_EQ(renderer.GetLineBatches().at(5.0f).lines.size(), 2u);
  // Colours are stored per end point, two for each of the two lines.
  EXPECT_EQ(renderer.GetLineBatches().at(5.0f).colors.size(), 4u);
  const Frame frame = RenderInto(renderer);
  EXPECT_EQ(LineWidth(), 1.0f);
  EXPECT_TRUE(frame.RegionNear(0, 32, 64, 1, kRed, kTolerance));
  EXPECT_TRUE(frame.RegionNear(0, 31, 64, 1, kRed, kTolerance));
  EXPECT_EQ(frame.CountNear(kRed, kTolerance), 2 * 64) << "each line one pixel wide";
}

TEST_F(DebugRendererTest, WidthsOfZeroOrLessGoToTheThinnestBatch) {
  debugRenderer renderer;
  renderer.push_render_state(true);
  // Both widths are raised to the same minimum, so they share one key and end up in one batch.
  renderer.DrawDebugLine({0, 0}, {1, 1}, {1, 1, 1}, 0.0f);
  renderer.DrawDebugLine({0, 0}, {1, 1}, {1, 1, 1}, -3.0f);
  renderer.DrawDebugPoint({0, 0}, {1, 1, 1}, 0.0f);
  ASSERT_EQ(renderer.GetLineBatches().size(), 1u);
  EXPECT_EQ(renderer.GetLineBatches().begin()->first, 0.0001f);
  EXPECT_EQ(renderer.GetLineBatches().begin()->second.lines.size(), 2u);
  EXPECT_EQ(renderer.GetPointBatches().begin()->first, 0.0001f);
}

TEST_F(DebugRendererTest, PointsDrawOnePixelWhateverTheirSize) {
  debugRenderer renderer;
  renderer.push_render_state(true);
  // Works out to -0.671875; aiming at the centre keeps the point from falling into a neighbouring
  // pixel.
  const float centre = (10.5f / 64.0f) * 2.0f - 1.0f;  // pixel (10, 10)
  renderer.DrawDebugPoint({centre, centre}, {1, 0, 0}, 3.0f);
  const Frame frame = RenderInto(renderer);
  float size = 0.0f;
  glGetFloatv(GL_POINT_SIZE, &size);
  EXPECT_EQ(size, 1.0f);
  EXPECT_TRUE(frame.PixelNear(10, 10, kRed, kTolerance));
  EXPECT_EQ(frame.CountNear(kRed, kTolerance), 1);
}

TEST_F(DebugRendererTest, TheStateStackDecidesAndPoppingAnEmptyOneIsHarmless) {
  debugRenderer renderer;
  renderer.push_render_state(true);
  renderer.push_render_state(false);
  // Only the top entry counts: the false hides the true below it until it is popped.
  renderer.DrawDebugLine({0, 0}, {1, 0});
  EXPECT_TRUE(renderer.GetLineBatches().empty());
  renderer.pop_render_state();
  renderer.DrawDebugLine({0, 0}, {1, 0});
  EXPECT_EQ(renderer.GetLineBatches().size(), 1u);
  renderer.Flush();
  EXPECT_TRUE(renderer.GetLineBatches().empty());
  // Two entries remain, the initial false and the pushed true, so the last two of the four pops
  // meet an empty stack.
  for (int i = 0; i < 4; ++i) renderer.pop_render_state();
  EXPECT_TRUE(renderer.GetRenderStates().empty());
  // Rendering has to cope with the empty stack as well.
  renderer.Render(glm::mat4(1.0f));
}

TEST_F(DebugRendererTest, WithoutAProgramNothingIsCollected) {
  GLFWwindow* context = glfwGetCurrentContext();
  glfwMakeContextCurrent(nullptr);
  debugRenderer renderer;  // no context: the program cannot be built
  // The context must be current again before anything below draws, reads pixels or releases GL
  // objects.
  glfwMakeContextCurrent(context);
  EXPECT_EQ(renderer.GetProgram().GetID(), 0u);
  // Collection is switched on, so the missing program is the only reason left for the batches to
  // stay empty.
  renderer.push_render_state(true);
  renderer.DrawDebugLine({-2, kRow32}, {2, kRow32}, {1, 0, 0});
  renderer.DrawDebugPoint({0, 0});
  EXPECT_TRUE(renderer.GetLineBatches().empty());
  EXPECT_TRUE(renderer.GetPointBatches().empty());
  EXPECT_EQ(RenderInto(renderer).CountNear(kBlack, 0), 64 * 64);
}

TEST_F(DebugRendererTest, ASpaceDrawsItsDebugLinesWhenItRenders) {
  Space space("debug", nullptr);
  ASSERT_TRUE(space.debugDraw);
  space.debugDraw->push_render_state(true);
  // The free function finds the renderer through the handle, so the line lands in the space's own
  // batches.
  DrawDebugLine({-2, kRow32}, {2, kRow32}, {1, 0, 0}, space.GetHandle(), 1.0f);
  DrawDebugLine({-2, kRow32}, {2, kRow32}, {1, 0, 0}, SpaceHandle(), 1.0f);  // no space: nothing
  OffscreenFrame target(64, 64);
  target.Clear(glm::vec4(0, 0, 0, 1));
  space.RenderSpace();  // ortho and view are the identity in a new space
  const Frame frame = target.Read();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  EXPECT_TRUE(frame.RegionNear(0, 32, 64, 1, kRed, kTolerance));
  EXPECT_EQ(frame.CountNear(kRed, kTolerance), 64);
}

}  // namespace
}  // namespace QX
