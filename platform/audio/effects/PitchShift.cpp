// Pitch shift without change of length: two delay taps sweeping through a
// 46 ms window at the rate the pitch asks, cross-faded so the seams cancel.
#include <cmath>

#include "effects/DelayLine.h"
#include "effects/EffectTypes.h"

namespace QX::Audio {
namespace {

constexpr EffectParameter kParams[] = {
    {0.5f, 2.0f, 1.0f},  // pitch ratio
};
constexpr float kWindow = 2048.0f;

class PitchShift final : public Effect {
 public:
  PitchShift() : Effect(kParams, 1), m_line(static_cast<int>(kWindow) + 4, kMaxFrames) {}

  void Process(float* s, int frames) override {
    const float step = (1.0f - Param(0)) / kWindow;
    // The phase walk is the only serial part; the taps then run over arrays.
    float p1[kMaxFrames], p2[kMaxFrames], d1[kMaxFrames], d2[kMaxFrames];
    float phase = m_phase;
    for (int i = 0; i < frames; ++i) {
      p1[i] = phase;
      phase += step;
      if (phase >= 1.0f) phase -= 1.0f;
      if (phase < 0.0f) phase += 1.0f;
    }
    m_phase = phase;
    for (int i = 0; i < frames; ++i) {
      p2[i] = p1[i] + 0.5f >= 1.0f ? p1[i] + 0.5f - 1.0f : p1[i] + 0.5f;
      d1[i] = 1.0f + p1[i] * kWindow;
      d2[i] = 1.0f + p2[i] * kWindow;
    }
    float l1[kMaxFrames], r1[kMaxFrames], l2[kMaxFrames], r2[kMaxFrames];
    m_line.Append(s, frames);
    m_line.Taps(d1, l1, r1);
    m_line.Taps(d2, l2, r2);
    for (int i = 0; i < frames; ++i) {
      const float g1 = 1.0f - std::abs(2.0f * p1[i] - 1.0f);
      const float g2 = 1.0f - g1;
      s[i * 2] = l1[i] * g1 + l2[i] * g2;
      s[i * 2 + 1] = r1[i] * g1 + r2[i] * g2;
    }
  }
  void Reset() override {
    m_line.Clear();
    m_phase = 0.0f;
  }

 private:
  DelayLine m_line;
  float m_phase = 0.0f;
};

}  // namespace

std::unique_ptr<Effect> MakePitchShift() { return std::make_unique<PitchShift>(); }

}  // namespace QX::Audio
