/*
 * Checks framebuffer wrappers against what GL itself reports: target sizes, draw buffers, samples,
 * the list of live wrappers, saved images and blits. With gGameSession null, sizes come from
 * gWindowWidth and gWindowHeight, so a test that needs other sizes sets them before it builds or
 * resizes a wrapper. The remembered host framebuffer is static and outlives a test: UpdateOldFBO
 * stores the current binding and Bind_Backbuffer returns to it. Tests that remember a wrapper of
 * their own therefore bind 0 and call UpdateOldFBO again before that wrapper is destroyed.
 */
#include "graphics/FramebufferWrapper.h"

#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "HiddenGLContext.h"
#include "core/session/GameSession.h"

namespace QX {
namespace {

class FramebufferWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QX_REQUIRE_GL();
    gGameSession = nullptr;  // the forced window size stands in for a session
    gWindowWidth = 40;
    gWindowHeight = 24;
  }
  // Compares addresses without reading through them, so a test may ask about a wrapper that has
  // already been destroyed.
  bool Registered(const FramebufferWrapper* fb) const {
    const auto& all = FramebufferWrapper::AllFramebuffers();
    return std::find(all.begin(), all.end(), fb) != all.end();
  }
};

TEST_F(FramebufferWrapperTest, TakesTheWindowSizeAndIsComplete) {
  // The 1920 by 1080 passed here gives way to the window's 40 by 24.
  FramebufferWrapper fb(0, 2, true, 1920, 1080);
  EXPECT_EQ(fb.GetWidth(), 40);
  EXPECT_EQ(fb.GetHeight(), 24);
  EXPECT_EQ(fb.GetColorTargetCount(), 2);
  ASSERT_NE(fb.GetDepthTarget(), nullptr);
  EXPECT_FALSE(fb.isDefaultBuffer());
  glBindFramebuffer(GL_FRAMEBUFFER, fb.GetID());
  EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
  FramebufferWrapper::Bind_Backbuffer();
}

TEST_F(FramebufferWrapperTest, RenderTargetsTakeTheWindowSizeOnlyWhenGivenNone) {
  RenderTexture sized(0, 8, 4);
  EXPECT_EQ(sized.GetWidth(), 8);
  EXPECT_EQ(sized.GetHeight(), 4);
  EXPECT_FALSE(sized.GetIsMultisampled());
  RenderTexture fallback;
  EXPECT_EQ(fallback.GetWidth(), 40);
  EXPECT_EQ(fallback.GetHeight(), 24);
  EXPECT_EQ(fallback.GetSampleCount(), 4);
  RenderbufferWrapper depth(GL_DEPTH24_STENCIL8, 0, 0, 0);
  EXPECT_EQ(depth.GetWidth(), 40);
  // A size given at construction does not survive a resize: 8 by 4 goes to the window's size like
  // the rest.
  sized.UpdateToResolution();
  EXPECT_EQ(sized.GetWidth(), 40);
}

// Draw buffers 0 to 2 must map to attachments 0 to 2 and the next to none, or a shader's outputs
// would land in the wrong target. The wrapper has no depth target, so Bind also leaves the depth
// test off.
TEST_F(FramebufferWrapperTest, BindSetsOneDrawBufferPerColourTarget) {
  FramebufferWrapper fb(0, 3, false, 0, 0);
  fb.Bind();
  for (int i = 0; i < 3; ++i) {
    GLint buffer = 0;
    glGetIntegerv(GL_DRAW_BUFFER0 + i, &buffer);
    EXPECT_EQ(buffer, GL_COLOR_ATTACHMENT0 + i) << "draw buffer " << i;
  }
  GLint fourth = 0;
  glGetIntegerv(GL_DRAW_BUFFER3, &fourth);
  EXPECT_EQ(fourth, GL_NONE);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  FramebufferWrapper::Bind_Backbuffer();
}

TEST_F(FramebufferWrapperTest, MultisampledTargetsKeepTheirSampleCount) {
  FramebufferWrapper fb(4, 1, true, 0, 0);
  EXPECT_EQ(fb.getSampleCount(), 4);
  EXPECT_TRUE(fb.GetColorTarget(0).GetIsMultisampled());
  glBindFramebuffer(GL_FRAMEBUFFER, fb.GetID());
  // GL calls a framebuffer complete only if its attachments agree on their sample count, so this
  // also covers the depth target.
  EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
  FramebufferWrapper::Bind_Backbuffer();
}

