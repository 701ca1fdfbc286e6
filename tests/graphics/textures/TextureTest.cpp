/*
 * Checks image loading into Texture in three situations: with a GL context, with files that cannot
 * be decoded, and with no context at all. The tests that upload ask for the shared hidden context
 * and read the result back through GL, while the refusal tests run either way. The context lives
 * as long as the process once made, so the last test can only do its work when nothing before it
 * in the same process has opened one.
 */
#include "graphics/Texture.h"

#include <gtest/gtest.h>

#include <string>

#include "HiddenGLContext.h"

namespace QX {
namespace {

const std::string kFixtures = QX_FIXTURES_DIR "/textures/";

TEST(Texture, LoadsAnRgbPngAsRgbaOfItsSize) {
  QX_REQUIRE_GL();
  Texture texture;
  ASSERT_NE(texture.id, 0u);
  ASSERT_TRUE(texture.LoadTexture((kFixtures + "rgb_3x2.png").c_str()));
  EXPECT_EQ(texture.width, 3);
  EXPECT_EQ(texture.height, 2);

  texture.Bind();
  GLint w = 0, h = 0, format = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  // Uploaded as unsized RGBA: drivers report it as given or as its sized form.
  EXPECT_TRUE(format == GL_RGBA || format == GL_RGBA8) << format;

  // The file has no alpha: decoding adds an opaque one to every pixel.
  unsigned char pixels[3 * 2 * 4] = {};
  // Packs rows without padding. A row here is 3 * 4 = 12 bytes, which the default alignment of 4
  // would also leave tight, but the expected array relies on tight rows whatever the width.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  const unsigned char expected[3 * 2 * 4] = {10,  20,  30,  255, 40,  50,  60,  255, 70,  80,  90,  255,
                                             100, 110, 120, 255, 130, 140, 150, 255, 160, 170, 180, 255};
  for (int i = 0; i < 24; ++i) EXPECT_EQ(pixels[i], expected[i]) << "byte " << i;
  texture.Unbind();
}

TEST(Texture, SetsRepeatAndFilterParameters) {
  QX_REQUIRE_GL();
  // No image is loaded in this test, so the wrap and filter values must already be in place before
  // LoadTexture is called.
  Texture texture;
  texture.Bind();
  GLint value = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
  EXPECT_EQ(value, GL_REPEAT);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &value);
  EXPECT_EQ(value, GL_REPEAT);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
  EXPECT_EQ(value, GL_LINEAR_MIPMAP_NEAREST);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
  EXPECT_EQ(value, GL_NEAREST);
  texture.Unbind();
  texture.UnloadTexture();
  EXPECT_EQ(texture.id, 0u);
}

struct BadImage {
  const char* name;
  const char* path;
  // GoogleTest finds this friend by argument lookup and prints the path for a failing parameter
  // instead of the struct's raw bytes.
  friend void PrintTo(const BadImage& b, std::ostream* os) { *os << b.path; }
};

class TextureRefuses : public ::testing::TestWithParam<BadImage> {};

TEST_P(TextureRefuses, AFileThatIsNoImage) {
  Texture texture;  // with or without GL: decoding is what fails
  const std::string path = kFixtures + GetParam().path;
  EXPECT_FALSE(texture.LoadTexture(path.c_str()));
  EXPECT_EQ(texture.width, 0);
  EXPECT_EQ(texture.height, 0);
}

// The lambda supplies the test name suffix. GoogleTest allows only letters, digits and underscores
// there, so the path with its dot cannot serve and each case carries a separate name.
INSTANTIATE_TEST_SUITE_P(Files, TextureRefuses,
                         ::testing::Values(BadImage{"Text", "not_an_image.png"}, BadImage{"Missing", "none.png"},
                                           BadImage{"Folder", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Texture, WithoutAContextStillReadsTheImageSize) {
  // Before any window exists (a headless run) nothing is uploaded.
  if (glfwGetCurrentContext()) GTEST_SKIP() << "a context is already current";
  Texture texture;
  // An id of 0 marks that no GL texture was made, yet LoadTexture still succeeds and fills in the
  // size.
  EXPECT_EQ(texture.id, 0u);
  EXPECT_TRUE(texture.LoadTexture((kFixtures + "rgb_3x2.png").c_str()));
  EXPECT_EQ(texture.width, 3);
  EXPECT_EQ(texture.height, 2);
}

}  // namespace
}  // namespace QX
