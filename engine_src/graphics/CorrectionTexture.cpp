/*
 * Turns a strip of tiles in an image into a 3-D texture, and writes such a strip below a captured
 * frame. The constructor checks and loads the image and lets ReadTable cut out the tiles; a
 * failure at any step leads to the identity table. TableLayout does the tile arithmetic for both
 * directions, so ReadTable finds the table where BuildTemplate put it as long as the image keeps
 * its size. Creating, binding and destroying need a current GL context.
 */
#include "graphics/CorrectionTexture.h"
#include "graphics/ImageHeader.h"

#include <GL/glew.h>
#include <SOIL/SOIL.h>

#include <cstring>

namespace QX {

namespace {
std::size_t TableBytes(int size) { return std::size_t(size) * std::size_t(size) * std::size_t(size) * 4; }
}  // namespace

void CorrectionTexture::GenerateDefaultTexture(unsigned char* data, unsigned s) {
  for (unsigned b = 0; b < s; ++b)
    for (unsigned g = 0; g < s; ++g)
      for (unsigned r = 0; r < s; ++r) {
        // Red runs fastest, then green, then blue. Dividing by s makes the last step at size 32
        // trunc(31 / 32 * 255) = 247.
        unsigned char* texel = data + (std::size_t(r) + (std::size_t(g) + std::size_t(s) * b) * s) * 4;
        texel[0] = static_cast<unsigned char>(float(r) / float(s) * 255.0f);
        texel[1] = static_cast<unsigned char>(float(g) / float(s) * 255.0f);
        texel[2] = static_cast<unsigned char>(float(b) / float(s) * 255.0f);
        texel[3] = 255;
      }
}

bool CorrectionTexture::TableLayout(int imageWidth, int s, int& tilesPerRow, int& tileRows) {
  // A width under one tile would give no tiles per row and a division by zero.
  if (s <= 0 || imageWidth < s) return false;
  tilesPerRow = imageWidth / s;
  // Rounds up so that a part-filled last row counts: width 100 and size 32 give 3 tiles per row
  // and 11 rows, the last holding 2 tiles.
  tileRows = s / tilesPerRow + (s % tilesPerRow != 0 ? 1 : 0);
  return true;
}

bool CorrectionTexture::ReadTable(const unsigned char* image, int w, int h, int s,
                                  std::vector<unsigned char>& table) {
  int perRow = 0, rows = 0;
  // The height is tested before anything is copied, so a failed read leaves the caller's table
  // untouched.
  if (!image || !TableLayout(w, s, perRow, rows) || h < rows * s) return false;
  table.assign(TableBytes(s), 0);
  const int top = h - rows * s;
  for (int i = 0; i < s; ++i) {
    // Tile i is blue slice i. With 3 tiles per row and size 32, tile 4 starts at x 32, one tile
    // row below top.
    const int x0 = (i % perRow) * s;
    const int y0 = top + (i / perRow) * s;
    for (int j = 0; j < s; ++j) {
      const unsigned char* src = image + (std::size_t(y0 + j) * std::size_t(w) + std::size_t(x0)) * 4;
      unsigned char* dst = table.data() + (std::size_t(j) + std::size_t(s) * std::size_t(i)) * std::size_t(s) * 4;
      std::memcpy(dst, src, std::size_t(s) * 4);
    }
  }
  return true;
}

bool CorrectionTexture::BuildTemplate(const std::vector<unsigned char>& frame, int w, int h, int s,
                                      std::vector<unsigned char>& image, int& imageHeight,
                                      std::string* error) {
  int perRow = 0, rows = 0;
  if (!TableLayout(w, s, perRow, rows)) {
    if (error) *error = "the frame is narrower than one tile of the table";
    return false;
  }
  const std::size_t rowBytes = std::size_t(w) * 4;
  // A negative height must be caught before the cast, which would turn it into a huge size.
  if (h < 0 || frame.size() < rowBytes * std::size_t(h)) {
    if (error) *error = "the frame holds fewer pixels than its size";
    return false;
  }
  imageHeight = h + rows * s;
  image.assign(rowBytes * std::size_t(imageHeight), 0);
  // The frame's last row becomes the image's first. The table below is not flipped, as ReadTable
  // expects green to grow downwards.
  for (int y = 0; y < h; ++y)
    std::memcpy(image.data() + std::size_t(y) * rowBytes, frame.data() + std::size_t(h - 1 - y) * rowBytes, rowBytes);
  std::vector<unsigned char> identity(TableBytes(s));
  GenerateDefaultTexture(identity.data(), unsigned(s));
  for (int i = 0; i < s; ++i) {
    const int x0 = (i % perRow) * s;
    const int y0 = h + (i / perRow) * s;
    for (int j = 0; j < s; ++j) {
      const unsigned char* src = identity.data() + (std::size_t(j) + std::size_t(s) * std::size_t(i)) * std::size_t(s) * 4;
      std::memcpy(image.data() + std::size_t(y0 + j) * rowBytes + std::size_t(x0) * 4, src, std::size_t(s) * 4);
    }
  }
  return true;
}

CorrectionTexture::CorrectionTexture(int s, const std::string& path) : size(s < 1 ? 1 : s) {
  glGenTextures(1, &id);
  std::vector<unsigned char> table;
  bool loaded = false;
  if (!path.empty() && CheckImageFile(path, MaxTextureSide()).empty()) {
    int w = 0, h = 0, channels = 0;
    // Four channels are forced whatever the file holds, because ReadTable steps through the pixels
    // in fours.
    if (unsigned char* image = SOIL_load_image(path.c_str(), &w, &h, &channels, SOIL_LOAD_RGBA)) {
      loaded = ReadTable(image, w, h, size, table);
      SOIL_free_image_data(image);
    }
  }
  if (!loaded) {
    table.assign(TableBytes(size), 0);
    GenerateDefaultTexture(table.data(), unsigned(size));
  }
  glBindTexture(GL_TEXTURE_3D, id);
  // This setting is global and stays in force for later uploads.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA, size, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, table.data());
  glGenerateMipmap(GL_TEXTURE_3D);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping on all three axes keeps linear filtering from blending the table's brightest entries
  // with its darkest at the ends.
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_3D, 0);
}

CorrectionTexture::~CorrectionTexture() {
  if (id != 0) glDeleteTextures(1, &id);
}

void CorrectionTexture::Bind() const { glBindTexture(GL_TEXTURE_3D, id); }

void CorrectionTexture::Unbind() const { glBindTexture(GL_TEXTURE_3D, 0); }

}  // namespace QX
