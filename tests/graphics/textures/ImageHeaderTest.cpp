// Image headers are read before decoding: a size beyond the largest texture,
// or more pixels than the file can hold, is refused with the file named, and
// the texture asset's default takes its place.
#include "graphics/ImageHeader.h"

#include <gtest/gtest.h>

#include <SOIL/SOIL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HiddenGLContext.h"
#include "graphics/Texture.h"
#include "serialization/Assets.h"

namespace QX {
namespace {

const std::string kImages = QX_FIXTURES_DIR "/images/";

TEST(ImageHeader, LyingHeadersAreRefusedWithTheirReason) {
  struct Case {
    const char* file;
    const char* reason;
  };
  // 118 bytes claiming 20000 x 20000 once decoded 1.6 GB: beyond the least
  // largest texture, and too short at any size.
  for (const Case c : {Case{"huge_32768.tga", "beyond the largest texture"},
                       Case{"huge_70000.png", "beyond the largest texture"},
                       Case{"short_20000.tga", "beyond the largest texture"},
                       Case{"short_8000.tga", "too short"}, Case{"short_rle_8000.tga", "too short"},
                       Case{"short_8000.png", "too short"}, Case{"short_8000.bmp", "too short"},
                       Case{"short_8000.jpg", "too short"}, Case{"missing.png", "cannot be read"}}) {
    SCOPED_TRACE(c.file);
    const std::string why = CheckImageFile(kImages + c.file, 16384);
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    Texture texture;  // no context needed to refuse
    EXPECT_FALSE(texture.LoadTexture((kImages + c.file).c_str()));
    EXPECT_EQ(texture.width, 0);
  }
  const std::string text = QX_FIXTURES_DIR "/textures/not_an_image.png";
  EXPECT_NE(CheckImageFile(text, 16384).find("not a PNG, TGA, BMP or JPEG"), std::string::npos);
}

TEST(ImageHeader, DataTheDecoderCannotBeTrustedWithIsRefusedBeforeIt) {
  struct Case {
    const char* file;
    const char* reason;
  };
  // A PNG's image data is inflated first: the library's inflater ends the
  // process on an assertion for a stream cut short, and inflates all of an
  // oversized stream (here 1 MiB for one pixel). A TGA colour map of 160-bit
  // entries overruns the library's stack; an empty one it reads past.
  for (const Case c : {Case{"png_stream_cut_short.png", "ends early"},
                       Case{"png_stream_broken.png", "broken compressed image data (zlib: invalid block type)"},
                       Case{"png_data_past_size.png", "more image data than its size needs (4 bytes)"},
                       Case{"png_data_short_of_size.png", "less image data (19 bytes) than its size needs (20)"},
                       Case{"png_chunk_cut_off.png", "cut off inside its \"IDAT\" chunk"},
                       Case{"tga_colour_map_160_bits.tga", "a colour map of 0 entries of 160 bits (TGA)"},
                       Case{"tga_empty_colour_map.tga", "a colour map of 0 entries of 24 bits (TGA)"}}) {
    SCOPED_TRACE(c.file);
    const std::string why = CheckImageFile(kImages + c.file, 16384);
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    Texture texture;
    EXPECT_FALSE(texture.LoadTexture((kImages + c.file).c_str()));
    EXPECT_EQ(texture.width, 0);
    TextureAsset asset(c.file, false, false);
    EXPECT_FALSE(asset.load(kImages));
    EXPECT_NE(asset.problem.find(c.file), std::string::npos) << asset.problem;
    EXPECT_EQ(asset.getTex(), nullptr);
  }
}

TEST(ImageHeader, RealImagesPassAndTheLimitIsTheTextureSide) {
  // Every image the game ships, and the two formats SOIL writes.
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(QX_ASSETS_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".png" || ext == ".tga") files.push_back(entry.path().string());
  }
  ASSERT_GT(files.size(), 10u);
  const auto scratch = std::filesystem::temp_directory_path() / "qx_image_header_test";
  std::filesystem::create_directories(scratch);
  const std::vector<unsigned char> pixels(5 * 3 * 4, 200);
  for (int type : {SOIL_SAVE_TYPE_TGA, SOIL_SAVE_TYPE_BMP}) {
    const std::string path = (scratch / (type == SOIL_SAVE_TYPE_TGA ? "small.tga" : "small.bmp")).string();
    ASSERT_TRUE(SOIL_save_image(path.c_str(), type, 5, 3, 4, pixels.data()));
    files.push_back(path);
  }
  for (const std::string& file : files) EXPECT_EQ(CheckImageFile(file, 16384), "") << file;
  // The 256 x 128 sheet is refused by a context allowing less.
  EXPECT_NE(CheckImageFile(QX_FIXTURES_DIR "/textures/sheet_4x2_256x128.png", 200).find("256 x 128"),
            std::string::npos);
  EXPECT_EQ(CheckImageFile(QX_FIXTURES_DIR "/textures/sheet_4x2_256x128.png", 256), "");
  // A context allowing 32768 still refuses 118 bytes for 20000 x 20000.
  EXPECT_NE(CheckImageFile(kImages + "short_20000.tga", 32768).find("too short"), std::string::npos);
  std::filesystem::remove_all(scratch);

  // A baseline JPEG's frame header after an application segment.
  std::string jpeg = "\xFF\xD8\xFF\xE0";
  jpeg += std::string("\x00\x04\x00\x00", 4);
  jpeg += std::string("\xFF\xC0\x00\x0B\x08\x00\x30\x00\x40\x01\x01\x11\x00", 13);
  const ImageHeader header = ReadImageHeader(jpeg);
  EXPECT_EQ(header.format, "JPEG");
  EXPECT_EQ(header.width, 64);
  EXPECT_EQ(header.height, 48);
  EXPECT_EQ(header.minimumBytes, 8 * 6 / 4);
}

TEST(ImageHeader, TheContextsLimitIsUsedAndALyingTextureAssetGivesWayToTheDefault) {
  QX_REQUIRE_GL();
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  EXPECT_EQ(MaxTextureSide(), side);
  TextureAsset asset("huge_32768.tga", false, false);
  EXPECT_FALSE(asset.load(kImages));
  EXPECT_NE(asset.problem.find("huge_32768.tga"), std::string::npos) << asset.problem;
  EXPECT_NE(asset.problem.find("32768 x 32768"), std::string::npos) << asset.problem;
  EXPECT_EQ(asset.getTex(), nullptr);
}

}  // namespace
}  // namespace QX
