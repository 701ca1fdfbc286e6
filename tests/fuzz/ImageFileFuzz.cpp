// Feeds arbitrary bytes to the texture loader as an image file (PNG, TGA, BMP,
// JPEG): the header is read and checked, and only what passes is decoded. A
// lying header or a broken file is refused, never a crash, a decode of
// gigabytes or a sanitizer report.
#include <cstdint>

#include "FuzzSupport.h"
#include "graphics/ImageHeader.h"
#include "graphics/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = QX::Fuzz::Home() / "image.bin";
  QX::Fuzz::WriteInput(path, data, size);
  QX::CheckImageFile(path.string(), QX::MaxTextureSide());
  QX::Texture texture;  // no GL context: decoded and checked, not uploaded
  texture.LoadTexture(path.c_str());
  return 0;
}
