// Feeds arbitrary bytes to the audio layer's decoder as a sound file (WAV,
// FLAC, Ogg and whatever else the decoding library knows), decoded whole and
// streamed: a bad file gives an error code, never an abort.
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "decode/SoundFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = QX::Fuzz::Home() / "sound.bin";
  QX::Fuzz::WriteInput(path, data, size);
  {
    QX::Audio::SoundFile whole;
    if (whole.Open(path.string()) == FMOD_OK) {
      std::vector<int16_t> pcm;
      uint64_t frames = 0;
      whole.ReadAll(pcm, &frames);
    }
  }
  QX::Audio::SoundFile stream;
  if (stream.Open(path.string()) == FMOD_OK) {
    std::vector<int16_t> block(4096 * 2);
    for (int pass = 0; pass < 2; ++pass) {
      while (stream.Read(block.data(), 4096) > 0) {
      }
      if (!stream.Rewind()) break;
    }
  }
  return 0;
}
