/*
 * Maps an FMOD effect type to the maker of its implementation; low-pass and high-pass share one
 * maker and differ only in the flag passed.
 */
#include "effects/EffectTypes.h"

namespace QX::Audio {

std::unique_ptr<Effect> CreateEffect(FMOD_DSP_TYPE type) {
  switch (type) {
    case FMOD_DSP_TYPE_LOWPASS:
      return MakeBiquadFilter(false);
    case FMOD_DSP_TYPE_HIGHPASS:
      return MakeBiquadFilter(true);
    case FMOD_DSP_TYPE_ECHO:
      return MakeEcho();
    case FMOD_DSP_TYPE_FLANGE:
      return MakeFlange();
    case FMOD_DSP_TYPE_DISTORTION:
      return MakeDistortion();
    case FMOD_DSP_TYPE_PITCHSHIFT:
      return MakePitchShift();
    case FMOD_DSP_TYPE_CHORUS:
      return MakeChorus();
    case FMOD_DSP_TYPE_SFXREVERB:
      return MakeReverb();
    case FMOD_DSP_TYPE_TREMOLO:
      return MakeTremolo();
  }
  // Types without a case above end here, so callers have to check for null.
  return nullptr;
}

}  // namespace QX::Audio
