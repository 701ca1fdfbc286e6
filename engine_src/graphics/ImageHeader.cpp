#include "graphics/ImageHeader.h"

#include <GL/glew.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <filesystem>

#include "graphics/Texture.h"

namespace QX {

namespace {

// The header, and a JPEG's segments before its frame header, lie in this much.
constexpr std::size_t kHeaderBytes = 256 * 1024;
// GL 4.3 guarantees at least this GL_MAX_TEXTURE_SIZE.
constexpr int kLeastMaxTextureSide = 16384;
// Deflate expands at most about 1032 times; the decoded rows need no less.
constexpr std::int64_t kDeflateRatio = 1032;

std::int64_t Byte(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
std::int64_t Le16(const std::string& b, std::size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
std::int64_t Be16(const std::string& b, std::size_t at) { return Byte(b, at) << 8 | Byte(b, at + 1); }
std::int64_t Le32(const std::string& b, std::size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
std::int64_t Be32(const std::string& b, std::size_t at) { return Be16(b, at) << 16 | Be16(b, at + 2); }
std::int64_t Signed32(std::int64_t v) { return v >= 0x80000000LL ? v - 0x100000000LL : v; }
// A side as far as the least size of a file is worked out from it: anything
// larger is refused for its size first, and the products stay in range.
std::int64_t Side(std::int64_t v) { return std::clamp<std::int64_t>(v, 0, std::int64_t(1) << 24); }

ImageHeader Png(const std::string& b) {
  ImageHeader h;
  if (b.size() < 33 || b.compare(12, 4, "IHDR") != 0) return h;
  h.format = "PNG";
  h.width = Be32(b, 16);
  h.height = Be32(b, 20);
  const std::int64_t depth = Byte(b, 24), type = Byte(b, 25);
  const std::int64_t channels = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
  const std::int64_t row = 1 + (Side(h.width) * channels * std::max<std::int64_t>(depth, 1) + 7) / 8;
  h.minimumBytes = 33 + Side(h.height) * row / kDeflateRatio;
  return h;
}

ImageHeader Bmp(const std::string& b) {
  ImageHeader h;
  if (b.size() < 26) return h;
  h.format = "BMP";
  const std::int64_t offset = Le32(b, 10), infoSize = Le32(b, 14);
  std::int64_t bits = 0, compression = 0;
  if (infoSize == 12) {
    h.width = Le16(b, 18);
    h.height = Le16(b, 20);
    bits = Le16(b, 24);
  } else {
    if (b.size() < 34) return ImageHeader{};
    h.width = Signed32(Le32(b, 18));
    h.height = Signed32(Le32(b, 22));
    if (h.height < 0) h.height = -h.height;  // stored top row first
    bits = Le16(b, 28);
    compression = Le32(b, 30);
  }
  const std::int64_t w = Side(h.width), rows = Side(h.height);
  const std::int64_t row = (w * std::max<std::int64_t>(bits, 1) + 31) / 32 * 4;
  // Run-length rows say up to 255 pixels in two bytes.
  h.minimumBytes = offset + (compression == 1 || compression == 2 ? w * rows / 128 : row * rows);
  return h;
}

ImageHeader Jpeg(const std::string& b) {
  ImageHeader h;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (Byte(b, at) != 0xFF) return h;
    const std::int64_t marker = Byte(b, at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const std::int64_t length = Be16(b, at + 2);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return h;
      h.format = "JPEG";
      h.height = Be16(b, at + 5);
      h.width = Be16(b, at + 7);
      // A sequential scan spends at least two bits on each 8 x 8 block of the
      // first component; a progressive one can say many blocks in a few.
      const bool sequential = marker == 0xC0 || marker == 0xC1;
      h.minimumBytes = sequential ? ((h.width + 7) / 8) * ((h.height + 7) / 8) / 4 : 0;
      return h;
    }
    if (marker == 0xD9 || marker == 0xDA || length < 2) return h;  // image end or scan before a frame
    at += 2 + static_cast<std::size_t>(length);
  }
  return h;
}

ImageHeader Tga(const std::string& b) {
  ImageHeader h;
  if (b.size() < 18) return h;
  const std::int64_t idLength = Byte(b, 0), mapType = Byte(b, 1), type = Byte(b, 2);
  const std::int64_t mapLength = Le16(b, 5), mapBits = Byte(b, 7), bits = Byte(b, 16);
  const bool knownType = type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
  const bool knownBits = bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32;
  if (mapType > 1 || !knownType || !knownBits) return h;
  h.format = "TGA";
  h.width = Le16(b, 12);
  h.height = Le16(b, 14);
  // The library takes a colour map's entry size for the pixels' size and
  // copies that many bytes into a four-byte buffer; an empty map it reads past.
  const bool knownMapBits = mapBits == 8 || mapBits == 15 || mapBits == 16 || mapBits == 24 || mapBits == 32;
  if (mapType == 1 && (!knownMapBits || mapLength < 1))
    h.problem = "has a colour map of " + std::to_string(mapLength) + " entries of " + std::to_string(mapBits) +
                " bits (TGA), which no image has";
  const std::int64_t pixelBytes = (bits + 7) / 8;
  const std::int64_t start = 18 + idLength + (mapType == 1 ? mapLength * ((mapBits + 7) / 8) : 0);
  const std::int64_t pixels = h.width * h.height;
  // A run-length packet says up to 128 pixels in one byte and one pixel.
  h.minimumBytes = start + (type >= 9 ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes);
  return h;
}

// The bytes a PNG's image data inflates to: each row of each pass (one pass,
// or Adam7's seven) has a filter byte before its packed pixels.
std::int64_t PngRawBytes(const std::string& b) {
  const std::int64_t width = Be32(b, 16), height = Be32(b, 20);
  const std::int64_t depth = Byte(b, 24), type = Byte(b, 25);
  const std::int64_t channels = type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1;
  const auto passBytes = [&](std::int64_t w, std::int64_t h) {
    return w > 0 && h > 0 ? h * (1 + (w * channels * depth + 7) / 8) : 0;
  };
  if (Byte(b, 28) == 0) return passBytes(width, height);
  struct Pass {
    std::int64_t x0, y0, dx, dy;
  };
  std::int64_t total = 0;
  for (const Pass p : {Pass{0, 0, 8, 8}, Pass{4, 0, 8, 8}, Pass{0, 4, 4, 8}, Pass{2, 0, 4, 4}, Pass{0, 2, 2, 4},
                       Pass{1, 0, 2, 2}, Pass{0, 1, 1, 2}})
    total += passBytes((width - p.x0 + p.dx - 1) / p.dx, (height - p.y0 + p.dy - 1) / p.dy);
  return total;
}

// What is wrong with a whole PNG file's image data, inflated here with zlib
// before the image library sees it: the library's own inflater ends the
// process on an assertion when a stream is broken or cut short, and inflates
// all a stream holds (gigabytes from a small file) before finding it too long.
std::string CheckPngData(const std::string& b) {
  const std::int64_t expected = PngRawBytes(b);
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return "cannot be checked (zlib: out of memory)";
  std::string why;
  std::int64_t inflated = 0;
  bool ended = false;
  unsigned char out[64 * 1024];
  std::size_t at = 8;
  while (why.empty() && at + 8 <= b.size()) {
    const auto length = static_cast<std::size_t>(Be32(b, at));
    const std::string type = b.substr(at + 4, 4);
    if (length > b.size() - at - 8) {
      why = "is cut off inside its \"" + type + "\" chunk";
      break;
    }
    if (type == "IEND") break;
    if (type == "IDAT" && !ended) {
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(b.data() + at + 8));
      z.avail_in = static_cast<uInt>(length);
      while (z.avail_in > 0 && !ended) {
        z.next_out = out;
        z.avail_out = sizeof out;
        const int rc = inflate(&z, Z_NO_FLUSH);
        inflated += static_cast<std::int64_t>(sizeof out - z.avail_out);
        if (rc == Z_STREAM_END) {
          ended = true;
        } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
          why = std::string("has broken compressed image data (zlib: ") + (z.msg ? z.msg : "error") + ")";
          break;
        }
        if (inflated > expected) {
          why = "holds more image data than its size needs (" + std::to_string(expected) + " bytes)";
          break;
        }
      }
    }
    at += 12 + length;
  }
  inflateEnd(&z);
  if (why.empty() && !ended) why = "has compressed image data that ends early";
  if (why.empty() && inflated < expected)
    why = "holds less image data (" + std::to_string(inflated) + " bytes) than its size needs (" +
          std::to_string(expected) + ")";
  return why;
}

}  // namespace

ImageHeader ReadImageHeader(const std::string& bytes) {
  if (bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return Png(bytes);
  if (bytes.size() >= 2 && bytes.compare(0, 2, "BM") == 0) return Bmp(bytes);
  if (bytes.size() >= 3 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8 && Byte(bytes, 2) == 0xFF)
    return Jpeg(bytes);
  return Tga(bytes);
}

std::string CheckImageFile(const std::string& path, int maxSide) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return "cannot be read";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot be read";
  std::string bytes(std::min<std::size_t>(size, kHeaderBytes), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  const auto fileSize = static_cast<std::int64_t>(size);
  const ImageHeader header = ReadImageHeader(bytes);
  std::ostringstream why;
  if (header.format.empty()) {
    why << "is not a PNG, TGA, BMP or JPEG image";
  } else if (!header.problem.empty()) {
    why << header.problem;
  } else if (header.width < 1 || header.height < 1 || header.width > maxSide || header.height > maxSide) {
    why << "claims " << header.width << " x " << header.height << " pixels (" << header.format
        << "), beyond the largest texture, " << maxSide << " x " << maxSide;
  } else if (fileSize < header.minimumBytes) {
    why << "claims " << header.width << " x " << header.height << " pixels (" << header.format << ") in "
        << fileSize << " bytes, too short for them (at least " << header.minimumBytes << ")";
  } else if (header.format == "PNG") {
    std::string whole(static_cast<std::size_t>(size), '\0');
    in.clear();
    in.seekg(0);
    in.read(whole.data(), static_cast<std::streamsize>(whole.size()));
    whole.resize(static_cast<std::size_t>(in.gcount()));
    why << CheckPngData(whole);
  }
  return why.str();
}

int MaxTextureSide() {
  if (!HasCurrentGLContext()) return kLeastMaxTextureSide;
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side > 0 ? side : kLeastMaxTextureSide;
}

}  // namespace QX
