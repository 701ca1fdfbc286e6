/*
 * Works out the gain of a channel or group for each sample of a block. BuildGain starts with the
 * volume ramp, multiplies in the fade level from FadeLevel, and last writes silence outside the
 * delay window. AddFadePoint keeps the points in rising clock order, which FadeLevel relies on.
 */
#include "mixer/Envelope.h"

#include <algorithm>

namespace QX::Audio {

float FadeLevel(const std::vector<FadePoint>& fades, uint64_t clock) {
  if (fades.empty()) return 1.0f;
  if (clock <= fades.front().clock) return fades.front().volume;
  if (clock >= fades.back().clock) return fades.back().volume;
  // The clock now lies strictly between the first and last points, so the scan stops inside the
  // list and b is later than a, which keeps the division below from dividing by zero.
  size_t k = 1;
  while (fades[k].clock <= clock) ++k;
  const FadePoint& a = fades[k - 1];
  const FadePoint& b = fades[k];
  // Points (1000, 0) and (2000, 1) give 0.25 at clock 1250.
  const double t = static_cast<double>(clock - a.clock) / static_cast<double>(b.clock - a.clock);
  return static_cast<float>(a.volume + (b.volume - a.volume) * t);
}

void BuildGain(ControlState& c, uint64_t clock, int frames, float* gain) {
  const float target = c.mute ? 0.0f : c.volume;
  // A negative lastGain means no block came before, so the gain starts at its target without a
  // ramp.
  const float start = c.lastGain < 0.0f ? target : c.lastGain;
  c.lastGain = target;
  if (start == target) {
    std::fill(gain, gain + frames, target);
  } else {
    const float step = (target - start) / static_cast<float>(frames);
    // Counting from i + 1 lands on the target at the last frame: 0 to 1 over four frames gives
    // 0.25, 0.5, 0.75, 1.
    for (int i = 0; i < frames; ++i) gain[i] = start + step * static_cast<float>(i + 1);
  }
  if (!c.fades.empty()) {
    const auto& f = c.fades;
    const uint64_t end = clock + static_cast<uint64_t>(frames);
    if (end <= f.front().clock || clock >= f.back().clock) {
      const float level = clock >= f.back().clock ? f.back().volume : f.front().volume;
      for (int i = 0; i < frames; ++i) gain[i] *= level;
    } else {
      for (int i = 0; i < frames; ++i) gain[i] *= FadeLevel(f, clock + static_cast<uint64_t>(i));
    }
  }
  if (c.delayStart > clock) {
    const uint64_t silent = std::min<uint64_t>(c.delayStart - clock, static_cast<uint64_t>(frames));
    std::fill(gain, gain + silent, 0.0f);
  }
  if (c.delayEnd != 0 && c.delayEnd < clock + static_cast<uint64_t>(frames)) {
    // An end already past silences the whole block.
    const uint64_t from = c.delayEnd > clock ? c.delayEnd - clock : 0;
    std::fill(gain + from, gain + frames, 0.0f);
  }
}

void AddFadePoint(std::vector<FadePoint>& fades, uint64_t now, uint64_t clock, float volume) {
  while (!fades.empty() && fades.back().clock >= clock) fades.pop_back();
  fades.push_back({clock, volume});
  // Only the last point at or before now still matters among the past ones.
  size_t firstKept = 0;
  while (firstKept + 1 < fades.size() && fades[firstKept + 1].clock <= now) ++firstKept;
  // With points at 100, 200 and 900 and now at 500, the one at 100 goes; 200 stays as the start of
  // the current fade.
  if (firstKept > 0) fades.erase(fades.begin(), fades.begin() + static_cast<long>(firstKept));
}

}  // namespace QX::Audio
