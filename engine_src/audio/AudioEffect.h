#pragma once
// One effect of the audio system's fixed chain: a library effect unit that
// gameplay fades in by level and steers by one intensity value.
#include "api/AudioApi.h"

namespace QX {

class AudioEffect {
 public:
  AudioEffect(FMOD::DSP* unit, FMOD_DSP_TYPE kind);
  ~AudioEffect();
  AudioEffect(const AudioEffect&) = delete;
  AudioEffect& operator=(const AudioEffect&) = delete;

  /// Stores x and sets the one parameter the type maps it to (x is not clamped).
  void SetIntensity(float x);
  /// Wet/dry mix of pre-wet 1, post-wet `level`, dry 1 - `level`.
  void SetLevel(float level);
  void SetFadeLength(float length) { fadeLength = length; }
  void Update(float dt) { elapsed += dt; }

  FMOD_DSP_TYPE type;
  float fadeLength = 0.0f;
  float elapsed = 0.0f;
  float intensity = 0.0f;
  FMOD::DSP* dsp;
};

}  // namespace QX
