/*
 * Checks the colour lookup table from its layout in a flat image to its texels in a 3D texture. A
 * table of size s is stored as s tiles of s by s pixels, where a tile is one blue slice. The CPU
 * steps, TableLayout, ReadTable, BuildTemplate and GenerateDefaultTexture, are tested on plain
 * byte arrays first, and the GL tests then use them to work out what the constructor should have
 * uploaded.
 */
#include "graphics/CorrectionTexture.h"

#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "HiddenGLContext.h"

namespace QX {
namespace {

std::vector<unsigned char> ReadBack(const CorrectionTexture& table) {
  const int s = table.GetResolution();
  // glGetTexImage writes the whole level, s cubed texels of 4 bytes, so the buffer must have that
  // size beforehand.
  std::vector<unsigned char> texels(std::size_t(s) * s * s * 4);
  table.Bind();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_3D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  table.Unbind();
  return texels;
}

// A channel is index * 255 / size rounded down: 1 of 16 gives 15, 15 of 16 gives 239, and 31 of 32
// gives 247. The top entry therefore stays below 255.
TEST(CorrectionTexture, TheIdentityTableDividesBySize) {
  std::vector<unsigned char> data(16 * 16 * 16 * 4);
  CorrectionTexture::GenerateDefaultTexture(data.data(), 16);
  const unsigned char expected[] = {0, 15, 31, 47, 63, 79, 95, 111, 127, 143, 159, 175, 191, 207, 223, 239};
  // Red moves one texel at a time, green 16 and blue 256, so these three offsets walk the three
  // axes.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(data[std::size_t(i) * 4 + 0], expected[i]) << "red " << i;
    EXPECT_EQ(data[std::size_t(i * 16) * 4 + 1], expected[i]) << "green " << i;
    EXPECT_EQ(data[std::size_t(i * 256) * 4 + 2], expected[i]) << "blue " << i;
  }
  EXPECT_EQ(data[3], 255);
  std::vector<unsigned char> big(32 * 32 * 32 * 4);
  CorrectionTexture::GenerateDefaultTexture(big.data(), 32);
  EXPECT_EQ(big[31 * 4], 247);
}

// Width and size are the input; perRow and rows are the expected answer.
struct Layout {
  int width, size, perRow, rows;
};

class TableLayoutCase : public ::testing::TestWithParam<Layout> {};

TEST_P(TableLayoutCase, TilesPerRowAndRows) {
  int perRow = 0, rows = 0;
  ASSERT_TRUE(CorrectionTexture::TableLayout(GetParam().width, GetParam().size, perRow, rows));
  EXPECT_EQ(perRow, GetParam().perRow);
  EXPECT_EQ(rows, GetParam().rows);
}

// Tiles per row is width / size, and rows is size / perRow rounded up. For 96 and 32 that is 3 a
// row, and 32 tiles then need 11 rows, the last one partly filled.
INSTANTIATE_TEST_SUITE_P(Strips, TableLayoutCase,
                         ::testing::Values(Layout{256, 16, 16, 1}, Layout{1920, 32, 60, 1}, Layout{1024, 32, 32, 1},
                                           Layout{64, 32, 2, 16}, Layout{96, 32, 3, 11}));

// A width of 31 holds no whole tile of 32, and a size of 0 cannot divide the width.
TEST(CorrectionTexture, ANarrowImageHasNoLayout) {
  int perRow = -1, rows = -1;
  EXPECT_FALSE(CorrectionTexture::TableLayout(31, 32, perRow, rows));
  EXPECT_FALSE(CorrectionTexture::TableLayout(100, 0, perRow, rows));
}

// A 256 x 16 strip: tile i is the 16 x 16 block from column 16 i.
std::vector<unsigned char> MarkedStrip() {
  std::vector<unsigned char> strip(256 * 16 * 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 256; ++x) {
      // Pixel (83, 9) becomes (3, 9, 5, 200). No two pixels are alike, so swapped axes show up,
      // and an alpha of 200 cannot be mistaken for a default 255.
      unsigned char* p = &strip[(std::size_t(y) * 256 + std::size_t(x)) * 4];
      p[0] = static_cast<unsigned char>(x % 16);  // column in the tile
      p[1] = static_cast<unsigned char>(y);       // row
      p[2] = static_cast<unsigned char>(x / 16);  // tile
      p[3] = 200;
    }
  return strip;
}

TEST(CorrectionTexture, ReadsTileIAsSliceI) {
  const std::vector<unsigned char> strip = MarkedStrip();
  std::vector<unsigned char> table;
  ASSERT_TRUE(CorrectionTexture::ReadTable(strip.data(), 256, 16, 16, table));
  for (int b : {0, 5, 15})
    for (int g : {0, 9})
      for (int r : {0, 3, 15}) {
        // For r 3, g 9, b 5 the texel index is 3 + (9 + 80) * 16 = 1427.
        const unsigned char* t = &table[(std::size_t(r) + (std::size_t(g) + 16u * std::size_t(b)) * 16u) * 4];
        EXPECT_EQ(t[0], r);
        EXPECT_EQ(t[1], g);
        EXPECT_EQ(t[2], b);
        EXPECT_EQ(t[3], 200);
      }
  // One row of tiles needs 16 pixel rows, so a height of 15 is refused.
  EXPECT_FALSE(CorrectionTexture::ReadTable(strip.data(), 256, 15, 16, table));
}

TEST(CorrectionTexture, TheTemplateReadsBackAsTheIdentity) {
  const int width = 1920, height = 1080, s = 32;
  std::vector<unsigned char> frame(std::size_t(width) * height * 4, 7);
  frame[0] = 99;  // bottom-left pixel in GL order
  std::vector<unsigned char> image;
  int imageHeight = 0;
  ASSERT_TRUE(CorrectionTexture::BuildTemplate(frame, width, height, s, image, imageHeight, nullptr));
  // 60 tiles fit in a row of 1920, so one row of 32 pixels is added to 1080.
  EXPECT_EQ(imageHeight, 1112);
  EXPECT_EQ(image[(std::size_t(height - 1) * width) * 4], 99);  // flipped into the last frame row
  std::vector<unsigned char> table, identity(std::size_t(s) * s * s * 4);
  // ReadTable gets the whole image and must find the table in its bottom rows; reading from the
  // top would return the frame's 7s.
  ASSERT_TRUE(CorrectionTexture::ReadTable(image.data(), width, imageHeight, s, table));
  CorrectionTexture::GenerateDefaultTexture(identity.data(), s);
  EXPECT_EQ(table, identity);
}

TEST(CorrectionTexture, LoadsAStripFileIntoThe3DTexture) {
  QX_REQUIRE_GL();
  const std::vector<unsigned char> strip = MarkedStrip();
  const std::string path = (std::filesystem::current_path() / "strip.tga").string();
  // TGA keeps the bytes as they are, which allows an exact comparison after loading.
  ASSERT_TRUE(SOIL_save_image(path.c_str(), SOIL_SAVE_TYPE_TGA, 256, 16, 4, strip.data()));
  CorrectionTexture table(16, path);
  EXPECT_EQ(table.GetResolution(), 16);
  std::vector<unsigned char> expected;
  ASSERT_TRUE(CorrectionTexture::ReadTable(strip.data(), 256, 16, 16, expected));
  EXPECT_EQ(ReadBack(table), expected);
}

TEST(CorrectionTexture, MissingOrSmallImagesGiveTheIdentity) {
  QX_REQUIRE_GL();
  std::vector<unsigned char> identity(16 * 16 * 16 * 4);
  CorrectionTexture::GenerateDefaultTexture(identity.data(), 16);
  const std::string small = (std::filesystem::current_path() / "small.tga").string();
  std::vector<unsigned char> pixels(8 * 8 * 4, 1);
  ASSERT_TRUE(SOIL_save_image(small.c_str(), SOIL_SAVE_TYPE_TGA, 8, 8, 4, pixels.data()));
  // No path, a file that is not there, and an image of 8 pixels, too narrow for one tile of 16.
  for (const std::string& path : {std::string(), std::string("no-such.tga"), small}) {
    CorrectionTexture table(16, path);
    EXPECT_EQ(ReadBack(table), identity) << "path '" << path << "'";
  }
}

}  // namespace
}  // namespace QX
