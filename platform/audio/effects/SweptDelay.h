#pragma once
// What chorus and flange share: a delay line read at times an LFO sweeps,
// mixed back over the dry signal.
#include "effects/DelayLine.h"
#include "effects/EffectTypes.h"
#include "effects/Lfo.h"

namespace QX::Audio {

class SweptDelay : public Effect {
 public:
  void Reset() override {
    m_line.Clear();
    m_lfo.Reset();
  }

 protected:
  SweptDelay(const EffectParameter* table, int count, float longestDelaySeconds)
      : Effect(table, count), m_line(static_cast<int>(kEffectRate * longestDelaySeconds), kMaxFrames) {}

  // Interleaved stereo s becomes (1 - wet) s + wet (l, r).
  static void MixWet(float* s, const float* l, const float* r, int frames, float wet) {
    for (int i = 0; i < frames; ++i) {
      s[i * 2] = s[i * 2] * (1.0f - wet) + l[i] * wet;
      s[i * 2 + 1] = s[i * 2 + 1] * (1.0f - wet) + r[i] * wet;
    }
  }

  DelayLine m_line;
  Lfo m_lfo;
};

}  // namespace QX::Audio
