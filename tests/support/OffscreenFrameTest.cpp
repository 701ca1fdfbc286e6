/*
 * Draws into offscreen targets with plain clears, so no shader is needed, and reads the pixels
 * back to check the helpers that the drawing tests rely on. The usual path is Clear, which binds
 * the target and leaves it bound, then Read, then checks on the Frame. Two tests build a Frame
 * from bytes in memory to pin down the tolerance rule and the saved image, and the last one reads
 * a buffer object back.
 */
#include "OffscreenFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "HiddenGLContext.h"

namespace QX {
namespace {

using testing::Frame;
using testing::OffscreenFrame;
using testing::Rgba;

class OffscreenFrameTest : public testing::GLTest {
 protected:
  void TearDown() override { glBindFramebuffer(GL_FRAMEBUFFER, 0); }
};

TEST_F(OffscreenFrameTest, ItsSizeIsItsOwnNotTheWindows) {
  OffscreenFrame target(200, 30);  // the shared window is 64 x 64
  ASSERT_TRUE(target.IsComplete());
  target.Clear(glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
  const Frame frame = target.Read();
  EXPECT_EQ(frame.Width(), 200);
  EXPECT_EQ(frame.Height(), 30);
  // Tolerance 0 is possible because 0.0 and 1.0 convert exactly to 0 and 255. The region reaches x
  // = 199, far beyond the window's 64 columns.
  EXPECT_TRUE(frame.RegionNear(0, 0, 200, 30, {0, 255, 0, 255}, 0));
  GLint depthBits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, target.GetFramebuffer());
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                        &depthBits);
  // The driver may give more depth bits than were asked for, hence "at least".
  EXPECT_GE(depthBits, 24);
}

TEST_F(OffscreenFrameTest, PixelsAreAddressedFromTheBottomLeft) {
  OffscreenFrame target(8, 8);
  target.Clear(glm::vec4(0, 0, 0, 1));
  // The scissor also limits glClear, which makes it a way to paint two pixels. It is context
  // state, so it must go off again or later clears in this shared context would be clipped.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 2, 1);  // the bottom row's first two pixels
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  const Frame frame = target.Read();
  EXPECT_TRUE(frame.PixelNear(0, 0, {255, 255, 255, 255}, 0));
  EXPECT_TRUE(frame.PixelNear(1, 0, {255, 255, 255, 255}, 0));
  // Row 7 is the top one; it would be white if the rows came back upside down.
  EXPECT_TRUE(frame.PixelNear(0, 7, {0, 0, 0, 255}, 0));
  EXPECT_EQ(frame.CountNear({255, 255, 255, 255}, 0), 2);
  // The predicate ignores colour, so the result is the length of one row and shows that Count
  // passes the right y.
  EXPECT_EQ(frame.Count([](int, int y, Rgba) { return y == 0; }), 8);
}

TEST_F(OffscreenFrameTest, ToleranceIsPerChannel) {
  const Frame frame(1, 1, {100, 150, 200, 255});
  const struct {
    Rgba expected;
    int tolerance;
    // A difference equal to the tolerance still passes: 103 and 147 are each 3 off, and they are
    // not added up to 6. One channel too far off is enough to fail, alpha included.
    bool near;
  } cases[] = {{{100, 150, 200, 255}, 0, true},
               {{103, 147, 200, 255}, 3, true},
               {{104, 150, 200, 255}, 3, false},
               {{100, 150, 200, 250}, 3, false}};
  for (const auto& c : cases) EXPECT_EQ(frame.At(0, 0).Near(c.expected, c.tolerance), c.near) << c.expected;
}

TEST_F(OffscreenFrameTest, AFailedCheckSavesTheFrame) {
  const Frame frame(2, 2, std::vector<std::uint8_t>(16, 255));
  const ::testing::AssertionResult result = frame.RegionNear(0, 0, 2, 2, {0, 0, 0, 255}, 10);
  EXPECT_FALSE(result);
  // SaveForFailure builds this name from the suite and test names, so renaming either means
  // changing the string too.
  const std::filesystem::path saved = testing::ScratchFolder() / "OffscreenFrameTest.AFailedCheckSavesTheFrame.bmp";
  EXPECT_TRUE(std::filesystem::exists(saved)) << result.message();
  EXPECT_NE(std::string(result.message()).find(saved.string()), std::string::npos);
  // The colour would match, so only the position can fail it. This failure writes the same file
  // again, which is why the removal comes last.
  EXPECT_FALSE(frame.PixelNear(5, 5, {255, 255, 255, 255}, 0)) << "outside the frame never matches";
  std::filesystem::remove(saved);
}

TEST_F(OffscreenFrameTest, StorageBuffersReadBack) {
  const std::vector<float> values = {1.5f, -2.0f, 3.25f};
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, buffer);
  glBufferData(GL_SHADER_STORAGE_BUFFER, GLsizeiptr(values.size() * sizeof(float)), values.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
  EXPECT_EQ(testing::ReadBuffer<float>(buffer, 3), values);
  // Three floats of 4 bytes each.
  EXPECT_EQ(testing::BufferSize(buffer), 12);
  glDeleteBuffers(1, &buffer);
}

}  // namespace
}  // namespace QX
