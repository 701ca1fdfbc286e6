#pragma once
// Per-sample gain of a channel or group over one block: volume (ramped from
// the previous block), mute, fade points and the delay window.
#include <cstdint>

#include "mixer/MixerState.h"

namespace QX::Audio {

// Fills gain[0..frames) for the block starting at `clock`.
void BuildGain(ControlState& control, uint64_t clock, int frames, float* gain);
// The fade level at one clock: the first point's level before it, the last one's after it.
float FadeLevel(const std::vector<FadePoint>& fades, uint64_t clock);
// Inserts a point, dropping those at or after its clock and those wholly in the past.
void AddFadePoint(std::vector<FadePoint>& fades, uint64_t now, uint64_t clock, float volume);

}  // namespace QX::Audio
