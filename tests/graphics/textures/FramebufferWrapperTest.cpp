#include "graphics/FramebufferWrapper.h"

#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "HiddenGLContext.h"
#include "core/GameSession.h"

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
  bool Registered(const FramebufferWrapper* fb) const {
    const auto& all = FramebufferWrapper::AllFramebuffers();
    return std::find(all.begin(), all.end(), fb) != all.end();
  }
};

TEST_F(FramebufferWrapperTest, TakesTheWindowSizeAndIsComplete) {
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
  EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
  FramebufferWrapper::Bind_Backbuffer();
}

TEST_F(FramebufferWrapperTest, TheRegistryFollowsLifetimeAndResizesInPlace) {
  auto fb = std::make_unique<FramebufferWrapper>(0, 1, true, 0, 0);
  ASSERT_TRUE(Registered(fb.get()));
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
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  EXPECT_EQ(width, 64);
  glBindTexture(GL_TEXTURE_2D, 0);

  FramebufferWrapper moved(std::move(*fb));
  EXPECT_TRUE(Registered(&moved));
  EXPECT_TRUE(fb->isDefaultBuffer());
  EXPECT_EQ(moved.GetColorTarget(0).GetID(), name);
  const FramebufferWrapper* old = fb.get();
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
  EXPECT_EQ(h, 8 + 16 * 32);
  EXPECT_EQ(image[1], 255);  // frame on top
  SOIL_free_image_data(image);
  FramebufferWrapper::Bind_Backbuffer();
}

TEST_F(FramebufferWrapperTest, ATemplateNarrowerThanOneTileIsRefused) {
  gWindowWidth = 16;
  gWindowHeight = 8;
  FramebufferWrapper fb(0, 1, false, 0, 0);
  const std::string path = (std::filesystem::current_path() / "narrow.tga").string();
  std::filesystem::remove(path);
  ::testing::internal::CaptureStderr();
  fb.SaveToImage(path, true, nullptr);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("narrow.tga"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(path));
  FramebufferWrapper::Bind_Backbuffer();
}

TEST_F(FramebufferWrapperTest, TheDefaultBufferIsTheHostsUntilRemembered) {
  EXPECT_EQ(FramebufferWrapper::GetOldDrawBuffer(), GL_BACK);
  FramebufferWrapper host(0, 1, false, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, host.GetID());
  FramebufferWrapper::UpdateOldFBO();
  EXPECT_EQ(FramebufferWrapper::GetOldFBO(), int(host.GetID()));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  FramebufferWrapper::Bind_Backbuffer();
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  EXPECT_EQ(bound, int(host.GetID()));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  FramebufferWrapper::UpdateOldFBO();
}

}  // namespace
}  // namespace QX
