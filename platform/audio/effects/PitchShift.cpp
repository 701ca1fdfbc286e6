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
  PitchShift() : Effect(kParams, 1), m_line(static_cast<int>(kWindow) + 4) {}

  void Process(float* s, int frames) override {
    const float step = (1.0f - Param(0)) / kWindow;
    for (int i = 0; i < frames; ++i) {
      m_line.Write(s[i * 2], s[i * 2 + 1]);
      float p2 = m_phase + 0.5f;
      if (p2 >= 1.0f) p2 -= 1.0f;
      const float g1 = 1.0f - std::abs(2.0f * m_phase - 1.0f);
      const float g2 = 1.0f - g1;
      float l1, r1, l2, r2;
      m_line.Read(1.0f + m_phase * kWindow, &l1, &r1);
      m_line.Read(1.0f + p2 * kWindow, &l2, &r2);
      s[i * 2] = l1 * g1 + l2 * g2;
      s[i * 2 + 1] = r1 * g1 + r2 * g2;
      m_phase += step;
      if (m_phase >= 1.0f) m_phase -= 1.0f;
      if (m_phase < 0.0f) m_phase += 1.0f;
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
