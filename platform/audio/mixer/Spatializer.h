#pragma once
// Left and right gains of a 3-D voice from the one listener: distance
// roll-off (inverse between the sound's minimum and maximum distance, silent
// beyond the maximum; or the voice's custom curve) and a lateral pan.
#include "mixer/MixerState.h"

namespace QX::Audio {

float InverseRolloff(float distance, float minDistance, float maxDistance, float rolloffScale);
float CustomRolloff(const std::vector<FMOD_VECTOR>& points, float distance);
void Spatialize(const VoiceState& voice, const Listener& listener, float rolloffScale, float* left, float* right);
// Recomputes the listener's right vector; false when forward and up give none.
bool UpdateListenerBasis(Listener& listener);

}  // namespace QX::Audio
