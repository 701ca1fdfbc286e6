// The waveform picture of a sound, written beside it for the editor.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "audio/AudioSystem.h"
#include "audio/SoundCache.h"
#include "audio/WaveformImage.h"
#include "core/Random.h"
#include "qx_os/FileSystem.h"

namespace QX {

namespace {

// Writes the low byte first, the order the bitmap format requires, whatever the machine's own
// order. Bits above the lowest 16 are dropped.
void PutU16(std::string& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// The low half goes first: the default picture's file size 1572918, 0x00180036, becomes the bytes
// 36 00 18 00.
void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// The 14-byte file header plus the 40-byte information header; the pixels start right after them.
constexpr std::uint32_t kHeaderSize = 54;

// Whether `name` (from the editor) names a file inside `folder`: relative,
// without "..", and not leading out through a link.
bool InsideFolder(const std::string& folder, const std::string& name) {
  if (!OS::StaysInsideFolder(name)) return false;
  const std::filesystem::path relative(name);
  std::error_code ec;
  // Links are resolved in the part of the path that exists, and a missing tail is accepted, so a
  // name without a file passes here and fails when it is loaded.
  const std::filesystem::path root = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  const std::filesystem::path target = std::filesystem::weakly_canonical(root / relative, ec);
  if (ec) return false;
  // Compares whole path elements, so "/a/snd2" does not count as inside "/a/snd". The target must
  // continue past the root; the folder itself is refused.
  const auto mismatch = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
  return mismatch.first == root.end() && mismatch.second != target.end();
}

}  // namespace

void WaveformImage::SetColour(float r, float g, float b) {
  // The limits keep EncodeBitmap's sums within a byte: the background stays below 191 + 16 + 32 =
  // 239 and the wave never goes under 0.
  colour[0] = std::clamp(r, 64.0f, 191.0f);
  colour[1] = std::clamp(g, 64.0f, 191.0f);
  colour[2] = std::clamp(b, 64.0f, 191.0f);
}

std::string WaveformImage::EncodeBitmap() const {
  std::string out;
  // Three bytes a pixel, multiplied in 64 bits. No row padding is written, although the format
  // wants rows in multiples of four bytes: 2048 * 3 = 6144 fits, and another width must be a
  // multiple of four too.
  const std::uint64_t pixels = static_cast<std::uint64_t>(width) * height * 3;
  out.reserve(kHeaderSize + pixels);
  out += "BM";
  PutU32(out, static_cast<std::uint32_t>(pixels + kHeaderSize));
  PutU16(out, 0);
  PutU16(out, 0);
  PutU32(out, kHeaderSize);
  PutU32(out, 40);
  PutU32(out, width);
  PutU32(out, height);
  PutU16(out, 1);
  PutU16(out, 24);
  // Compression, image size, two resolutions and two palette counts; zero is valid for each in an
  // uncompressed 24-bit bitmap.
  for (int i = 0; i < 6; ++i) PutU32(out, 0);
  for (std::uint32_t i = 0; i < height; ++i) {
    // A bitmap with positive height stores its bottom row first, so y grows upwards and the wave
    // stands on the lower edge.
    const float y = static_cast<float>(i) / static_cast<float>(height);
    for (std::uint32_t j = 0; j < width; ++j) {
      // A peak of 0.5 fills rows 0 to 128 of 256. Columns without a peak entry show only
      // background.
      const bool wave = j < peaks.size() && peaks[j] >= y;
      for (float c : colour)
        out.push_back(static_cast<char>(static_cast<unsigned char>(wave ? (c - 64.0f) * y : c + 16.0f + 32.0f * y)));
    }
  }
  return out;
}

bool AudioSystem::WriteWaveformImage(WaveformImage& image, const std::string& path) {
  std::error_code ec;
  // An existing picture is kept, and the caller gets false without a message.
  if (std::filesystem::exists(path, ec)) return false;
  image.SetColour(RandomRange(128.0f, 256.0f), RandomRange(128.0f, 256.0f), RandomRange(128.0f, 256.0f));
  // Everything is read before the file is made, so a sound that cannot be
  // read leaves no file at all.
  if (!image.sound) {
    std::cerr << "No waveform picture \"" << path << "\": the sound could not be loaded." << std::endl;
    return false;
  }
  unsigned length = 0;
  void* data = nullptr;
  void* wrapped = nullptr;
  unsigned locked = 0, lockedWrapped = 0;
  // The length is asked for in bytes of sample data because lock takes its range in bytes.
  if (image.sound->getLength(&length, FMOD_TIMEUNIT_PCMBYTES) != FMOD_OK ||
      image.sound->lock(0, length, &data, &wrapped, &locked, &lockedWrapped) != FMOD_OK || !data) {
    std::cerr << "No waveform picture \"" << path << "\": the sound's data cannot be read (a stream?)." << std::endl;
    return false;
  }
  // Every sound is read as 16-bit mono samples; only positive peaks count.
  const unsigned perColumn = locked / image.width;
  const auto* bytes = static_cast<const unsigned char*>(data);
  image.peaks.clear();
  image.peaks.reserve(image.width);
  for (unsigned j = 0; j < image.width; ++j) {
    float peak = 0.0f;
    // Clearing the lowest bit starts each column on a whole 16-bit sample: with 489 bytes per
    // column, column 1 starts at 488, not 489.
    const size_t start = (static_cast<size_t>(perColumn) * j) & ~static_cast<size_t>(1);
    for (unsigned k = 0; k < perColumn / 2; ++k) {
      std::int16_t s = 0;
      // Copied bytewise, so the buffer needs no particular alignment.
      std::memcpy(&s, bytes + start + 2 * k, 2);
      peak = std::max(peak, static_cast<float>(s) / 32767.0f);
    }
    image.peaks.push_back(peak);
  }
  // The library needs back the same pointers and lengths that lock gave. The peaks are already
  // copied, so the buffer is not touched again.
  image.sound->unlock(data, wrapped, locked, lockedWrapped);
  std::string error;
  if (!OS::WriteNewFileAtomically(path, image.EncodeBitmap(), &error)) {
    std::cerr << "No waveform picture: " << error << std::endl;
    return false;
  }
  return true;
}

bool AudioSystem::WriteImageFromSound(const std::string& fileName) {
  const std::string folder = soundCache ? soundCache->folder : std::string();
  // Checked before anything else because the name decides both the file read and the place the
  // picture is written.
  if (!InsideFolder(folder, fileName)) {
    std::cerr << "No waveform picture for \"" << fileName << "\": the name must be a file inside the sound folder."
              << std::endl;
    return false;
  }
  WaveformImage image;
  image.SetColour(0.5f, 0.5f, 0.5f);
  image.sound = GetSound(fileName);
  // The suffix is added to the full name: "a.wav" gives "a.wav.bmp". A sound that failed to load
  // is null here and is reported by the call.
  return WriteWaveformImage(image, folder + fileName + ".bmp");
}

}  // namespace QX
