#pragma once
// The size an image file claims, read from its header before anything is
// decoded: a header that lies (a size no texture can have, or far more pixels
// than the file can hold) would otherwise make the decoder allocate gigabytes
// or crash.
#include <cstdint>
#include <string>

namespace QX {

struct ImageHeader {
  std::string format;  // "PNG", "TGA", "BMP" or "JPEG"; empty when none of them
  std::int64_t width = 0;
  std::int64_t height = 0;
  // The fewest bytes a file of that size and encoding can have.
  std::int64_t minimumBytes = 0;
  // What makes a header of a known format unusable; empty when nothing does.
  std::string problem;
};

/// The header of an image held in `bytes` (its first part at least). Format
/// empty when it is not one we decode.
ImageHeader ReadImageHeader(const std::string& bytes);

/// What is wrong with the image file for a texture at most `maxSide` pixels
/// on a side: empty when it may be decoded.
std::string CheckImageFile(const std::string& path, int maxSide);

/// The current context's largest texture side; without a context the least
/// every GL 4.3 context allows.
int MaxTextureSide();

}  // namespace QX