TEST_F(FramebufferWrapperTest, TheRegistryFollowsLifetimeAndResizesInPlace) {
  auto fb = std::make_unique<FramebufferWrapper>(0, 1, true, 0, 0);
  ASSERT_TRUE(Registered(fb.get()));
  // Resizing must give the same texture new storage. Code that kept this name would otherwise be
  // left with a deleted texture.
  const unsigned int name = fb->GetColorTarget(0).GetID();

  gWindowWidth = 64;
  gWindowHeight = 32;
  for (FramebufferWrapper* each : FramebufferWrapper::AllFramebuffers()) each->UpdateToNewResolution();
  EXPECT_EQ(fb->GetWidth(), 64);
  EXPECT_EQ(fb->GetHeight(), 32);
  EXPECT_EQ(fb->GetColorTarget(0).GetID(), name);
  EXPECT_EQ(fb->GetDepthTarget()->GetWidth(), 64);
  glBindTexture(GL_TEXTURE_2D, name);
  GLint width = 0;
  // Asks GL for the width of the storage, since the wrapper's own GetWidth could change without
  // it.
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  EXPECT_EQ(width, 64);
  glBindTexture(GL_TEXTURE_2D, 0);

  // The move hands over the GL names and registers the new address. The source is left acting as
  // the default buffer, with nothing of its own to delete.
  FramebufferWrapper moved(std::move(*fb));
  EXPECT_TRUE(Registered(&moved));
  EXPECT_TRUE(fb->isDefaultBuffer());
  EXPECT_EQ(moved.GetColorTarget(0).GetID(), name);
  const FramebufferWrapper* old = fb.get();
  // Destroying the moved-from wrapper must take out its own entry and leave the texture and entry
  // of the new one alone.
  fb.reset();
  EXPECT_FALSE(Registered(old));
  EXPECT_TRUE(Registered(&moved));
}

TEST_F(FramebufferWrapperTest, ClearAndSaveWriteTheColourAsTga) {
  FramebufferWrapper fb(0, 1, false, 0, 0);
  fb.Bind();
  fb.Clear(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), 0);
  const std::string path = (std::filesystem::current_path() / "frame.tga").string();
  fb.SaveToImage(path, false, nullptr);
  int w = 0, h = 0, channels = 0;
  // SOIL_LOAD_RGBA asks for four channels whatever the file holds, so index 3 is the first pixel's
  // alpha.
  unsigned char* image = SOIL_load_image(path.c_str(), &w, &h, &channels, SOIL_LOAD_RGBA);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 24);
  EXPECT_EQ(image[0], 255);
  EXPECT_EQ(image[1], 0);
  EXPECT_EQ(image[3], 255);
  SOIL_free_image_data(image);
  FramebufferWrapper::Bind_Backbuffer();
}

TEST_F(FramebufferWrapperTest, TheTemplateAddsTheTableRowsBelowTheFrame) {
  gWindowWidth = 64;
  gWindowHeight = 8;
  FramebufferWrapper fb(0, 1, false, 0, 0);
  fb.Bind();
  fb.Clear(glm::vec4(0.0f, 1.0f, 0.0f, 1.0f), 0);
  const std::string path = (std::filesystem::current_path() / "template.tga").string();
  fb.SaveToImage(path, true, nullptr);  // s = 32: 2 tiles a row, 16 rows of tiles
  int w = 0, h = 0, channels = 0;
  unsigned char* image = SOIL_load_image(path.c_str(), &w, &h, &channels, SOIL_LOAD_RGBA);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(w, 64);
  // 64 / 32 gives 2 tiles a row, so 32 tiles take 16 rows of 32 pixels: 512 below the 8 of the
  // frame, 520 in all.
  EXPECT_EQ(h, 8 + 16 * 32);
  // The identity table's first texel has green 0, so 255 here shows that the image begins with the
  // frame.
  EXPECT_EQ(image[1], 255);  // frame on top
  SOIL_free_image_data(image);
  FramebufferWrapper::Bind_Backbuffer();
}

