/*
 * Owns one FMOD effect unit from construction to release, and turns a single intensity into the
 * parameter that the unit's type responds to. With a null unit the setters make no library call.
 */
#include "audio/AudioEffect.h"

#include "audio/DSPTypes.h"

namespace QX {

AudioEffect::AudioEffect(FMOD::DSP* unit, FMOD_DSP_TYPE kind) : type(kind), dsp(unit) {}

AudioEffect::~AudioEffect() {
  if (dsp) dsp->release();
}

void AudioEffect::SetIntensity(float x) {
  intensity = x;
  if (!dsp) return;
  // Parameter index and scale depend on the type: x = 0.5 gives a lowpass 10 + 10995 = 11005 and a
  // pitch shift 0.5 + 0.75 = 1.25.
  switch (static_cast<unsigned>(type)) {
    case MY_LOWPASS:
    case MY_HIGHPASS: dsp->setParameterFloat(0, 10.0f + 21990.0f * x); break;
    case MY_ECHO: dsp->setParameterFloat(0, 10.0f + 4990.0f * x); break;
    case MY_FLANGE: dsp->setParameterFloat(2, 20.0f * x); break;
    case MY_DISTORTION: dsp->setParameterFloat(0, x); break;
    case MY_PITCHSHIFT: dsp->setParameterFloat(0, 0.5f + 1.5f * x); break;
    case MY_CHORUS: dsp->setParameterFloat(1, 100.0f * x); break;
    case MY_REVERB: dsp->setParameterFloat(0, 100.0f + 19900.0f * x); break;
    case MY_TREMOLO: dsp->setParameterFloat(0, 0.1f + 19.9f * x); break;
    default: break;
  }
}

void AudioEffect::SetLevel(float level) {
  if (dsp) dsp->setWetDryMix(1.0f, level, 1.0f - level);
}

}  // namespace QX
