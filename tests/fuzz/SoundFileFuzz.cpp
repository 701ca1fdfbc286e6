// Feeds arbitrary bytes to the audio layer's decoder as a sound file (WAV,
// FLAC, Ogg and whatever else the decoding library knows), decoded whole and
// streamed, then through the audio interface as the game uses it: a sample
// and a looping stream played and mixed for a while. A bad file gives an
// error code, never an abort.
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "api/AudioApi.h"
#include "decode/SoundFile.h"

namespace {

// A system of its own on the null output (sounds live as long as their
// system): mixing is driven here, block by block.
void PlayThrough(const char* path) {
  FMOD::System* system = nullptr;
  if (FMOD_System_Create(&system) != FMOD_OK) return;
  if (system->init(16, FMOD_INIT_NORMAL, nullptr) == FMOD_OK) {
    FMOD::Sound* sample = nullptr;
    FMOD::Sound* stream = nullptr;
    FMOD::Channel* channel = nullptr;
    if (system->createSound(path, FMOD_DEFAULT, nullptr, &sample) == FMOD_OK)
      system->playSound(sample, nullptr, false, &channel);
    if (system->createSound(path, FMOD_CREATESTREAM | FMOD_LOOP_NORMAL, nullptr, &stream) == FMOD_OK)
      system->playSound(stream, nullptr, false, &channel);
    std::vector<float> mixed(1024 * 2);
    for (int block = 0; block < 8; ++block) {
      system->update();
      system->renderOutput(mixed.data(), 1024);
    }
  }
  system->release();
}

}  // namespace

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
  PlayThrough(path.c_str());
  return 0;
}
