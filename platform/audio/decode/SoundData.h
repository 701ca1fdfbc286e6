#pragma once
// What a Sound holds: the file's description and, for samples, its whole
// decoded data. Owned by the mixer; lives until the system is released.
#include <cstdint>
#include <string>
#include <vector>

#include "api/AudioApiTypes.h"

namespace QX::Audio {

struct SoundData {
  std::string path;
  FMOD_MODE mode = FMOD_DEFAULT;
  bool stream = false;
  int channels = 0;        // channels as mixed (files with more are folded to stereo)
  int sourceChannels = 0;  // channels in the file
  int sampleRate = 0;
  uint64_t frames = 0;
  FMOD_SOUND_TYPE type = FMOD_SOUND_TYPE_UNKNOWN;
  std::vector<int16_t> pcm;  // interleaved, samples only
  float minDistance = 1.0f;
  float maxDistance = 10000.0f;
  int lockCount = 0;
};

}  // namespace QX::Audio
