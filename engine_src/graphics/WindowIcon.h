#pragma once
// Reading a Windows icon file into RGBA pixels for the window's icon.
#include <cstdint>
#include <string>
#include <vector>

namespace QX {

struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom
};

// Reads the largest image of an .ico file (PNG-compressed or a 32-bit DIB).
// False, with `out` untouched, for a missing, truncated or unsupported file.
bool LoadIconFile(const std::string& path, IconImage& out);

}  // namespace QX
