/*
 * Turns the raw bytes of an icon file into top-down RGBA pixels. LoadIconFile reads the file
 * whole, checks its directory, picks the largest entry and hands that entry's bytes to the PNG or
 * the bitmap decoder, told apart by the PNG signature. Lengths and offsets come from the file, so
 * they are checked against the buffer before use.
 */
#include "graphics/WindowIcon.h"

#include <SOIL/SOIL.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace QX {
namespace {

std::uint32_t U16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  // The top byte is widened before the shift, as an int shifted by 24 could reach the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool DecodePng(const std::uint8_t* data, std::size_t size, IconImage& out) {
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = SOIL_load_image_from_memory(data, static_cast<int>(size), &w, &h,
                                                      &channels, SOIL_LOAD_RGBA);
  if (!pixels) return false;
  out.width = w;
  out.height = h;
  // Four bytes per pixel whatever the file held, because SOIL was asked for RGBA.
  out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
  SOIL_free_image_data(pixels);
  return true;
}

// A 32-bit bitmap stored bottom-up, twice as high as the icon (colour, then mask).
bool DecodeDib(const std::uint8_t* data, std::size_t size, IconImage& out) {
  if (size < 40 || U32(data) < 40) return false;
  const int w = static_cast<int>(U32(data + 4));
  // A 32-pixel icon is stored with a height of 64.
  const int h = static_cast<int>(U32(data + 8)) / 2;
  const std::uint32_t bpp = U16(data + 14);
  const std::uint32_t headerSize = U32(data);
  if (w <= 0 || h <= 0 || w > 1024 || h > 1024 || bpp != 32) return false;
  const std::size_t pixelBytes = static_cast<std::size_t>(w) * h * 4;
  // The header is checked first so that the subtraction cannot wrap.
  if (headerSize > size || size - headerSize < pixelBytes) return false;
  const std::uint8_t* src = data + headerSize;
  out.width = w;
  out.height = h;
  out.rgba.resize(pixelBytes);
  for (int y = 0; y < h; ++y) {
    // With h = 32, output row 0 comes from stored row 31.
    const std::uint8_t* row = src + static_cast<std::size_t>(h - 1 - y) * w * 4;
    std::uint8_t* dst = out.rgba.data() + static_cast<std::size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      // Pixels are stored as BGRA, so red and blue trade places.
      dst[x * 4 + 0] = row[x * 4 + 2];
      dst[x * 4 + 1] = row[x * 4 + 1];
      dst[x * 4 + 2] = row[x * 4 + 0];
      dst[x * 4 + 3] = row[x * 4 + 3];
    }
  }
  return true;
}

}  // namespace

bool LoadIconFile(const std::string& path, IconImage& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
  if (file.size() < 6 || U16(file.data()) != 0 || U16(file.data() + 2) != 1) return false;
  const std::uint32_t count = U16(file.data() + 4);
  // Two entries need 6 + 32 = 38 bytes.
  if (file.size() < 6 + 16 * static_cast<std::size_t>(count)) return false;

  // The largest entry; a size byte of 0 means 256.
  int best = -1, bestSize = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t* e = file.data() + 6 + 16 * i;
    const int size = e[0] == 0 ? 256 : e[0];
    // Strictly greater, so the first of equally large entries wins.
    if (size > bestSize) {
      best = static_cast<int>(i);
      bestSize = size;
    }
  }
  if (best < 0) return false;
  const std::uint8_t* e = file.data() + 6 + 16 * best;
  const std::uint32_t length = U32(e + 8), offset = U32(e + 12);
  // At least 8 bytes, because the signature compare below reads that many.
  if (offset > file.size() || file.size() - offset < length || length < 8) return false;
  const std::uint8_t* image = file.data() + offset;
  static const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  IconImage decoded;
  const bool ok = std::memcmp(image, kPngSignature, 8) == 0 ? DecodePng(image, length, decoded)
                                                             : DecodeDib(image, length, decoded);
  if (ok) out = std::move(decoded);
  return ok;
}

}  // namespace QX
