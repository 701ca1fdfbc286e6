#pragma once
// What the fuzz targets share: a scratch home of their own (so no run touches
// the user's settings), the audio layer's silent output, and the input written
// to a file, since every reader under test reads files.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace QX::Fuzz {

inline const std::filesystem::path& Home() {
  static const std::filesystem::path home = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("quill-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Documents");
    ::setenv("HOME", dir.c_str(), 1);
    ::setenv("XDG_DOCUMENTS_DIR", (dir / "Documents").c_str(), 1);
    ::setenv("QX_AUDIO_OUTPUT", "null", 1);
    return dir;
  }();
  return home;
}

inline void WriteInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace QX::Fuzz