// 16 / 32 gives no whole tile, so there is no room for a table. The save must write no file and
// name the path on stderr.
TEST_F(FramebufferWrapperTest, ATemplateNarrowerThanOneTileIsRefused) {
  gWindowWidth = 16;
  gWindowHeight = 8;
  FramebufferWrapper fb(0, 1, false, 0, 0);
  const std::string path = (std::filesystem::current_path() / "narrow.tga").string();
  // A file left by an earlier run would make the last check fail.
  std::filesystem::remove(path);
  ::testing::internal::CaptureStderr();
  fb.SaveToImage(path, true, nullptr);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("narrow.tga"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(path));
  FramebufferWrapper::Bind_Backbuffer();
}

TEST_F(FramebufferWrapperTest, TheDefaultBufferIsTheHostsUntilRemembered) {
  // Holds while framebuffer 0 is the remembered one, which is why tests that change it put it
  // back.
  EXPECT_EQ(FramebufferWrapper::GetOldDrawBuffer(), GL_BACK);
  FramebufferWrapper host(0, 1, false, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, host.GetID());
  FramebufferWrapper::UpdateOldFBO();
  EXPECT_EQ(FramebufferWrapper::GetOldFBO(), int(host.GetID()));
  // With 0 bound, ending up on the host's framebuffer can only be the work of Bind_Backbuffer.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  FramebufferWrapper::Bind_Backbuffer();
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  EXPECT_EQ(bound, int(host.GetID()));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  FramebufferWrapper::UpdateOldFBO();
}


// The colour at (0, 0) of colour target 0 of a framebuffer.
std::vector<unsigned char> PixelAt(unsigned int framebuffer) {
  // Leaves the read binding on the given framebuffer, so callers must bind again before they rely
  // on it.
  std::vector<unsigned char> pixel(4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  return pixel;
}

TEST_F(FramebufferWrapperTest, BlitsGoToAndComeFromTheHostFramebuffer) {
  FramebufferWrapper host(0, 1, false, 0, 0);
  FramebufferWrapper frame(0, 1, false, 0, 0);
  host.Bind();
  glBindFramebuffer(GL_FRAMEBUFFER, host.GetID());
  FramebufferWrapper::UpdateOldFBO();  // as an editor host's own framebuffer

  frame.Bind();
  frame.Clear(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), 0);
  frame.Blit_bbuff();
  EXPECT_EQ(PixelAt(host.GetID()), (std::vector<unsigned char>{255, 0, 0, 255}));

  host.Bind();
  // Blue this time, because the frame still holds red and a blit that did nothing would otherwise
  // pass.
  host.Clear(glm::vec4(0.0f, 0.0f, 1.0f, 1.0f), 0);
  frame.Blit_from_bbuf();
  EXPECT_EQ(PixelAt(frame.GetID()), (std::vector<unsigned char>{0, 0, 255, 255}));

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  FramebufferWrapper::UpdateOldFBO();
}

TEST_F(FramebufferWrapperTest, DepthBlitsAndClears) {
  FramebufferWrapper a(0, 1, true, 0, 0);
  FramebufferWrapper b(0, 1, true, 0, 0);
  a.Bind();
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  const GLfloat quarter = 0.25f;
  glClearBufferfv(GL_DEPTH, 0, &quarter);
  b.Bind();
  // b starts at a depth of 1, so the 0.25 read from it below must have come through the blit.
  b.ClearDepth();
  a.BlitDepthTo(b);
  GLfloat depth = 0.0f;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, b.GetID());
  glReadPixels(3, 3, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  // The tolerance allows for rounding in the stored depth format.
  EXPECT_NEAR(depth, 0.25f, 1e-4f);
  b.Bind();
  b.ClearDepth();
  glReadPixels(3, 3, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_FLOAT_EQ(depth, 1.0f);
  FramebufferWrapper::Bind_Backbuffer();
}

// Colour target i goes to texture unit i, the order in which a shader's samplers would read them.
TEST_F(FramebufferWrapperTest, ColourChannelsGoToUnitsInOrder) {
  FramebufferWrapper fb(0, 3, false, 0, 0);
  fb.BindColorChannels();
  for (int i = 0; i < 3; ++i) {
    glActiveTexture(GLenum(GL_TEXTURE0 + i));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, int(fb.GetColorTarget(i).GetID())) << "unit " << i;
    // Each unit is emptied after its check and unit 0 made active at the end, so later tests start
    // from plain texture state.
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace
}  // namespace QX
