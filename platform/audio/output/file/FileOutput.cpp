// Output into a WAV file (16-bit stereo, 44,100 Hz), mixed on the game thread
// as wall time passes. The header is rewritten after every update, so the
// file is a whole WAV whenever the program stops.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "mixer/Mixer.h"
#include "output/AudioOutput.h"
#include "output/WallClockMix.h"

namespace QX::Audio {
namespace {

constexpr uint32_t kHeaderBytes = 44;
constexpr uint32_t kFrameBytes = 4;  // two 16-bit samples
// The RIFF sizes are 32-bit: stop recording before they would overflow.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - kHeaderBytes - 0xFFFF;

void Put16(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void Put32(unsigned char* p, uint32_t v) {
  Put16(p, v & 0xFFFF);
  Put16(p + 2, v >> 16);
}

class FileOutput final : public AudioOutput {
 public:
  explicit FileOutput(std::string path) : m_path(std::move(path)) {}
  ~FileOutput() override { Close(); }

  bool Open(Mixer* mixer) override {
    m_file = m_path.empty() ? nullptr : std::fopen(m_path.c_str(), "wb");
    if (!m_file) {
      std::fprintf(stderr, "Audio: cannot write the output file \"%s\" (%s); playing silently\n", m_path.c_str(),
                   m_path.empty() ? "no file name" : std::strerror(errno));
      return false;
    }
    m_mixer = mixer;
    m_dataBytes = 0;
    m_mix.Start();
    if (!WriteHeader()) {
      Fail();
      return false;
    }
    return true;
  }

  void Close() override {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
    m_mixer = nullptr;
  }

  void Update() override {
    if (!m_mixer) return;
    m_mix.Run(m_mixer, [this](const float* samples, unsigned frames) { Append(samples, frames); });
    if (m_file && !WriteHeader()) Fail();
  }

  const char* Name() const override { return "file"; }
  // Mixed audio goes to the file only: a test render would leave a gap in it.
  bool MixesOnCaller() const override { return false; }

 private:
  void Append(const float* samples, unsigned frames) {
    if (!m_file) return;
    const uint64_t room = (kMaxDataBytes - m_dataBytes) / kFrameBytes;
    frames = static_cast<unsigned>(std::min<uint64_t>(frames, room));
    m_bytes.resize(static_cast<size_t>(frames) * kFrameBytes);
    for (size_t i = 0; i < static_cast<size_t>(frames) * 2; ++i) {
      const float s = std::clamp(samples[i], -1.0f, 1.0f);
      Put16(&m_bytes[i * 2], static_cast<uint16_t>(static_cast<int16_t>(std::lrint(s * 32767.0f))));
    }
    if (std::fwrite(m_bytes.data(), 1, m_bytes.size(), m_file) != m_bytes.size()) {
      Fail();
      return;
    }
    m_dataBytes += static_cast<uint64_t>(frames) * kFrameBytes;
  }

  bool WriteHeader() {
    unsigned char h[kHeaderBytes];
    const uint32_t data = static_cast<uint32_t>(m_dataBytes);
    std::memcpy(h, "RIFF", 4);
    Put32(h + 4, kHeaderBytes - 8 + data);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1);  // integer PCM
    Put16(h + 22, 2);
    Put32(h + 24, kMixRate);
    Put32(h + 28, kMixRate * kFrameBytes);
    Put16(h + 32, kFrameBytes);
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, data);
    if (std::fseek(m_file, 0, SEEK_SET) != 0 || std::fwrite(h, 1, kHeaderBytes, m_file) != kHeaderBytes) return false;
    return std::fseek(m_file, 0, SEEK_END) == 0 && std::fflush(m_file) == 0;
  }

  // The mix goes on unrecorded; the file keeps what was whole.
  void Fail() {
    std::fprintf(stderr, "Audio: writing the output file \"%s\" failed (%s); no more is recorded\n", m_path.c_str(),
                 std::strerror(errno));
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
  }

  std::string m_path;
  std::FILE* m_file = nullptr;
  Mixer* m_mixer = nullptr;
  uint64_t m_dataBytes = 0;
  WallClockMix m_mix;
  std::vector<unsigned char> m_bytes;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateFileOutput(const std::string& path) { return std::make_unique<FileOutput>(path); }

}  // namespace QX::Audio
