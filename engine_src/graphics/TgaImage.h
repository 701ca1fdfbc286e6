#pragma once
// Writing RGBA pixels as a TGA image through a temporary file beside the
// target, so a failed save never leaves a half-written image.
#include <string>
#include <vector>

namespace QX {

// Rows are written in the order given (row 0 at the top of the image).
// Prints what went wrong and returns false on failure.
bool SaveTga(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace QX
