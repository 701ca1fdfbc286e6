/*
 * Checks that the buffer covers the image, lets SOIL write it under a temporary name, and renames
 * that onto the target only after the write succeeded.
 */
#include "graphics/TgaImage.h"

#include <SOIL/SOIL.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace QX {

bool SaveTga(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
  // Four bytes per pixel: a 2 x 3 image needs 24, and a longer buffer passes.
  if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
    std::cerr << "Cannot save image " << path << ": no pixels\n";
    return false;
  }
  // The process id keeps two running processes from sharing a temporary file.
  const std::string temporary = path + ".tmp" + std::to_string(::getpid());
  if (!SOIL_save_image(temporary.c_str(), SOIL_SAVE_TYPE_TGA, width, height, 4, rgba.data())) {
    std::remove(temporary.c_str());
    std::cerr << "Cannot save image " << path << ": " << SOIL_last_result() << "\n";
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    std::cerr << "Cannot save image " << path << ": the file cannot be replaced\n";
    return false;
  }
  return true;
}

}  // namespace QX
